#pragma once

#include "Battle/Action/ActionTask.h"

class BattleLayerEffect;

// The task that plays a battle effect, named by its property, with the property's data on the node
// under "effect".
class EffectTask : public ActionTask {
public:
    // The base's set-up; the data gets the property's executor and target numbers where it has none.
    void setup() override;
    // A missing effect node, or a name that gives no effect (the range markers of the effect
    // table), ends the task in the frame it plays.
    void play() override;
    // True when no effect plays; else whether it has finished.
    bool isFinishedAction() const override;

private:
    engine::RefPtr<BattleLayerEffect> _effect;
};
