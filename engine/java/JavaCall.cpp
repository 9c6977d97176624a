#include "engine/java/JavaCall.h"

namespace engine {

std::string JavaCall::text() const
{
    std::string result = method + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) {
            result += ", ";
        }
        result += args[i];
    }
    return result + ")";
}

} // namespace engine
