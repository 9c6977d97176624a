#pragma once

#include "Battle/Action/RecoveryValueEffect.h"

// The floating number of a picked-up MP drop item, at the data's "PositionXY".
class MPChargeValueOfDropItemEffect : public RecoveryValueEffect {
public:
    ENGINE_CREATE_FUNC(MPChargeValueOfDropItemEffect)

    void setup(engine::Dictionary* data) override;
    void setup(engine::Dictionary* data, const engine::Vec2& position) override;
    void play(engine::Node* node) override;

    std::string getDumpClassName() const override { return "MPChargeValueOfDropItemEffect"; }
};
