#pragma once

#include "engine/scene/Layer.h"

class BattleEffectBaseLayer;
class BattleLayerEffect;

// A layer of the stage on which the stage's and the commands' effects play, behind or in front
// of the characters: the stage effects on one base layer, the command effects on one above it.
class BattleStageEffectLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BattleStageEffectLayer)

    // The two base layers, command effects above stage effects; false when one cannot be made.
    bool init() override;

    // Plays the effect on the stage-effect base layer unless it already plays there.
    void addToStageLayerEffect(BattleLayerEffect* effect);
    // Removes every command effect.
    void removeCommandLayerChildren();
    int getNextTagOfStageLayerEffect() const { return _stageEffectCount + 1; }

    BattleEffectBaseLayer* getForStageLayer() const { return _stageBase; }
    BattleEffectBaseLayer* getForCommandLayer() const { return _commandBase; }

    std::string getDumpClassName() const override { return "BattleStageEffectLayer"; }

private:
    // Children of this layer, not counted.
    BattleEffectBaseLayer* _stageBase = nullptr;
    BattleEffectBaseLayer* _commandBase = nullptr;
    int _stageEffectCount = 0;
};
