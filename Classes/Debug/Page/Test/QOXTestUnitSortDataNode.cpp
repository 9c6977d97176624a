#include "Debug/Page/Test/QOXTestUnitSortDataNode.h"

#include "Debug/Page/Test/QOXTestPageTools.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/actions/EaseOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/Color.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"

#include <array>
#include <cstdio>

namespace {

constexpr const char* kFont = "Helvetica-Bold";
constexpr float kFontSize = 22.0f;
constexpr float kTextInset = 20.0f;

// The band colours of attributes 1 to 6.
constexpr std::array<engine::Color3B, 6> kAttributeColors = {{
    {127, 35, 52},
    {0, 96, 131},
    {0, 93, 48},
    {138, 130, 25},
    {96, 96, 96},
    {36, 23, 84},
}};

} // namespace

QOXTestUnitSortDataNode::~QOXTestUnitSortDataNode() = default;

bool QOXTestUnitSortDataNode::init()
{
    return engine::Node::init();
}

void QOXTestUnitSortDataNode::onEnter()
{
    engine::Node::onEnter();
    if (getChildByTag(kTagColorLayer) == nullptr) {
        if (engine::LayerColor* band = engine::LayerColor::create()) {
            addChild(band, 0, kTagColorLayer);
        }
    }
    if (getChildByTag(kTagLabel) == nullptr) {
        if (engine::Label* label =
                engine::Label::createWithSystemFont("", kFont, QOXTestPageTools::scaledFontSize(kFontSize))) {
            addChild(label, 0, kTagLabel);
        }
    }
}

void QOXTestUnitSortDataNode::setup(QOXUnit* unit)
{
    _unit = unit;
    const engine::Size size = getContentSize();
    if (auto* band = getChildByTag<engine::LayerColor>(kTagColorLayer)) {
        const int attribute = unit != nullptr ? unit->getMaster().attribute : 0;
        // An attribute outside the table leaves the band in the colour it has.
        if (attribute >= 1 && attribute <= static_cast<int>(kAttributeColors.size())) {
            band->setColor(kAttributeColors[static_cast<std::size_t>(attribute - 1)]);
        }
        band->setOpacity(255);
        band->setContentSize(size);
        band->setPosition(engine::Vec2(0.0f, 0.0f));
    }
    if (auto* label = getChildByTag<engine::Label>(kTagLabel)) {
        label->setDimensions(size.width - kTextInset, size.height);
        label->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        label->setPosition(engine::Vec2(kTextInset, 0.0f));
        label->setHorizontalAlignment(engine::TextHAlignment::LEFT);
        label->setVerticalAlignment(engine::TextVAlignment::CENTER);
    }
    updateText(unit);
}

std::string QOXTestUnitSortDataNode::rowText(const QOXUnit* unit)
{
    if (unit == nullptr) {
        return "";
    }
    const QOXUnit::Master& m = unit->getMaster();
    const QOXUnit::Parameter& p = unit->getParameter();
    // No reply fills a creation date, so the owned part's one always reads 0.
    const long createDate = 0;
    char buffer[256];
    std::snprintf(buffer, sizeof buffer,
                  "[%d]  tmcID=%lld  Da=%ld  \nAr=%d  R=%d  C=%d  Lv=%d  Hp=%d  At=%d  De=%d  Re=%d  Sp=%d",
                  m.m_card_id, p.t_member_card_id, createDate, m.attribute, m.rare, m.cost, p.lv, p.hp, p.atk, p.def,
                  p.re, p.spd);
    return buffer;
}

void QOXTestUnitSortDataNode::updateText(QOXUnit* unit)
{
    if (auto* label = getChildByTag<engine::Label>(kTagLabel)) {
        label->setString(rowText(unit));
    }
}

int QOXTestUnitSortDataNode::getDataIndex() const
{
    return _unit != nullptr ? _unit->getIndex() : 0;
}

void QOXTestUnitSortDataNode::updateAndMove(const engine::Vec2& target)
{
    updateText(_unit);
    runAction(engine::EaseOut::create(engine::MoveTo::create(kMoveSeconds, target), kMoveEaseRate));
}
