#include "platform/core/LargeBlocks.h"

#include <SDL2/SDL.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/core/Sanitizers.h"

namespace fw {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kPage = 4096;

// Before every block: how it was made, and what was asked for (realloc copies
// that much). 16 bytes keep the block as aligned as malloc's.
struct Header {
    std::size_t mapped;  // the mapping's length, 0 for a block from malloc
    std::size_t size;
};
static_assert(sizeof(Header) == 16);

Header* headerOf(void* block) {
    return reinterpret_cast<Header*>(static_cast<unsigned char*>(block) - sizeof(Header));
}

void* mapBlock(std::size_t size) {
    const std::size_t length = (size + sizeof(Header) + kPage - 1) / kPage * kPage;
    // Mapped a huge page longer, then trimmed to start on a huge page's
    // boundary, so that every whole 2 MiB of the block can be one page.
    void* raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kHugePage - 1) & ~(std::uintptr_t{kHugePage} - 1);
    if (aligned > start) munmap(raw, aligned - start);
    const std::uintptr_t end = start + length + kHugePage;
    if (end > aligned + length)
        munmap(reinterpret_cast<void*>(aligned + length), end - aligned - length);
    auto* base = reinterpret_cast<unsigned char*>(aligned);
    madvise(base, length, MADV_HUGEPAGE);  // a hint: without huge pages it is ordinary memory
    auto* header = reinterpret_cast<Header*>(base);
    header->mapped = length;
    header->size = size;
    return base + sizeof(Header);
}

}  // namespace

void* LargeBlocks::allocate(std::size_t size) {
    if (size > SIZE_MAX - kHugePage - kPage) return nullptr;
    if (size >= kThreshold) return mapBlock(size);
    auto* base = static_cast<unsigned char*>(std::malloc(size + sizeof(Header)));
    if (base == nullptr) return nullptr;
    auto* header = reinterpret_cast<Header*>(base);
    header->mapped = 0;
    header->size = size;
    return base + sizeof(Header);
}

void* LargeBlocks::allocateZeroed(std::size_t count, std::size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    const std::size_t bytes = count * size;
    void* block = allocate(bytes);
    // A fresh mapping is zero already.
    if (block != nullptr && headerOf(block)->mapped == 0) std::memset(block, 0, bytes);
    return block;
}

void* LargeBlocks::reallocate(void* block, std::size_t size) {
    if (block == nullptr) return allocate(size);
    Header* header = headerOf(block);
    if (header->mapped == 0 && size < kThreshold) {
        auto* base = static_cast<unsigned char*>(
            std::realloc(reinterpret_cast<unsigned char*>(header), size + sizeof(Header)));
        if (base == nullptr) return nullptr;
        reinterpret_cast<Header*>(base)->size = size;
        return base + sizeof(Header);
    }
    void* moved = allocate(size);
    if (moved == nullptr) return nullptr;  // the old block stays, as realloc leaves it
    std::memcpy(moved, block, std::min(size, header->size));
    release(block);
    return moved;
}

void LargeBlocks::release(void* block) {
    if (block == nullptr) return;
    Header* header = headerOf(block);
    if (header->mapped != 0) {
        munmap(header, header->mapped);
    } else {
        std::free(header);
    }
}

void LargeBlocks::installForSdl() {
    if (builtWithSanitizers()) return;
    SDL_SetMemoryFunctions(&LargeBlocks::allocate, &LargeBlocks::allocateZeroed,
                           &LargeBlocks::reallocate, &LargeBlocks::release);
}

}  // namespace fw
