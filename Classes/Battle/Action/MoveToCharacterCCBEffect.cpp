/*
 * Moves an effect from where it stands to a character's centre. A subclass chooses the target
 * number, may first write a start point into the data, and then calls setupWithMotionID for the
 * common set-up. On play, an inner effect supplies the picture as a child, this effect carries it
 * along, and the base class runs the rest.
 */
#include "Battle/Action/MoveToCharacterCCBEffect.h"

#include "Battle/Action/BattleCCBEffectCreator.h"
#include "Battle/Action/InnerEffect.h"
#include "Battle/Stage/BattleCharacterLayer.h"
#include "Core/Json/DataConverter.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

namespace {

// The flight starts this far in front of the character's centre, scaled by its size.
const engine::Vec2 kStartOffset(20.0f, 0.0f);

} // namespace

void MoveToCharacterCCBEffect::setup(engine::Dictionary* data)
{
    // Subclasses pass their own id instead: 17 toward the target, 19 toward the executor.
    setupWithMotionID(16, data);
}

void MoveToCharacterCCBEffect::setupWithMotionID(int id, engine::Dictionary* data)
{
    _id = id;
    BattleLayerEffect::setup(data);
}

int MoveToCharacterCCBEffect::numberOr(engine::Dictionary* data, const char* key, int fallback)
{
    if (data == nullptr || data->objectForKey(key) == nullptr) {
        return fallback;
    }
    return DataConverter::toInt(data->objectForKey(key), fallback);
}

// Changes the caller's dictionary in place, so it has to be called before the set-up that uses the
// data.
void MoveToCharacterCCBEffect::startAtCharacterCentre(engine::Dictionary* data, const char* key)
{
    if (data == nullptr) {
        return;
    }
    engine::Vec2 start(0.0f, 0.0f);
    if (data->objectForKey(key) != nullptr) {
        const int number = DataConverter::toInt(data->objectForKey(key), 0);
        start = getPositionCharacterCenter(static_cast<unsigned int>(number > 0 ? number : 0), kStartOffset, data);
    }
    engine::Array* position = engine::Array::create();
    position->addObject(engine::Float::create(start.x));
    position->addObject(engine::Float::create(start.y));
    data->setObject(position, "PositionXY");
}

void MoveToCharacterCCBEffect::play(engine::Node* node)
{
    // Numbers below 1 mean that there is no target; finishing here keeps the effect from staying
    // on without a flight.
    if (!_setupData || _targetCharacterNumber < 1) {
        finish();
        return;
    }
    if (BattleLayerEffect* inner = InnerEffect::setUp(BattleCCBEffectCreator::createByID(42), this, true)) {
        inner->execute(this);
        // The inner effect placed itself by the data again; it flies with this effect instead.
        inner->setPosition(0.0f, 0.0f);
    }
    if (BattleCharacterLayer* view = getCharacterLayer(static_cast<unsigned int>(_targetCharacterNumber))) {
        // The centre is an offset from the view's position: a view at (400, 100) with a centre of
        // (0, 60) gives (400, 160).
        const engine::Vec2 to = view->getPosition() + view->getCenterPosition();
        // "ActionDuration" changes only the time of the flight; the effect's own _duration stays
        // as it was.
        float time = _duration;
        if (_setupData->objectForKey("ActionDuration") != nullptr) {
            time = DataConverter::toFloat(_setupData->objectForKey("ActionDuration"), _duration);
        }
        setupMoveToTargetPoint(getPosition(), to, time);
    }
    // Runs even when the target has no view, in which case the effect plays without moving.
    BattleLayerEffect::play(node);
}
