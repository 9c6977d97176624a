#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace engine {
class Array;
}

class ActionTask;

// The tasks of one batch of an action, told together of set-up, start, each frame, a forced
// finish and the close, in the order of their properties.
class ActionItem : public engine::Ref {
public:
    // The tasks of the properties (null entries skipped), set up; autoreleased.
    static ActionItem* create(engine::Array* properties);

    virtual bool init(engine::Array* properties);
    void setup();
    void start();
    void update(float dt);
    void forcedFinish();
    void close();
    // True when every task has finished (true without tasks).
    bool isFinishedAll() const;
    std::size_t getTaskCount() const { return _tasks.size(); }

private:
    template <typename Notify> void notifyAll(Notify notify);

    std::vector<engine::RefPtr<ActionTask>> _tasks;
};
