#include "engine/core/ComponentPool.hpp"

#include <array>
#include <memory>
#include <new>
#include <vector>

namespace engine {

#if defined(__SANITIZE_ADDRESS__)

void* ComponentPool::allocate(std::size_t size) { return ::operator new(size); }
void ComponentPool::release(void* p, std::size_t) noexcept { ::operator delete(p); }

#else

namespace {

constexpr std::size_t kGrain = 16;         // every block is a multiple of this (and so aligned to it)
constexpr std::size_t kLargest = 1024;     // bigger components take the ordinary heap
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Chunks start on a cache line, so a component of 64 bytes is one line, never two.
constexpr std::align_val_t kChunkAlign{64};
struct ChunkDelete {
    void operator()(std::byte* p) const { ::operator delete[](p, kChunkAlign); }
};

struct SizeClass {
    FreeBlock* free = nullptr;
    std::vector<std::unique_ptr<std::byte[], ChunkDelete>> chunks;
};

std::array<SizeClass, kLargest / kGrain>& classes() {
    // Never destroyed: components of static objects may be freed during shutdown.
    static auto* c = new std::array<SizeClass, kLargest / kGrain>();
    return *c;
}

std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* ComponentPool::allocate(std::size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size);
    SizeClass& c = classes()[classOf(size)];
    if (!c.free) {
        const std::size_t block = (classOf(size) + 1) * kGrain;
        std::unique_ptr<std::byte[], ChunkDelete> chunk(new (kChunkAlign) std::byte[kChunkBytes]);
        // Thread the new blocks in address order, so consecutive allocations sit side by side.
        const std::size_t count = kChunkBytes / block;
        for (std::size_t i = count; i-- > 0;) {
            auto* b = reinterpret_cast<FreeBlock*>(chunk.get() + i * block);
            b->next = c.free;
            c.free = b;
        }
        c.chunks.push_back(std::move(chunk));
    }
    FreeBlock* b = c.free;
    c.free = b->next;
    return b;
}

void ComponentPool::release(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (size == 0 || size > kLargest) {
        ::operator delete(p);
        return;
    }
    SizeClass& c = classes()[classOf(size)];
    auto* b = static_cast<FreeBlock*>(p);
    b->next = c.free;
    c.free = b;
}

#endif

}  // namespace engine
