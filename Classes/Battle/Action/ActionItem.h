#pragma once

#include "Battle/Action/IActionTask.h"

#include "engine/base/Ref.h"

#include <vector>

namespace engine {
class Array;
}

class ActionTask;

// The tasks of one batch of an action, told together through one subject of set-up, start, each
// frame, a forced finish and the close, in the order of their properties.
class ActionItem : public engine::Ref {
public:
    // The tasks of the properties (null entries and properties without a factory skipped), set
    // up; autoreleased.
    static ActionItem* create(engine::Array* properties);

    ~ActionItem() override;

    virtual bool init(engine::Array* properties);
    // Events 1 to 5 to every task.
    void setup();
    void start();
    void update(float dt);
    void forcedFinish();
    void close();
    // True when every task has finished (true without tasks).
    bool isFinishedAll() const;
    std::size_t getTaskCount() const { return _tasks.size(); }
    ActionTask* getTask(std::size_t index) const;
    IActionTask::Subject* getSubject() const { return _subject.get(); }

private:
    void createTasks(engine::Array* properties);
    void clearTasks();

    engine::RefPtr<IActionTask::Subject> _subject;
    std::vector<engine::RefPtr<ActionTask>> _tasks;
};
