#pragma once

#include "Battle/Action/BattleLayerEffect.h"

// Rains character layout effects over the executor's opposite half of the stage: "Count" of them
// (10 by default), each at a random point and a random moment of this effect's duration, smaller
// the higher it stands. The spawned effects play as one action of the battle layer.
class MoveToPointFromTopAtRandomCCBEffect : public BattleLayerEffect {
public:
    ENGINE_CREATE_FUNC(MoveToPointFromTopAtRandomCCBEffect)

    void setup(engine::Dictionary* data) override;
    void play(engine::Node* node) override;

    virtual int getCount() { return _count; }
    virtual void setCount(int count) { _count = count; }

    std::string getDumpClassName() const override { return "MoveToPointFromTopAtRandomCCBEffect"; }

private:
    int _count = 10;
};
