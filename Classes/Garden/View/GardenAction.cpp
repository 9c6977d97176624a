/*
 * Provides the base behaviour of a garden action and the helpers that derived actions build on. A
 * timed sequence, a tap and a collision all end in notifyFinishSequence: sequences built here
 * carry it as their last step, while tapped and collided store a successor and then call it
 * directly. The parameter object carries direction and speed from one action to the next, and the
 * set-up methods rewrite only the part they own.
 */
#include "Garden/View/GardenAction.h"

#include "Garden/View/GardenActionEventObserver.h"
#include "Garden/View/GardenActionList.h"
#include "Garden/View/GardenObjectParameter.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Random.h"

bool GardenAction::init()
{
    return true;
}

GardenAction::Motion GardenAction::createMotion(const Parameter& parameter)
{
    Motion motion;
    motion.motionId = parameter.motionId;
    motion.loop = true;
    motion.speed = 1.0f;
    motion.scale = 1.0f;
    return motion;
}

engine::Sequence* GardenAction::createSequence(const Parameter& parameter)
{
    return createSequenceOfOnlyDuration(parameter.duration);
}

void GardenAction::setupParameter(GardenObjectParameter* parameter)
{
    if (parameter == nullptr) {
        return;
    }
    parameter->parameter.speedX = 0.0f;
    parameter->parameter.speedY = 0.0f;
    parameter->parameter.directionFixed = false;
}

void GardenAction::tapped(GardenObjectParameter* parameter)
{
    (void)parameter;
    // The successor has to be stored before the report, since the observer picks the next action
    // while it answers.
    setNextActionID(pickTappedActionRandom());
    notifyFinishSequence();
}

void GardenAction::collided(GardenObjectParameter* parameter)
{
    (void)parameter;
    setNextActionID(kDamage);
    notifyFinishSequence();
}

GardenAction::ActionID GardenAction::pickTappedActionRandom()
{
    return GardenActionList::chooseFromGroups(GardenActionList::tappedActionGroups(), kCombo);
}

void GardenAction::notifyFinishSequence()
{
    if (_observer == nullptr) {
        return;
    }
    // Answering the report usually plays the next action, and the director then lets go of this
    // one; it must outlive the call.
    engine::RefPtr<GardenAction> keepAlive(this);
    _observer->finishSequence(this);
}

void GardenAction::turnBackWithCollision(GardenObjectParameter* parameter)
{
    if (parameter == nullptr) {
        return;
    }
    // With right counted 3 times and left once, vector.x is +1: a directionX of +1 flips to -1,
    // while -1 already leads away and stays. The exact comparison relies on directions being whole
    // values of +1 or -1; a fractional one would never match and so never turn.
    const engine::Vec2 vector = CollisionNode::getMostCollidedVector(parameter->square);
    GardenAction::Parameter& movement = parameter->parameter;
    // Heading into the buried side means heading into what was hit: turn that axis around. A 0
    // never equals a heading of ±1, so a balanced axis keeps its direction.
    if (movement.directionX == vector.x) {
        movement.directionX = -movement.directionX;
    }
    if (movement.directionY == vector.y) {
        movement.directionY = -movement.directionY;
    }
}

engine::Sequence* GardenAction::addFinishActionToLast(const std::vector<engine::FiniteTimeAction*>& actions)
{
    // Dropping the null entries lets a caller pass on a step that could not be created and still
    // get the finish report at the end.
    std::vector<engine::FiniteTimeAction*> steps;
    for (engine::FiniteTimeAction* action : actions) {
        if (action != nullptr) {
            steps.push_back(action);
        }
    }
    // The call keeps this action alive for as long as the sequence runs.
    steps.push_back(engine::CallFunc::create(this, ENGINE_CALLFUNC_SELECTOR(GardenAction::notifyFinishSequence)));
    return engine::Sequence::create(steps);
}

engine::Sequence* GardenAction::createSequenceOfOnlyDuration(float seconds)
{
    return addFinishActionToLast({engine::DelayTime::create(seconds)});
}

GardenAction::Motion GardenAction::motionOf(const Parameter& parameter, MotionID motionId, bool loop)
{
    // The qualified call bypasses overrides on purpose: a derived createMotion that calls motionOf
    // would otherwise be called again from here and recurse without end.
    Motion motion = GardenAction::createMotion(parameter);
    motion.motionId = motionId;
    motion.loop = loop;
    return motion;
}

engine::Sequence* GardenAction::createSequenceOfDrawnDuration(float base, float spread)
{
    // Skipping the draw matters beyond speed: each draw advances the lrand48 sequence, so a
    // needless one would shift the values that later draws receive.
    if (spread == 0.0f) {
        return createSequenceOfOnlyDuration(base);
    }
    // With base 2, spread 3 and a draw of 0.5, the wait is 3.5 seconds.
    return createSequenceOfOnlyDuration(base + spread * drawFraction());
}

void GardenAction::setupDrawnSpeed(GardenObjectParameter* parameter, float baseX, float spreadX, float spreadY)
{
    // The base set-up has to come first, because it zeroes both speeds and would wipe out the
    // drawn ones.
    GardenAction::setupParameter(parameter);
    if (parameter == nullptr) {
        return;
    }
    // Two separate statements fix the order of the draws; inside a single call's arguments C++
    // would leave it open.
    parameter->parameter.speedX = baseX + spreadX * drawFraction();
    parameter->parameter.speedY = spreadY * drawFraction();
}

void GardenAction::setupHoldingFacing(GardenObjectParameter* parameter, ActionID next)
{
    GardenAction::setupParameter(parameter);
    if (parameter != nullptr) {
        // Set after the base set-up, which clears this flag.
        parameter->parameter.directionFixed = true;
    }
    // The successor is chosen even when the parameter is null.
    setNextActionID(next);
}

float GardenAction::drawFraction()
{
    return static_cast<float>(engine::Random::lrand48Fraction());
}
