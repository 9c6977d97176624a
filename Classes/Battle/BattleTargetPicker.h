#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Array;
}

class BattleActionData;
class CharacterCommand;

// The characters one command of an action hits; one subclass per command type. This form picks
// no one yet.
class BattleTargetPicker : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(BattleTargetPicker)

    virtual bool init() { return true; }
    // The targets (autoreleased), or null when there are none.
    virtual engine::Array* pickupTargets(BattleActionData* /*action*/, CharacterCommand* /*command*/)
    {
        return nullptr;
    }
};
