#pragma once

#include "Battle/Action/IdlingMotion.h"

// The idling of a unit that has chosen a spell: a chant effect of its attack attribute at its feet.
class IdlingMagicMotion : public IdlingMotion {
public:
    // The idling set-up, then the executor character's attack attribute (-1 without one).
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
    // The idling play, then the attribute's effect.
    void play(engine::Node* node) override;
    // "ccbi/effects/magic/" and the file of attributes 0 to 6; empty for any other.
    std::string getEffectPathByAttribute(int attribute) const override;

    int getAttackAttribute() const { return _attackAttribute; }

private:
    int _attackAttribute = -1;
};
