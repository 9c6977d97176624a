/*
 * Shows the number of a recovery. Set-up takes the colour from the data's damage type; play starts
 * the default movement unless the effect has its own, runs the base play and then moves the HP
 * bars where that applies. Drop item numbers share the movement but use another font size, no
 * preset duration and no bars. Set-up must come before play, because the movement works on the
 * label and duration it leaves behind.
 */
#include "Battle/Action/RecoveryValueEffect.h"

#include "Battle/Action/EffectID.h"
#include "Core/Json/DataConverter.h"
#include "Core/Widget/KWLabel.h"

#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/platform/Random.h"

#include <algorithm>

namespace {

constexpr int kDropItemFontSize = 26;
constexpr float kDuration = 2.0f;

const engine::Color3B kHPGreen(189, 255, 76);
const engine::Color3B kMPCyan(15, 255, 255);

} // namespace

void RecoveryValueEffect::setup(engine::Dictionary* data, const engine::Vec2& position)
{
    // Without data the type falls back to 0. Any type other than MP recovery gets the HP colour.
    const int type = data ? DataConverter::toInt(data->objectForKey("DamageType"), 0) : 0;
    const engine::Color3B color = type == kDamageTypeMPRecovery ? mpColor() : hpColor();
    setupNumber(data, position, EFFECT_RECOVERY_VALUE, kDuration, "damage_value_total",
                NumberLook{scaledFontSize(kBaseFontSize), color}, engine::Vec2());
}

void RecoveryValueEffect::runDefaultAction()
{
    if (!_label) {
        return;
    }
    // The label's present scale is the size to grow back to, so it is read before the shrink to
    // 0.1.
    const float scaleX = _label->getScaleX();
    const float scaleY = _label->getScaleY();
    _label->setScale(0.1f);
    // A duration given shorter than the grow-in leaves the float and fade no time, not a
    // negative one.
    const float rest = std::max(0.0f, _duration - 0.2f);
    // drand48 gives 0 up to but not including 1, so the rate lies from 1 to just under 5; a draw
    // of 0.5 gives 3.
    const float rate = 1.0f + 4.0f * static_cast<float>(engine::Random::drand48());
    // With 2 seconds, rest is 1.8: 0.2 s of growing, 1.44 s rising 40, then 0.36 s rising 20 more
    // while fading.
    _label->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.2f, scaleX, scaleY),
        engine::EaseOut::create(engine::MoveBy::create(rest * 0.8f, engine::Vec2(0.0f, 40.0f)), rate),
        engine::Spawn::create(engine::MoveBy::create(rest * 0.2f, engine::Vec2(0.0f, 20.0f)),
                              engine::FadeTo::create(rest * 0.2f, 0)),
        engine::RemoveSelf::create()));
}

void RecoveryValueEffect::play(engine::Node* node)
{
    if (!hasOwnMovement()) {
        runDefaultAction();
    }
    _filepath = "Damage";
    BattleLayerEffect::play(node);
    // An MP recovery matches neither type and leaves the HP bars alone.
    if (_damageType == kDamageTypeDamage || _damageType == kDamageTypeRecovery) {
        moveHPBars(_damageOne);
    }
}

engine::Color3B RecoveryValueEffect::hpColor()
{
    return kHPGreen;
}

engine::Color3B RecoveryValueEffect::mpColor()
{
    return kMPCyan;
}

void RecoveryValueEffect::setupDropItemValue(engine::Dictionary* data, const engine::Vec2& position, int id,
                                             const engine::Color3B& color)
{
    // No duration of its own: the drop's direction gives it.
    setupNumber(data, position, id, 0.0f, "damage_value_total", NumberLook{scaledFontSize(kDropItemFontSize), color},
                engine::Vec2());
}

void RecoveryValueEffect::playDropItemValue(engine::Node* node)
{
    if (!hasOwnMovement()) {
        runDefaultAction();
    }
    _filepath = "Damage";
    BattleLayerEffect::play(node);
}

engine::Vec2 RecoveryValueEffect::dropItemPosition(engine::Dictionary* data)
{
    return data ? convertPositionXY(DataConverter::toArrayObject(data->objectForKey("PositionXY"))) : engine::Vec2();
}
