/*
 * Builds a row's three parts once and then restyles them on each update(), because the table
 * reuses cells for other rows. For that reason each step sets both outcomes, such as highlighted
 * or not, rather than counting on the state left by the previous row. A part that could not be
 * made stays null, and its own update step skips it.
 */
#include "Core/Widget/DropTableCell.h"

#include "Core/Widget/DropCellData.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/text/TTFConfig.h"

namespace {
constexpr const char* kTag = "DropTableCell";

// A colour layer placed by its centre.
engine::LayerColor* makeCentredLayer(const engine::Color4B& color)
{
    engine::LayerColor* layer = engine::LayerColor::create(color);
    if (layer != nullptr) {
        // Layers ignore their anchor by default; without this call the position would set the
        // lower left corner.
        layer->ignoreAnchorPointForPosition(false);
        layer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
    return layer;
}
} // namespace

DropTableCell::~DropTableCell() = default;

bool DropTableCell::init()
{
    if (!CustomTableViewCell::init()) {
        return false;
    }
    initSubLayers();
    return true;
}

// The order of adding is the drawing order: the highlight has to come before the label to lie
// behind the text. A missing part does not make init() fail.
void DropTableCell::initSubLayers()
{
    _highlight = makeCentredLayer(engine::Color4B::WHITE);
    _label = engine::Label::create();
    _topLine = makeCentredLayer(kTopLineColor);
    if (_highlight == nullptr || _label == nullptr || _topLine == nullptr) {
        engine::Log::error(kTag, "a part of the row cannot be made; the row shows without it");
    }
    for (engine::Node* part : {static_cast<engine::Node*>(_highlight), static_cast<engine::Node*>(_label),
                               static_cast<engine::Node*>(_topLine)}) {
        if (part != nullptr) {
            addChild(part);
        }
    }
}

float DropTableCell::scaledFontSize(const DropCellData& row)
{
    // A size of 24 on a design width of 960 becomes 24 * 960 / 640 = 36.
    return row.getFontSize() * engine::Director::getInstance()->getDesignResolutionSize().width / kFontDesignWidth;
}

void DropTableCell::update(const engine::Size& size, const DropCellData& row, bool selected, bool last)
{
    updateHighlight(size, selected);
    updateMessage(size, row);
    updateTopLine(size, last);
}

void DropTableCell::updateHighlight(const engine::Size& size, bool selected)
{
    if (_highlight == nullptr) {
        return;
    }
    if (!selected) {
        // Made transparent, not removed, so the same layer serves when the cell is reused for the
        // selected row.
        _highlight->setOpacity(0);
        return;
    }
    _highlight->setContentSize(engine::Size(size.width * kInsetRatio, size.height * kInsetRatio));
    _highlight->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    _highlight->setColor(engine::Color3B::WHITE);
    _highlight->setOpacity(kHighlightOpacity);
}

void DropTableCell::updateMessage(const engine::Size& size, const DropCellData& row)
{
    if (_label == nullptr) {
        return;
    }
    const float fontSize = scaledFontSize(row);
    // A TTF path takes precedence over the bitmap font. The font is set again each time, since a
    // reused cell may have shown a row with another one.
    if (!row.getTTFFilePath().empty()) {
        _label->setTTFConfig(engine::TTFConfig(row.getTTFFilePath(), fontSize));
    } else {
        _label->setBMFontFilePath(row.getBMFilePath(), engine::Vec2::ZERO, fontSize);
    }
    _label->setString(row.getText());
    _label->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    _label->setColor(kTextColor);
}

void DropTableCell::updateTopLine(const engine::Size& size, bool last)
{
    if (_topLine == nullptr) {
        return;
    }
    _topLine->setContentSize(engine::Size(size.width * kInsetRatio, kTopLineHeight));
    // Centred on the cell's top edge, so half of the line's height reaches into the row above. The
    // menu stacks its rows upwards, which makes the last row the topmost, with no row above to be
    // parted from.
    _topLine->setPosition(engine::Vec2(size.width / 2.0f, size.height));
    _topLine->setVisible(!last);
}
