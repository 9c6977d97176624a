/*
 * Brings each page to its "end" through one named task, whoever triggers it: the page itself, its
 * button or the scene's auto cycle. Per-frame updates run only while the task waits for the cycle.
 */
#include "Battle/Result/Base/BattleResultPageLayer.h"

#include "Battle/Result/Base/BattleResultData.h"
#include "Core/Timer/TaskComponent.h"
#include "Core/Timer/TaskComponentHelper.h"

bool BattleResultPageLayer::init()
{
    return BattleResultLayoutLayer::init() && addTask(kTaskEnd, [this] { taskEnd(); });
}

void BattleResultPageLayer::taskEnd()
{
    runTimeline("end");
}

void BattleResultPageLayer::pressEndButton()
{
    playDecideSound();
    TaskComponentHelper::doTask(this, kTaskEnd, true);
}

void BattleResultPageLayer::armTaskEndOnStart(const std::string& name, engine::Node* node)
{
    if (node == this && name == "start") {
        TaskComponentHelper::enabledTask(this, kTaskEnd);
    }
}

bool BattleResultPageLayer::isAutoCycleOn()
{
    const BattleResultData* data = runningResultData();
    return data != nullptr && data->canAuto() && data->isAuto();
}

void BattleResultPageLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    // Notices passed up from nodes below arrive here as well, and the "start" of one of those must
    // not end this page.
    if (node != this || name != "start") {
        return;
    }
    if (isAutoCycleOn()) {
        TaskComponentHelper::enabledTask(this, kTaskEnd);
        scheduleUpdate();
        return;
    }
    TaskComponentHelper::doTask(this, kTaskEnd, true);
}

void BattleResultPageLayer::update(float dt)
{
    (void)dt;
    if (!isTaskEndEnabled()) {
        unscheduleUpdate();
        return;
    }
    if (!isAutoCycleOn()) {
        unscheduleUpdate();
        // The false goes with the check above: the task is known to be enabled here, whereas the
        // other callers pass true.
        TaskComponentHelper::doTask(this, kTaskEnd, false);
    }
}

bool BattleResultPageLayer::isTaskEndEnabled() const
{
    const auto* tasks = dynamic_cast<const TaskComponent*>(getComponent(TaskComponent::kName));
    return tasks != nullptr && tasks->getNameOfEnabledTask() == kTaskEnd;
}
