/*
 * Feeds a horizontal table from a list of icon records and reports taps on its icons. It answers
 * its own base class: setup stores the category and records and reloads, and the count, sizes and
 * cells are then read from that list. New cells get their icons through this object, so taps
 * return here, are matched to the current records by type and id, and go on to the edit observer
 * with the category.
 */
#include "Garden/Edit/GardenEditMenuTable.h"

#include "Garden/Edit/GardenEditMenuCell.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"

#include <algorithm>

GardenEditMenuTable::~GardenEditMenuTable()
{
    _editMenuObserver = nullptr;
}

bool GardenEditMenuTable::init()
{
    if (!QOXTableLayer::init()) {
        return false;
    }
    _parameters.clear();
    setObserver(this);
    return true;
}

void GardenEditMenuTable::onEnter()
{
    setObserver(this);
    QOXTableLayer::onEnter();
    if (engine::TableView* table = getTable()) {
        table->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    }
}

void GardenEditMenuTable::setup(GardenEditCategory category, const std::vector<GardenEditMenuIcon::Parameter>& parameters)
{
    _category = category;
    // Replaced before the reload, which must find the new list when it asks for counts and sizes.
    _parameters = parameters;
    reload();
}

void GardenEditMenuTable::reload()
{
    QOXTableLayer::reload();
    // Judged after the reload, because it compares the width of the new content with the view.
    performScrollJudment();
}

ssize_t GardenEditMenuTable::numberOfCellsInTableView(QOXTableLayer* /*layer*/)
{
    return static_cast<ssize_t>(_parameters.size());
}

engine::Size GardenEditMenuTable::tableCellSizeAtIndex(QOXTableLayer* /*layer*/, ssize_t idx)
{
    if (idx < 0 || idx >= static_cast<ssize_t>(_parameters.size())) {
        return engine::Size(kFallbackCellSide, kFallbackCellSide);
    }
    const GardenEditMenuIcon::Parameter& parameter = _parameters[static_cast<std::size_t>(idx)];
    return engine::Size(parameter.cellWidth, parameter.cellHeight);
}

engine::TableViewCell* GardenEditMenuTable::tableCellAtIndex(QOXTableLayer* layer, ssize_t idx)
{
    GardenEditMenuCell* cell = nullptr;
    if (engine::TableView* table = getTable()) {
        cell = dynamic_cast<GardenEditMenuCell*>(table->dequeueCell());
    }
    // Reached when no cell waits for reuse, and also when the waiting one is of another class,
    // since the cast then gives null.
    if (cell == nullptr) {
        cell = GardenEditMenuCell::create(this);
    }
    if (cell == nullptr) {
        return nullptr;
    }
    const bool inList = idx >= 0 && idx < static_cast<ssize_t>(_parameters.size());
    // An index outside the list draws a default record, so a reused cell does not keep its earlier
    // content.
    const GardenEditMenuIcon::Parameter parameter =
        inList ? _parameters[static_cast<std::size_t>(idx)] : GardenEditMenuIcon::Parameter{};
    cell->update(parameter, tableCellSizeAtIndex(layer, idx));
    return cell;
}

GardenEditMenuIcon* GardenEditMenuTable::GardenEditMenuIconToCreation()
{
    return GardenEditMenuIcon::create();
}

void GardenEditMenuTable::tappedIcon(GardenEditMenuIcon* icon)
{
    // Only an icon whose type and id are still listed is reported; without a match or an edit
    // observer the tap ends here.
    if (const GardenEditMenuIcon::Parameter* entry = reportedEntry(icon)) {
        _editMenuObserver->onTappedMenuIcon(_category, entry->id, entry->type);
    }
}

void GardenEditMenuTable::longTappedIcon(GardenEditMenuIcon* icon)
{
    if (const GardenEditMenuIcon::Parameter* entry = reportedEntry(icon)) {
        _editMenuObserver->onLongTappedMenuIcon(_category, entry->id, entry->type);
    }
}

const GardenEditMenuIcon::Parameter* GardenEditMenuTable::findIconData(int type, int id) const
{
    auto found = std::find_if(_parameters.begin(), _parameters.end(),
                              [type, id](const GardenEditMenuIcon::Parameter& p) { return p.type == type && p.id == id; });
    // The pointer leads into the vector, so it holds only until setup replaces the records. Of
    // several entries with the same pair the first is given.
    return found != _parameters.end() ? &*found : nullptr;
}

const GardenEditMenuIcon::Parameter* GardenEditMenuTable::reportedEntry(GardenEditMenuIcon* icon) const
{
    if (icon == nullptr || _editMenuObserver == nullptr) {
        return nullptr;
    }
    return findIconData(icon->getParameter().type, icon->getParameter().id);
}

bool GardenEditMenuTable::isExistIconData(int type, int id) const
{
    return findIconData(type, id) != nullptr;
}

GardenEditMenuIcon::Parameter GardenEditMenuTable::getIconData(int type, int id) const
{
    const GardenEditMenuIcon::Parameter* entry = findIconData(type, id);
    // An unknown pair gives a default record; isExistIconData tells the two cases apart.
    return entry != nullptr ? *entry : GardenEditMenuIcon::Parameter{};
}

void GardenEditMenuTable::scrollToItem(const GardenEditMenuIcon::Parameter& parameter, float duration)
{
    engine::TableView* table = getTable();
    if (table == nullptr || _parameters.size() < 2) {
        return;
    }
    // Adds up to the distance from the row's left end to the middle of the target: for the third
    // of cells 112 wide, 112 + 112 + 56 = 280.
    float x = 0.0f;
    for (const GardenEditMenuIcon::Parameter& entry : _parameters) {
        if (entry.id == parameter.id) {
            x += entry.cellWidth / 2;
            break;
        }
        x += entry.cellWidth;
    }
    const engine::Vec2 minOffset = table->minContainerOffset();
    const engine::Vec2 maxOffset = table->maxContainerOffset();
    // Put in order first, because std::clamp needs its lower bound not above the upper one.
    const float low = std::min(minOffset.x, maxOffset.x);
    const float high = std::max(minOffset.x, maxOffset.x);
    // In a view 400 wide, a target centred at 280 asks for offset 200 - 280 = -80. The clamp stops
    // targets near either end from pulling the row past its limits.
    const float targetX = std::clamp(table->getViewSize().width / 2 - x, low, high);
    const engine::Vec2 target(targetX, table->getContentOffset().y);
    if (duration > 0.0f) {
        table->setContentOffsetInDuration(target, duration);
    } else {
        table->setContentOffset(target);
    }
}

void GardenEditMenuTable::scrollToSelectedItem(float duration)
{
    auto found = std::find_if(_parameters.begin(), _parameters.end(),
                              [](const GardenEditMenuIcon::Parameter& p) { return p.selected; });
    if (found != _parameters.end()) {
        scrollToItem(*found, duration);
    }
}

void GardenEditMenuTable::performScrollJudment()
{
    engine::TableView* table = getTable();
    if (table == nullptr) {
        return;
    }
    // A row exactly as wide as the view counts as fitting.
    if (table->getContentSize().width > table->getViewSize().width) {
        table->setBounceable(true);
        return;
    }
    table->setBounceable(false);
    // Content that fits is given the view's own size, which leaves no distance to scroll.
    table->setContentSize(table->getViewSize());
}
