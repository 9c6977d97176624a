#pragma once

#include "Battle/Action/ActionTask.h"

// The task that hands a background action (a shake, its stop) to the background layer under
// "executor".
class BGEffectTask : public ActionTask {
public:
    void play() override;
};
