#pragma once

#include "Battle/Action/ActionTask.h"

class BattleLayerEffect;

// The task that plays a battle effect, named by its property, with the property's data on the node
// under "effect". What the effect tasks of the direction data add besides comes with them; this is
// what the effects that spawn effects of their own need.
class EffectTask : public ActionTask {
public:
    // The base's set-up; the data dictionary gets the property's executor and target numbers.
    void setup() override;
    void play() override;
    // True when no effect plays; else whether it has finished.
    bool isFinishedAction() const override;

private:
    engine::RefPtr<BattleLayerEffect> _effect;
};
