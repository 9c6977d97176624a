#pragma once

#include "Core/Widget/DropCellData.h"
#include "Core/Widget/QOXTableLayer.h"
#include "Core/Widget/QOXTableLayerObserver.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

class DropMenuObserver;
class DropTableCell;

namespace engine {
class TableViewCell;
} // namespace engine

// The list that unfolds under a drop-down's button: a brown panel holding a table of rows, row 0
// at the bottom. It hangs from its middle-top point and folds by its vertical scale, starting
// folded. Its height follows the rows (rows times the cell height, at most the maximum height),
// its width is the maximum width. The panel and the table are made each time it enters the stage,
// so update() must follow once it is on stage.
class DropMenu : public engine::Layer, public QOXTableLayerObserver {
public:
    static constexpr engine::Color4B kBackgroundColor{40, 30, 15, 255};
    static constexpr float kDefaultMaxWidth = 100.0f;
    static constexpr float kDefaultMaxHeight = 100.0f;
    static constexpr float kDefaultCellHeight = 65.0f;
    static constexpr float kOpenDuration = 0.2f;
    static constexpr float kCloseDuration = 0.1f;
    static constexpr float kEaseRate = 2.0f;
    // The unfolding and folding actions carry this tag, so that a new one replaces the last.
    static constexpr int kFoldActionTag = 0xD50001;

    ENGINE_CREATE_FUNC(DropMenu)

    DropMenu() = default;
    ~DropMenu() override;

    bool init() override;
    // Builds the panel and the table anew and folds the menu.
    void onEnter() override;
    // The panel and the table take the same size.
    void setContentSize(const engine::Size& size) override;

    // ---- the table's questions ------------------------------------------------------------------
    engine::TableViewCell* tableCellAtIndex(QOXTableLayer* layer, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(QOXTableLayer* layer) override;
    engine::Size tableCellSizeAtIndex(QOXTableLayer* layer, ssize_t idx) override;
    // Selects the tapped row and tells the observer.
    void tableCellTouched(QOXTableLayer* layer, engine::TableViewCell* cell) override;

    // Not retained.
    virtual DropMenuObserver* getObserver() const { return _observer; }
    virtual void setObserver(DropMenuObserver* observer) { _observer = observer; }

    // Keeps a copy of the rows and the selected row id, and sizes the menu to them.
    void setCellsData(const std::vector<DropCellData>& rows, int64_t selectedId);
    void setMaxContentSize(const engine::Size& size);
    void setCellHeight(float height);
    void recalcContentSize();

    using engine::Node::update;
    // Shows the rows again (nothing before the menu has entered the stage).
    void update();
    // Unfold over 0.2 s easing out, fold over 0.1 s easing in.
    void open();
    void close();

    // Shows row idx in the cell; nothing for a null cell or a row out of range.
    void updateCell(DropTableCell* cell, ssize_t idx);
    // Shows again every row on screen.
    void updateUsedCells();
    // Scrolls the selected row to the middle of the menu, as far as the rows allow, over the
    // duration (at once when it is not above 0). Nothing without a table, with fewer than two rows
    // or with no selected id (0).
    void scrollToCellInSelection(float duration);

    std::string getDumpClassName() const override { return "DropMenu"; }

private:
    void initBackground();
    void initTableLayer();
    // The panel and the table at the menu's size.
    void layOutParts();
    void runFoldAction(float duration, float scaleY, bool easeOut);

    DropMenuObserver* _observer = nullptr;
    int64_t _selectedId = 0;
    std::vector<DropCellData> _rows;
    engine::RefPtr<engine::LayerColor> _background;
    engine::RefPtr<QOXTableLayer> _tableLayer;
    engine::Size _maxSize{kDefaultMaxWidth, kDefaultMaxHeight};
    float _cellHeight = kDefaultCellHeight;
};
