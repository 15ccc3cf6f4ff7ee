// fw_synth OUTPUT_DIR: renders every sound of the game into OUTPUT_DIR as
// 16-bit mono WAV. All noise is seeded, so the files are identical each run.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "SoundCatalog.h"
#include "WavWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "fw_synth: cannot create %s: %s\n", dir.c_str(),
                     error.message().c_str());
        return 1;
    }
    for (const fw::synth::SoundEntry& sound : fw::synth::soundCatalog()) {
        const std::filesystem::path path = dir / sound.fileName;
        const fw::synth::Signal signal = sound.render();
        if (!fw::synth::writeWav(path.string(), signal)) {
            std::fprintf(stderr, "fw_synth: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%-20s %6.2f s\n", path.filename().c_str(), signal.seconds());
    }
    return 0;
}
