/*
 * Supplies the fallback reverse, which logs an error and returns null, so callers must check the
 * result.
 */
#include "engine/actions/FiniteTimeAction.h"

#include "engine/platform/Log.h"

namespace engine {

FiniteTimeAction* FiniteTimeAction::reverse() const
{
    Log::error("Action", "this action has no reverse");
    return nullptr;
}

} // namespace engine
