#pragma once

#include "Battle/Action/DamageValueTotalEffect.h"

// The small number of a single hit, shown from an action's second hit on: it bounces up higher
// the stronger the hit's attribute, then squashes away. A new one finishes the one before on the
// same target.
class DamageValueAddEffect : public DamageValueTotalEffect {
public:
    ENGINE_CREATE_FUNC(DamageValueAddEffect)

    using DamageValueTotalEffect::setup;
    void setup(engine::Dictionary* data, const engine::Vec2& position) override;
    void runDefaultAction() override;
    void play(engine::Node* node) override;

    std::string getDumpClassName() const override { return "DamageValueAddEffect"; }
};
