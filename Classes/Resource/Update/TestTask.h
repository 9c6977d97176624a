#pragma once

#include "Resource/Update/IUpdateTask.h"

namespace Resource {

// A task for trying the progress screen: counts to n x 100, one a frame.
class TestTask : public IUpdateTask {
public:
    explicit TestTask(int number) : _number(number) {}

    void start(Updater* updater) override;
    void finish(Updater* updater) override;
    bool run(Updater* updater) override;

private:
    int _number = 0;
};

} // namespace Resource
