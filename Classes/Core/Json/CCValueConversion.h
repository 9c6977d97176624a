#pragma once

#include "engine/base/Value.h"

namespace engine {
class Array;
class Dictionary;
class JsonNode;
} // namespace engine

// Turns a parsed JSON tree into an engine value and engine value maps and vectors back into
// engine dictionaries and arrays of texts. Holds nothing; made on the stack by its user.
class CCValueConversion {
public:
    virtual ~CCValueConversion() = default;

    // Fills `out` from the node (see the class comment in the .cpp); a null node leaves it as it was.
    void fromJson(const engine::JsonNode* node, engine::Value& out) const;
    // A new autoreleased dictionary for a map value; nullptr for any other kind.
    engine::Dictionary* toDictionary(const engine::Value& value) const;
    // A new autoreleased array for a vector value; nullptr for any other kind.
    engine::Array* toArray(const engine::Value& value) const;
    // A logging hook that builds the value's description and writes nothing.
    void outputLog(const engine::Value& value) const;
};
