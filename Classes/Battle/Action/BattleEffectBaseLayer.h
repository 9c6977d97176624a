#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

class BattleLayerEffect;

// The plain layer on which battle effects play.
class BattleEffectBaseLayer : public engine::Layer {
public:
    // A layer of the rectangle's size at its origin; null when it cannot be made.
    static BattleEffectBaseLayer* create(const engine::Rect& rect);

    virtual bool initWithRect(const engine::Rect& rect);
    // Executes the effect on this layer; nothing for null.
    void play(BattleLayerEffect* effect);

    std::string getDumpClassName() const override { return "BattleEffectBaseLayer"; }
};
