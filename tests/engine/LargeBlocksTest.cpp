// SDL's allocator: small blocks from malloc, large ones mapped on their own.
// What SDL relies on: contents kept across realloc in both directions,
// calloc's zeroes, malloc's alignment, and failure as nullptr.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/LargeBlocks.h"

namespace fw {
namespace {

constexpr std::size_t kLarge = LargeBlocks::kThreshold;

unsigned char patternAt(std::size_t i, unsigned char seed) {
    return static_cast<unsigned char>(seed + i * 31 + (i >> 12));
}

void fill(void* block, std::size_t size, unsigned char seed) {
    auto* bytes = static_cast<unsigned char*>(block);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = patternAt(i, seed);
}

bool holds(const void* block, std::size_t size, unsigned char seed) {
    const auto* bytes = static_cast<const unsigned char*>(block);
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] != patternAt(i, seed)) return false;
    }
    return true;
}

TEST(LargeBlocks, ReallocKeepsTheContentsAcrossTheThresholdBothWays) {
    struct Step {
        std::size_t from, to;
    };
    const std::vector<Step> steps = {
        {100, 5000},                       // small to small
        {5000, kLarge + 1},                // small to mapped
        {kLarge + 1, 3 * kLarge + 12345},  // mapped to a larger mapping
        {3 * kLarge, kLarge - 1},          // mapped to small
        {kLarge - 1, 64},                  // small, shrunk
    };
    for (const Step& s : steps) {
        void* block = LargeBlocks::allocate(s.from);
        ASSERT_NE(block, nullptr) << s.from;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u) << s.from;
        fill(block, s.from, 7);
        void* moved = LargeBlocks::reallocate(block, s.to);
        ASSERT_NE(moved, nullptr) << s.from << " to " << s.to;
        EXPECT_TRUE(holds(moved, std::min(s.from, s.to), 7)) << s.from << " to " << s.to;
        fill(moved, s.to, 9);  // the whole new size is usable
        LargeBlocks::release(moved);
    }
}

TEST(LargeBlocks, CallocGivesZeroesAndRefusesSizesThatOverflow) {
    for (std::size_t count : {std::size_t{3}, kLarge / 8, kLarge}) {
        auto* block = static_cast<unsigned char*>(LargeBlocks::allocateZeroed(count, 8));
        ASSERT_NE(block, nullptr) << count;
        std::vector<unsigned char> zeroes(count * 8, 0);
        EXPECT_EQ(std::memcmp(block, zeroes.data(), zeroes.size()), 0) << count;
        LargeBlocks::release(block);
    }
    EXPECT_EQ(LargeBlocks::allocateZeroed(SIZE_MAX / 2, 4), nullptr);
    EXPECT_EQ(LargeBlocks::allocate(SIZE_MAX - 10), nullptr);
    LargeBlocks::release(nullptr);                           // as free(nullptr)
    void* fresh = LargeBlocks::reallocate(nullptr, kLarge);  // as malloc
    ASSERT_NE(fresh, nullptr);
    LargeBlocks::release(fresh);
}

}  // namespace
}  // namespace fw
