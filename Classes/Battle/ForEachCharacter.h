#pragma once

#include "Battle/BattleCharacter.h"

#include "engine/base/Array.h"

// Calls `each` for every battle character of the array, in order; null arrays hold none, and
// entries of other kinds are passed over.
template <typename Each> void forEachCharacter(engine::Array* characters, Each each)
{
    if (characters == nullptr) {
        return;
    }
    for (engine::Ref* object : *characters) {
        if (auto* character = dynamic_cast<BattleCharacter*>(object)) {
            each(character);
        }
    }
}
