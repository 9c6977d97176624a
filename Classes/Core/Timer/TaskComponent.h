#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

// Named one-shot callbacks carried by a node as its component "task". A task runs only once it
// has been enabled, and at most once: running it removes it. Result pages add their page tasks
// disabled and enable them as their animations finish; the auto cycle runs whichever is enabled.
class TaskComponent : public engine::Component {
public:
    static constexpr const char* kName = "task";

    ENGINE_CREATE_FUNC(TaskComponent)

    // Names the component "task".
    bool init() override;

    // Appends a disabled task; several tasks may share a name.
    void addTask(std::function<void()> callback, const std::string& name);
    // Sets the flag of the first task with the name; nothing when there is none.
    void setEnabledTask(const std::string& name, bool enabled);
    // The name of the first enabled task; empty when none is enabled.
    std::string getNameOfEnabledTask() const;
    // Runs the first enabled task with the name once and removes it; nothing when no enabled
    // task has the name.
    void doTask(const std::string& name);

private:
    struct Task {
        std::string name;
        std::function<void()> callback;
        bool enabled = false;
    };

    std::vector<Task> _tasks;
};
