/*
 * Builds a hit's label through the inherited setupNumber, then lets play finish the target's
 * earlier small number and start the default bounce when the data has no movement of its own.
 */
#include "Battle/Action/DamageValueAddEffect.h"

#include "Battle/Action/EffectID.h"
#include "Core/Widget/KWLabel.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/BlendFunc.h"

namespace {

// A small number is also a DamageValueTotalEffect, so the type check made by a total's
// finishPreviousNumber accepts it. The separate tag base is what spares it: target 3 gives 9803
// here and 9903 for the total.
constexpr int kAddTagBase = 9800;
constexpr float kDuration = 1.5f;

} // namespace

void DamageValueAddEffect::setup(engine::Dictionary* data, const engine::Vec2& position)
{
    setupNumber(data, position, EFFECT_DAMAGE_ADD, kDuration, "damage_value", lookByAffinity(data, kBaseFontSize),
                engine::Vec2(0.0f, 100.0f));
    if (_label) {
        _label->setBlendFunc(engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    }
    setTag(kAddTagBase + _targetNo);
}

void DamageValueAddEffect::runDefaultAction()
{
    if (!_label) {
        return;
    }
    // Scaled down before the sequence is built, because the squash reads the scale at that point:
    // a label at 1.0 drops to 0.8 and widens to 0.96 as its height goes to 0.
    _label->setScale(_label->getScaleX() * 0.8f, _label->getScaleY() * 0.8f);
    const float rise = _attrAffinity > 0 ? 50.0f : (_attrAffinity < 0 ? 30.0f : 40.0f);
    const engine::Vec2 at = _label->getPosition();
    _label->runAction(engine::Sequence::create(
        engine::EaseBounceOut::create(engine::MoveTo::create(0.4f, at + engine::Vec2(0.0f, rise))),
        engine::DelayTime::create(0.6f), engine::ScaleTo::create(0.1f, 1.2f * _label->getScaleX(), 0.0f),
        engine::RemoveSelf::create()));
}

void DamageValueAddEffect::play(engine::Node* node)
{
    finishPreviousNumber<DamageValueAddEffect>(node);
    if (!hasOwnMovement()) {
        runDefaultAction();
    }
    // A single hit moves no HP bars: the total of the same hit does.
    BattleLayerEffect::play(node);
}
