/*
 * Turns a runtime type into readable text through the C++ ABI demangler, freeing the buffer the
 * demangler allocates.
 */
#include "Core/Scene/KWTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string KWTypeName::of(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !name) {
        return type.name();
    }
    return name.get();
}
