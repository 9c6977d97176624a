#pragma once

#include "Battle/Action/BattleCCBEffect.h"

// A layout effect at one character: at the x of the character's view and the height of the view's
// centre, mirrored (with auto-reverse on) so that it faces the other side.
class BattleCCBEffectCharacter : public BattleCCBEffect {
public:
    ENGINE_CREATE_FUNC(BattleCCBEffectCharacter)

    void setup(engine::Dictionary* data) override;

    std::string getDumpClassName() const override { return "BattleCCBEffectCharacter"; }

protected:
    // The hit layouts come in three grades of the executor's rarity: 3 and 4 grade 2, 5 and 6
    // grade 3, every other rarity (no executor included) grade 1.
    static int hitGradeOf(BattleCharacter* executor);
};
