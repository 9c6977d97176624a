/*
 * Stores what one effect icon shows and slides the icon to its slot in the row. The setup methods
 * copy numbers out of the effect and keep no pointer to it, so the icon must be updated again when
 * the effect changes. Setting a slot schedules update, which moves the icon frame by frame and
 * unschedules itself on arrival.
 */
#include "Battle/PartyStatus/BattleAddedEffectIcon.h"

#include "Battle/BattleStatusEffect.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/ValueObjects.h"
#include "engine/scene/TextureCache.h"

#include <cmath>

namespace {

// A tenth of the way per frame never quite arrives in floating point: this close, the icon is there.
constexpr float kArrivedDistance = 0.1f;

} // namespace

bool BattleAddedEffectIcon::init()
{
    return engine::Sprite::init();
}

void BattleAddedEffectIcon::updateWithEffect(BattleStatusEffect* effect)
{
    if (effect == nullptr) {
        return;
    }
    _effectValue = effect->getEffectValue();
    _turn = effect->getEffectiveTurn();
}

bool BattleAddedEffectIcon::setupOfKind(BattleStatusEffect* effect, int category)
{
    if (effect == nullptr || effect->getType() == nullptr) {
        return false;
    }
    updateWithEffect(effect);
    _category = category;
    _effectType = effect->getType()->getID();
    return true;
}

void BattleAddedEffectIcon::setDefaultPosition(const engine::Vec2& position)
{
    _defaultPosition = position;
    moveToDefaultPosition();
}

void BattleAddedEffectIcon::moveToDefaultPosition()
{
    // Unscheduling first lets a new slot be given in mid-slide without scheduling the update
    // twice.
    unscheduleUpdate();
    scheduleUpdate();
}

void BattleAddedEffectIcon::updateTexture(const std::string& file)
{
    if (file.empty()) {
        return;
    }
    engine::String* url = ResourcesManager::makeFileUrl(kImageFolder, file.c_str());
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(url->getCString());
    if (texture == nullptr) {
        return;
    }
    setTexture(texture);
    // The rect follows the new texture's size, so the whole picture shows even when the one before
    // had another size.
    setTextureRect(engine::Rect(engine::Vec2::ZERO, texture->getContentSize()));
}

// The step depends on the distance left and not on dt, so the slide slows as it nears the slot.
// From x 0 to a slot at 44, the first step is 4.4 and the second 3.96.
void BattleAddedEffectIcon::update(float /*dt*/)
{
    const float remaining = _defaultPosition.x - getPositionX();
    const float step = remaining / 10.0f;
    const float next = getPositionX() + step;
    const bool overshoots = (step > 0.0f && next >= _defaultPosition.x) || (step < 0.0f && next <= _defaultPosition.x);
    // An icon already in its slot has nothing remaining, so it settles here on its first update
    // and stops.
    if (overshoots || std::fabs(remaining) < kArrivedDistance) {
        setPosition(_defaultPosition);
        unscheduleUpdate();
        return;
    }
    setPosition(engine::Vec2(next, _defaultPosition.y));
}
