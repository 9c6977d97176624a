#pragma once

#include "Battle/Action/ActionTask.h"

class BattleCharacterLayer;

// The task that plays a character's motion, named by its property, on the view under "executor"
// toward the view under "target".
class MotionTask : public ActionTask {
public:
    // The base's set-up; the data dictionary gets the property's executor and target numbers.
    void setup() override;
    void play() override;
    // True when no view played a motion or the view has none; else whether its motion has ended.
    bool isFinishedAction() const override;

private:
    engine::RefPtr<BattleCharacterLayer> _view;
};
