/*
 * Settles releases that find a count of one or zero, and passes a reference to the pool.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Log.h"

namespace engine {

Ref::~Ref() = default;

void Ref::releaseLast()
{
    if (_referenceCount == 0) {
        Log::error("engine", "Ref::release on an object with no reference left");
        return;
    }
    if (--_referenceCount == 0) {
        // Nothing may touch the object's members after this.
        delete this;
    }
}

Ref* Ref::autorelease()
{
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

} // namespace engine
