/*
 * Shows a list of equipment ids as a table and reports taps on its rows to an observer. The ids
 * are kept in _rows, and a record is looked up in the container only when the table asks for its
 * cell. Setting ids does not reload the table, so call update() after setDataIds. The picker is
 * itself the observer of the row panels and passes their taps on. A timer also flashes the wearer
 * icons, and each cell handed out restarts its wait.
 */
#include "QOX/Equipment/QOXEquipmentPicker.h"

#include "Core/Widget/QOXTableLayer.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentContainer.h"
#include "QOX/Equipment/QOXEquipmentIcon.h"
#include "QOX/Equipment/QOXEquipmentParamNode.h"
#include "QOX/Equipment/QOXEquipmentParamTableCell.h"
#include "QOX/Equipment/QOXEquipmentPickerObserver.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitIcon.h"

#include "engine/base/Array.h"
#include "engine/ui/TableView.h"

QOXEquipmentPicker::QOXEquipmentPicker() : _rows(kLineHeight, kTopExtraLineHeight, kBottomExtraLineHeight) {}

QOXEquipmentPicker::~QOXEquipmentPicker()
{
    // The table calls back into this picker, so the link is cut before the picker's members are
    // destroyed.
    QOXPickerRows::detachTable(_tableLayer.get(), this);
    _observer = nullptr;
}

void QOXEquipmentPicker::onEnter()
{
    engine::Layer::onEnter();
    initSubLayers();
}

void QOXEquipmentPicker::onExit()
{
    engine::Layer::onExit();
    // onEnter does not start the flash timer again; the owner has to call
    // startObservationOfIconAnimationState after each entry.
    stopObservationOfIconAnimationState();
}

void QOXEquipmentPicker::initSubLayers()
{
    // A picker entering again keeps its table layer, which builds a fresh table itself.
    if (!_tableLayer) {
        initTableLayer(this);
    }
}

void QOXEquipmentPicker::initTableLayer(engine::Node* parent)
{
    // If the layer cannot be made, _tableLayer stays null and the next onEnter tries again.
    if (QOXTableLayer* layer = QOXPickerRows::addTableLayer(this, parent, this)) {
        setTableLayer(layer);
    }
}

QOXTableLayer* QOXEquipmentPicker::getTableLayer() const
{
    return _tableLayer.get();
}

void QOXEquipmentPicker::setTableLayer(QOXTableLayer* layer)
{
    _tableLayer = layer;
}

void QOXEquipmentPicker::setDataIds(const std::vector<int>& ids, int topExtraLineCount)
{
    QOXPickerRows::Rows rows;
    rows.reserve(ids.size());
    for (int id : ids) {
        // Each id becomes a row of one value: ids 5 and 9 give {5} and {9}. That is why the
        // readers take only front().
        rows.push_back({id});
    }
    _rows.setDataIds(rows, topExtraLineCount);
}

std::vector<int> QOXEquipmentPicker::getDataIds() const
{
    std::vector<int> ids;
    for (const QOXPickerRows::Row& row : _rows.getDataIds()) {
        ids.push_back(row.front());
    }
    return ids;
}

void QOXEquipmentPicker::update()
{
    if (_tableLayer) {
        _tableLayer->reload();
    }
}

// ---- the table -------------------------------------------------------------------------------

ssize_t QOXEquipmentPicker::numberOfCellsInTableView(QOXTableLayer* /*layer*/)
{
    return _rows.count();
}

engine::Size QOXEquipmentPicker::tableCellSizeAtIndex(QOXTableLayer* layer, ssize_t index)
{
    return _rows.cellSize(layer, index);
}

engine::TableViewCell* QOXEquipmentPicker::tableCellAtIndex(QOXTableLayer* layer, ssize_t index)
{
    const auto make = [this]() -> QOXEquipmentParamTableCell* {
        QOXEquipmentParamTableCell* cell = QOXEquipmentParamTableCell::create();
        if (cell != nullptr) {
            // Set once, when the cell is made; refilling a reused cell changes its record and
            // leaves the observer alone.
            cell->setObserverForParamNode(this);
        }
        return cell;
    };
    QOXEquipmentParamTableCell* cell = QOXPickerRows::reusableCell<QOXEquipmentParamTableCell>(layer, make);
    if (cell == nullptr) {
        return nullptr;
    }
    if (_container != nullptr) {
        const QOXPickerRows::Row& row = _rows.row(index);
        // A row without an id looks up -1. When the lookup gives no equipment, the cast yields
        // null and the panel hides itself.
        const int id = row.empty() ? -1 : row.front();
        cell->update(dynamic_cast<QOXEquipment*>(_container->getContentsById(id)));
    }
    // The rows move: the flash waits for the list to rest again.
    resetTimeToNextIconAnimation();
    return cell;
}

// ---- the wearer icons' flash ------------------------------------------------------------------

void QOXEquipmentPicker::startObservationOfIconAnimationState(float checkInterval, float animationInterval)
{
    // checkInterval sets how often the timer runs, while animationInterval is the value the
    // countdown returns to on a reset. A countdown already under way is not changed here.
    _iconAnimationUpdateInterval = animationInterval;
    schedule(ENGINE_SCHEDULE_SELECTOR(QOXEquipmentPicker::observeUnitIconAnimationState), checkInterval);
}

void QOXEquipmentPicker::stopObservationOfIconAnimationState()
{
    unschedule(ENGINE_SCHEDULE_SELECTOR(QOXEquipmentPicker::observeUnitIconAnimationState));
}

void QOXEquipmentPicker::resetTimeToNextIconAnimation()
{
    _timeToNextIconAnimation = _iconAnimationUpdateInterval;
}

void QOXEquipmentPicker::observeUnitIconAnimationState(float dt)
{
    if (!_tableLayer) {
        return;
    }
    if (!QOXPickerRows::countDownToFlash(_timeToNextIconAnimation, _iconAnimationUpdateInterval, dt)) {
        return;
    }
    // Only the cells the table has in use are visited, and cells of another class are skipped by
    // the cast.
    engine::RefPtr<engine::Array> cells = _tableLayer->getUsedCells(_tableLayer->getTable());
    if (!cells) {
        return;
    }
    for (std::size_t i = 0; i < cells->count(); ++i) {
        if (auto* cell = dynamic_cast<QOXEquipmentParamTableCell*>(cells->getObjectAtIndex(i))) {
            updateUnitIconAnimation(cell->getParam());
        }
    }
}

void QOXEquipmentPicker::updateUnitIconAnimation(QOXEquipmentParamNode* panel)
{
    if (panel == nullptr) {
        return;
    }
    QOXUnitIcon* icon = panel->getUnitIcon();
    if (icon != nullptr && icon->isEnabled()) {
        // The icon is given the panel's own unit, the one updateUnit draws it from.
        icon->updateAtMatchedTiming(panel->getUnit());
    }
}

// ---- the panels' taps -------------------------------------------------------------------------

void QOXEquipmentPicker::tappedEquipmentIcon(QOXEquipment* equipment)
{
    // The three tap handlers differ only in the call they make: the equipment icon leads to
    // pickupEquipmentIcon, the equip button to pickupEquipment and the wearer icon to
    // pickupEquippedUnit. The record goes on as received, null included.
    if (_observer != nullptr) {
        _observer->pickupEquipmentIcon(equipment);
    }
}

void QOXEquipmentPicker::tappedEquipmentButton(QOXEquipment* equipment)
{
    if (_observer != nullptr) {
        _observer->pickupEquipment(equipment);
    }
}

void QOXEquipmentPicker::tappedUnitIcon(QOXEquipment* equipment)
{
    if (_observer != nullptr) {
        _observer->pickupEquippedUnit(equipment);
    }
}
