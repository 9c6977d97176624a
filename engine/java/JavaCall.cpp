/*
 * Joins a method name and its argument texts into one line.
 */
#include "engine/java/JavaCall.h"

#include "engine/base/TextValue.h"

namespace engine {

std::string JavaCall::text() const
{
    return method + "(" + TextValue::list(args) + ")";
}

} // namespace engine
