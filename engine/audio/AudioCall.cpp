#include "engine/audio/AudioCall.h"

namespace engine {

std::string AudioCall::text() const
{
    std::string result = name + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) {
            result += ", ";
        }
        result += args[i];
    }
    return result + ")";
}

} // namespace engine
