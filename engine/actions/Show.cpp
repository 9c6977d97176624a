/*
 * Turns the target's visibility on when updated, whatever the progress value, and gives a hide
 * action as its reverse.
 */
#include "engine/actions/Show.h"

#include "engine/actions/Hide.h"
#include "engine/scene/Node.h"

namespace engine {

Show* Show::create()
{
    return createWithInit<Show>();
}

Show* Show::clone() const
{
    return create();
}

ActionInstant* Show::reverse() const
{
    return Hide::create();
}

void Show::update(float)
{
    if (_target) {
        _target->setVisible(true);
    }
}

} // namespace engine
