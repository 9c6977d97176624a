#pragma once

#include "Battle/Action/BattleLayerEffect.h"
#include "Battle/Action/CutinSupport.h"

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

// The first cut-in: the screen dims, a slanted strip opens with the executor's portrait sliding
// through it, and a second strip brings the text. Without a "Duration" it ends on the next step.
class CharacterCutinEffect : public BattleLayerEffect {
public:
    ENGINE_CREATE_FUNC(CharacterCutinEffect)

    ~CharacterCutinEffect() override;

    void setup(engine::Dictionary* data) override;
    void play(engine::Node* node) override;

    bool isEnemy() const { return _enemy; }
    engine::LayerColor* getDimmingLayer() const { return _dimmingLayer.get(); }
    engine::Sprite* getFirstStrip() const { return _firstStrip.get(); }
    engine::ClippingNode* getClippingNode() const { return _clippingNode.get(); }
    engine::Layer* getCharacterHolder() const { return _characterHolder.get(); }
    engine::Sprite* getSecondStrip() const { return _secondStrip.get(); }
    engine::Sprite* getTextSprite() const { return _textSprite.get(); }

    std::string getDumpClassName() const override { return "CharacterCutinEffect"; }

private:
    bool _enemy = false;
    engine::RefPtr<engine::LayerColor> _dimmingLayer;
    engine::RefPtr<engine::Sprite> _firstStrip;
    engine::RefPtr<engine::ClippingNode> _clippingNode;
    engine::RefPtr<engine::Layer> _characterHolder;
    engine::RefPtr<engine::Sprite> _secondStrip;
    engine::RefPtr<engine::Sprite> _textSprite;
    engine::RefPtr<CutinSupport::PortraitMotion> _iconMotion;
};
