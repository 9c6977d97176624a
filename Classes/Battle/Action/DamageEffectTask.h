#pragma once

#include "Battle/Action/ActionTask.h"

// The task that shows a damage number on the character view under "target" with the effect node
// under "effect", and counts a combo hit on the stage under "stage" when the data asks for it.
class DamageEffectTask : public ActionTask {
public:
    // The base's set-up; the data gets the keys the view's damage effect reads.
    void setup() override;
    void play() override;
};
