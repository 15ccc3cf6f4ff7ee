// Cold start of `fourwalls --headless` to its first drawn frame, and its peak
// memory, each against the bare SDL program in the same run.
//
//   bench_ColdStart [runs]     (run from the build directory)

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Run {
    double seconds = 0;
    long peakKiB = 0;
};

Run runOnce(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Run r;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.peakKiB = usage.ru_maxrss;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", args[0].c_str(), status);
        std::exit(1);
    }
    return r;
}

Run median(const std::vector<std::string>& args, int runs) {
    std::vector<double> t;
    std::vector<long> m;
    for (int i = 0; i < runs; ++i) {
        const Run r = runOnce(args);
        t.push_back(r.seconds);
        m.push_back(r.peakKiB);
    }
    std::sort(t.begin(), t.end());
    std::sort(m.begin(), m.end());
    return {t[t.size() / 2], m[m.size() / 2]};
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 9;
    const auto here = std::filesystem::path(argv[0]).parent_path();
    const auto game = (here / ".." / "fourwalls").lexically_normal().string();
    const auto bare = (here / "bench_BareSdlFrame").string();
    const auto dir = std::filesystem::temp_directory_path() / "fw_cold_start";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "first_frame.fws") << "draw\n";
    const std::vector<std::string> gameArgs = {game,       "--headless",
                                               "--store",  (dir / "store").string(),
                                               "--script", (dir / "first_frame.fws").string()};
    runOnce(gameArgs);  // warm the file cache and create the store, as a second start would find it
    const Run g = median(gameArgs, runs);
    const Run b = median({bare, "1080", "1920"}, runs);
    std::printf("%-34s %10s %12s\n", "program (median of runs)", "seconds", "peak KiB");
    std::printf("%-34s %10.3f %12ld\n", "fourwalls --headless, first frame", g.seconds, g.peakKiB);
    std::printf("%-34s %10.3f %12ld\n", "bare SDL off-screen frame", b.seconds, b.peakKiB);
    std::printf("cold start ratio %.2f (target <= 2), peak memory ratio %.2f (target <= 1.5)\n",
                g.seconds / b.seconds,
                static_cast<double>(g.peakKiB) / static_cast<double>(b.peakKiB));
    return 0;
}
