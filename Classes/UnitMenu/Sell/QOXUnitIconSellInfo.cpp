/*
 * Prices a unit icon through one outlined label that is made on the first setup and afterwards
 * found again by its tag, so repeated setups rewrite the text instead of stacking labels.
 * setSellPointColor looks up the same tag, so setup has to run before it.
 */
#include "UnitMenu/Sell/QOXUnitIconSellInfo.h"

#include "engine/director/Director.h"
#include "engine/text/Label.h"

namespace {

constexpr float kDesignWidth = 640.0f;
constexpr float kFontSize = 24.0f;
constexpr float kLabelY = -4.0f;
constexpr float kOutlineRatio = 0.2f;

} // namespace

QOXUnitIconSellInfo::~QOXUnitIconSellInfo() = default;

void QOXUnitIconSellInfo::setup(const engine::Size& iconSize, const std::string& text)
{
    setContentSize(iconSize);
    setupSellPointLabel(iconSize, text);
}

void QOXUnitIconSellInfo::setupSellPointLabel(const engine::Size& size, const std::string& text)
{
    auto* label = dynamic_cast<engine::Label*>(getChildByTag(kTagSellPointLabel));
    if (label == nullptr) {
        const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / kDesignWidth;
        label = engine::Label::createWithTTF("", kFontFile, kFontSize * scale, engine::Size::ZERO,
                                             engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
        if (label == nullptr) {
            return;
        }
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // The cast drops the fraction: a reported size of 24 gives 4.8 and so an outline of 4.
        label->enableOutline(engine::Color4B::BLACK, static_cast<int>(label->getSystemFontSize() * kOutlineRatio));
        label->setTag(kTagSellPointLabel);
        addChild(label);
    }
    label->setString(text);
    // Set on each call, so a reused badge recentres when the icon's width changes.
    label->setPosition(size.width * 0.5f, kLabelY);
}

void QOXUnitIconSellInfo::setSellPointColor(const engine::Color3B& colour)
{
    if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(kTagSellPointLabel))) {
        label->setTextColor(engine::Color4B(colour, 255));
    }
}
