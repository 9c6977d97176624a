#pragma once

#include "Battle/Action/CharacterMotion.h"
#include "engine/base/Ref.h"

#include <vector>

namespace engine {
class FiniteTimeAction;
class Sequence;
} // namespace engine

class GardenActionEventObserver;
class GardenObjectParameter;

// One thing a garden object does for a while: it sets the object's movement parameter, names the
// unit motion to play and builds the timed sequence that ends it. When the sequence ends (or a tap
// or a collision cuts it short) the observer, the object's director, hears of it and plays the
// next action: the one this action chose, or a random one when it chose none.
//
// The base reads everything from the parameter: its motion id (looping) and its duration. Each
// action class replaces what differs for it.
class GardenAction : public engine::Ref {
public:
    // The garden action ids; 0 is "no next action". Ids above kDead make a no-reaction action.
    enum ActionID : int {
        kNone = 0,
        kDependenceParameter = 1,
        kNoReaction = 2,
        kIdling = 3,
        kIdlingAttack = 4,
        kIdlingMagic = 5,
        kWalk = 6,
        kDash = 7,
        kJump = 8,
        kWin = 9,
        kEntry = 10,
        kAttackNormal1 = 11,
        kAttackNormal2 = 12,
        kAttackNormal3 = 13,
        kCombo = 14,
        kDamage = 15,
        kPoison = 16,
        kParalysis = 17,
        kSleep = 18,
        kPetrify = 19,
        kPowerUp = 20,
        kPinch = 21,
        kTurnBack = 22,
        kTurnAndDash = 23,
        kDead = 24,
    };
    static constexpr int kFirstActionID = kDependenceParameter;
    static constexpr int kLastActionID = kDead;

    // The movement of a garden object: where it heads, how fast, and, for the action that takes
    // them from here, which motion it shows and for how long.
    struct Parameter {
        float directionX = 1.0f; // +1 right, -1 left
        float directionY = 1.0f; // +1 up, -1 down
        float speedX = 0.0f;     // points per second
        float speedY = 0.0f;
        // Carried along with the rest; the garden reads neither.
        float extra1 = 1.0f;
        float extra2 = 1.0f;
        // While set, the object keeps its facing whatever way it is pushed.
        bool directionFixed = false;
        // 0 is played as the idling motion.
        int motionId = 0;
        float duration = 0.0f;

        bool operator==(const Parameter& other) const = default;
    };

    // How the object's picture plays the action's motion.
    struct Motion {
        MotionID motionId = 0;
        bool loop = true;
        float speed = 1.0f;
        float scale = 1.0f;

        bool operator==(const Motion& other) const = default;
    };

    ENGINE_CREATE_FUNC(GardenAction)

    GardenAction() = default;
    ~GardenAction() override = default;

    // Always succeeds.
    virtual bool init();
    // The parameter's motion id, looping, at speed 1 and scale 1.
    virtual Motion createMotion(const Parameter& parameter);
    // A wait of the parameter's duration, then the finish report. Autoreleased; the object runs it.
    virtual engine::Sequence* createSequence(const Parameter& parameter);
    // Stops the object (speed (0, 0)) and lets it turn again; direction and motion id stay. Null
    // is ignored.
    virtual void setupParameter(GardenObjectParameter* parameter);
    // A tap ends the action at once and chooses the tapped reaction to follow it.
    virtual void tapped(GardenObjectParameter* parameter);
    // Running into another unit ends the action at once; Damage follows.
    virtual void collided(GardenObjectParameter* parameter);

    // The reaction to a tap: Combo by weight 80, or one of IdlingAttack and IdlingMagic by 20,
    // drawn on lrand48.
    static ActionID pickTappedActionRandom();

    // Not owned; the director sets itself when it plays the action.
    void setObserver(GardenActionEventObserver* observer) { _observer = observer; }
    GardenActionEventObserver* getObserver() const { return _observer; }
    // kNone lets the director choose a random successor.
    void setNextActionID(ActionID id) { _nextActionID = id; }
    ActionID getNextActionID() const { return _nextActionID; }
    bool hasNextAction() const { return _nextActionID != kNone; }

    // Tells the observer, if any, that this action is over. The action stays alive through the
    // report even when the director lets go of it while answering.
    void notifyFinishSequence();
    // Turns the parameter's direction away from the side of the object hit most often, as its
    // stored collision square says; an axis on which both sides are hit equally keeps its
    // direction. Null is ignored.
    static void turnBackWithCollision(GardenObjectParameter* parameter);
    // The actions followed by the finish report, as one autoreleased sequence. Null entries are
    // skipped; an empty list gives the report alone, which runs on the next frame.
    engine::Sequence* addFinishActionToLast(const std::vector<engine::FiniteTimeAction*>& actions);
    // A wait of that many seconds, then the finish report.
    engine::Sequence* createSequenceOfOnlyDuration(float seconds);

protected:
    // The base settings with the motion id and loop flag of the action's own row.
    Motion motionOf(const Parameter& parameter, MotionID motionId, bool loop);
    // A wait of base + spread × r seconds for a fresh draw r, then the finish report; no draw is
    // taken when spread is 0.
    engine::Sequence* createSequenceOfDrawnDuration(float base, float spread);
    // The base set-up, then speed (baseX + spreadX × r1, spreadY × r2) on two fresh draws, x first.
    void setupDrawnSpeed(GardenObjectParameter* parameter, float baseX, float spreadX, float spreadY);
    // The base set-up with the facing held, and the successor that follows.
    void setupHoldingFacing(GardenObjectParameter* parameter, ActionID next);
    // A fresh uniform draw in [0, 1) from lrand48.
    static float drawFraction();

private:
    GardenActionEventObserver* _observer = nullptr;
    ActionID _nextActionID = kNone;
};
