#pragma once

#include <string>
#include <vector>

namespace engine {

// One request a recording audio back end received: the operation's name and its arguments as text
// (numbers in their shortest exact form, flags as "true"/"false"), so tests can compare them directly.
struct AudioCall {
    std::string name;
    std::vector<std::string> args;

    // "name(arg1, arg2)", for messages and quick comparisons.
    std::string text() const;

    bool operator==(const AudioCall& other) const = default;
};

} // namespace engine
