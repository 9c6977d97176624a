#include "UnitMenu/List/QOXUnitListSelectBaseLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Widget/QOXIconListLoader.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXPickerRows.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitIconTableCell.h"
#include "QOX/Unit/QOXUnitPicker.h"
#include "QOX/Unit/QOXUnitPickerByUnitList.h"
#include "QOX/Unit/QOXUnitPickerByUnitListLoader.h"
#include "QOX/Unit/QOXUnitPickerByUnitListSelectLoader.h"
#include "QOX/Unit/QOXUnitSortCondition.h"
#include "UnitMenu/List/QOXUnitListBaseLayer.h"
#include "UnitMenu/List/QOXUnitListDataSource.h"
#include "UnitMenu/List/QOXUnitListSelectBaseLayerLoader.h"

#include "engine/base/Array.h"
#include "engine/platform/Log.h"

#include <vector>

namespace {

constexpr const char* kTag = "QOXUnitListSelectBaseLayer";

} // namespace

QOXUnitListSelectBaseLayer::~QOXUnitListSelectBaseLayer()
{
    _unitListLayer = nullptr;
}

QOXUnitListSelectBaseLayer* QOXUnitListSelectBaseLayer::createFromCcbi()
{
    // The page's grid is the unit list picker, placed in the file under the plain picker's name or
    // its own.
    auto* layer = QOXPickerRows::readLayout<QOXUnitListSelectBaseLayer>(
        kLayoutFile, {{kLoaderName, QOXUnitListSelectBaseLayerLoader::create()},
                      {kPickerLoaderName, QOXUnitPickerByUnitListLoader::create()},
                      {QOXUnitPickerByUnitList::kLoaderName, QOXUnitPickerByUnitListLoader::create()},
                      {QOXUnitPickerByUnitList::kSelectLoaderName, QOXUnitPickerByUnitListSelectLoader::create()}});
    if (layer == nullptr) {
        engine::Log::warning(kTag, std::string("no select layer from ") + kLayoutFile);
        return nullptr;
    }
    layer->initAtLoaded();
    return layer;
}

bool QOXUnitListSelectBaseLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "Picker") {
        MemberBinding::bindOrClear(_picker, node, kTag, memberName);
        return true;
    }
    if (memberName == "SortButton") {
        MemberBinding::bindOrClear(_sortButton, node, kTag, memberName);
        return true;
    }
    return false;
}

engine::MenuItemHandler QOXUnitListSelectBaseLayer::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                              const std::string& /*selectorName*/)
{
    return {};
}

engine::ControlHandler QOXUnitListSelectBaseLayer::onResolveControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName)
{
    if (target == this && selectorName == "actionOfSortButton") {
        return [this](engine::Ref* sender, int) { actionOfSortButton(sender); };
    }
    return {};
}

void QOXUnitListSelectBaseLayer::pickupUnit(QOXUnit* unit, QOXUnitIcon* icon, QOXUnitPicker* picker)
{
    if (unit == nullptr || icon == nullptr || picker == nullptr || _unitListLayer == nullptr) {
        return;
    }
    _unitListLayer->selectedUnit(unit, icon, picker->getModeType());
}

void QOXUnitListSelectBaseLayer::pickupUnitWithLongTapped(QOXUnit* unit, QOXUnitIcon* icon, QOXUnitPicker* picker)
{
    if (unit == nullptr || icon == nullptr || picker == nullptr || _unitListLayer == nullptr) {
        return;
    }
    QOXPageLayer::playSEClick();
    _unitListLayer->selectedUnit(unit, icon, QOXUnitPicker::kModeDetail);
}

void QOXUnitListSelectBaseLayer::updateUnitIconTableCell(QOXUnitIconTableCell* cell)
{
    if (cell != nullptr) {
        updateGrayOutOfUnitIcons(cell->getIcons());
    }
}

int QOXUnitListSelectBaseLayer::getSortType()
{
    return _unitListLayer != nullptr ? _unitListLayer->getSortCondition()->getSortPriority() : 0;
}

bool QOXUnitListSelectBaseLayer::isSortDeskOrder()
{
    return _unitListLayer != nullptr ? _unitListLayer->getSortCondition()->isDescOrder() : true;
}

void QOXUnitListSelectBaseLayer::updateUnitList(QOXUnitListDataSource* dataSource)
{
    if (dataSource == nullptr || _picker == nullptr) {
        return;
    }
    QOXUnitContainer* container = dataSource->getUnitContainer();
    std::vector<int> ids;
    if (container != nullptr) {
        container->pickOutUnitIdsByValid(ids, true);
    }
    // One spacer row above and below the units.
    QOXPickerRows::Rows rows;
    QOXUnitContainer::collectUnitIdsByCount(rows, ids, kIconsPerRow, 1, 1);
    _picker->setUnitContainer(container);
    _picker->setDataIds(rows, 1);
    _picker->update();
    _picker->startObservationOfIconAnimationState(1.0f, _picker->getDurationOfBottomInfoAnimation());
}

void QOXUnitListSelectBaseLayer::updateGrayOutOfUnitIcons(engine::Array* icons)
{
    if (icons == nullptr || _unitListLayer == nullptr || _unitListLayer->getDataSource() == nullptr) {
        return;
    }
    QOXUnitListDataSource* dataSource = _unitListLayer->getDataSource();
    const bool canMultiSelection = dataSource->canMultiSelection();
    const bool nextSelectable = dataSource->isNextSelectable();
    for (engine::Ref* object : *icons) {
        auto* icon = dynamic_cast<QOXUnitIcon*>(object);
        if (icon == nullptr) {
            break;
        }
        updateGrayOutOfUnitIcon(icon, canMultiSelection, nextSelectable);
    }
}

void QOXUnitListSelectBaseLayer::updateGrayOutOfUnitIcon(QOXUnitIcon* icon, bool canMultiSelection, bool nextSelectable)
{
    QOXUnitContainer* container = _unitListLayer->getDataSource()->getUnitContainer();
    QOXUnit* unit = container != nullptr ? container->getUnitById(icon->getUnitId()) : nullptr;
    if (isGrayoutUnitIcon(icon, unit, canMultiSelection, nextSelectable)) {
        playGrayOutOfUnitIcon(icon);
    } else {
        stopGrayOutOfUnitIcon(icon);
    }
}

void QOXUnitListSelectBaseLayer::initAtLoaded()
{
    if (_picker) {
        _picker->setObserver(this);
    }
}

bool QOXUnitListSelectBaseLayer::isGrayoutUnitIcon(QOXUnitIcon* /*icon*/, QOXUnit* unit, bool canMultiSelection,
                                                   bool nextSelectable)
{
    if (unit == nullptr || !canMultiSelection) {
        return false;
    }
    return !nextSelectable && unit->getSelectionNumber() < 1;
}

void QOXUnitListSelectBaseLayer::playGrayOutOfUnitIcon(QOXUnitIcon* icon)
{
    if (icon != nullptr) {
        icon->playGrayOut();
    }
}

void QOXUnitListSelectBaseLayer::stopGrayOutOfUnitIcon(QOXUnitIcon* icon)
{
    if (icon != nullptr) {
        icon->stopGrayOut();
    }
}

void QOXUnitListSelectBaseLayer::actionOfSortButton(engine::Ref* /*sender*/)
{
    QOXPageLayer::playSEClick();
    if (_unitListLayer != nullptr) {
        _unitListLayer->showSortPanel();
    }
}
