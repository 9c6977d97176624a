/*
 * Draws one row of the skill level list: background, skill name, message, chance of success and
 * unit icon. setup clears the row and runs the steps in drawing order, each adding children over
 * the earlier ones. How a row looks depends on its level against the unit's: a lower level is
 * shaded, the unit's own is highlighted and has the icon, and a higher one stays plain. With the
 * unit at level 3, rows 1 and 2 are dark, row 3 is lit and row 4 is plain.
 */
#include "UnitMenu/Mix/QOXSLvLayer.h"

#include "QOX/Unit/QOXUnit.h"
#include "Resource/ResourcesManager.h"
#include "UnitMenu/Mix/QOXSLvData.h"

#include "engine/base/Color.h"
#include "engine/scene/BlendFunc.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr float kNameFontSize = 20.0f;
constexpr float kMessageFontSize = 18.0f;
constexpr float kRateFontSize = 20.0f;
// Positions are relative to the row's origin, so negative X lies to the left; the icon stands left
// of where the text starts.
constexpr float kTextLeft = -216.0f;
constexpr float kUpperLineY = 12.0f;
constexpr float kLowerLineY = -14.0f;
constexpr float kSuccessX = 75.0f;
constexpr float kRateRight = 212.0f;
constexpr float kIconX = -272.0f;
constexpr float kIconScale = 0.6f;
constexpr std::uint8_t kHighlightOpacity = 120;
constexpr std::uint8_t kGrayoutOpacity = 50;
const engine::Color3B kMessageColor(255, 237, 210);
const engine::Color3B kRateColor(255, 225, 0);

bool isUnitsLevel(QOXUnit* unit, QOXSLvData* data)
{
    return data->getSkillLevel() == unit->getParameter().skill_lv;
}

// A one-line label at the position, its anchor on the middle of the side the text starts from.
engine::Label* addLabel(engine::Node* row, const std::string& text, float size, const engine::Vec2& position,
                        engine::TextHAlignment alignment)
{
    engine::Label* label = engine::Label::createWithTTF(text, QOXSLvLayer::kFont, size);
    if (label == nullptr) {
        return nullptr;
    }
    // The anchor follows the alignment, so a right-aligned text ends at the given position and
    // grows leftwards, whatever its length.
    const bool right = alignment == engine::TextHAlignment::RIGHT;
    label->setAnchorPoint(engine::Vec2(right ? 1.0f : 0.0f, 0.5f));
    label->setHorizontalAlignment(alignment);
    label->setPosition(position);
    row->addChild(label);
    return label;
}

} // namespace

QOXSLvLayer::~QOXSLvLayer() = default;

void QOXSLvLayer::setup(QOXUnit* unit, QOXSLvData* data)
{
    // Clearing first lets a row be set up again; with a null unit or data it then stays empty.
    removeAllChildren();
    if (unit == nullptr || data == nullptr) {
        return;
    }
    // The background has to come first and the shade after the texts, since the shade is meant to
    // darken them too. The steps rely on the null check above and do not repeat it.
    setupBG(unit, data);
    setupSkillName(unit, data);
    setupSkillMessage(unit, data);
    setupRaiseRate(unit, data);
    setupGrayout(unit, data);
    setupUnitIcon(unit, data);
}

engine::Node* QOXSLvLayer::addBackground()
{
    engine::Sprite* sprite = engine::Sprite::create(kBackgroundImage);
    if (sprite == nullptr) {
        return nullptr;
    }
    sprite->setScaleX(kBackgroundScaleX);
    addChild(sprite);
    return sprite;
}

void QOXSLvLayer::setupBG(QOXUnit* unit, QOXSLvData* data)
{
    addBackground();
    if (!isUnitsLevel(unit, data)) {
        return;
    }
    // The cast holds because addBackground returns either the sprite it created or null. This
    // second copy of the image is blended additively, which brightens the one beneath.
    if (auto* highlight = static_cast<engine::Sprite*>(addBackground())) {
        highlight->setBlendFunc(engine::BlendFunc::ADDITIVE);
        highlight->setOpacity(kHighlightOpacity);
    }
}

void QOXSLvLayer::setupSkillName(QOXUnit* /*unit*/, QOXSLvData* data)
{
    addLabel(this, data->getSkillName(), kNameFontSize, engine::Vec2(kTextLeft, kUpperLineY),
             engine::TextHAlignment::LEFT);
}

void QOXSLvLayer::setupSkillMessage(QOXUnit* /*unit*/, QOXSLvData* data)
{
    if (engine::Label* label = addLabel(this, data->getSkillMessage(), kMessageFontSize,
                                        engine::Vec2(kTextLeft, kLowerLineY), engine::TextHAlignment::LEFT)) {
        label->setColor(kMessageColor);
    }
}

void QOXSLvLayer::setupRaiseRate(QOXUnit* /*unit*/, QOXSLvData* data)
{
    const std::string rate = data->getRiseRate();
    // Without a rate the caption is left out as well, so it never stands alone.
    if (rate.empty()) {
        return;
    }
    if (engine::Label* label = addLabel(this, kSuccessText, kRateFontSize, engine::Vec2(kSuccessX, kUpperLineY),
                                        engine::TextHAlignment::LEFT)) {
        label->setColor(kRateColor);
    }
    if (engine::Label* label =
            addLabel(this, rate, kRateFontSize, engine::Vec2(kRateRight, kUpperLineY), engine::TextHAlignment::RIGHT)) {
        label->setColor(kRateColor);
    }
}

void QOXSLvLayer::setupGrayout(QOXUnit* unit, QOXSLvData* data)
{
    // Only levels below the unit's are shaded, so the shade and the highlight never meet in one
    // row.
    if (data->getSkillLevel() >= unit->getParameter().skill_lv) {
        return;
    }
    // The background image serves again, tinted black at opacity 50 of 255, so the shade has
    // exactly the row's shape.
    if (engine::Node* shade = addBackground()) {
        shade->setColor(engine::Color3B::BLACK);
        shade->setOpacity(kGrayoutOpacity);
    }
}

void QOXSLvLayer::setupUnitIcon(QOXUnit* unit, QOXSLvData* data)
{
    if (!isUnitsLevel(unit, data)) {
        return;
    }
    const std::string file = ResourcesManager::sharedManager()->getUnitIconFileNameByID(unit->getMaster().m_card_id);
    if (engine::Sprite* icon = engine::Sprite::create(file)) {
        icon->setPosition(engine::Vec2(kIconX, 0.0f));
        icon->setScale(kIconScale);
        addChild(icon);
    }
}
