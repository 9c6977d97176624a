#pragma once

#include "Core/Widget/QOXTableLayerObserver.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

#include <string>
#include <sys/types.h>

namespace engine {
class Array;
class Node;
class ScrollView;
class TableViewCell;
} // namespace engine

// A layer that shows one engine table view of its own size and passes every question and event
// of the table to its observer, naming the layer. The table is made each time the layer enters
// the stage (a layer entering again gets a fresh table, filled from the top down); the owner
// sizes the layer, sets the observer and calls reload() after changing either.
//
// Without an observer the table has no rows, and a row would be as large as the layer.
class QOXTableLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    ENGINE_CREATE_FUNC(QOXTableLayer)

    QOXTableLayer() = default;
    ~QOXTableLayer() override;

    bool init() override;
    // Builds a new table in the layer.
    void onEnter() override;

    // ---- the table's questions and events, handed to the observer -------------------------------
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellWillRecycle(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    // The table takes the layer's size and asks the observer for every row again. Nothing before
    // the layer has entered the stage.
    virtual void reload();
    // A new array of the cells the table shows now, by row; null for a null table.
    virtual engine::Array* getUsedCells(engine::TableView* table) const;
    // Not retained: the observer must outlive the layer or clear itself.
    virtual QOXTableLayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXTableLayerObserver* observer) { _observer = observer; }
    // Null until the layer has entered the stage.
    virtual engine::TableView* getTable() const { return _table.get(); }

    // Empties the parent and puts a new table of the layer's size in it, at (0, 0), vertical and
    // filled from the top down, with this layer as its data source and delegate. Nothing (with a
    // log line) for a null parent or when the table cannot be made.
    void initTable(engine::Node* parent);
    // The first and last row of the table: 0, and the data source's row count minus one (0 with
    // no rows, no data source or no table).
    ssize_t getFirstIndex(engine::TableView* table) const;
    ssize_t getLastIndex(engine::TableView* table) const;

    std::string getDumpClassName() const override { return "QOXTableLayer"; }

private:
    // Stops the held table from calling this layer and lets it go.
    void releaseTable();

    QOXTableLayerObserver* _observer = nullptr;
    engine::RefPtr<engine::TableView> _table;
};
