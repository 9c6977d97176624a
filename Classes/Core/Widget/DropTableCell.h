#pragma once

#include "Core/Widget/CustomTableViewCell.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

class DropCellData;

namespace engine {
class Label;
class LayerColor;
} // namespace engine

// One row of a drop-down menu: the row's text centred, a pale highlight behind the selected row
// and a thin line along the top of every row but the last.
class DropTableCell : public CustomTableViewCell {
public:
    // Of the cell's size, for the highlight and the top line.
    static constexpr float kInsetRatio = 0.92f;
    static constexpr float kTopLineHeight = 2.0f;
    static constexpr std::uint8_t kHighlightOpacity = 60;
    static constexpr engine::Color3B kTextColor{240, 210, 150};
    static constexpr engine::Color4B kTopLineColor{74, 63, 35, 255};
    // The width of the design the rows' font sizes are given for.
    static constexpr float kFontDesignWidth = 640.0f;

    ENGINE_CREATE_FUNC(DropTableCell)

    DropTableCell() = default;
    ~DropTableCell() override;

    // Makes the highlight, the label and the top line, in that order.
    bool init() override;

    using engine::Node::update;
    // Shows the row in a cell of that size.
    virtual void update(const engine::Size& size, const DropCellData& row, bool selected, bool last);
    virtual void initSubLayers();

    // The row's font size on this screen: scaled by the design width over 640.
    static float scaledFontSize(const DropCellData& row);

    std::string getDumpClassName() const override { return "DropTableCell"; }

private:
    void updateHighlight(const engine::Size& size, bool selected);
    void updateMessage(const engine::Size& size, const DropCellData& row);
    void updateTopLine(const engine::Size& size, bool last);

    engine::LayerColor* _highlight = nullptr;
    engine::Label* _label = nullptr;
    engine::LayerColor* _topLine = nullptr;
};
