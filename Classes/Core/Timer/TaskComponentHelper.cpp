/*
 * Finds a node's task component by name and passes the enabling, disabling or running of a named
 * task on to it.
 */
#include "Core/Timer/TaskComponentHelper.h"

#include "Core/Timer/TaskComponent.h"
#include "engine/scene/Node.h"

namespace {

TaskComponent* taskComponentOf(engine::Node* node)
{
    if (!node) {
        return nullptr;
    }
    // The cast also turns a component of another type under the same name into null, which callers
    // treat as no component.
    return dynamic_cast<TaskComponent*>(node->getComponent(TaskComponent::kName));
}

} // namespace

void TaskComponentHelper::enabledTask(engine::Node* node, const std::string& name)
{
    if (TaskComponent* tasks = taskComponentOf(node)) {
        tasks->setEnabledTask(name, true);
    }
}

void TaskComponentHelper::disabledTask(engine::Node* node, const std::string& name)
{
    if (TaskComponent* tasks = taskComponentOf(node)) {
        tasks->setEnabledTask(name, false);
    }
}

void TaskComponentHelper::doTask(engine::Node* node, const std::string& name, bool enable)
{
    TaskComponent* tasks = taskComponentOf(node);
    if (!tasks) {
        return;
    }
    if (enable) {
        tasks->setEnabledTask(name, true);
    }
    // Without the enabling above, a task that is still disabled is not run and stays in the list.
    tasks->doTask(name);
}
