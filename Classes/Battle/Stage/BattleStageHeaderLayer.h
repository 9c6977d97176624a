#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

class BattleStageHeaderItem;

// The strip at the top of the stage with the counters of what the stage gathered. This form
// draws nothing: it holds the silver-coin (1), mana (2) and treasure-box (3) counters and an
// empty act information layer, and has no drop effects to play.
class BattleStageHeaderLayer : public engine::Layer {
public:
    static constexpr int kTagSilverCoin = 1;
    static constexpr int kTagMana = 2;
    static constexpr int kTagTresureBox = 3;

    // The header of the stage's "head_ui" set.
    static BattleStageHeaderLayer* create(int set);

    virtual bool initWithSet(int set);
    // Content size and position from the rectangle.
    void setup(const engine::Rect& rect);

    // The counter of the tag, or null.
    BattleStageHeaderItem* getItem(int tag) const;
    // The counter's place in the node's space; the zero point without the counter or the node.
    engine::Vec2 getAimPositionAtItem(int tag, engine::Node* node) const;
    void playDropItemEffect(int /*dropType*/) {}
    // The act information layer's height; the part of the header the quest retry adds.
    float getHeightOfRetryInfoLayer() const;
    engine::Layer* getRetryInfoLayer() const { return _retryInfoLayer; }
    int getSet() const { return _set; }

    std::string getDumpClassName() const override { return "BattleStageHeaderLayer"; }

private:
    int _set = 0;
    // A child of this layer, not counted.
    engine::Layer* _retryInfoLayer = nullptr;
};
