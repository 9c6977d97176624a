/*
 * Fills a grid of material icons from stored rows of ids and passes taps on icons and mode buttons
 * on to a single observer. The layout reader first hands over the icon list and the mode menu by
 * name; entering the scene then attaches the table and sets the starting mode. Row count, cell
 * sizes and row ids all come from one rows object, so the answers given to the table agree. Either
 * layout member may be missing, and the code that uses them allows for that.
 */
#include "QOX/Unit/QOXMatePicker.h"

#include "Core/Layout/MemberBinding.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXMatePickerLoader.h"
#include "QOX/Unit/QOXMatePickerObserver.h"
#include "QOX/Unit/QOXUnitMateIcon.h"
#include "QOX/Unit/QOXUnitMateIconTableCell.h"

#include "engine/base/Array.h"
#include "engine/ui/MenuItem.h"

#include <algorithm>

namespace {

constexpr const char* kTag = "QOXMatePicker";

} // namespace

QOXMatePicker::~QOXMatePicker()
{
    _observer = nullptr;
}

QOXMatePicker* QOXMatePicker::createFromCcbi()
{
    return QOXPickerRows::readLayout<QOXMatePicker>(kLayoutFile, {{kLoaderName, QOXMatePickerLoader::create()}});
}

bool QOXMatePicker::init()
{
    return CCBCustomLayer::init();
}

void QOXMatePicker::onEnter()
{
    CCBCustomLayer::onEnter();
    // Runs on each entry, so a picker that enters the scene again loses its chosen mode and starts
    // over at mode 100.
    initSubLayers();
}

void QOXMatePicker::onExit()
{
    CCBCustomLayer::onExit();
}

bool QOXMatePicker::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == kIconListMember) {
        MemberBinding::bindOrClear(_iconList, node, kTag, memberName);
        return true;
    }
    if (memberName == kModeMenuMember) {
        MemberBinding::bindOrClear(_modeSelectMenu, node, kTag, memberName);
        return true;
    }
    return false;
}

engine::MenuItemHandler QOXMatePicker::onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this || selectorName != "actionOfModeMenuItem") {
        return {};
    }
    // The handler holds a bare pointer to the picker, so it must not be called once the picker is
    // gone.
    return [this](engine::Ref* sender) { actionOfModeMenuItem(sender); };
}

engine::ControlHandler QOXMatePicker::onResolveControlSelector(engine::Ref* /*target*/,
                                                               const std::string& /*selectorName*/)
{
    return {};
}

void QOXMatePicker::initSubLayers()
{
    if (_iconList) {
        initIconTable(this);
    }
    setModeType(kModeNone);
}

void QOXMatePicker::initIconTable(engine::Node* /*node*/)
{
    QOXPickerRows::attachTable(this, _iconList.get(), this, nullptr);
}

// The mode is stored before the menu is looked at, so it holds even without a menu. The observer
// is not told from here; only a tapped button reports a change.
void QOXMatePicker::setModeType(int mode)
{
    _modeType = mode;
    if (!_modeSelectMenu) {
        return;
    }
    for (engine::Node* child : _modeSelectMenu->getChildren()) {
        if (auto* item = dynamic_cast<engine::MenuItem*>(child)) {
            if (item->getTag() == mode) {
                item->selected();
            } else {
                item->unselected();
            }
        }
    }
}

void QOXMatePicker::actionOfModeMenuItem(engine::Ref* sender)
{
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (item == nullptr) {
        return;
    }
    QOXPageLayer::playSEClick();
    const int previous = _modeType;
    const int mode = item->getTag();
    setModeType(mode);
    // The picker already has the new mode when the observer is called, so getModeType() agrees
    // with the argument. Tapping the current mode sounds and highlights again but is not reported.
    if (mode != previous && _observer != nullptr) {
        _observer->updateModeType(mode, this);
    }
}

// setBaseUnit() and setMateContainer() only store their argument, so rows already on screen need
// this call to follow a change.
void QOXMatePicker::update()
{
    if (_iconList) {
        _iconList->reload();
    }
}

ssize_t QOXMatePicker::numberOfCellsInTableView(QOXTableLayer* /*layer*/)
{
    return _rows.count();
}

engine::Size QOXMatePicker::tableCellSizeAtIndex(QOXTableLayer* layer, ssize_t index)
{
    return _rows.cellSize(layer, index);
}

engine::TableViewCell* QOXMatePicker::tableCellAtIndex(QOXTableLayer* layer, ssize_t index)
{
    const QOXPickerRows::Row ids = _rows.row(index);
    const auto make = [&] { return QOXUnitMateIconTableCell::create(static_cast<int>(ids.size()), this); };
    auto* cell = QOXPickerRows::reusableCell<QOXUnitMateIconTableCell>(layer, make);
    // The row of the unit's own attribute may be shorter than the others; a cell made for it has
    // too few icons for a full row.
    const std::size_t needed = std::min(ids.size(), static_cast<std::size_t>(QOXUnitMateIconTableCell::kMaxIcons));
    if (cell != nullptr && (cell->getIcons() == nullptr || cell->getIcons()->count() < needed)) {
        cell = make();
    }
    if (cell == nullptr) {
        return nullptr;
    }
    // The cell is filled before the observer is called, so the observer can adjust a row that
    // already has its ids. The size is the one the table itself is given for this index.
    cell->update(ids, _mateContainer.get(), _baseUnit.get(), tableCellSizeAtIndex(layer, index));
    if (_observer != nullptr) {
        _observer->updateMateIconTableCell(cell);
    }
    return cell;
}

void QOXMatePicker::tappedIcon(QOXUnitMateIcon* icon)
{
    pickupIcon(icon);
}

void QOXMatePicker::pickupIcon(QOXUnitMateIcon* icon)
{
    if (icon != nullptr && _observer != nullptr) {
        _observer->pickupMate(icon, this);
    }
}

void QOXMatePicker::longTappedIcon(QOXUnitMateIcon* icon)
{
    if (icon != nullptr && _observer != nullptr) {
        _observer->pickupMateWithLongTapped(icon, this);
    }
}
