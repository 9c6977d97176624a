/*
 * Shows units as a scrolling grid of icons and passes taps on them to an observer. The page hands
 * over the container, the id rows and the observer; onEnter attaches the table, which then asks
 * this class for row count, row size and cells. Cells get the picker as their icon observer, so
 * taps come back here, are resolved to a unit by id and go on to the page. A countdown, shared by
 * the timer callback and the cell building, decides when the icons in view switch their
 * information.
 */
#include "QOX/Unit/QOXUnitPicker.h"

#include "Core/Layout/MemberBinding.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitIconTableCell.h"
#include "QOX/Unit/QOXUnitPickerLoader.h"
#include "QOX/Unit/QOXUnitPickerObserver.h"

#include "engine/base/Array.h"

namespace {

constexpr const char* kTag = "QOXUnitPicker";

} // namespace

QOXUnitPicker::~QOXUnitPicker()
{
    // The list may outlive the picker (a page holding it); it must not ask a picker that is gone.
    if (_iconList && _iconList->getObserver() == this) {
        _iconList->setObserver(nullptr);
    }
    // Both pointers are borrowed, so clearing them releases nothing.
    _observer = nullptr;
    _unitContainer = nullptr;
}

QOXUnitPicker* QOXUnitPicker::createFromCcbi()
{
    return QOXPickerRows::readLayout<QOXUnitPicker>(kLayoutFile, {{kLoaderName, QOXUnitPickerLoader::create()}});
}

bool QOXUnitPicker::init()
{
    return CCBCustomLayer::init();
}

void QOXUnitPicker::onEnter()
{
    CCBCustomLayer::onEnter();
    initSubLayers();
}

void QOXUnitPicker::onExit()
{
    CCBCustomLayer::onExit();
    // onEnter does not start the timer again, so a page that comes back has to call
    // startObservationOfIconAnimationState itself.
    stopObservationOfIconAnimationState();
}

bool QOXUnitPicker::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this || memberName != kIconListMember) {
        return false;
    }
    MemberBinding::bindOrClear(_iconList, node, kTag, memberName);
    return true;
}

// No selector is resolved by name here, since taps arrive through the icon observer calls; a
// subclass with buttons overrides this.
engine::MenuItemHandler QOXUnitPicker::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                 const std::string& /*selectorName*/)
{
    return {};
}

engine::ControlHandler QOXUnitPicker::onResolveControlSelector(engine::Ref* /*target*/,
                                                               const std::string& /*selectorName*/)
{
    return {};
}

void QOXUnitPicker::initSubLayers()
{
    if (_iconList) {
        initIconTable(this);
    }
    // This runs on each entry, so a mode set before onEnter is replaced by 100. Pages must choose
    // their mode afterwards.
    setModeType(kModeNone);
}

void QOXUnitPicker::initIconTable(engine::Node* /*node*/)
{
    QOXPickerRows::attachTable(this, _iconList.get(), this, nullptr);
}

void QOXUnitPicker::update()
{
    // Setting new rows or another container does not redraw the grid; call this after them.
    if (_iconList) {
        _iconList->reload();
    }
}

ssize_t QOXUnitPicker::numberOfCellsInTableView(QOXTableLayer* /*layer*/)
{
    return _rows.count();
}

engine::Size QOXUnitPicker::tableCellSizeAtIndex(QOXTableLayer* layer, ssize_t index)
{
    // The size depends on the index because the spacer rows at the top and bottom can have heights
    // of their own.
    return _rows.cellSize(layer, index);
}

engine::TableViewCell* QOXUnitPicker::tableCellAtIndex(QOXTableLayer* layer, ssize_t index)
{
    // Without an observer there is no sort to show a text of.
    const int sortType = _observer != nullptr ? _observer->getSortType() : 0;
    QOXUnitIconTableCell* cell = unitRowCell(layer, _rows.row(index), this, _unitContainer, sortType);
    if (cell == nullptr) {
        return nullptr;
    }
    // A row that has just come into view starts its own full wait before the next switch.
    resetTimeToNextIconAnimation();
    // The page gets the cell only after its units are filled in, so whatever it adds is not
    // overwritten by that step.
    if (_observer != nullptr) {
        _observer->updateUnitIconTableCell(cell);
    }
    return cell;
}

// Static, with everything passed in, so that the attribute picker can build its rows here too.
QOXUnitIconTableCell* QOXUnitPicker::unitRowCell(const QOXTableLayer* layer, const QOXPickerRows::Row& ids,
                                                 QOXUnitIconObserver* iconObserver, const QOXUnitContainer* container,
                                                 int sortType)
{
    auto* cell = QOXPickerRows::reusableCell<QOXUnitIconTableCell>(
        layer, [&] { return QOXUnitIconTableCell::create(static_cast<int>(ids.size()), iconObserver); });
    if (cell != nullptr && container != nullptr) {
        cell->update(container->getUnitsByIdWithInvalid(ids), sortType);
    }
    return cell;
}

QOXUnitIcon* QOXUnitPicker::unitIconToCreation()
{
    return QOXUnitIcon::create();
}

void QOXUnitPicker::tappedIcon(QOXUnitIcon* icon)
{
    pickupIcon(icon);
}

void QOXUnitPicker::longTappedIcon(QOXUnitIcon* icon)
{
    QOXUnit* unit = unitOfIcon(_unitContainer, icon);
    if (unit == nullptr || _observer == nullptr) {
        return;
    }
    // The mode is not looked at: a long tap in lock mode reaches the page without touching the
    // lock.
    _observer->pickupUnitWithLongTapped(unit, icon, this);
}

void QOXUnitPicker::pickupIcon(QOXUnitIcon* icon)
{
    QOXUnit* unit = unitOfIcon(_unitContainer, icon);
    // Without a page to send the lock request, the lock is not flipped either.
    if (unit == nullptr || _observer == nullptr) {
        return;
    }
    if (_modeType == kModeLock) {
        // A lock value of 0 gives true, any other value false. The page is called last, so it
        // finds the unit already changed.
        unit->setLockStatus(unit->getParameter().lock == 0);
        icon->update(unit, unit->getUnitInfoBySortType(_observer->getSortType()));
    }
    _observer->pickupUnit(unit, icon, this);
}

QOXUnit* QOXUnitPicker::unitOfIcon(const QOXUnitContainer* container, const QOXUnitIcon* icon)
{
    if (icon == nullptr || container == nullptr) {
        return nullptr;
    }
    return container->getUnitById(icon->getUnitId());
}

void QOXUnitPicker::startObservationOfIconAnimationState(float checkInterval, float animationInterval)
{
    // Only the interval is stored. The running countdown stays as it is (0 on a new picker) until
    // a shown row or the timer sets it.
    _iconAnimationUpdateInterval = animationInterval;
    schedule(ENGINE_SCHEDULE_SELECTOR(QOXUnitPicker::observeUnitIconAnimationState), checkInterval);
}

void QOXUnitPicker::stopObservationOfIconAnimationState()
{
    unschedule(ENGINE_SCHEDULE_SELECTOR(QOXUnitPicker::observeUnitIconAnimationState));
}

void QOXUnitPicker::observeUnitIconAnimationState(float dt)
{
    // Leaving before the countdown means that no time is counted while there is no list.
    if (!_iconList) {
        return;
    }
    // With a check every 0.5 seconds and an interval of 3 seconds, about six checks pass between
    // two switches, unless a new row restarts the wait.
    if (!QOXPickerRows::countDownToFlash(_timeToNextIconAnimation, _iconAnimationUpdateInterval, dt)) {
        return;
    }
    engine::Array* cells = _iconList->getUsedCells(_iconList->getTable());
    if (cells == nullptr) {
        return;
    }
    for (engine::Ref* object : *cells) {
        auto* cell = dynamic_cast<QOXUnitIconTableCell*>(object);
        engine::Array* icons = cell != nullptr ? cell->getIcons() : nullptr;
        if (icons == nullptr) {
            continue;
        }
        for (engine::Ref* member : *icons) {
            auto* icon = dynamic_cast<QOXUnitIcon*>(member);
            if (icon != nullptr && icon->isEnabled()) {
                // The unit is looked up again on each switch, so the argument is null once the
                // container no longer has it.
                icon->updateAtMatchedTiming(unitOfIcon(_unitContainer, icon));
            }
        }
    }
}
