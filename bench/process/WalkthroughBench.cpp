// The headless walkthrough: wall-clock time against the game time it covers
// (how much faster than real time a script plays), and its peak memory with a
// frame drawn after every line (as a player would see each step) beside the
// bare SDL2 + SDL2_ttf program's.
//
//   bench_Walkthrough [runs]     (run from the build directory)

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
#include <utility>
#include <vector>

#include "ChildRun.h"

namespace {

struct Run {
    double wallSeconds = 0;
    double gameSeconds = 0;
    long peakKiB = 0;
};

// The script with a `draw` after each of its lines.
std::string drawnAfterEveryLine(const std::filesystem::path& script) {
    const auto out = std::filesystem::temp_directory_path() / "fw_walkthrough_drawn.fws";
    std::ifstream in(script);
    std::ofstream o(out);
    for (std::string line; std::getline(in, line);) {
        o << line << '\n';
        const auto first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line[first] != '#') o << "draw\n";
    }
    return out.string();
}

long barePeakKiB(const std::string& bare) {
    return fw::bench::runChild({bare, "1080", "1920"}).peakKiB;
}

Run runOnce(const std::string& game, const std::string& script) {
    const auto store =
        std::filesystem::temp_directory_path() / ("fw_walkthrough_" + std::to_string(getpid()));
    std::filesystem::remove_all(store);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) std::exit(1);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], 2);
        close(pipeFds[0]);
        std::freopen("/dev/null", "w", stdout);
        execl(game.c_str(), game.c_str(), "--headless", "--stats", "--store", store.c_str(),
              "--system-language", "en", "--setting", "setNoAds=true", "--script", script.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string err;
    char buf[4096];
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;)
        err.append(buf, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Run r;
    r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.peakKiB = usage.ru_maxrss;
    const auto at = err.find("game time ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        std::fprintf(stderr, "the walkthrough failed:\n%s\n", err.c_str());
        std::exit(1);
    }
    r.gameSeconds = std::atof(err.c_str() + at + 10);
    std::filesystem::remove_all(store);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    const auto here = std::filesystem::path(argv[0]).parent_path();
    const auto game = (here / ".." / "fourwalls").lexically_normal().string();
    const auto script =
        std::filesystem::path(FW_SOURCE_DIR) / "tests" / "scripts" / "walkthrough.fws";
    // The baseline: the same start-up with a script that only waits a second,
    // so the memory figure shows what playing the whole game adds.
    const auto idle = std::filesystem::temp_directory_path() / "fw_walkthrough_idle.fws";
    if (FILE* f = std::fopen(idle.c_str(), "w")) {
        std::fputs("wait 1\n", f);
        std::fclose(f);
    }
    // The run of median time; `peaks` gets the lowest and highest peak of all runs.
    const auto medianOf = [&](const std::string& file, std::pair<long, long>* peaks = nullptr) {
        std::vector<Run> all;
        for (int i = 0; i < runs; ++i) all.push_back(runOnce(game, file));
        if (peaks != nullptr) {
            const auto [lo, hi] = std::minmax_element(
                all.begin(), all.end(),
                [](const Run& a, const Run& b) { return a.peakKiB < b.peakKiB; });
            *peaks = {lo->peakKiB, hi->peakKiB};
        }
        std::sort(all.begin(), all.end(),
                  [](const Run& a, const Run& b) { return a.wallSeconds < b.wallSeconds; });
        return all[all.size() / 2];
    };
    const Run m = medianOf(script.string());
    std::pair<long, long> drawnPeaks;
    const Run drawn = medianOf(drawnAfterEveryLine(script), &drawnPeaks);
    const Run base = medianOf(idle.string());
    std::vector<long> bares;
    for (int i = 0; i < runs; ++i)
        bares.push_back(barePeakKiB((here / "bench_BareSdlFrame").string()));
    std::sort(bares.begin(), bares.end());
    const long bare = bares[bares.size() / 2];
    std::printf("walkthrough (median of %d): %.2f s wall clock for %.1f s of game time\n", runs,
                m.wallSeconds, m.gameSeconds);
    std::printf("faster than real time: %.0fx (target >= 100x)\n", m.gameSeconds / m.wallSeconds);
    std::printf("drawn after every line: %.2f s wall clock\n", drawn.wallSeconds);
    std::printf(
        "peak memory drawn after every line %ld KiB (runs %ld - %ld); bare SDL2 + SDL2_ttf "
        "frame %ld KiB (runs %ld - %ld) (%.2fx, target <= 2x)\n",
        drawn.peakKiB, drawnPeaks.first, drawnPeaks.second, bare, bares.front(), bares.back(),
        static_cast<double>(drawn.peakKiB) / static_cast<double>(bare));
    std::printf("peak memory never drawn %ld KiB; start-up alone %ld KiB\n", m.peakKiB,
                base.peakKiB);
    return 0;
}
