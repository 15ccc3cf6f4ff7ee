#pragma once

// Reads a PNG's own size from its first chunk without decoding anything, so a
// picture too large for its place is turned away before it costs memory.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace fw {

struct PngSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The eight signature bytes every PNG starts with.
bool hasPngSignature(const std::uint8_t* bytes, std::size_t size);
// The size in the header chunk (IHDR) that must follow the signature;
// nullopt when the signature or the chunk is missing or the size is zero.
std::optional<PngSize> readPngSize(const std::uint8_t* bytes, std::size_t size);

}  // namespace fw
