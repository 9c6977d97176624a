#pragma once

#include <cstddef>

// Counts the heap the program takes through operator new (the benchmark program replaces the global
// operators), so a benchmark can report the peak memory of one piece of work. Allocations are
// counted by the size malloc really gave them, so both what is taken and what is given back agree.
namespace bench {

class CountingAllocator {
public:
    // Starts a measurement: the bytes in use now become the base of peakBytes().
    static void start();
    // Ends it and gives the highest number of bytes in use above the base since start().
    static std::size_t stop();
    // The bytes in use above the base at this moment (0 outside a measurement).
    static std::size_t currentBytes();

    // What operator new and delete call.
    static void* allocate(std::size_t size);
    static void release(void* pointer);
};

// An allocator for RapidJSON's pools that takes its memory through operator new, so the anchor's
// documents are counted the same way as ours.
struct CountedRapidJsonAllocator {
    static const bool kNeedFree = true;
    void* Malloc(std::size_t size);
    void* Realloc(void* original, std::size_t originalSize, std::size_t newSize);
    static void Free(void* pointer);
};

} // namespace bench
