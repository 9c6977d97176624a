#include "engine/base/AutoreleasePool.h"

#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {

AutoreleasePool& AutoreleasePool::getInstance()
{
    // Never destroyed: objects still waiting for the end of a frame when the program exits stay
    // reachable instead of being freed or released after the singletons they may touch are gone.
    static AutoreleasePool* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::addObject(Ref* object)
{
    if (object) {
        _objects.push_back(object);
    }
}

void AutoreleasePool::clear()
{
    if (_objects.empty()) {
        return;
    }
    std::vector<Ref*> batch;
    while (!_objects.empty()) {
        batch.clear();
        batch.swap(_objects);
        for (Ref* object : batch) {
            object->release();
        }
    }
    // The storage goes back to the pool, so a frame that autoreleases as much as the last one
    // does not allocate for it again.
    batch.clear();
    _objects.swap(batch);
}

bool AutoreleasePool::contains(const Ref* object) const
{
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

} // namespace engine
