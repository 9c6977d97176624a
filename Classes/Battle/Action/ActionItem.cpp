/*
 * Makes one task from each usable property and joins the tasks to a shared subject, which passes
 * set-up, start, frame time, forced finish and close on to them. The set-up already happens in
 * init, so the owner goes on with start and then update in each frame. The vector holds the tasks,
 * while the subject is the way events reach them.
 */
#include "Battle/Action/ActionItem.h"

#include "Battle/Action/ActionTask.h"
#include "Battle/Action/ActionTaskProperty.h"

#include "engine/base/Array.h"

ActionItem* ActionItem::create(engine::Array* properties)
{
    return engine::createWithInit<ActionItem>(properties);
}

ActionItem::~ActionItem()
{
    clearTasks();
}

bool ActionItem::init(engine::Array* properties)
{
    _subject = IActionTask::Subject::create();
    if (!_subject) {
        return false;
    }
    createTasks(properties);
    setup();
    return true;
}

void ActionItem::createTasks(engine::Array* properties)
{
    if (properties == nullptr || properties->count() == 0) {
        return;
    }
    clearTasks();
    _tasks.reserve(properties->count());
    for (engine::Ref* object : *properties) {
        auto* property = dynamic_cast<ActionTaskProperty*>(object);
        if (property == nullptr) {
            continue;
        }
        // A property without a factory is logged by createTask and left out of the batch.
        ActionTask* task = property->createTask();
        if (task == nullptr) {
            continue;
        }
        _tasks.emplace_back(task);
        _subject->addObserver(task);
    }
}

void ActionItem::clearTasks()
{
    for (const auto& task : _tasks) {
        // The subject is null when init failed to make it, and the destructor still comes through
        // here.
        if (_subject) {
            _subject->removeObserver(task.get());
        }
    }
    _tasks.clear();
}

void ActionItem::setup()
{
    _subject->notifyEvent(IActionTask::EVENT_SETUP);
}

void ActionItem::start()
{
    _subject->notifyEvent(IActionTask::EVENT_START);
}

void ActionItem::update(float dt)
{
    _subject->notifyUpdate(dt);
}

void ActionItem::forcedFinish()
{
    _subject->notifyEvent(IActionTask::EVENT_FINISH);
}

void ActionItem::close()
{
    _subject->notifyEvent(IActionTask::EVENT_CLOSE);
}

bool ActionItem::isFinishedAll() const
{
    for (const auto& task : _tasks) {
        // One unfinished task holds back the whole batch; a task that is not waited for counts as
        // finished from the beginning.
        if (!task->isFinished()) {
            return false;
        }
    }
    return true;
}

ActionTask* ActionItem::getTask(std::size_t index) const
{
    return index < _tasks.size() ? _tasks[index].get() : nullptr;
}
