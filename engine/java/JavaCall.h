#pragma once

#include <string>
#include <vector>

namespace engine {

// One call the game's C++ made on a Java class: the Java method's name and its arguments as text
// (numbers in their shortest exact form, flags as "true"/"false", a null string as "(null)").
struct JavaCall {
    std::string method;
    std::vector<std::string> args;

    // "method(arg1, arg2)".
    std::string text() const;

    bool operator==(const JavaCall& other) const = default;
};

} // namespace engine
