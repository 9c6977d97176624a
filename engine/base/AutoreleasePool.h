#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// The per-frame pool: every autorelease() of the frame lands here, and the frame loop calls
// clear() at the end of the frame, dropping one reference per entry. An object autoreleased twice
// is in the pool twice and loses two references.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Releases every object added so far. Objects autoreleased while clearing (by destructors)
    // are released in the same call.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return _objects.size(); }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> _objects;
};

} // namespace engine
