#pragma once

#include <string>
#include <typeinfo>

// Readable class names of the game's objects ("LogoScene", "Debug::Scene"), for tree dumps and
// the host's trace of the scenes it enters.
class KWTypeName {
public:
    // The demangled name of the type; the compiler's own name when it cannot be demangled.
    static std::string of(const std::type_info& type);
};
