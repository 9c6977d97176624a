#pragma once

#include "Battle/CharacterCommand.h"

#include <vector>

namespace engine {
class Array;
}

// The filters the target pickers narrow their candidates with. Each gives a new autoreleased
// array of the battle characters of the array that pass, in array order (empty for null);
// anything else in the array is left out.
class TargetRestrictor {
public:
    virtual ~TargetRestrictor() = default;

    // The characters that can be targeted: alive and on the field.
    virtual engine::Array* byEnabled(engine::Array* characters) const;
    // The characters for which carrying any of the effects equals the flag.
    virtual engine::Array* byStatusEffect(engine::Array* characters,
                                          const std::vector<CharacterCommand::Effect>& effects, bool carrying) const;
    // The characters without any buff and without any abnormal effect.
    virtual engine::Array* byNonEffect(engine::Array* characters) const;
};
