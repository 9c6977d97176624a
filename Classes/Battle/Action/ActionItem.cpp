#include "Battle/Action/ActionItem.h"

#include "Battle/Action/ActionTask.h"
#include "Battle/Action/ActionTaskProperty.h"

#include "engine/base/Array.h"

ActionItem* ActionItem::create(engine::Array* properties)
{
    return engine::createWithInit<ActionItem>(properties);
}

bool ActionItem::init(engine::Array* properties)
{
    if (properties != nullptr) {
        for (std::size_t i = 0; i < properties->count(); ++i) {
            auto* property = dynamic_cast<ActionTaskProperty*>(properties->getObjectAtIndex(i));
            if (property == nullptr) {
                continue;
            }
            if (ActionTask* task = property->createTask()) {
                _tasks.emplace_back(task);
            }
        }
    }
    setup();
    return true;
}

template <typename Notify> void ActionItem::notifyAll(Notify notify)
{
    // A task may start another action while it plays; the item's own list stays as it was.
    const std::vector<engine::RefPtr<ActionTask>> tasks = _tasks;
    for (const auto& task : tasks) {
        notify(*task);
    }
}

void ActionItem::setup()
{
    notifyAll([](ActionTask& task) { task.setup(); });
}

void ActionItem::start()
{
    notifyAll([](ActionTask& task) { task.start(); });
}

void ActionItem::update(float dt)
{
    notifyAll([dt](ActionTask& task) { task.update(dt); });
}

void ActionItem::forcedFinish()
{
    notifyAll([](ActionTask& task) { task.finish(); });
}

void ActionItem::close()
{
    notifyAll([](ActionTask& task) { task.close(); });
}

bool ActionItem::isFinishedAll() const
{
    for (const auto& task : _tasks) {
        if (!task->isFinished()) {
            return false;
        }
    }
    return true;
}
