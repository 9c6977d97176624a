/*
 * Keeps the rows of a picker's grid and works out the size of each from its place among the spacer
 * rows. The static helpers wire a picker to its icon list and table layer through one observer,
 * and cut that link again when the picker goes away. Reading a layout adds the icon list's loader
 * to the picker's own before the file is opened. Sizes follow the rows last stored, so a table has
 * to be reloaded after the rows change.
 */
#include "QOX/Unit/QOXPickerRows.h"

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Widget/QOXIconList.h"
#include "Core/Widget/QOXIconListLoader.h"
#include "Core/Widget/QOXTableLayer.h"
#include "Core/Widget/QOXTableLayerObserver.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

#include <utility>

namespace {

constexpr const char* kTag = "QOXPickerRows";
constexpr const char* kIconListLoaderName = "QOXIconList";

} // namespace

void QOXPickerRows::setDataIds(const Rows& rows, int topExtraRows)
{
    // Returning here keeps the old spacer count too, so rows and count stay a matching pair.
    if (rows.empty()) {
        return;
    }
    _rows = rows;
    _topExtraRowCount = topExtraRows;
}

void QOXPickerRows::setDataIds(const Rows& rows)
{
    setDataIds(rows, _topExtraRowCount);
}

const QOXPickerRows::Row& QOXPickerRows::row(ssize_t index) const
{
    // The static empty row lets the method return a reference even when out of range. A reference
    // to a real row lasts only until the rows are next replaced.
    static const Row kNone;
    return index >= 0 && index < count() ? _rows[static_cast<std::size_t>(index)] : kNone;
}

engine::Size QOXPickerRows::cellSize(const QOXTableLayer* layer, ssize_t index) const
{
    float height = _lineHeight;
    if (index < _topExtraRowCount) {
        height = _topExtraLineHeight;
    }
    // Checked second so that the last row wins. With the default heights, one top spacer and four
    // rows in all, the heights are 20, 120, 120 and 220.
    if (index + 1 >= count()) {
        height = _bottomExtraLineHeight;
    }
    return rowSize(layer, height);
}

engine::Size QOXPickerRows::rowSize(const QOXTableLayer* layer, float height)
{
    engine::Size size = layer != nullptr ? layer->getContentSize() : engine::Size::ZERO;
    size.height = height;
    if (engine::TableView* table = tableOf(layer)) {
        size.width = table->getViewSize().width;
    }
    return size;
}

bool QOXPickerRows::countDownToFlash(float& timeLeft, float interval, float dt)
{
    const float left = timeLeft - dt;
    if (left > 0.0f) {
        timeLeft = left;
        return false;
    }
    // The overshoot is dropped: with 0.1 left, a dt of 0.5 and an interval of 3, the next wait is
    // 3, not 2.6.
    timeLeft = interval;
    return true;
}

void QOXPickerRows::attachTable(engine::Node* picker, QOXIconList* list, QOXTableLayerObserver* observer,
                                const engine::Node* header)
{
    if (picker == nullptr || list == nullptr) {
        return;
    }
    engine::Size size = picker->getContentSize();
    if (header != nullptr) {
        size.height -= header->getContentSize().height;
    }
    list->setContentSize(size);
    list->setObserver(observer);
    // The reduced size is written back to the picker, so each call with a header takes its height
    // off again: 900 less 100 gives 800, and a second call would give 700.
    picker->setContentSize(size);
}

QOXTableLayer* QOXPickerRows::addTableLayer(const engine::Node* picker, engine::Node* parent,
                                            QOXTableLayerObserver* observer)
{
    if (picker == nullptr || parent == nullptr) {
        return nullptr;
    }
    QOXTableLayer* layer = QOXTableLayer::create();
    if (layer == nullptr) {
        return nullptr;
    }
    layer->setPosition(engine::Vec2(0.0f, 0.0f));
    layer->setContentSize(picker->getContentSize());
    layer->setObserver(observer);
    parent->addChild(layer);
    return layer;
}

void QOXPickerRows::detachTable(QOXTableLayer* layer, const QOXTableLayerObserver* picker)
{
    // The comparison protects a layer that has since been given to another observer.
    if (layer != nullptr && layer->getObserver() == picker) {
        layer->setObserver(nullptr);
    }
}

engine::TableView* QOXPickerRows::tableOf(const QOXTableLayer* layer)
{
    return layer != nullptr ? layer->getTable() : nullptr;
}

engine::Node* QOXPickerRows::readRoot(const std::string& file, std::map<std::string, engine::NodeLoader*> loaders)
{
    // One missing loader stops the read before the file is touched, and the log names it.
    for (const auto& [name, loader] : loaders) {
        if (loader == nullptr) {
            engine::Log::warning(kTag, "no loader for " + name + " to read " + file);
            return nullptr;
        }
    }
    QOXIconListLoader* listLoader = QOXIconListLoader::create();
    if (listLoader == nullptr) {
        return nullptr;
    }
    // The map is a copy, so the caller's stays unchanged; an entry already under this name is
    // replaced.
    loaders[kIconListLoaderName] = listLoader;
    return CCBCustomLayer::createFromCcbi(file, loaders, nullptr, engine::Size::ZERO);
}

void QOXPickerRows::logForeignRoot(const std::string& file)
{
    engine::Log::warning(kTag, "the root of " + file + " is of another class");
}
