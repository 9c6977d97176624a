/*
 * Hides the target when update runs, whatever t is; reverse gives a Show, hence its return type of
 * ActionInstant and not Hide.
 */
#include "engine/actions/Hide.h"

#include "engine/actions/Show.h"
#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create()
{
    return createWithInit<Hide>();
}

Hide* Hide::clone() const
{
    return create();
}

ActionInstant* Hide::reverse() const
{
    return Show::create();
}

void Hide::update(float)
{
    if (_target) {
        _target->setVisible(false);
    }
}

} // namespace engine
