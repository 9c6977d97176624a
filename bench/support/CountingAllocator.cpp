/*
 * Routes the program's global operator new and delete through malloc and free, keeping a running
 * byte total and its peak while a measurement is on. The RapidJSON allocator goes through the same
 * operators, so its blocks land in the same two atomic counters. Call start, do the work, read
 * currentBytes while its objects live, then stop for the peak.
 */
#include "bench/support/CountingAllocator.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace bench {
namespace {

// Benchmarks run on one thread, but the engine's workers may allocate meanwhile.
std::atomic<bool> gCounting{false};
std::atomic<long long> gInUse{0};
std::atomic<long long> gPeak{0};

} // namespace

void CountingAllocator::start()
{
    gInUse.store(0);
    gPeak.store(0);
    gCounting.store(true);
}

std::size_t CountingAllocator::stop()
{
    gCounting.store(false);
    return static_cast<std::size_t>(std::max(0LL, gPeak.load()));
}

std::size_t CountingAllocator::currentBytes()
{
    // Blocks taken before start and freed during the measurement push the total below zero: one of
    // 64 usable bytes gives -64, reported as 0.
    return static_cast<std::size_t>(std::max(0LL, gInUse.load()));
}

void* CountingAllocator::allocate(std::size_t size)
{
    // malloc(0) may return null, which operator new would take for a failure, so one byte is asked
    // for.
    void* pointer = std::malloc(size == 0 ? 1 : size);
    if (!pointer) {
        return nullptr;
    }
    if (gCounting.load(std::memory_order_relaxed)) {
        const long long now =
            gInUse.fetch_add(static_cast<long long>(malloc_usable_size(pointer)), std::memory_order_relaxed) +
            static_cast<long long>(malloc_usable_size(pointer));
        long long peak = gPeak.load(std::memory_order_relaxed);
        // A failed exchange reloads peak, so if now is 300 and another thread has just raised 200
        // to 350, the loop ends and 350 stays.
        while (now > peak && !gPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
        }
    }
    return pointer;
}

void CountingAllocator::release(void* pointer)
{
    if (!pointer) {
        return;
    }
    if (gCounting.load(std::memory_order_relaxed)) {
        // The size must be read before free, as the block is gone afterwards.
        gInUse.fetch_sub(static_cast<long long>(malloc_usable_size(pointer)), std::memory_order_relaxed);
    }
    std::free(pointer);
}

void* CountedRapidJsonAllocator::Malloc(std::size_t size)
{
    return size == 0 ? nullptr : ::operator new(size);
}

void* CountedRapidJsonAllocator::Realloc(void* original, std::size_t originalSize, std::size_t newSize)
{
    if (newSize == 0) {
        Free(original);
        return nullptr;
    }
    // Old and new blocks are both held during the copy, so the peak includes the two; growing 64
    // bytes to 100 copies 64.
    void* moved = ::operator new(newSize);
    if (original) {
        std::memcpy(moved, original, std::min(originalSize, newSize));
        Free(original);
    }
    return moved;
}

void CountedRapidJsonAllocator::Free(void* pointer)
{
    ::operator delete(pointer);
}

} // namespace bench

// The whole benchmark program's operator new and delete, so every container and node is counted.
void* operator new(std::size_t size)
{
    if (void* pointer = bench::CountingAllocator::allocate(size)) {
        return pointer;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return ::operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return bench::CountingAllocator::allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return bench::CountingAllocator::allocate(size);
}

void operator delete(void* pointer) noexcept
{
    bench::CountingAllocator::release(pointer);
}

void operator delete[](void* pointer) noexcept
{
    bench::CountingAllocator::release(pointer);
}

void operator delete(void* pointer, std::size_t) noexcept
{
    bench::CountingAllocator::release(pointer);
}

void operator delete[](void* pointer, std::size_t) noexcept
{
    bench::CountingAllocator::release(pointer);
}
