/*
 * Takes the target out of its parent on update, passing on the stored clean-up flag.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup)
{
    return createWithInit<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup)
{
    _cleanup = cleanup;
    return true;
}

RemoveSelf* RemoveSelf::clone() const
{
    return create(_cleanup);
}

RemoveSelf* RemoveSelf::reverse() const
{
    // A removal is not undone: the reverse removes the target too, with the same flag.
    return clone();
}

void RemoveSelf::update(float)
{
    if (_target) {
        _target->removeFromParentAndCleanup(_cleanup);
    }
}

} // namespace engine
