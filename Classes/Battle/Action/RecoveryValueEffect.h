#pragma once

#include "Battle/Action/DamageValueTotalEffect.h"

// The green (HP) or cyan (MP) number of a recovery: it grows in, floats up and fades. An HP
// recovery also moves the target's HP bars.
class RecoveryValueEffect : public DamageValueTotalEffect {
public:
    ENGINE_CREATE_FUNC(RecoveryValueEffect)

    using DamageValueTotalEffect::setup;
    void setup(engine::Dictionary* data, const engine::Vec2& position) override;
    void runDefaultAction() override;
    void play(engine::Node* node) override;

    std::string getDumpClassName() const override { return "RecoveryValueEffect"; }

protected:
    static engine::Color3B hpColor();
    static engine::Color3B mpColor();
    // The picked-up drop items' numbers: smaller, lasting the data's "Duration", moving no bars.
    void setupDropItemValue(engine::Dictionary* data, const engine::Vec2& position, int id,
                            const engine::Color3B& color);
    void playDropItemValue(engine::Node* node);
    // "PositionXY" of the data, where a drop item's number shows.
    engine::Vec2 dropItemPosition(engine::Dictionary* data);
};
