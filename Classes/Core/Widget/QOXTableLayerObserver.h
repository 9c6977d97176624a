#pragma once

#include "engine/base/Geometry.h"

#include <sys/types.h>

class QOXTableLayer;

namespace engine {
class ScrollView;
class TableViewCell;
} // namespace engine

// The owner of a QOXTableLayer: it answers the layer's table and hears its events, each call
// naming the layer, so one owner can serve several lists. The first three must be answered; the
// events do nothing unless overridden.
class QOXTableLayerObserver {
public:
    virtual ~QOXTableLayerObserver() = default;

    // The cell to show at the row: one from the table's reuse queue set up again, or a new one.
    virtual engine::TableViewCell* tableCellAtIndex(QOXTableLayer* layer, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(QOXTableLayer* layer) = 0;
    virtual engine::Size tableCellSizeAtIndex(QOXTableLayer* layer, ssize_t idx) = 0;

    virtual void tableCellTouched(QOXTableLayer* /*layer*/, engine::TableViewCell* /*cell*/) {}
    virtual void tableCellHighlight(QOXTableLayer* /*layer*/, engine::TableViewCell* /*cell*/) {}
    virtual void tableCellUnhighlight(QOXTableLayer* /*layer*/, engine::TableViewCell* /*cell*/) {}
    virtual void tableCellWillRecycle(QOXTableLayer* /*layer*/, engine::TableViewCell* /*cell*/) {}
    virtual void scrollViewDidScroll(QOXTableLayer* /*layer*/, engine::ScrollView* /*view*/) {}
    virtual void scrollViewDidZoom(QOXTableLayer* /*layer*/, engine::ScrollView* /*view*/) {}
};
