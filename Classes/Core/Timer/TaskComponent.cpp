#include "Core/Timer/TaskComponent.h"

#include <algorithm>

bool TaskComponent::init()
{
    if (!engine::Component::init()) {
        return false;
    }
    setName(kName);
    return true;
}

void TaskComponent::addTask(std::function<void()> callback, const std::string& name)
{
    _tasks.push_back(Task{name, std::move(callback), false});
}

void TaskComponent::setEnabledTask(const std::string& name, bool enabled)
{
    auto it = std::find_if(_tasks.begin(), _tasks.end(), [&](const Task& task) { return task.name == name; });
    if (it != _tasks.end()) {
        it->enabled = enabled;
    }
}

std::string TaskComponent::getNameOfEnabledTask() const
{
    auto it = std::find_if(_tasks.begin(), _tasks.end(), [](const Task& task) { return task.enabled; });
    return it == _tasks.end() ? std::string() : it->name;
}

void TaskComponent::doTask(const std::string& name)
{
    auto it =
        std::find_if(_tasks.begin(), _tasks.end(), [&](const Task& task) { return task.enabled && task.name == name; });
    if (it == _tasks.end()) {
        return;
    }
    // The task leaves the list before it runs, so a callback that asks for the same task again,
    // or adds tasks, cannot run it twice or disturb the search. The component stays alive even
    // when the callback removes it from its node.
    std::function<void()> callback = std::move(it->callback);
    _tasks.erase(it);
    engine::RefPtr<TaskComponent> keepAlive(this);
    if (callback) {
        callback();
    }
}
