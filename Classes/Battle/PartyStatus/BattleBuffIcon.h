#pragma once

#include "Battle/PartyStatus/BattleAddedEffectIcon.h"

class BattleBuffEffect;

// The icon of one buff kind in one direction: its up or down picture.
class BattleBuffIcon : public BattleAddedEffectIcon {
public:
    ENGINE_CREATE_FUNC(BattleBuffIcon)

    bool init() override { return BattleAddedEffectIcon::init(); }
    using BattleAddedEffectIcon::setupWithEffect;
    virtual void setupWithEffect(BattleBuffEffect* effect);

    // The picture of a buff id, up for a value of 1 or more; empty for a kind without one.
    static std::string fileOf(int buffId, int value);

    std::string getDumpClassName() const override { return "BattleBuffIcon"; }
};
