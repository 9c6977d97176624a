/*
 * Builds a call's readable text, with TextValue::list joining the arguments.
 */
#include "engine/audio/AudioCall.h"

#include "engine/base/TextValue.h"

namespace engine {

std::string AudioCall::text() const
{
    return name + "(" + TextValue::list(args) + ")";
}

} // namespace engine
