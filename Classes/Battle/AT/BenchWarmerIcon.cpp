/*
 * Holds one icon's unit number, target place and node, and leaves its movement to a state object.
 * The states read the place through getPosition and call back into runMoveAfterPause,
 * waitWhileRunning and changeState. A unit's icon goes from Enter to Waiting, through Move and
 * back to Waiting for a new place, and ends in GetOut.
 */
#include "Battle/AT/BenchWarmerIcon.h"

#include "Battle/AT/BenchWarmerIconStateDoNothing.h"
#include "Battle/AT/BenchWarmerIconStateEnter.h"
#include "Battle/AT/BenchWarmerIconStateWaiting.h"
#include "Battle/PartyStatus/BattleUnitStatusIcon.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

#include <algorithm>
#include <cmath>

namespace Battle {

namespace {

// Closer than this is at the place: a finished move may stop a rounding error short of it.
constexpr float kPlaceTolerance = 0.01f;
constexpr float kPause = 0.5f;

} // namespace

BenchWarmerIcon::BenchWarmerIcon(BattleUnitStatusIcon* node)
    : _state(std::make_unique<BenchWarmerIconStateDoNothing>()), _node(node)
{
}

BenchWarmerIcon::~BenchWarmerIcon() = default;

void BenchWarmerIcon::setup(const Parameter& parameter)
{
    // Stored before changeState, because Enter reads the place as soon as it starts.
    _characterNumber = parameter.characterNumber;
    _position = parameter.position;
    _scaleX = parameter.scaleX;
    _scaleY = parameter.scaleY;
    if (_node) {
        _node->setPosition(_position);
        _node->setScaleX(_scaleX);
        _node->setScaleY(_scaleY);
    }
    if (_characterNumber == kNoCharacter) {
        changeState(std::make_unique<BenchWarmerIconStateDoNothing>());
        return;
    }
    changeState(std::make_unique<BenchWarmerIconStateEnter>());
}

void BenchWarmerIcon::changeState(std::unique_ptr<BenchWarmerIconState> state)
{
    if (_state) {
        _state->finish(*this);
    }
    // The leaving state may be the caller, so it is parked rather than deleted. Only one is kept:
    // a second change within the same state update would delete the state that is still running.
    _leftState = std::move(_state);
    _state = std::move(state);
    if (_state) {
        _state->start(*this);
    }
}

void BenchWarmerIcon::update(const std::vector<int>& numbers)
{
    // The update that replaced this state has returned by now, so it can go.
    _leftState.reset();
    if (_state) {
        _state->update(*this);
    }
    if (!isContains(_characterNumber, numbers)) {
        _characterNumber = kNoCharacter;
    }
}

void BenchWarmerIcon::setPositionIfMatched(const std::map<int, engine::Vec2>& places)
{
    const auto found = places.find(_characterNumber);
    if (found != places.end()) {
        _position = found->second;
    }
}

bool BenchWarmerIcon::isContains(int number, const std::vector<int>& numbers)
{
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

bool BenchWarmerIcon::isAtPosition() const
{
    // Without a node there is nothing to move, so Waiting must not start a glide.
    if (!_node) {
        return true;
    }
    const engine::Vec2 at = _node->getPosition();
    return std::fabs(at.x - _position.x) < kPlaceTolerance && std::fabs(at.y - _position.y) < kPlaceTolerance;
}

void BenchWarmerIcon::runMoveAfterPause(engine::ActionInterval* move, int tag)
{
    if (!_node || move == nullptr) {
        return;
    }
    engine::Action* action = engine::Sequence::create(engine::DelayTime::create(kPause), move);
    // The tag covers the pause as well, so waitWhileRunning does not take the first half second
    // for a finished move.
    action->setTag(tag);
    _node->runAction(action);
}

void BenchWarmerIcon::waitWhileRunning(int tag)
{
    if (!_node || _node->getActionByTag(tag) == nullptr) {
        changeState(std::make_unique<BenchWarmerIconStateWaiting>());
    }
}

} // namespace Battle
