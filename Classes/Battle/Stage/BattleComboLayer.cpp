/*
 * Shows the combo's hit count, with requests kept apart from drawing. The animationComboCountUp
 * overloads only store the requested count; update compares it with the shown count and calls
 * countUp when they differ. The same update hides the counter and clears both counts when the
 * combo's alive time is used up.
 */
#include "Battle/Stage/BattleComboLayer.h"

#include "Battle/BattleDataManager.h"
#include "Battle/Stage/BattleCombo.h"
#include "Battle/Step/BattleStepContext.h"
#include "Core/Widget/KWLabel.h"
#include "Core/Widget/LabelUtils.h"

#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Spawn.h"
#include "engine/base/ValueObjects.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr float kHitFontSize = 35.0f;
constexpr float kNumberFontSize = 70.0f;
constexpr float kSkew = 20.0f;
constexpr float kDigitWidth = 35.0f;
constexpr float kNumberOffsetX = -17.0f;
constexpr float kNumberY = 1.0f;
constexpr float kPopScale = 3.0f;
constexpr float kPopDuration = 0.2f;

} // namespace

BattleComboLayer::~BattleComboLayer() = default;

bool BattleComboLayer::init()
{
    if (!KWNodeRGBA::init()) {
        return false;
    }
    BattleDataManager* manager = BattleStepContext::dataManager();
    // May stay null; requests are then ignored and the counter remains hidden.
    _comboData = manager != nullptr ? manager->getComboData() : nullptr;

    _comboLabel = KWLabel::createWithBMFont("HIT", kHitFont, LabelUtils::frameFontSize(kHitFontSize));
    _numberNode = KWNodeRGBA::create();
    // Only a placeholder: countUp replaces the label on each new count.
    _numberLabel = createNumberLabel(0);
    if (!_comboLabel || !_numberNode || !_numberLabel) {
        return false;
    }
    _numberLabel->setPosition(engine::Vec2(kNumberOffsetX, kNumberY));
    _comboLabel->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    _comboLabel->setPosition(engine::Vec2(10.0f, -6.0f));
    _comboLabel->setSkewX(kSkew);
    addChild(_comboLabel.get());
    _numberNode->addChild(_numberLabel.get());
    addChild(_numberNode.get());
    // Updating has to run while the layer is hidden, because update is what makes it visible
    // again.
    scheduleUpdate();
    setVisible(false);
    return true;
}

KWLabel* BattleComboLayer::createNumberLabel(int count) const
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", count);
    KWLabel* label = KWLabel::createWithBMFont(text, kNumberFont, LabelUtils::frameFontSize(kNumberFontSize));
    if (label == nullptr) {
        return nullptr;
    }
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setSkewX(kSkew);
    return label;
}

float BattleComboLayer::numberPositionX(int count)
{
    // log10 of 0 has no usable value, hence the guard. Count 7 has no extra digit and gives -52,
    // 12 gives -87 and 100 gives -122.
    const int extraDigits = count > 0 ? static_cast<int>(std::log10(static_cast<double>(count))) : 0;
    return -kDigitWidth * static_cast<float>(extraDigits + 1) + kNumberOffsetX;
}

void BattleComboLayer::animationComboCountUp(int count)
{
    if (_comboData && _comboData->getCount() > 0) {
        _requestedCount = count;
    }
}

void BattleComboLayer::animationComboCountUp()
{
    animationComboCountUp(_comboData ? _comboData->getCount() : 0);
}

void BattleComboLayer::animationComboCountUp(engine::Ref* count)
{
    // The cast also yields null for a null argument, which then falls back to the combo's own
    // count.
    if (auto* value = dynamic_cast<engine::Integer*>(count)) {
        animationComboCountUp(value->getValue());
        return;
    }
    animationComboCountUp();
}

void BattleComboLayer::resetCount()
{
    // Both go to 0 together, so isNeedUpdate is false until a new hit is asked for.
    _requestedCount = 0;
    _shownCount = 0;
}

bool BattleComboLayer::canDisplay() const
{
    const float aliveTime = _comboData ? _comboData->getAliveTime() : 0.0f;
    // A hidden layer gives true even with no alive time left, so update hides and resets once
    // instead of on every frame.
    return !(aliveTime <= 0.0f && isVisible() && getOpacity() == 255);
}

void BattleComboLayer::countUp(int count)
{
    setVisible(true);
    setOpacity(255);
    _numberNode->stopAllActions();
    // The old label goes together with any pop still running on it; the new one starts its own.
    _numberNode->removeAllChildren();
    _numberLabel.reset();
    KWLabel* label = createNumberLabel(count);
    if (label == nullptr) {
        return;
    }
    _numberLabel = label;
    label->setPosition(engine::Vec2(numberPositionX(count), kNumberY));
    _numberNode->addChild(label);
    // The pop: at once three times as large and partly clear, then back over a fifth of a second.
    const float scale = label->getScale();
    // The scale was read before this change, so the pop returns to the label's own size and not to
    // a fixed 1.
    label->setScale(scale * kPopScale);
    label->setOpacity(180);
    label->runAction(
        engine::Spawn::create(engine::ScaleTo::create(kPopDuration, scale), engine::FadeTo::create(kPopDuration, 255)));
}

void BattleComboLayer::update(float /*dt*/)
{
    // Comes before the comparison so that a request left from an ended combo is dropped.
    // Otherwise, with 4 shown and three hits in one frame, the request stands at 7 and countUp
    // runs once, for 7.
    if (!canDisplay()) {
        setVisible(false);
        resetCount();
    }
    if (isNeedUpdate()) {
        countUp(_requestedCount);
        _shownCount = _requestedCount;
    }
}
