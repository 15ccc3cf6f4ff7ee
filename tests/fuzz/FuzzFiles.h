#pragma once

// The readers under fuzzing read files, as the game does: each input is
// written to one scratch file per process, in a folder made on first use.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fw::fuzz {

inline const std::filesystem::path& scratchFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fw-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// Writes the input to `relative` under the scratch folder; returns its path.
inline std::filesystem::path writeInput(const std::string& relative, const std::uint8_t* data,
                                        std::size_t size) {
    const std::filesystem::path file = scratchFolder() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

}  // namespace fw::fuzz
