/*
 * Gives components a base whose init succeeds and whose update does nothing.
 */
#include "engine/scene/Component.h"

namespace engine {

Component* Component::create()
{
    return createWithInit<Component>();
}

bool Component::init()
{
    return true;
}

Component::~Component() = default;

void Component::update(float)
{
}

} // namespace engine
