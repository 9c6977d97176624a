/*
 * Shows what is left of a wave's limit as a number of at least three digits. Either setup method
 * sizes the layer, puts a label at its centre and schedules an update that reads the end monitor,
 * formats the value and passes it to updateCountLabel. The size has to be set before the label is
 * made, because the label's position is worked out from it just once. The layer holds its own
 * reference to the label, which cleanupCountLabel gives back.
 */
#include "Battle/Stage/BattleEndCountLayer.h"

#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/Step/BattleStepContext.h"
#include "Core/Widget/KWLabel.h"
#include "Core/Widget/LabelUtils.h"

#include <cstdio>

namespace Battle {

BattleEndCountLayer::~BattleEndCountLayer()
{
    // The scheduled updates hold a bare pointer to this layer and write to the label, so they end
    // first.
    unscheduleAllCallbacks();
    cleanupCountLabel();
}

bool BattleEndCountLayer::init()
{
    return engine::Layer::init();
}

void BattleEndCountLayer::setupCountLabel(int fontSize)
{
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The new label is made before the old one goes, so a font that cannot be read leaves the old
    // label in place.
    if (engine::Label* label = createCountLabel("0", kFont, fontSize)) {
        cleanupCountLabel();
        label->retain();
        _countLabel = label;
        addChild(label);
    }
}

void BattleEndCountLayer::setupForLimitWait(int fontSize)
{
    setContentSize(engine::Size(40.0f, 60.0f));
    setupCountLabel(fontSize);
    schedule([this](float dt) { updateForLimitWait(dt); }, "updateForLimitWait");
}

void BattleEndCountLayer::setupForLimitTime(int fontSize, const engine::Vec2& position)
{
    setPosition(position);
    setContentSize(engine::Size(50.0f, 50.0f));
    setupCountLabel(fontSize);
    schedule([this](float dt) { updateForLimitTime(dt); }, "updateForLimitTime");
}

void BattleEndCountLayer::updateForLimitWait(float /*dt*/)
{
    if (BattleEndMonitor* monitor = BattleStepContext::endMonitor()) {
        updateCountLabel(formatRemainingWait(monitor->getCountOfRemainingWait()));
    }
}

void BattleEndCountLayer::updateForLimitTime(float /*dt*/)
{
    if (BattleEndMonitor* monitor = BattleStepContext::endMonitor()) {
        updateCountLabel(formatRemainingTime(monitor->getRemainingTimeInSeconds()));
    }
}

std::string BattleEndCountLayer::formatRemainingWait(int count)
{
    char text[16];
    // 7 becomes 007; the width is a minimum, so 1234 keeps its four digits.
    std::snprintf(text, sizeof text, "%03d", count);
    return text;
}

std::string BattleEndCountLayer::formatRemainingTime(float seconds)
{
    char text[32];
    // Rounds to the nearest second rather than cutting off: 9.6 shows 010, and 0.4 already shows
    // 000.
    std::snprintf(text, sizeof text, "%03.0f", seconds < 0.0f ? 0.0 : static_cast<double>(seconds));
    return text;
}

engine::Label* BattleEndCountLayer::createCountLabel(const std::string& /*text*/, const std::string& font, int fontSize)
{
    KWLabel* label =
        KWLabel::createWithBMFont("0", font.c_str(), LabelUtils::frameFontSize(static_cast<float>(fontSize)));
    if (!label) {
        return nullptr;
    }
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(getCenterPosition());
    return label;
}

void BattleEndCountLayer::updateCountLabel(const std::string& text)
{
    // Setting a text rebuilds every letter, and the count changes far less often than frames.
    if (_countLabel && _countLabel->getString() != text) {
        _countLabel->setString(text);
    }
}

engine::Vec2 BattleEndCountLayer::getCenterPosition() const
{
    return engine::Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
}

void BattleEndCountLayer::cleanupCountLabel()
{
    if (!_countLabel) {
        return;
    }
    _countLabel->removeFromParent();
    _countLabel->release();
    _countLabel = nullptr;
}

} // namespace Battle
