#pragma once

#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

class BattleLayerEffect;
class BattleStageEffectLayer;

// The back and front stage-effect layers of one stage, and how a stage effect finds its side: by
// the "AddLayer" of its data, "stage_back" for the back layer and anything else for the front. The
// battle's stage and the background test both make and play their stage effects through it.
class BattleStageEffectSides {
public:
    static constexpr const char* kAddLayerBack = "stage_back";
    static constexpr const char* kAddLayerFront = "stage_front";
    // Stage effects last the whole battle or the wave; they end by delete effects, not by time.
    static constexpr float kStageEffectDuration = 9999.0f;

    // Either layer may be null: effects of that side are then made without a tag and not played.
    BattleStageEffectSides(BattleStageEffectLayer* back, BattleStageEffectLayer* front) : _back(back), _front(front) {}

    BattleStageEffectLayer* layerFor(BattleLayerEffect* effect) const;
    // An effect for the dictionary, not yet played, with executor and target 1, that neither holds
    // up the action nor leaves its layer when it ends; an effect without a tag takes the next tag
    // of its side's layer. Null for a null dictionary or a name that gives no effect.
    BattleLayerEffect* createStageEffect(engine::Dictionary* data) const;
    // A stage layout effect of "ccbi/effects/bg/<name>.ccbi" for each name, on the add-layer. A
    // name becomes part of a file path: one that is not a plain relative name is refused with a
    // log line. Null for no names or no add-layer.
    engine::Array* createStageEffectsData(const std::vector<std::string>& names, const std::string& addLayer) const;
    // Each effect of the array on the stage-effect part of its side's layer; an effect already
    // shown there is not played again.
    void playStageEffects(const engine::Array* effects) const;

private:
    BattleStageEffectLayer* _back;
    BattleStageEffectLayer* _front;
};
