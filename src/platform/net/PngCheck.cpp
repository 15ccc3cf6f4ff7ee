#include "platform/net/PngCheck.h"

#include <cstring>

namespace fw {

namespace {
constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, chunk length (4), chunk type (4), width (4), height (4).
constexpr std::size_t kHeaderEnd = 8 + 4 + 4 + 8;
constexpr std::uint32_t kIhdrLength = 13;

std::uint32_t bigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}
}  // namespace

bool hasPngSignature(const std::uint8_t* bytes, std::size_t size) {
    return bytes != nullptr && size >= sizeof kSignature &&
           std::memcmp(bytes, kSignature, sizeof kSignature) == 0;
}

std::optional<PngSize> readPngSize(const std::uint8_t* bytes, std::size_t size) {
    if (!hasPngSignature(bytes, size) || size < kHeaderEnd) return std::nullopt;
    if (bigEndian(bytes + 8) != kIhdrLength || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const PngSize s{bigEndian(bytes + 16), bigEndian(bytes + 20)};
    if (s.width == 0 || s.height == 0) return std::nullopt;
    return s;
}

}  // namespace fw
