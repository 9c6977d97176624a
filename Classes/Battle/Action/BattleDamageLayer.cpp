/*
 * Shows the numbers of successive hits on one node while a running total grows underneath. A call
 * to displayDamage adds the value to the total, moves the node and hands the same dictionary to
 * number effects obtained from BattleEffectCreator. The total lasts until resetParameters, so that
 * call separates one series of hits from the next. The finish callback and the fade-out are
 * started by the owner; displayDamage triggers neither.
 */
#include "Battle/Action/BattleDamageLayer.h"

#include "Battle/Action/BattleEffectCreator.h"
#include "Battle/Action/DamageValueTotalEffect.h"
#include "Battle/Action/EffectID.h"
#include "Core/Json/DataConverter.h"

#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/text/Label.h"

namespace {

// The kinds of result that show as a recovery rather than as a hit.
bool isRecoveryKind(int type)
{
    return type == 2 || type == 12;
}

} // namespace

BattleDamageLayer::~BattleDamageLayer() = default;

bool BattleDamageLayer::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    setContentSize(engine::Size(120.0f, 40.0f));
    setPosition(engine::Vec2());
    // The font follows the frame width against a 640-wide layout: at a width of 1280 the scale is
    // 2 and the text size 48.
    const float scale = engine::Director::getInstance()->getFrameSize().width / 640.0f;
    _label = engine::Label::createWithTTF("0", "fonts/Arial-BoldMT.ttf", 24.0f * scale, engine::Size::ZERO,
                                          engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    if (_label) {
        _label->setTextColor(engine::Color4B(255, 255, 255, 255));
        _label->enableShadow(engine::Color4B::BLACK, engine::Size(1.0f, 1.0f), 2);
    }
    return true;
}

void BattleDamageLayer::resetParameters()
{
    _totalDamage = 0;
    _lastDamage = 0;
}

// No reference is taken on the target, so its owner must keep it alive for as long as
// finishNotification may be called. Passing null for either argument turns the notification off.
void BattleDamageLayer::setCallBackFunction(engine::Ref* target, engine::SEL_CALLFUNC member)
{
    _callbackTarget = target;
    _callbackMember = member;
}

void BattleDamageLayer::finishNotification()
{
    if (_callbackTarget != nullptr && _callbackMember != nullptr) {
        (_callbackTarget->*_callbackMember)();
    }
}

void BattleDamageLayer::displayDamage(const engine::Vec2& position, engine::Dictionary* data)
{
    if (data == nullptr) {
        return;
    }
    // A missing "damage_value" counts as 0. With hits of 30 and then 45, the last damage is 45 and
    // the total 75; recoveries add to the same total.
    _lastDamage = DataConverter::toInt(data->objectForKey("damage_value"), 0);
    _totalDamage += _lastDamage;
    setPosition(position);
    const int type = DataConverter::toInt(data->objectForKey("type"), 0);
    if (!isRecoveryKind(type)) {
        playNumber(EFFECT_DAMAGE_ADD, data);
    }
    data->setObject(engine::Integer::create(_totalDamage), "damage_value_total");
    playNumber(isRecoveryKind(type) ? EFFECT_RECOVERY_VALUE : EFFECT_DAMAGE_TOTAL, data);
}

void BattleDamageLayer::fadeOutDamage()
{
    runAction(engine::Sequence::create(engine::FadeOut::create(1.0f), engine::RemoveSelf::create()));
}

// An id that yields no effect, or one that is not a DamageValueTotalEffect, shows nothing. The
// position is half the content size set in init, (60, 20), in this node's own coordinates.
void BattleDamageLayer::playNumber(int effectId, engine::Dictionary* data)
{
    auto* number = dynamic_cast<DamageValueTotalEffect*>(BattleEffectCreator::createEffectByID(effectId));
    if (number == nullptr) {
        return;
    }
    const engine::Size size = getContentSize();
    number->setup(data, engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    number->execute(this);
}
