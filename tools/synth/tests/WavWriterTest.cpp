/*
 * Encodes tiny signals in memory and reads the bytes back at fixed offsets, so a field that moves
 * or changes width fails here without any file being written.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "WavWriter.h"

namespace fw::synth {
namespace {

std::uint32_t read32(const std::vector<unsigned char>& b, std::size_t at) {
    // The top byte is made unsigned before shifting, since as an int it could run into the sign
    // bit.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::int16_t read16(const std::vector<unsigned char>& b, std::size_t at) {
    // The cast restores the sign: bytes 01 80 form 0x8001, which reads as -32767.
    return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}

std::string tag(const std::vector<unsigned char>& b, std::size_t at) {
    return std::string(reinterpret_cast<const char*>(b.data() + at), 4);
}

TEST(WavWriter, HeaderDescribesMono16BitPcm) {
    const std::vector<unsigned char> b = encodeWav(Signal(std::vector<double>(3, 0.0)));
    ASSERT_EQ(b.size(), 44u + 6u);
    EXPECT_EQ(tag(b, 0), "RIFF");
    // For three samples the file is 50 bytes, so this field holds 42.
    EXPECT_EQ(read32(b, 4), b.size() - 8);
    EXPECT_EQ(tag(b, 8), "WAVE");
    EXPECT_EQ(tag(b, 12), "fmt ");
    EXPECT_EQ(read32(b, 16), 16u);
    EXPECT_EQ(read16(b, 20), 1);  // PCM
    EXPECT_EQ(read16(b, 22), 1);  // mono
    EXPECT_EQ(read32(b, 24), 44100u);
    EXPECT_EQ(read32(b, 28), 88200u);
    EXPECT_EQ(read16(b, 32), 2);   // block align
    EXPECT_EQ(read16(b, 34), 16);  // bits
    EXPECT_EQ(tag(b, 36), "data");
    EXPECT_EQ(read32(b, 40), 6u);
}

TEST(WavWriter, SamplesAreRoundedAndClampedLittleEndian) {
    struct Case {
        double in;
        std::int16_t out;
    };
    // Halves round away from zero: 0.5 scales to 16383.5 and gives 16384, and -0.5 mirrors it.
    const std::vector<Case> cases{
        {0.0, 0},       {0.5, 16384}, {-0.5, -16384}, {1.0, 32767},
        {-1.0, -32767}, {1.7, 32767}, {-3.0, -32767}, {1.0 / 32767.0, 1},
    };
    std::vector<double> in;
    for (const Case& c : cases) in.push_back(c.in);
    const std::vector<unsigned char> b = encodeWav(Signal(in));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Samples start right after the header, two bytes each.
        EXPECT_EQ(read16(b, 44 + 2 * i), cases[i].out) << "input " << cases[i].in;
    }
}

}  // namespace
}  // namespace fw::synth
