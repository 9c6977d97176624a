#pragma once

#include "engine/base/Ref.h"

#include "engine/base/Dictionary.h"

#include <string>

class ActionTaskProperty;
class BattleActionData;
class BattleCharacter;
class BattleCommandDirectionData;
class CharacterCommand;
class DirectionData;

namespace engine {
class Array;
}

// Plays one queued action on screen and ends it. The action's phases run one a frame from the
// in-action step: the regeneration shown before it, each executable action id's directions batch
// by batch and then its results applied, the poison shown after it, and the action ended for its
// executor with the next queued action started or the turn handed back to the step machine. Every
// visible thing is an action item handed to the battle layer's operator; the director only waits
// for the operator to report the items finished.
class BattleActionDirector : public engine::Ref {
public:
    enum Phase : int {
        PHASE_NONE = 0,
        PHASE_SETUP_ACTION = 1,
        PHASE_STANDBY_ACTION = 2,
        PHASE_START_STARTING_DIRECTIONS = 3,
        PHASE_RUNNING_STARTING_DIRECTIONS = 4,
        PHASE_FINISH_STARTING_DIRECTIONS = 5,
        PHASE_START_ACTION = 6,
        PHASE_START_COMMAND_DIRECTIONS = 7,
        PHASE_RUNNING_DIRECTIONS = 8,
        PHASE_FINISH_COMMAND_DIRECTIONS = 9,
        PHASE_FINISH_ACTION = 10,
        PHASE_START_EXECUTED_DIRECTIONS = 11,
        PHASE_RUNNING_EXECUTED_DIRECTIONS = 12,
        PHASE_FINISH_EXECUTED_DIRECTIONS = 13,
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
    BattleCommandDirectionData* getRunningDirectionData() const { return _runningDirections; }
    // Releases the one held before and retains the new one.
    void setRunningDirectionData(BattleCommandDirectionData* directions);

    // One action item of the batch's directions, started and handed to the battle layer's
    // operator; nothing when the batch gives no task.
    void playDirections(engine::Array* batch);
    // The task properties of one direction: motions, effects, damages, HP drops, MP drops,
    // background actions, transformation.
    void createPlayData(DirectionData* direction, engine::Array* properties);

    // The drop data the enemy view's death animation reads ("drop_type", "drop_value",
    // "drop_rare", "damage_target_no"); null without a character (or, for the box, without a
    // drop item).
    static engine::Dictionary* createSilverCoinDropEffect(BattleCharacter* character);
    static engine::Dictionary* createManaDropEffect(BattleCharacter* character);
    static engine::Dictionary* createTresureBoxDropEffect(BattleCharacter* character);

    // Some result of the list targets the other side of the executor.
    static bool isTargetingRivals(engine::Array* results, int executorNumber);
    // Shows over the character the remaining turns of the abnormal effect that stops it.
    void playRemainingTurnOfAbnormalEffect(BattleCharacter* character);
    // The text telling `count` remaining turns of abnormal effect `type`.
    static std::string getSerifOfAbnormalEffect(int type, int count);
    static int adjustTurnOfAbnormalStateSerif(int count) { return adjustTurnOfAbnormalStateSerif(count, 10); }
    static int adjustTurnOfAbnormalStateSerif(int count, int limit) { return count < limit ? count : limit; }

private:
    void setupAction();
    void startStartingDirections();
    void startAction();
    void startCommandDirections();
    void startExecutedDirections();
    // Moves a waiting phase on once the operator's items have all finished.
    void checkPlayingDirections();
    // Resets the continuous actions of the executor's rivals and, for an enemy's blow on the
    // units, the combo.
    void doSomethingToRivals(engine::Array* results, int executorNumber);
    // Plays the first batch of a regeneration or poison direction; false when there is none.
    bool playAbnormalDamage(BattleCharacter* character, int abnormalId, int damage);
    void finishAction();
    void completeAction();
    // Applies each result, then gives every target the largest wait-back it received and counts
    // an attack on each target of the other side.
    void applyFinishActionResults(engine::Array* results, CharacterCommand* command, int executorNumber);
    // The command's buffs that act on a whole party, added to the executor's side.
    void applyToParty(CharacterCommand* command, BattleCharacter* executor);
    void setRunningAction(BattleActionData* action);

    BattleActionData* _runningAction = nullptr;
    BattleCommandDirectionData* _runningDirections = nullptr;
    Phase _phase = PHASE_NONE;
};
