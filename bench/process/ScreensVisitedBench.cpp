// How memory, time and the picture cache on disk grow with the number of
// screens seen: the headless game opens the first 1, 8, 32 and all screens of
// the room, drawing each, with the picture cache cold (a new install) and warm
// (the same again), beside the bare SDL2 + SDL2_ttf program in the same run.
//
//   bench_ScreensVisited [runs]     (run from the build directory)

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

namespace fs = std::filesystem;

using Run = fw::bench::ChildRun;

using fw::bench::runChild;

std::uintmax_t folderBytes(const fs::path& dir) {
    std::uintmax_t total = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file(ec)) total += e.file_size(ec);
    return total;
}

std::vector<int> roomScreens() {
    std::vector<int> screens;
    for (const auto& e :
         fs::directory_iterator(fs::path(FW_SOURCE_DIR) / "assets" / "templates" / "screens")) {
        const std::string name = e.path().stem().string();
        if (name.rfind("Screen", 0) == 0) screens.push_back(std::atoi(name.c_str() + 6));
    }
    std::sort(screens.begin(), screens.end());
    return screens;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

long median(std::vector<long> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
    const auto here = fs::path(argv[0]).parent_path();
    const auto game = (here / ".." / "fourwalls").lexically_normal().string();
    const auto bare = (here / "bench_BareSdlFrame").string();
    const auto dir = fs::temp_directory_path() / ("fw_screens_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::vector<int> screens = roomScreens();

    std::vector<double> bareTimes;
    std::vector<long> barePeaks;
    for (int i = 0; i < runs; ++i) {
        const Run r = runChild({bare, "1080", "1920"});
        bareTimes.push_back(r.seconds);
        barePeaks.push_back(r.peakKiB);
    }
    const double bareTime = median(bareTimes);
    const long barePeak = median(barePeaks);
    std::printf("bare SDL2 + SDL2_ttf frame: %.3f s, %ld KiB\n", bareTime, barePeak);
    std::printf("%8s %6s %10s %10s %10s %10s %12s\n", "screens", "cache", "seconds", "x bare",
                "peak KiB", "x bare", "cache KiB");
    for (std::size_t count : {std::size_t{1}, std::size_t{8}, std::size_t{32}, screens.size()}) {
        count = std::min(count, screens.size());
        const auto script = dir / ("visit" + std::to_string(count) + ".fws");
        {
            std::ofstream s(script);
            s << "press StartButton.OnStartButton\n";
            for (std::size_t i = 0; i < count; ++i) s << "open " << screens[i] << "\ndraw\n";
        }
        std::vector<double> coldT, warmT;
        std::vector<long> coldM, warmM;
        std::uintmax_t cacheBytes = 0;
        for (int i = 0; i < runs; ++i) {
            const auto cache = dir / ("cache" + std::to_string(i));
            const auto store = dir / ("store" + std::to_string(i));
            const std::vector<std::string> args = {
                game,        "--headless",    "--store",           store.string(),
                "--cache",   cache.string(),  "--system-language", "en",
                "--setting", "setNoAds=true", "--script",          script.string()};
            // Each run starts a new game on a new store; only the picture cache is kept.
            const Run cold = runChild(args);
            cacheBytes = folderBytes(cache);
            fs::remove_all(store);
            const Run warm = runChild(args);
            coldT.push_back(cold.seconds);
            coldM.push_back(cold.peakKiB);
            warmT.push_back(warm.seconds);
            warmM.push_back(warm.peakKiB);
            fs::remove_all(cache);
            fs::remove_all(store);
        }
        for (int warm = 0; warm < 2; ++warm) {
            const double t = median(warm ? warmT : coldT);
            const long m = median(warm ? warmM : coldM);
            std::printf("%8zu %6s %10.3f %10.1f %10ld %10.2f %12ju\n", count,
                        warm ? "warm" : "cold", t, t / bareTime, m,
                        static_cast<double>(m) / static_cast<double>(barePeak), cacheBytes / 1024);
        }
    }
    fs::remove_all(dir);
    return 0;
}
