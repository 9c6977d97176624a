#pragma once

#include "engine/base/Ref.h"

// Plays one queued action on the battle screen, phase by phase, and ends it. Until the action
// presentation exists it has nothing to play, so the in-action step finishes the action itself.
class BattleActionDirector : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(BattleActionDirector)

    ~BattleActionDirector() override = default;

    virtual bool init() { return true; }
    // Starts playing the queued action; false when there is nothing to play (always, for now).
    bool executeAction() { return false; }
    // The running action's phases for this frame.
    void update(float dt);
};
