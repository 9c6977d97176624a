#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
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
    struct TargetEntry {
        Node* target = nullptr;
        bool paused = false;
        std::vector<Entry> actions;
    };

    TargetEntry* find(const Node* target) const;
    void stepTarget(std::size_t index, float dt);
    void markRemoved(Entry& entry);
    void purge();

    bool _updating = false;
    bool _frameOpen = false;
    unsigned long long _pass = 0;
    std::vector<TargetEntry*> _targets;
    std::vector<Action*> _garbage;
};

} // namespace engine
