/*
 * Builds the equipment list's screen from its layout file and keeps it in step with a data source.
 * While the layout loads, its nodes are bound to members and its selectors to methods here.
 * Entering makes this layer the picker's observer, so taps on rows, like those on buttons and
 * tabs, pass through it to its own observer. Drawing runs the other way: update reads the data
 * source and feeds the tabs, count, sort label, filter row and list. A member can be empty when
 * the layout did not fill it, so the drawing steps test for that.
 */
#include "EquipMenu/List/QOXEquipmentListSelectLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "EquipMenu/List/QOXEquipmentListDataSource.h"
#include "EquipMenu/List/QOXEquipmentListSelectLayerLoader.h"
#include "EquipMenu/List/QOXEquipmentListSelectLayerObserver.h"
#include "QOX/Common/QOXFilterIconRow.h"
#include "QOX/Equipment/QOXEquipmentContainer.h"
#include "QOX/Equipment/QOXEquipmentFilterCondition.h"
#include "QOX/Equipment/QOXEquipmentPickerLoader.h"
#include "QOX/Equipment/QOXEquipmentSortCondition.h"

#include "engine/platform/Log.h"

#include <cstdio>
#include <map>

namespace {

constexpr const char* kTag = "QOXEquipmentListSelectLayer";
// The id of an empty spacer row.
constexpr int kSpacerId = -1;

// The node moved vertically by dy; nothing for null.
void moveBy(engine::Node* node, float dy)
{
    if (node != nullptr) {
        node->setPosition(engine::Vec2(node->getPosition().x, node->getPosition().y + dy));
    }
}

} // namespace

QOXEquipmentListSelectLayer::~QOXEquipmentListSelectLayer()
{
    // Only a link that still points here is cut; an observer set on the picker by someone else
    // stays in place.
    if (_picker && _picker->getObserver() == this) {
        _picker->setObserver(nullptr);
    }
    _observer = nullptr;
}

QOXEquipmentListSelectLayer* QOXEquipmentListSelectLayer::createFromCcbi()
{
    QOXEquipmentListSelectLayerLoader* loader = QOXEquipmentListSelectLayerLoader::create();
    QOXEquipmentPickerLoader* pickerLoader = QOXEquipmentPickerLoader::create();
    // Both loaders must exist before the file is read, since the layout names its custom classes
    // by the loader names registered below.
    if (loader == nullptr || pickerLoader == nullptr) {
        return nullptr;
    }
    CCBCustomLayer* root = CCBCustomLayer::createFromCcbi(
        kLayoutFile, {{kLoaderName, loader}, {QOXEquipmentPicker::kLoaderName, pickerLoader}}, nullptr,
        engine::Size(0.0f, 0.0f));
    // The cast gives null for a missing root and for a root of another class; only the second case
    // is logged here, as root is then not null.
    auto* layer = dynamic_cast<QOXEquipmentListSelectLayer*>(root);
    if (root != nullptr && layer == nullptr) {
        engine::Log::error(kTag, std::string("the root of ") + kLayoutFile + " is not the equipment list's screen");
    }
    return layer;
}

void QOXEquipmentListSelectLayer::onEnter()
{
    CCBCustomLayer::onEnter();
    // The picker was bound while the layout loaded, so it can be linked now; without this link a
    // tap on a row would not reach this layer.
    if (_picker) {
        _picker->setObserver(this);
    }
}

bool QOXEquipmentListSelectLayer::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node)
{
    // Members addressed to another target are refused, even when their name matches one below.
    if (target != this) {
        return false;
    }
    // The maps pair each layout name with the address of the member to fill, grouped by node type.
    // A new layout member needs its entry in the map of its own type.
    return MemberBinding::bindListed(
        memberName, node, kTag,
        std::map<std::string, engine::RefPtr<engine::MenuItemImage>*>{
            {"Weapon", &_weapon}, {"Armor", &_armor}, {"Accessory", &_accessory}},
        std::map<std::string, engine::RefPtr<engine::Label>*>{{"SortType", &_sortType}, {"Count", &_count}},
        std::map<std::string, engine::RefPtr<QOXEquipmentPicker>*>{{"Picker", &_picker}},
        std::map<std::string, engine::RefPtr<engine::Node>*>{{"PickerNode", &_pickerNode},
                                                             {"CategoryNode", &_categoryNode},
                                                             {"FilterRootNode", &_filterRootNode},
                                                             {"FilterIconNode", &_filterIconNode}});
}

engine::MenuItemHandler QOXEquipmentListSelectLayer::onResolveMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName)
{
    if (target == this && selectorName == "actionOfCategoryMenu") {
        // The handler captures this layer without retaining it, so it may only run while the layer
        // lives.
        return [this](engine::Ref* sender) { actionOfCategoryMenu(sender); };
    }
    // An unknown selector gives an empty handler.
    return {};
}

engine::ControlHandler QOXEquipmentListSelectLayer::onResolveControlSelector(engine::Ref* target,
                                                                             const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    if (selectorName == "actionOfBackButton") {
        // The control's event number is dropped; whichever event the layout binds to this selector
        // counts as a press.
        return [this](engine::Ref* sender, int) { actionOfBackButton(sender); };
    }
    if (selectorName == "actionOfSortButton") {
        return [this](engine::Ref* sender, int) { actionOfSortButton(sender); };
    }
    return {};
}

// ---- buttons, tabs and rows ----------------------------------------------------------------

void QOXEquipmentListSelectLayer::actionOfBackButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->back();
    }
}

void QOXEquipmentListSelectLayer::actionOfSortButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->sort();
    }
}

void QOXEquipmentListSelectLayer::actionOfCategoryMenu(engine::Ref* sender)
{
    auto* item = dynamic_cast<engine::Node*>(sender);
    // The tab's tag is its category, so the layout's tags must match the kCategory constants: a
    // tab tagged 2 asks for armor.
    if (_observer == nullptr || item == nullptr || item->getTag() <= 0) {
        return;
    }
    const int category = item->getTag();
    // The tabs switch before the observer is told, so the tap shows at once, without waiting for a
    // later update from the data source.
    updateCategoryMenu(category);
    _observer->exchangeCategory(category);
}

void QOXEquipmentListSelectLayer::pickupEquipmentIcon(QOXEquipment* equipment)
{
    if (_observer != nullptr) {
        _observer->pickupEquipmentIcon(equipment);
    }
}

void QOXEquipmentListSelectLayer::pickupEquipment(QOXEquipment* equipment)
{
    if (_observer != nullptr) {
        _observer->pickupEquipment(equipment);
    }
}

void QOXEquipmentListSelectLayer::pickupEquippedUnit(QOXEquipment* equipment)
{
    if (_observer != nullptr) {
        _observer->pickupEquippedUnit(equipment);
    }
}

// ---- drawing -------------------------------------------------------------------------------

void QOXEquipmentListSelectLayer::update(QOXEquipmentListDataSource* dataSource)
{
    if (dataSource == nullptr) {
        return;
    }
    const std::vector<std::string> files = QOXEquipmentFilterCondition::getFilterFiles(dataSource->getFilterCondition());
    updateCategoryMenu(dataSource->getCategory());
    updateCount(dataSource->getHasCount(), dataSource->getAllCount());
    updateSortType(dataSource->getSortCondition().getSortPriority(), dataSource->getSortCondition().isDescOrder());
    // Runs before the list is filled, so the picker already has its new bottom height when
    // updateEquipList updates it.
    updateFilter(files);
    updateEquipList(dataSource);
}

void QOXEquipmentListSelectLayer::updateCategoryMenu(int category)
{
    const std::map<int, engine::MenuItemImage*> tabs{
        {kCategoryWeapon, _weapon.get()}, {kCategoryArmor, _armor.get()}, {kCategoryAccessory, _accessory.get()}};
    for (const auto& [tabCategory, tab] : tabs) {
        // With category 2 the armor tab is disabled and the other two enabled; a disabled tab
        // takes no taps, so the shown category cannot be asked for again.
        if (tab != nullptr) {
            tab->setEnabled(tabCategory != category);
        }
    }
}

void QOXEquipmentListSelectLayer::updateCount(int has, int all)
{
    if (!_count) {
        return;
    }
    // Two 32-bit numbers take at most 11 characters each; with the separator and the ending zero
    // that makes 26, so the text always fits.
    char text[48];
    std::snprintf(text, sizeof text, "%d / %d", has, all);
    _count->setString(text);
}

void QOXEquipmentListSelectLayer::updateSortType(int sortId, bool descending)
{
    if (_sortType) {
        _sortType->setString(QOXEquipmentSortCondition::labelText(sortId, descending));
    }
}

void QOXEquipmentListSelectLayer::updateFilter(const std::vector<std::string>& files)
{
    QOXFilterIconRow::layIcons(_filterIconNode.get(), files);
    const float dy = QOXFilterIconRow::toggle(_filterRootNode.get(), !files.empty());
    // No shift means nothing to move. Positions change relative to where the nodes stand, so
    // moving them on every update would let them drift.
    if (dy == 0.0f) {
        return;
    }
    moveBy(_pickerNode.get(), dy);
    moveBy(_categoryNode.get(), dy);
    if (_picker) {
        // Takes the opposite sign of the move. If showing the row gives a dy of -40, tabs and list
        // drop by 40 and the bottom room grows by 40; a later dy of 40 undoes both.
        _picker->setBottomExtraLineHeight(_picker->getBottomExtraLineHeight() - dy);
    }
}

void QOXEquipmentListSelectLayer::updateEquipList(QOXEquipmentListDataSource* dataSource)
{
    QOXEquipmentContainer* container = dataSource != nullptr ? dataSource->getContainer() : nullptr;
    // Without a container the picker keeps the rows it had.
    if (!_picker || container == nullptr) {
        return;
    }
    std::vector<int> ids;
    container->pickOutContentsIdsByValid(ids, true);
    // Ids 7 and 3 become -1, 7, 3, -1; when no record passes, the two spacers remain alone.
    ids.insert(ids.begin(), kSpacerId);
    ids.push_back(kSpacerId);
    // The container goes in before the ids, since the ids name its records.
    _picker->setContaier(container);
    _picker->setDataIds(ids, 1);
    _picker->update();
    _picker->startObservationOfIconAnimationState(kIconCheckSeconds, kIconAnimationSeconds);
}
