#include "engine/director/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager::~ActionManager()
{
    for (TargetEntry* entry : _targets) {
        for (Entry& e : entry->actions) {
            if (!e.removed) {
                e.action->release();
            }
        }
        delete entry;
    }
    for (Action* action : _garbage) {
        action->release();
    }
}

ActionManager::TargetEntry* ActionManager::find(const Node* target) const
{
    for (TargetEntry* entry : _targets) {
        if (entry->target == target) {
            return entry;
        }
    }
    return nullptr;
}

void ActionManager::update(float dt)
{
    if (_updating) {
        return;
    }
    _updating = true;
    _frameOpen = true;
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        if (!_targets[i]->paused && _targets[i]->target != nullptr) {
            stepTarget(i, dt);
        }
    }
    _updating = false;
    _frameOpen = false;
    ++_pass;
    purge();
}

void ActionManager::stepTarget(std::size_t index, float dt)
{
    Node* target = _targets[index]->target;
    RefPtr<Node> keepAlive(target);
    // Entries are re-read through the index each time: an action may add actions (growing the
    // vector) or remove this target's actions.
    for (std::size_t i = 0; i < _targets[index]->actions.size(); ++i) {
        TargetEntry* entry = _targets[index];
        if (entry->paused || entry->target == nullptr) {
            return;
        }
        if (entry->actions[i].removed || entry->actions[i].firstPass > _pass) {
            continue;
        }
        Action* action = entry->actions[i].action;
        RefPtr<Action> holdAction(action);
        action->step(dt);
        entry = _targets[index];
        if (i < entry->actions.size() && !entry->actions[i].removed && action->isDone()) {
            markRemoved(entry->actions[i]);
        }
    }
}

void ActionManager::markRemoved(Entry& entry)
{
    if (entry.removed) {
        return;
    }
    entry.removed = true;
    entry.action->stop();
    _garbage.push_back(entry.action);
    if (!_updating) {
        purge();
    }
}

void ActionManager::purge()
{
    for (TargetEntry* entry : _targets) {
        std::erase_if(entry->actions, [](const Entry& e) { return e.removed; });
    }
    std::erase_if(_targets, [](TargetEntry* entry) {
        if (entry->target != nullptr && (!entry->actions.empty() || entry->paused)) {
            return false;
        }
        delete entry;
        return true;
    });
    // Releasing may destroy a node whose destructor calls back into the manager: take the list first.
    std::vector<Action*> garbage;
    garbage.swap(_garbage);
    for (Action* action : garbage) {
        action->release();
    }
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (action == nullptr || target == nullptr) {
        Log::error("ActionManager", "addAction needs an action and a target");
        return;
    }
    for (const TargetEntry* entry : _targets) {
        for (const Entry& e : entry->actions) {
            if (e.action == action && !e.removed) {
                Log::error("ActionManager", "the action is already running");
                return;
            }
        }
    }
    TargetEntry* entry = find(target);
    if (entry == nullptr) {
        entry = new TargetEntry;
        entry->target = target;
        entry->paused = paused;
        _targets.push_back(entry);
    }
    action->retain();
    entry->actions.push_back(Entry{action, _frameOpen ? _pass + 1 : _pass, false});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action)
{
    if (action == nullptr) {
        return;
    }
    for (TargetEntry* entry : _targets) {
        for (Entry& e : entry->actions) {
            if (e.action == action && !e.removed) {
                markRemoved(e);
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    TargetEntry* entry = find(target);
    if (entry == nullptr || tag == Action::INVALID_TAG) {
        return;
    }
    for (Entry& e : entry->actions) {
        if (!e.removed && e.action->getTag() == tag) {
            markRemoved(e);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    TargetEntry* entry = find(target);
    if (entry == nullptr || tag == Action::INVALID_TAG) {
        return;
    }
    bool wasUpdating = _updating;
    _updating = true;
    for (Entry& e : entry->actions) {
        if (!e.removed && e.action->getTag() == tag) {
            markRemoved(e);
        }
    }
    _updating = wasUpdating;
    if (!_updating) {
        purge();
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    TargetEntry* entry = find(target);
    if (entry == nullptr) {
        return;
    }
    bool wasUpdating = _updating;
    _updating = true;
    for (Entry& e : entry->actions) {
        markRemoved(e);
    }
    entry->paused = false;
    entry->target = nullptr;
    _updating = wasUpdating;
    if (!_updating) {
        purge();
    }
}

void ActionManager::removeAllActions()
{
    std::vector<Node*> targets;
    for (const TargetEntry* entry : _targets) {
        if (entry->target) {
            targets.push_back(entry->target);
        }
    }
    for (Node* target : targets) {
        removeAllActionsFromTarget(target);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    const TargetEntry* entry = find(target);
    if (entry == nullptr || tag == Action::INVALID_TAG) {
        return nullptr;
    }
    for (const Entry& e : entry->actions) {
        if (!e.removed && e.action->getTag() == tag) {
            return e.action;
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    const TargetEntry* entry = find(target);
    if (entry == nullptr) {
        return 0;
    }
    return static_cast<std::size_t>(
        std::count_if(entry->actions.begin(), entry->actions.end(), [](const Entry& e) { return !e.removed; }));
}

std::size_t ActionManager::getNumberOfRunningActions() const
{
    std::size_t count = 0;
    for (const TargetEntry* entry : _targets) {
        if (entry->target) {
            count += getNumberOfRunningActionsInTarget(entry->target);
        }
    }
    return count;
}

std::vector<int> ActionManager::getActionTagsInTarget(const Node* target) const
{
    std::vector<int> tags;
    const TargetEntry* entry = find(target);
    if (entry == nullptr) {
        return tags;
    }
    for (const Entry& e : entry->actions) {
        if (!e.removed) {
            tags.push_back(e.action->getTag());
        }
    }
    return tags;
}

void ActionManager::pauseTarget(Node* target)
{
    if (target == nullptr) {
        return;
    }
    TargetEntry* entry = find(target);
    if (entry == nullptr) {
        entry = new TargetEntry;
        entry->target = target;
        _targets.push_back(entry);
    }
    entry->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    TargetEntry* entry = find(target);
    if (entry == nullptr) {
        return;
    }
    entry->paused = false;
    if (!_updating) {
        purge();
    }
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    const TargetEntry* entry = find(target);
    return entry != nullptr && entry->paused;
}

} // namespace engine
