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

// The median and the quartiles of some figures.
struct Spread {
    double low = 0, median = 0, high = 0;
};
Spread spreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const auto at = [&](double q) { return v[static_cast<std::size_t>(q * (v.size() - 1) + 0.5)]; };
    return {at(0.25), at(0.5), at(0.75)};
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
    // The three in turn in every round, so that a machine whose speed changes
    // from one moment to the next changes all three alike; each ratio is taken
    // within its round.
    std::vector<double> bareTimes, warmTimes, coldTimes, warmRatios, coldRatios;
    std::vector<double> barePeaks, warmPeaks, coldPeaks;
    for (int i = 0; i < runs; ++i) {
        const Run b = runChild({bare, "1080", "1920"});
        const Run w = runChild(args(warmCache));
        // Cold: a new install, with a picture cache that is empty at every run.
        const auto cache = dir / ("cold" + std::to_string(i));
        const Run c = runChild(args(cache));
        std::filesystem::remove_all(cache);
        bareTimes.push_back(b.seconds);
        warmTimes.push_back(w.seconds);
        coldTimes.push_back(c.seconds);
        warmRatios.push_back(w.seconds / b.seconds);
        coldRatios.push_back(c.seconds / b.seconds);
        barePeaks.push_back(static_cast<double>(b.peakKiB));
        warmPeaks.push_back(static_cast<double>(w.peakKiB));
        coldPeaks.push_back(static_cast<double>(c.peakKiB));
    }
    const Spread bt = spreadOf(bareTimes), wt = spreadOf(warmTimes), ct = spreadOf(coldTimes);
    const Spread wr = spreadOf(warmRatios), cr = spreadOf(coldRatios);
    const double bm = spreadOf(barePeaks).median, wm = spreadOf(warmPeaks).median,
                 cm = spreadOf(coldPeaks).median;
    std::printf("%-44s %10s %17s %12s\n", "program (median of runs)", "seconds", "(quartiles)",
                "peak KiB");
    const auto row = [](const char* what, const Spread& t, double peak) {
        std::printf("%-44s %10.3f  (%.3f - %.3f) %12.0f\n", what, t.median, t.low, t.high, peak);
    };
    row("fourwalls --headless, first frame, cache warm", wt, wm);
    row("fourwalls --headless, first frame, cache cold", ct, cm);
    row("bare SDL2 + SDL2_ttf off-screen frame", bt, bm);
    std::printf(
        "warm start ratio %.2f (quartiles %.2f - %.2f, target <= 1.5), cold start ratio %.2f "
        "(quartiles %.2f - %.2f, target <= 3)\n",
        wr.median, wr.low, wr.high, cr.median, cr.low, cr.high);
    std::printf("peak memory ratio warm %.2f, cold %.2f\n", wm / bm, cm / bm);
    std::filesystem::remove_all(dir);
    return 0;
}
