#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps the running actions of every node once per frame (the scheduler calls update(dt) before
// any other update). Targets are stepped in the order they got their first action, and each
// target's actions in the order they were run. The manager holds one reference on each action and
// none on the targets: a node that dies takes its actions with it, and a target is kept alive only
// while its own actions are being stepped (an action may remove its node from the tree).
// An action run while a frame is open (from a touch handler, a callback or another action: see
// Scheduler for why) gets its first step in the next frame; one run between frames or at the
// scene switch steps in the very next update. Actions removed while the manager runs (also the
// one being stepped) are stopped at once and released once the pass is over.
// Adding, pausing, resuming and removing cost the same however many targets there are, so tearing
// down a large tree stays linear in its nodes.
class ActionManager : public Ref {
public:
    ActionManager() = default;
    ~ActionManager() override;

    // Opens a frame (the frame loop calls it first thing); update() opens it when nobody did.
    void beginFrame() { _frameOpen = true; }
    void update(float dt);

    // Starts the action on the target. `paused` applies when the target has no entry yet.
    // Null arguments, or an action already running, are refused with a log line.
    void addAction(Action* action, Node* target, bool paused);

    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;
    // The tags of the target's running actions, in run order (for tree dumps).
    std::vector<int> getActionTagsInTarget(const Node* target) const;

    // Pausing is remembered for a target with no actions yet, until resume or removal of all.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

private:
    struct Entry {
        Action* action = nullptr;
        unsigned long long firstPass = 0;
        bool removed = false;
    };
    // Targets form a list in the order of their first action, linked through the entries so that
    // one leaves in constant time. A target's entry is found through the node's own record slot
    // (see Node), or, when another manager holds that slot, through _otherTargets; a running
    // action's entry through _running.
    // What the frame's pass reads comes first (target, actions, pause, the link to the next).
    struct TargetEntry {
        Node* target = nullptr;
        std::vector<Entry> actions;
        TargetEntry* next = nullptr;
        bool paused = false;
        // Waiting in _toPurge, so it is queued once however many of its actions end.
        bool queued = false;
        ActionManager* manager = nullptr;
        TargetEntry* previous = nullptr;
    };

    TargetEntry* find(const Node* target) const;
    TargetEntry* obtain(Node* target, bool paused);
    // Forgets the entry's target (the entry itself stays until the next purge).
    void detachTarget(TargetEntry* entry);
    void stepTarget(TargetEntry* entry, float dt);
    void markRemoved(TargetEntry* owner, Entry& entry);
    // Queues the entry for the next purge, which drops its removed actions and the entry itself
    // once it has no target, or neither actions nor a pause left.
    void queueForPurge(TargetEntry* entry);
    void unlink(TargetEntry* entry);
    void purge();

    bool _updating = false;
    bool _frameOpen = false;
    unsigned long long _pass = 0;
    TargetEntry* _first = nullptr;
    TargetEntry* _last = nullptr;
    // Entries of targets whose record slot another manager holds; like the slot, an entry leaves it
    // the moment its target is cleared, so a node born later at the same address starts afresh.
    std::unordered_map<const Node*, TargetEntry*> _otherTargets;
    // Actions running (not removed), with the entry that holds them.
    std::unordered_map<const Action*, TargetEntry*> _running;
    std::vector<TargetEntry*> _toPurge;
    std::vector<Action*> _garbage;
};

} // namespace engine
