#pragma once

#include "engine/base/Ref.h"

class BattleActionData;
class BattleCharacter;
class CharacterCommand;

namespace engine {
class Array;
}

// Plays one queued action and ends it. The action's phases run one a frame from the in-action
// step: the action set up, each executable action id's results applied to the characters and the
// party, then the action ended for its executor and the next queued action started, or the turn
// handed back to the step machine. This form plays no directions yet: where the directions of a
// command, of regeneration or of poison would be shown, nothing is handed over and the phase
// moves straight on, so the battle's outcome is that of the rules alone.
class BattleActionDirector : public engine::Ref {
public:
    enum Phase : int {
        PHASE_NONE = 0,
        PHASE_SETUP_ACTION = 1,
        PHASE_STANDBY_ACTION = 2,
        PHASE_START_STARTING_DIRECTIONS = 3,
        PHASE_START_ACTION = 6,
        PHASE_FINISH_ACTION = 10,
        PHASE_START_EXECUTED_DIRECTIONS = 11,
        PHASE_COMPLETE_ACTION = 14,
    };

    ENGINE_CREATE_FUNC(BattleActionDirector)

    ~BattleActionDirector() override;

    virtual bool init() { return true; }
    // Starts the next queued action in its first phase; false when the queue is empty or the
    // dequeued action ended at once (not executable, its executor free of abnormal effects).
    bool executeAction();
    // The running action's phase for this frame; the frame time is not used.
    virtual void update(float dt);
    virtual Phase getPhase() const { return _phase; }
    virtual void setPhase(Phase phase) { _phase = phase; }
    BattleActionData* getRunningActionData() const { return _runningAction; }

private:
    void setupAction();
    void startAction();
    void finishAction();
    void completeAction();
    // Applies each result, then gives every target the largest wait-back it received and counts
    // an attack on each target of the other side.
    void applyFinishActionResults(engine::Array* results, CharacterCommand* command, int executorNumber);
    // The command's buffs that act on a whole party, added to the executor's side.
    void applyToParty(CharacterCommand* command, BattleCharacter* executor);
    void setRunningAction(BattleActionData* action);

    BattleActionData* _runningAction = nullptr;
    Phase _phase = PHASE_NONE;
};
