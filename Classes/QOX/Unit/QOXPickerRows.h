#pragma once

#include "engine/base/Geometry.h"
#include "engine/ui/TableView.h"

#include <map>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace engine {
class Node;
class NodeLoader;
} // namespace engine

class QOXIconList;
class QOXTableLayer;
class QOXTableLayerObserver;

// The grid mechanics every picker of icons shares, whatever kind of icon its rows draw (units,
// materials): the rows of record ids it shows (-1 for an empty place), the spacer rows at the top
// and the bottom with their own heights, how its icon list is sized and observed, and how a row's
// cell is taken from the table's reuse queue. A picker keeps one of these and answers its table's
// questions through it.
class QOXPickerRows {
public:
    using Row = std::vector<int>;
    using Rows = std::vector<Row>;

    static constexpr float kLineHeight = 120.0f;
    static constexpr float kTopExtraLineHeight = 20.0f;
    static constexpr float kBottomExtraLineHeight = 220.0f;

    QOXPickerRows() = default;
    // A grid of the picker's own row heights.
    QOXPickerRows(float lineHeight, float topExtraLineHeight, float bottomExtraLineHeight)
        : _lineHeight(lineHeight), _topExtraLineHeight(topExtraLineHeight),
          _bottomExtraLineHeight(bottomExtraLineHeight)
    {
    }

    // A copy of the rows and the count of spacer rows at their top. An empty list changes
    // nothing: a page that has nothing to show yet keeps what is shown.
    void setDataIds(const Rows& rows, int topExtraRows);
    // The same, keeping the top count (for grids without spacers).
    void setDataIds(const Rows& rows);
    const Rows& getDataIds() const { return _rows; }
    int getTopExtraRowCount() const { return _topExtraRowCount; }
    ssize_t count() const { return static_cast<ssize_t>(_rows.size()); }
    // The ids of the row; an empty row for an index out of range.
    const Row& row(ssize_t index) const;

    float getLineHeight() const { return _lineHeight; }
    void setLineHeight(float height) { _lineHeight = height; }
    float getTopExtraLineHeight() const { return _topExtraLineHeight; }
    void setTopExtraLineHeight(float height) { _topExtraLineHeight = height; }
    float getBottomExtraLineHeight() const { return _bottomExtraLineHeight; }
    void setBottomExtraLineHeight(float height) { _bottomExtraLineHeight = height; }

    // The size of a row: the line height; the top extra height for the top spacer rows; the
    // bottom extra height for the last row (this wins for a single row, so a one-row list still
    // clears the controls below it). As wide as the table's view, or the layer before it has one.
    engine::Size cellSize(const QOXTableLayer* layer, ssize_t index) const;
    // A row of the given height, as wide as cellSize makes it.
    static engine::Size rowSize(const QOXTableLayer* layer, float height);

    // One check of the timer between the icons' flashes: the time left counts down by dt and is
    // kept while above 0; once it runs out it starts again from the interval and the answer is true.
    static bool countDownToFlash(float& timeLeft, float interval, float dt);

    // The icon list takes the picker's size less the height of the node above the grid (a mode
    // menu or a tab strip; a null node takes nothing off), hears its table from the observer, and
    // the picker takes that size too. Nothing for a null picker or list.
    static void attachTable(engine::Node* picker, QOXIconList* list, QOXTableLayerObserver* observer,
                            const engine::Node* header);

    // A table layer of the picker's size at the picker's origin, answered by the observer and
    // added to `parent` (the picker itself or a node of it); null when it cannot be made.
    static QOXTableLayer* addTableLayer(const engine::Node* picker, engine::Node* parent,
                                        QOXTableLayerObserver* observer);

    // A picker going away: its table layer, which may outlive it in a page that holds it, stops
    // asking it. Nothing for a null layer or one answered by someone else.
    static void detachTable(QOXTableLayer* layer, const QOXTableLayerObserver* picker);

    // The row's cell: one from the layer's reuse queue when it is of the row's kind, else a new
    // one from `make` (which may give null). Null when the layer has no table yet.
    template <typename Cell, typename Make> static Cell* reusableCell(const QOXTableLayer* layer, Make&& make)
    {
        engine::TableView* table = tableOf(layer);
        if (table == nullptr) {
            return nullptr;
        }
        auto* cell = dynamic_cast<Cell*>(table->dequeueCell());
        return cell != nullptr ? cell : make();
    }

    // A picker's layout file read with the picker's loaders (by class name) and the icon list's
    // loader; the root when it is a T, else null with a log line.
    template <typename T>
    static T* readLayout(const std::string& file, std::map<std::string, engine::NodeLoader*> loaders)
    {
        engine::Node* root = readRoot(file, std::move(loaders));
        auto* picker = dynamic_cast<T*>(root);
        if (picker == nullptr && root != nullptr) {
            logForeignRoot(file);
        }
        return picker;
    }

private:
    static engine::Node* readRoot(const std::string& file, std::map<std::string, engine::NodeLoader*> loaders);
    static void logForeignRoot(const std::string& file);
    static engine::TableView* tableOf(const QOXTableLayer* layer);

    Rows _rows;
    int _topExtraRowCount = 0;
    float _lineHeight = kLineHeight;
    float _topExtraLineHeight = kTopExtraLineHeight;
    float _bottomExtraLineHeight = kBottomExtraLineHeight;
};
