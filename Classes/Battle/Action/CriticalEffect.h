#pragma once

#include "Battle/Action/BattleLayerEffect.h"

#include "engine/scene/Sprite.h"

// The "critical" picture of a critical hit over its target: it pops up, holds and squashes away.
class CriticalEffect : public BattleLayerEffect {
public:
    ENGINE_CREATE_FUNC(CriticalEffect)

    using BattleLayerEffect::setup;
    // Places the effect at `position` (the character view's) and shows the picture over it.
    virtual void setup(engine::Dictionary* data, const engine::Vec2& position);
    // Without its picture the effect finishes at once.
    void play(engine::Node* node) override;

    engine::Sprite* getImage() const { return _image.get(); }

    std::string getDumpClassName() const override { return "CriticalEffect"; }

private:
    engine::RefPtr<engine::Sprite> _image;
};
