#pragma once

// SDL's memory, with the blocks of a picture's size mapped on their own and
// offered to the system for huge pages. Every picture, texture and frame of the
// software renderer is such a block, and each is written whole as soon as it
// is made; in 4 KiB pages that is one page fault for every 1,024 pixels, a
// sixth of a start that reads its pictures back from disk. In 2 MiB pages it
// is one fault for every half million.

#include <cstddef>

namespace fw {

class LargeBlocks {
public:
    // Blocks of this size or more are mapped on their own.
    static constexpr std::size_t kThreshold = std::size_t{2} << 20;

    // Makes these SDL's allocator. Only before SDL has allocated anything (the
    // start of main): a block from one allocator must not reach the other's
    // free. Sanitizer builds keep the system's, which the sanitizers watch.
    static void installForSdl();

    // The allocator itself, as SDL calls it (any thread).
    static void* allocate(std::size_t size);
    static void* allocateZeroed(std::size_t count, std::size_t size);
    static void* reallocate(void* block, std::size_t size);
    static void release(void* block);
};

}  // namespace fw
