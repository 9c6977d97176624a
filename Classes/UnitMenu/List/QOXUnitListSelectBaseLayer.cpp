/*
 * Joins a unit picker to the page that owns the data. The layout reader makes the layer and binds
 * its members, then initAtLoaded registers it as the picker's observer; the page must also be set
 * through setUnitListLayer before taps and buttons do anything. Taps go from the picker through
 * this layer to the page, while data comes back through updateUnitList, which refreshes the sort
 * label and filter strip before the grid rows. Grey-out is worked out anew from the page's data
 * source for each filled row, so no selection state is kept here.
 */
#include "UnitMenu/List/QOXUnitListSelectBaseLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilderLoader.h"
#include "Core/Widget/QOXIconListLoader.h"
#include "QOX/Common/QOXFilterIconRow.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXPickerRows.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitFilterCondition.h"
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

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr const char* kTag = "QOXUnitListSelectBaseLayer";
constexpr const char* kSwallowLayerLoaderName = "KWSwallowTouchLayerOfTesselBuilder";
constexpr const char* kPartySortText = "Party";
constexpr float kPartySortFontSize = 17.0f;
constexpr float kSortFontSize = 18.0f;

} // namespace

QOXUnitListSelectBaseLayer::~QOXUnitListSelectBaseLayer()
{
    // The page is not retained, so the pointer is just cleared and nothing is released.
    _unitListLayer = nullptr;
}

QOXUnitListSelectBaseLayer* QOXUnitListSelectBaseLayer::createFromCcbi()
{
    // The page's grid is the unit list picker, placed in the file under the plain picker's name or
    // its own.
    return readSelectLayout<QOXUnitListSelectBaseLayer>(kLayoutFile, kLoaderName,
                                                        QOXUnitListSelectBaseLayerLoader::create());
}

void QOXUnitListSelectBaseLayer::logNoLayer(const char* file)
{
    // Called from the readSelectLayout template, so the header needs no log include.
    engine::Log::warning(kTag, std::string("no select layer from ") + file);
}

std::map<std::string, engine::NodeLoader*> QOXUnitListSelectBaseLayer::partLoaders()
{
    // The plain picker's name maps to the unit list picker's loader, so a layout that places a
    // plain picker still gets the unit list kind. readSelectLayout lays the page's own loaders
    // over these and the root loader last, so an equal name there replaces the entry.
    return {{kPickerLoaderName, QOXUnitPickerByUnitListLoader::create()},
            {QOXUnitPickerByUnitList::kLoaderName, QOXUnitPickerByUnitListLoader::create()},
            {QOXUnitPickerByUnitList::kSelectLoaderName, QOXUnitPickerByUnitListSelectLoader::create()},
            {kSwallowLayerLoaderName, KWSwallowTouchLayerOfTesselBuilderLoader::create()}};
}

bool QOXUnitListSelectBaseLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // Each map serves one node type, so a new member has to go into the map of its own type. The
    // result tells a derived layer whether the name was taken here or is still its own to bind.
    return MemberBinding::bindListed(
        memberName, node, kTag, std::map<std::string, engine::RefPtr<QOXUnitPicker>*>{{"Picker", &_picker}},
        std::map<std::string, engine::RefPtr<engine::Node>*>{
            {"Content", &_content}, {"FilterRootNode", &_filterRootNode}, {"FilterIconNode", &_filterIconNode}},
        std::map<std::string, engine::RefPtr<engine::Sprite>*>{{"TopBar", &_topBar}},
        std::map<std::string, engine::RefPtr<engine::ControlButton>*>{{"SortButton", &_sortButton},
                                                                      {"BackButton", &_backButton}},
        std::map<std::string, engine::RefPtr<engine::Label>*>{{"SortTypeLabel", &_sortTypeLabel}},
        std::map<std::string, engine::RefPtr<KWSwallowTouchLayerOfTesselBuilder>*>{{"SwallowLayer", &_swallowLayer}});
}

engine::MenuItemHandler QOXUnitListSelectBaseLayer::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                              const std::string& /*selectorName*/)
{
    // The buttons of this layer are control buttons, resolved in onResolveControlSelector, so
    // there is no menu item handler to give.
    return {};
}

engine::ControlHandler QOXUnitListSelectBaseLayer::onResolveControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    if (selectorName == "actionOfSortButton") {
        // The handler captures this without retaining it, so it must not run after the layer is
        // gone. The call is virtual, so a derived layer changes the action by overriding the
        // method, without resolving the name again.
        return [this](engine::Ref* sender, int) { actionOfSortButton(sender); };
    }
    if (selectorName == "actionOfBackButton") {
        return [this](engine::Ref* sender, int) { actionOfBackButton(sender); };
    }
    return {};
}

void QOXUnitListSelectBaseLayer::pickupUnit(QOXUnit* unit, QOXUnitIcon* icon, QOXUnitPicker* picker)
{
    if (unit == nullptr || icon == nullptr || picker == nullptr || _unitListLayer == nullptr) {
        return;
    }
    // The mode is read from the picker at the moment of the tap, so the same tap means whatever
    // mode is current then.
    _unitListLayer->selectedUnit(unit, icon, picker->getModeType());
}

void QOXUnitListSelectBaseLayer::pickupUnitWithLongTapped(QOXUnit* unit, QOXUnitIcon* icon, QOXUnitPicker* picker)
{
    if (unit == nullptr || icon == nullptr || picker == nullptr || _unitListLayer == nullptr) {
        return;
    }
    QOXPageLayer::playSEClick();
    // The detail mode is passed whatever mode the picker is in, and the picker's own mode stays
    // unchanged.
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
    // A page that is set must have a sort condition by now. The 0 given without a page has no case
    // of its own in sortTypeText and so reads "Type".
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
    // The label and the filter strip come before the picker's refresh. The strip may change the
    // picker's bottom extra height, which is then settled before update() runs.
    updateSortTypeLabel(getSortType(), isSortDeskOrder());
    if (_unitListLayer != nullptr) {
        updateFilterInfo(_unitListLayer->getFilterCondition());
    }
    // Without a container the list stays empty and the picker is still refreshed, so units shown
    // earlier do not remain in its data.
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
    // Both answers hold for the whole page, so they are read once and passed on for every icon.
    const bool canMultiSelection = dataSource->canMultiSelection();
    const bool nextSelectable = dataSource->isNextSelectable();
    for (engine::Ref* object : *icons) {
        auto* icon = dynamic_cast<QOXUnitIcon*>(object);
        if (icon == nullptr) {
            // An element of another class ends the loop just as an empty one does, and the icons
            // after it keep their present look.
            break;
        }
        updateGrayOutOfUnitIcon(icon, canMultiSelection, nextSelectable);
    }
}

void QOXUnitListSelectBaseLayer::updateGrayOutOfUnitIcon(QOXUnitIcon* icon, bool canMultiSelection, bool nextSelectable)
{
    // The page and its data source are used without a test here, so a caller must have checked
    // both, as updateGrayOutOfUnitIcons does. An icon whose unit is not found gets a null unit,
    // which the rule below treats as not grey.
    QOXUnitContainer* container = _unitListLayer->getDataSource()->getUnitContainer();
    QOXUnit* unit = container != nullptr ? container->getUnitById(icon->getUnitId()) : nullptr;
    if (isGrayoutUnitIcon(icon, unit, canMultiSelection, nextSelectable)) {
        playGrayOutOfUnitIcon(icon);
    } else {
        // The plain state is set explicitly as well, because the same icon is refreshed again
        // after the selection changes and may still be grey from before.
        stopGrayOutOfUnitIcon(icon);
    }
}

void QOXUnitListSelectBaseLayer::initAtLoaded()
{
    // Runs after the layout is read, when the picker member is bound; in a constructor it would
    // still be empty.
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
    // A selection number below 1 means not chosen. With no further unit selectable, a unit
    // numbered 0 is greyed while one numbered 3 stays plain, so that the player can still tap it.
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

void QOXUnitListSelectBaseLayer::actionOfBackButton(engine::Ref* /*sender*/)
{
    back();
}

void QOXUnitListSelectBaseLayer::back()
{
    if (_unitListLayer != nullptr) {
        _unitListLayer->back();
    }
}

void QOXUnitListSelectBaseLayer::onEnter()
{
    CCBCustomLayer::onEnter();
    // The layer can enter more than once. The parent test makes the move happen the first time and
    // leaves a label already on the button alone.
    if (!_sortButton || !_sortTypeLabel || _sortTypeLabel->getParent() == _sortButton.get()) {
        return;
    }
    // The label is drawn on the button so that it greys and moves with it; the member keeps it
    // alive while it changes parents.
    _sortTypeLabel->removeFromParent();
    _sortButton->addChild(_sortTypeLabel.get());
}

std::string QOXUnitListSelectBaseLayer::sortTypeText(int sortId)
{
    switch (sortId) {
    case 1:
        return "Element";
    case 2:
        return "Rarity";
    case 3:
        return "Cost";
    case 4:
        return "Level";
    case 5:
        return "HP";
    case 6:
        return "ATK";
    case 7:
        return "DEF";
    case 8:
        return "RCV";
    case 9:
        return "SPD";
    case 10:
        return "Got";
    case 20:
        return kPartySortText;
    case 21:
        return "EXP";
    // Ids without a case, such as 0 or 15, share this text.
    default:
        return "Type";
    }
}

void QOXUnitListSelectBaseLayer::updateSortTypeLabel(int sortId, bool descending)
{
    if (!_sortTypeLabel) {
        return;
    }
    const std::string text = sortTypeText(sortId);
    // Id 4 in descending order gives "Level" with a down arrow; ascending order gives the up
    // arrow.
    _sortTypeLabel->setString(text + (descending ? "\u25BC" : "\u25B2"));
    // The size is chosen by comparing the text, so sortTypeText must keep returning kPartySortText
    // for id 20. "Party" is set at 17, the other texts at 18.
    _sortTypeLabel->setSystemFontSize(text == kPartySortText ? kPartySortFontSize : kSortFontSize);
}

void QOXUnitListSelectBaseLayer::setEnabledSortButton(bool enabled)
{
    // Both parts must be present, or neither changes, so the button and its label cannot show
    // different states.
    if (!_sortButton || !_sortTypeLabel) {
        return;
    }
    _sortButton->setEnabled(enabled);
    const engine::Color3B colour = enabled ? engine::Color3B::WHITE : engine::Color3B::GRAY;
    _sortButton->setColor(colour);
    _sortTypeLabel->setColor(colour);
}

std::vector<std::string> QOXUnitListSelectBaseLayer::getFilterFiles(const QOXUnitFilterCondition* condition)
{
    std::vector<std::string> files;
    if (condition == nullptr) {
        return files;
    }
    // Values outside the ranges below mean no mark. Attribute 3, rarity 0, locked 2 and material 0
    // give two files, zokusei-btn-3.png and then icon13.png. The order of the tests is the order
    // of the list.
    const int attribute = condition->getAttributeFilter();
    if (attribute >= 1 && attribute <= 6) {
        files.push_back("phtml/sp/image/colle/zokusei-btn-" + std::to_string(attribute) + ".png");
    }
    const int rarity = condition->getRareFilter();
    if (rarity >= 1 && rarity <= 5) {
        files.push_back("phtml/img/qox/common/icon_rarity" + std::to_string(rarity) + ".png");
    }
    if (condition->getLockedFilter() == 1) {
        files.emplace_back("phtml/img/qox/sort/icon12.png");
    } else if (condition->getLockedFilter() == 2) {
        files.emplace_back("phtml/img/qox/sort/icon13.png");
    }
    if (condition->getMaterialFilter() == 1) {
        files.emplace_back("phtml/img/qox/sort/icon14.png");
    } else if (condition->getMaterialFilter() == 2) {
        files.emplace_back("phtml/img/qox/sort/icon15.png");
    }
    return files;
}

void QOXUnitListSelectBaseLayer::updateFilterIcons(const std::vector<std::string>& files)
{
    QOXFilterIconRow::layIcons(_filterIconNode.get(), files);
}

void QOXUnitListSelectBaseLayer::updateFilterVisible(bool visible)
{
    if (!_filterRootNode || !_content) {
        return;
    }
    // The shift is zero when the strip already has the wanted visibility. Calling this after every
    // refresh therefore does not move the grid again.
    const float shift = QOXFilterIconRow::toggle(_filterRootNode.get(), visible);
    if (shift == 0.0f) {
        return;
    }
    _content->setPositionY(_content->getPositionY() + shift);
    if (_picker) {
        // The bottom extra height changes by the opposite amount to make up for the moved content.
        // A shift of -40 lowers the content by 40 and raises this height from 120 to 160; the
        // shift of +40 on hiding undoes both.
        _picker->setBottomExtraLineHeight(_picker->getBottomExtraLineHeight() - shift);
    }
}

void QOXUnitListSelectBaseLayer::updateFilterInfo(const QOXUnitFilterCondition* condition)
{
    if (_unitListLayer != nullptr && _unitListLayer->hasSetForceFilter()) {
        // The icons are not laid again here; whatever the strip held stays in it, hidden.
        updateFilterVisible(false);
        return;
    }
    const std::vector<std::string> files = getFilterFiles(condition);
    updateFilterIcons(files);
    // A null condition gives no files, so it hides the strip just like a condition with no active
    // filter.
    updateFilterVisible(!files.empty());
}

void QOXUnitListSelectBaseLayer::setPickerLineHeights(float line, float topExtra, float bottomExtra)
{
    if (_picker) {
        _picker->setLineHeight(line);
        _picker->setTopExtraLineHeight(topExtra);
        _picker->setBottomExtraLineHeight(bottomExtra);
    }
}

void QOXUnitListSelectBaseLayer::writeUnitCount(engine::Label* label, int has, int all)
{
    if (label == nullptr) {
        return;
    }
    char text[32];
    // Two 32-bit numbers take at most 11 characters each, as in -2147483648. With the separator
    // and the end mark that makes 26 bytes, which fit in the 32.
    std::snprintf(text, sizeof text, "%d / %d", has, all);
    label->setString(text);
}
