#pragma once

#include <string>

namespace Resource {

// What the progress screen shows of the update: the running step's label, its progress and how
// many of the tasks are done.
class UpdateProgress {
public:
    explicit UpdateProgress(int taskTotal) : _taskTotal(taskTotal) {}

    // current / maximum, at most 1, when both are above 0; otherwise 0.
    float computeRate() const;

    void setText(const std::string& text) { _text = text; }
    const std::string& getText() const { return _text; }
    void setCurrent(int current) { _current = current; }
    int getCurrent() const { return _current; }
    void setMaximum(int maximum) { _maximum = maximum; }
    int getMaximum() const { return _maximum; }
    // Text, current and maximum at once, as most tasks set them.
    void set(const std::string& text, int current, int maximum);
    int getTaskTotal() const { return _taskTotal; }
    int getTasksDone() const { return _tasksDone; }
    void countTaskDone() { ++_tasksDone; }

private:
    std::string _text;
    int _current = 0;
    int _maximum = 0;
    int _taskTotal = 0;
    int _tasksDone = 0;
};

} // namespace Resource
