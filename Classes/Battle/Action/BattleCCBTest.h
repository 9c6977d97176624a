#pragma once

#include "Battle/Action/BattleCCBEffect.h"

// The layout tool's test effect: its fixed test layout at the origin for five seconds.
class BattleCCBTest : public BattleCCBEffect {
public:
    ENGINE_CREATE_FUNC(BattleCCBTest)

    void setup(engine::Dictionary* data) override;

    std::string getDumpClassName() const override { return "BattleCCBTest"; }
};
