#pragma once

#include "Battle/PartyStatus/BattleAddedEffectIcon.h"

class BattleAbnormalEffect;

// The icon of one abnormal status.
class BattleAbnormalIcon : public BattleAddedEffectIcon {
public:
    ENGINE_CREATE_FUNC(BattleAbnormalIcon)

    bool init() override { return BattleAddedEffectIcon::init(); }
    using BattleAddedEffectIcon::setupWithEffect;
    virtual void setupWithEffect(BattleAbnormalEffect* effect);

    // The picture of an abnormal id; empty for an unknown one.
    static std::string fileOf(int abnormalId);

    std::string getDumpClassName() const override { return "BattleAbnormalIcon"; }
};
