#pragma once

#include "Battle/Action/ActionTask.h"

// The task that shows an item drop on the character view under "target".
class DropItemTask : public ActionTask {
public:
    void play() override;
};
