#include "engine/director/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager::~ActionManager()
{
    TargetEntry* entry = _first;
    while (entry != nullptr) {
        for (Entry& e : entry->actions) {
            if (!e.removed) {
                e.action->release();
            }
        }
        TargetEntry* next = entry->next;
        delete entry;
        entry = next;
    }
    for (Action* action : _garbage) {
        action->release();
    }
}

ActionManager::TargetEntry* ActionManager::find(const Node* target) const
{
    if (target == nullptr) {
        return nullptr;
    }
    auto* entry = static_cast<TargetEntry*>(target->_actionRecord);
    if (entry != nullptr && entry->manager == this) {
        return entry;
    }
    if (_otherTargets.empty()) {
        return nullptr;
    }
    auto found = _otherTargets.find(target);
    return found == _otherTargets.end() ? nullptr : found->second;
}

ActionManager::TargetEntry* ActionManager::obtain(Node* target, bool paused)
{
    if (TargetEntry* entry = find(target)) {
        return entry;
    }
    auto* entry = new TargetEntry;
    entry->manager = this;
    entry->target = target;
    entry->paused = paused;
    entry->previous = _last;
    if (_last != nullptr) {
        _last->next = entry;
    } else {
        _first = entry;
    }
    _last = entry;
    if (target->_actionRecord == nullptr) {
        target->_actionRecord = entry;
    } else {
        _otherTargets.emplace(target, entry);
    }
    return entry;
}

void ActionManager::detachTarget(TargetEntry* entry)
{
    if (entry->target->_actionRecord == entry) {
        entry->target->_actionRecord = nullptr;
    } else {
        _otherTargets.erase(entry->target);
    }
    entry->target = nullptr;
}

void ActionManager::unlink(TargetEntry* entry)
{
    (entry->previous != nullptr ? entry->previous->next : _first) = entry->next;
    (entry->next != nullptr ? entry->next->previous : _last) = entry->previous;
}

void ActionManager::update(float dt)
{
    if (_updating) {
        return;
    }
    _updating = true;
    _frameOpen = true;
    // No entry leaves the list while _updating is set (purge waits), and entries added meanwhile
    // join at its end, so following the links is safe.
    for (TargetEntry* entry = _first; entry != nullptr; entry = entry->next) {
        if (!entry->paused && entry->target != nullptr) {
            stepTarget(entry, dt);
        }
    }
    _updating = false;
    _frameOpen = false;
    ++_pass;
    purge();
}

void ActionManager::stepTarget(TargetEntry* entry, float dt)
{
    RefPtr<Node> keepAlive(entry->target);
    // Actions are read through the index each time: an action may add actions (growing the
    // vector) or remove this target's actions.
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->paused || entry->target == nullptr) {
            return;
        }
        if (entry->actions[i].removed || entry->actions[i].firstPass > _pass) {
            continue;
        }
        // No reference of its own is needed: one removed during the pass (also by its own step)
        // keeps the manager's reference until the purge after it.
        Action* action = entry->actions[i].action;
        action->step(dt);
        if (i < entry->actions.size() && !entry->actions[i].removed && action->isDone()) {
            markRemoved(entry, entry->actions[i]);
        }
    }
}

void ActionManager::markRemoved(TargetEntry* owner, Entry& entry)
{
    if (entry.removed) {
        return;
    }
    entry.removed = true;
    // Read before stop(), which may run code that adds actions and so moves the entry.
    Action* action = entry.action;
    _running.erase(action);
    _garbage.push_back(action);
    queueForPurge(owner);
    action->stop();
    if (!_updating) {
        purge();
    }
}

void ActionManager::queueForPurge(TargetEntry* entry)
{
    if (!entry->queued) {
        entry->queued = true;
        _toPurge.push_back(entry);
    }
}

void ActionManager::purge()
{
    // Nothing below calls out of the manager until the actions are released.
    for (TargetEntry* entry : _toPurge) {
        entry->queued = false;
        std::erase_if(entry->actions, [](const Entry& e) { return e.removed; });
        if (entry->target != nullptr && (!entry->actions.empty() || entry->paused)) {
            continue;
        }
        if (entry->target != nullptr) {
            detachTarget(entry);
        }
        unlink(entry);
        delete entry;
    }
    _toPurge.clear();
    if (_garbage.empty()) {
        return;
    }
    // Releasing may destroy a node whose destructor calls back into the manager: take the list first.
    std::vector<Action*> garbage;
    garbage.swap(_garbage);
    for (Action* action : garbage) {
        action->release();
    }
    // Hands the storage back, so the next removal does not allocate again.
    if (_garbage.empty()) {
        garbage.clear();
        _garbage.swap(garbage);
    }
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (action == nullptr || target == nullptr) {
        Log::error("ActionManager", "addAction needs an action and a target");
        return;
    }
    if (_running.contains(action)) {
        Log::error("ActionManager", "the action is already running");
        return;
    }
    TargetEntry* entry = obtain(target, paused);
    action->retain();
    entry->actions.push_back(Entry{action, _frameOpen ? _pass + 1 : _pass, false});
    _running.emplace(action, entry);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action)
{
    auto found = _running.find(action);
    if (found == _running.end()) {
        return;
    }
    TargetEntry* entry = found->second;
    for (Entry& e : entry->actions) {
        if (e.action == action && !e.removed) {
            markRemoved(entry, e);
            return;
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
            markRemoved(entry, e);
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
    // By index: stopping an action may run code that adds actions to this target.
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (!entry->actions[i].removed && entry->actions[i].action->getTag() == tag) {
            markRemoved(entry, entry->actions[i]);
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
    // The entry gives up its target first: what the actions' stop() adds goes to a new entry.
    entry->paused = false;
    detachTarget(entry);
    queueForPurge(entry);
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        markRemoved(entry, entry->actions[i]);
    }
    _updating = wasUpdating;
    if (!_updating) {
        purge();
    }
}

void ActionManager::removeAllActions()
{
    std::vector<Node*> targets;
    for (const TargetEntry* entry = _first; entry != nullptr; entry = entry->next) {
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
    return _running.size();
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
    obtain(target, true)->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    TargetEntry* entry = find(target);
    if (entry == nullptr) {
        return;
    }
    entry->paused = false;
    // Without actions the entry only remembered the pause: it can go now.
    queueForPurge(entry);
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
