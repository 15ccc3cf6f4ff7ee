// Cold start of `fourwalls --headless` to its first drawn frame, and its peak
// memory, each against the bare SDL program in the same run.
//
//   bench_ColdStart [runs]     (run from the build directory)

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ChildRun.h"

namespace {

using Run = fw::bench::ChildRun;

using fw::bench::runChild;

Run median(const std::vector<std::string>& args, int runs) {
    std::vector<double> t;
    std::vector<long> m;
    for (int i = 0; i < runs; ++i) {
        const Run r = runChild(args);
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
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "first_frame.fws") << "draw\n";
    const auto args = [&](const std::filesystem::path& cache) {
        return std::vector<std::string>{
            game,      "--headless",   "--store",  (dir / "store").string(),
            "--cache", cache.string(), "--script", (dir / "first_frame.fws").string()};
    };
    const auto warmCache = dir / "cache";
    // Warm the file cache, create the store and fill the picture cache, as a second start finds
    // them.
    runChild(args(warmCache));
    const Run warm = median(args(warmCache), runs);
    // Cold: a new install, with a picture cache that is empty at every run.
    std::vector<double> coldTimes;
    std::vector<long> coldPeaks;
    for (int i = 0; i < runs; ++i) {
        const auto cache = dir / ("cold" + std::to_string(i));
        const Run r = runChild(args(cache));
        coldTimes.push_back(r.seconds);
        coldPeaks.push_back(r.peakKiB);
        std::filesystem::remove_all(cache);
    }
    std::sort(coldTimes.begin(), coldTimes.end());
    std::sort(coldPeaks.begin(), coldPeaks.end());
    const Run cold{coldTimes[coldTimes.size() / 2], coldPeaks[coldPeaks.size() / 2]};
    const Run b = median({bare, "1080", "1920"}, runs);
    std::printf("%-44s %10s %12s\n", "program (median of runs)", "seconds", "peak KiB");
    std::printf("%-44s %10.3f %12ld\n", "fourwalls --headless, first frame, cache warm",
                warm.seconds, warm.peakKiB);
    std::printf("%-44s %10.3f %12ld\n", "fourwalls --headless, first frame, cache cold",
                cold.seconds, cold.peakKiB);
    std::printf("%-44s %10.3f %12ld\n", "bare SDL2 + SDL2_ttf off-screen frame", b.seconds,
                b.peakKiB);
    std::printf("warm start ratio %.2f (target <= 1.5), cold start ratio %.2f (target <= 3)\n",
                warm.seconds / b.seconds, cold.seconds / b.seconds);
    std::printf("peak memory ratio warm %.2f, cold %.2f\n",
                static_cast<double>(warm.peakKiB) / static_cast<double>(b.peakKiB),
                static_cast<double>(cold.peakKiB) / static_cast<double>(b.peakKiB));
    std::filesystem::remove_all(dir);
    return 0;
}
