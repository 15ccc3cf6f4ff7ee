/*
 * Walks a WAV file's chunks until it reaches the sound data, then divides that chunk's size by the
 * byte rate from the format chunk. The samples themselves are not read.
 */
#include "platform/audio/WavLength.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace fw {
namespace {

// Built byte by byte, so the host's byte order does not matter: 44 AC 00 00 in hex gives 44100.
std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

std::optional<float> wavLengthSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;

    // Chunks in any order; editors put LIST and other chunks between fmt and data.
    std::uint32_t byteRate = 0;
    for (;;) {
        std::array<unsigned char, 8> header{};
        if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
        const std::uint32_t size = le32(header.data() + 4);
        if (std::memcmp(header.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 16> fmt{};
            if (size < fmt.size()) return std::nullopt;
            if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) return std::nullopt;
            const std::uint16_t format = le16(fmt.data());
            if (format != 1) return std::nullopt;  // compressed: no fixed byte rate
            byteRate = le32(fmt.data() + 8);
            // Skips the rest of the chunk and its padding byte: a size of 18 leaves 2 bytes to
            // pass.
            in.seekg(size - fmt.size() + (size & 1u), std::ios::cur);
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            // Covers a data chunk that comes before the format chunk, and keeps a zero rate out of
            // the division.
            if (byteRate == 0) return std::nullopt;
            // For 16-bit stereo at 44100 Hz the rate is 176400, so 352800 bytes last 2 seconds.
            return static_cast<float>(static_cast<double>(size) / byteRate);
        } else {
            in.seekg(size + (size & 1u), std::ios::cur);  // chunks are padded to even sizes
        }
        if (!in) return std::nullopt;
    }
}

}  // namespace fw
