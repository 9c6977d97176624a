#pragma once

#include "Battle/Action/ActionTask.h"

// The task that has the battle data transform the executor by the command.
class TransformationDataTask : public ActionTask {
public:
    void play() override;
};
