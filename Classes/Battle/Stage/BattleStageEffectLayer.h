#pragma once

#include "Battle/Action/BattleEffectBaseLayer.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

class BattleLayerEffect;

// A layer of the stage on which the stage's and the commands' effects play, behind or in front
// of the characters: the long-lived stage effects on one base layer, the short command effects on
// one above it. It counts the effects played on the stage-effect base layer, so a new stage effect
// can take the next free tag before it plays.
class BattleStageEffectLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BattleStageEffectLayer)
    // Content size and position from the rectangle; null when the layer cannot be made.
    static BattleStageEffectLayer* create(const engine::Rect& rect);

    ~BattleStageEffectLayer() override;

    // The two base layers, command effects above stage effects; false when one cannot be made.
    bool init() override;
    void initSubLayers();
    // Each replaces its old base layer by a new one of (0, 0, size).
    void initForStageLayer(const engine::Size& size);
    void initForCommandLayer(const engine::Size& size);

    // Plays the effect on the stage-effect base layer and counts it, unless it already is a child
    // there; nothing for null.
    void addToStageLayerEffect(BattleLayerEffect* effect);
    // Removes every command effect.
    void removeCommandLayerChildren();
    int getNextTagOfStageLayerEffect() const { return _stageEffectCount + 1; }
    virtual int getCountOfStageLayerEffects() const { return _stageEffectCount; }

    BattleEffectBaseLayer* getForStageLayer() const { return _stageBase.get(); }
    BattleEffectBaseLayer* getForCommandLayer() const { return _commandBase.get(); }

    std::string getDumpClassName() const override { return "BattleStageEffectLayer"; }

private:
    void replaceBase(engine::RefPtr<BattleEffectBaseLayer>& base, const engine::Size& size);

    engine::RefPtr<BattleEffectBaseLayer> _stageBase;
    engine::RefPtr<BattleEffectBaseLayer> _commandBase;
    int _stageEffectCount = 0;
};
