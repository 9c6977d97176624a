/*
 * Declares a cut-in effect whose setup builds the nodes and whose play animates them, with the
 * members carrying the nodes from one to the other. The getters hand out plain pointers that the
 * effect still owns, and they give null before the first setup.
 */
#pragma once

#include "Battle/Action/BattleLayerEffect.h"
#include "Battle/Action/CutinSupport.h"

#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

// The second cut-in: a band across the dimmed stage in which the executor's portrait crosses the
// screen, with sparks, two lines and a name plate holding the command's name; two seconds long.
class CharacterCutinV2Effect : public BattleLayerEffect {
public:
    ENGINE_CREATE_FUNC(CharacterCutinV2Effect)

    ~CharacterCutinV2Effect() override;

    void setup(engine::Dictionary* data) override;
    // Expects an earlier setup; without one no part is animated and the base play alone runs.
    void play(engine::Node* node) override;

    bool isEnemy() const { return _enemy; }
    engine::LayerColor* getDimmingLayer() const { return _dimmingLayer.get(); }
    engine::Sprite* getBand() const { return _band.get(); }
    engine::ClippingNode* getClippingNode() const { return _clippingNode.get(); }
    engine::Sprite* getUpperLine() const { return _upperLine.get(); }
    engine::Sprite* getLowerLine() const { return _lowerLine.get(); }
    engine::ParticleSystem* getParticles() const { return _particles.get(); }
    engine::Scale9Sprite* getNamePlate() const { return _namePlate.get(); }
    CutinSupport::PortraitMotion* getIconMotion() const { return _iconMotion.get(); }

    std::string getDumpClassName() const override { return "CharacterCutinV2Effect"; }

private:
    bool _enemy = false;
    // Stage size taken in setup and read again in play.
    engine::Size _field;
    // These nodes are also in the effect's node tree; the references let play reach them directly.
    engine::RefPtr<engine::LayerColor> _dimmingLayer;
    engine::RefPtr<engine::Sprite> _band;
    engine::RefPtr<engine::ClippingNode> _clippingNode;
    engine::RefPtr<engine::Sprite> _upperLine;
    engine::RefPtr<engine::Sprite> _lowerLine;
    // Null even after setup when the particle file could not be loaded.
    engine::RefPtr<engine::ParticleSystem> _particles;
    engine::RefPtr<engine::Scale9Sprite> _namePlate;
    // May be null after setup, when no portrait was created.
    engine::RefPtr<CutinSupport::PortraitMotion> _iconMotion;
};
