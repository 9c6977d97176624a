/*
 * Runs the sort and filter pop-up from reading its layout to handing over the choice. The layout
 * reader binds the nodes and looks up the tap handlers by name, onEnter prepares the bound menus,
 * and setupSortMenu adds the sort buttons in code. A tap changes the panel's own two conditions
 * and the highlights are then redrawn from them, so the conditions, not the buttons, hold the
 * choice. The observer is handed both conditions when exec is tapped. setSortCondition marks the
 * buttons the menu has at that moment, so setupSortMenu belongs before it.
 */
#include "QOX/Equipment/QOXEquipmentSortPanel.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Layout/SelectorTable.h"
#include "Core/Widget/KWMenuLoader.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXSortPanelParts.h"
#include "QOX/Equipment/QOXEquipmentSortPanelLoader.h"
#include "QOX/Equipment/QOXEquipmentSortPanelObserver.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include <map>
#include <new>

namespace {

constexpr const char* kTag = "QOXEquipmentSortPanel";

// Copies value by value, which keeps the reference count of each Ref object out of it. A field
// added to the condition has to be added here too, or setSortCondition and the copies handed out
// will lose it.
void copySort(const QOXEquipmentSortCondition& from, QOXEquipmentSortCondition& to)
{
    to.setSortPriority(from.getSortPriority());
    to.setDescOrder(from.isDescOrder());
}

void copyFilter(const QOXEquipmentFilterCondition& from, QOXEquipmentFilterCondition& to)
{
    // The category has no menu in this panel, yet it is copied, so a category the page passes in
    // comes back unchanged with exec.
    to.setEquippedFilter(from.getEquippedFilter());
    to.setCategoryFilter(from.getCategoryFilter());
    to.setRareFilter(from.getRareFilter());
    to.setDedicatedFilter(from.getDedicatedFilter());
}

// An autoreleased condition with the values of `from`.
template <typename Condition, typename Copy> Condition* autoreleasedCopy(const Condition& from, Copy copy)
{
    return engine::finishCreate(new (std::nothrow) Condition(), [&from, copy](Condition* made) {
        // The copying takes the place of an init step, and true reports that it succeeded.
        copy(from, *made);
        return true;
    });
}

} // namespace

// The order here is the order of the buttons. These are the ids
// QOXEquipmentSortCondition::labelText has a name for; a new one needs a case there, or its label
// reads "Type".
QOXEquipmentSortPanel::QOXEquipmentSortPanel() : _sortIds{2, 4, 5, 6, 7, 8, 9, 10}
{
}

QOXEquipmentSortPanel::~QOXEquipmentSortPanel()
{
    _observer = nullptr;
}

QOXEquipmentSortPanel* QOXEquipmentSortPanel::createFromCcbi()
{
    QOXEquipmentSortPanelLoader* panelLoader = QOXEquipmentSortPanelLoader::create();
    KWMenuLoader* menuLoader = KWMenuLoader::create();
    if (!panelLoader || !menuLoader) {
        return nullptr;
    }
    // The menu loader is registered beside the root's own loader so that the layout's menus are
    // made as KWMenu, the type the menu members hold.
    return QOXDialogParts::readLayoutAs<QOXEquipmentSortPanel>(kLayoutFile, kLoaderName, panelLoader, false,
                                                               {{kMenuLoaderName, menuLoader}});
}

void QOXEquipmentSortPanel::onEnter()
{
    CCBCustomLayer::onEnter();
    QOXSortPanelParts::claimTouchesInside(this);
    // switchedFilter tells the two switches apart by tag alone, so the tags have to be set before
    // the first tap.
    tagSwitches();
    QOXSortPanelParts::fireOnDown(
        {_sortMenu.get(), _filterMenuRare.get(), _filterMenuEquipped.get(), _filterMenuDedicated.get()});
    playTimeline(kAppearTimeline);
}

void QOXEquipmentSortPanel::onExit()
{
    CCBCustomLayer::onExit();
    // Pairs with claimTouchesInside in onEnter, so the panel can enter and leave more than once.
    QOXSortPanelParts::releaseTouches(this);
}

void QOXEquipmentSortPanel::tagSwitches()
{
    // Both pairs use the same tags 1 and 2. They do not clash, because each filter is highlighted
    // through its own menu.
    QOXSortPanelParts::tagItems({{_filterEquippedOnly.get(), kTagOnly},
                                 {_filterEquippedOther.get(), kTagOther},
                                 {_filterDedicatedOnly.get(), kTagOnly},
                                 {_filterDedicatedOther.get(), kTagOther}});
}

engine::MenuItemHandler QOXEquipmentSortPanel::onResolveMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    // Built once and shared by all panels, which works because it holds member function pointers
    // and the object is supplied at the lookup. The keys must match the selector names in the
    // layout file exactly.
    static const SelectorTable::Table<QOXEquipmentSortPanel> kActions = {
        {"actionOfMenuItemBySort", &QOXEquipmentSortPanel::actionOfMenuItemBySort},
        {"actionOfMenuItemByFilterRare", &QOXEquipmentSortPanel::actionOfMenuItemByFilterRare},
        {"actionOfMenuItemByFilterEquipped", &QOXEquipmentSortPanel::actionOfMenuItemByFilterEquipped},
        {"actionOfMenuItemByFilterDedicated", &QOXEquipmentSortPanel::actionOfMenuItemByFilterDedicated},
    };
    return SelectorTable::menuItem(this, kActions, selectorName);
}

engine::ControlHandler QOXEquipmentSortPanel::onResolveControlSelector(engine::Ref* target,
                                                                       const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    // Exec and cancel are control buttons, not menu items, so their handlers have another type and
    // are resolved through this separate table.
    static const SelectorTable::Table<QOXEquipmentSortPanel> kActions = {
        {"actionOfButtonByExec", &QOXEquipmentSortPanel::actionOfButtonByExec},
        {"actionOfButtonByCancel", &QOXEquipmentSortPanel::actionOfButtonByCancel},
    };
    return SelectorTable::control(this, kActions, selectorName);
}

bool QOXEquipmentSortPanel::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // These maps hold addresses of this panel's members, so unlike the selector tables they cannot
    // be static. There is one map for each node class, since the values of a map share one type.
    const std::map<std::string, engine::RefPtr<KWMenu>*> menus = {
        {"sortMenu", &_sortMenu},
        {"filterMenuRare", &_filterMenuRare},
        {"filterMenuEquipped", &_filterMenuEquipped},
        {"filterMenuDedicated", &_filterMenuDedicated},
    };
    const std::map<std::string, engine::RefPtr<engine::MenuItemImage>*> switches = {
        {"filterEquippedOnly", &_filterEquippedOnly},
        {"filterEquippedOther", &_filterEquippedOther},
        {"filterDedicatedOnly", &_filterDedicatedOnly},
        {"filterDedicatedOther", &_filterDedicatedOther},
    };
    const std::map<std::string, engine::RefPtr<engine::ControlButton>*> buttons = {
        {"execButton", &_execButton},
        {"cancelButton", &_cancelButton},
    };
    const std::map<std::string, engine::RefPtr<engine::Scale9Sprite>*> frames = {{"windowBg", &_windowBg}};
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {
        {"filterRareNode", &_filterRareNode},
        {"filterEquippedNode", &_filterEquippedNode},
        {"filterDedicatedNode", &_filterDedicatedNode},
        {"sortNode", &_sortNode},
        {"topNode", &_topNode},
    };
    return MemberBinding::bindListed(memberName, node, kTag, menus, switches, buttons, frames, nodes);
}

QOXEquipmentSortCondition* QOXEquipmentSortPanel::getSortCondition() const
{
    return autoreleasedCopy(_sortCondition, copySort);
}

QOXEquipmentFilterCondition* QOXEquipmentSortPanel::getFilterCondition() const
{
    return autoreleasedCopy(_filterCondition, copyFilter);
}

void QOXEquipmentSortPanel::setupSortMenu()
{
    setupSortMenu({});
}

void QOXEquipmentSortPanel::setupSortMenu(const std::vector<int>& extraIds)
{
    // The extra ids go into a local copy, so they do not pile up in _sortIds over several calls.
    // With extraIds {3} the buttons run 2, 4 to 10, then 3.
    std::vector<int> ids = _sortIds;
    ids.insert(ids.end(), extraIds.begin(), extraIds.end());
    // These buttons are not in the layout file, so the selector lookup does not reach them and
    // they get their handler here. The lambda holds a bare pointer to the panel and does not keep
    // it alive.
    QOXSortPanelParts::addSortButtons(
        _sortMenu.get(), ids, [this](engine::Ref* sender) { actionOfMenuItemBySort(sender); }, kTag);
}

void QOXEquipmentSortPanel::setSortCondition(const QOXEquipmentSortCondition& condition)
{
    copySort(condition, _sortCondition);
    // Both marks are drawn from the stored copy, so the buttons show what exec will hand over.
    setVisibleMenuItems(_sortMenu.get(), _sortCondition.getSortPriority());
    updateOrderMarkOfMenuItem(_sortMenu.get(), _sortCondition.isDescOrder());
}

void QOXEquipmentSortPanel::setFilterCondition(const QOXEquipmentFilterCondition& condition)
{
    copyFilter(condition, _filterCondition);
    updateFilters();
}

void QOXEquipmentSortPanel::setVisibleMenuItems(engine::Menu* menu, const std::vector<int>& tags)
{
    QOXSortPanelParts::selectTagged(menu, tags);
}

void QOXEquipmentSortPanel::setVisibleMenuItems(engine::Menu* menu, int tag)
{
    QOXSortPanelParts::selectTagged(menu, {tag});
}

void QOXEquipmentSortPanel::setTagsOfMenuItem(std::vector<int>& tags, const engine::Menu* menu)
{
    QOXSortPanelParts::appendTags(tags, menu);
}

std::string QOXEquipmentSortPanel::getPathOfSortMenuItem(int sortId, bool withOrder, bool descending)
{
    if (!withOrder) {
        // Without an order mark the direction plays no part in the picture.
        return QOXSortPanelParts::buttonImage(sortId, QOXSortPanelParts::kNoOrderMark);
    }
    return QOXSortPanelParts::buttonImage(sortId, descending ? QOXSortPanelParts::kDescendingMark
                                                             : QOXSortPanelParts::kAscendingMark);
}

void QOXEquipmentSortPanel::updateOrderMarkOfMenuItem(engine::Menu* menu, bool descending)
{
    QOXSortPanelParts::markOrder(menu, descending);
}

int QOXEquipmentSortPanel::toControlSwitchingOfTwoSwitchs(int /*tapped*/, int other, int current, int none)
{
    // With current 0, a tap on the only switch (1) gives other 2, so the filter becomes 2; the
    // same tap again finds current equal to other and returns to 0. The tapped tag itself is not
    // needed.
    return QOXSortPanelParts::switchedValue(other, current, none);
}

void QOXEquipmentSortPanel::updateFilters()
{
    // The three menus are redrawn from the condition whichever one was tapped, so callers only
    // have to change the condition first.
    QOXSortPanelParts::showFilter(_filterMenuRare.get(), _filterCondition.getRareFilter(), {});
    QOXSortPanelParts::showFilter(_filterMenuEquipped.get(), _filterCondition.getEquippedFilter(),
                                  {kTagOnly, kTagOther});
    QOXSortPanelParts::showFilter(_filterMenuDedicated.get(), _filterCondition.getDedicatedFilter(),
                                  {kTagOnly, kTagOther});
}

void QOXEquipmentSortPanel::actionOfMenuItemBySort(engine::Ref* sender)
{
    // A null sender or one that is not a node ends here, before the click sound.
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) {
        return;
    }
    QOXPageLayer::playSEClick();
    // The new choice is worked out on a local object, so the panel's condition changes only in
    // setSortCondition, together with the buttons. That call copies the values, so the local may
    // go afterwards.
    QOXEquipmentSortCondition chosen;
    copySort(_sortCondition, chosen);
    int sortId = chosen.getSortPriority();
    bool descending = chosen.isDescOrder();
    // chooseSort updates both locals: a tap on id 2 while 2 is descending leaves 2 ascending.
    QOXSortPanelParts::chooseSort(button->getTag(), sortId, descending);
    chosen.setSortPriority(sortId);
    chosen.setDescOrder(descending);
    setSortCondition(chosen);
}

void QOXEquipmentSortPanel::actionOfMenuItemByFilterRare(engine::Ref* sender)
{
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) {
        return;
    }
    QOXPageLayer::playSEClick();
    // The item's tag is itself the filter value. Unlike the two-switch filters, a second tap on
    // the same item does not clear it.
    _filterCondition.setRareFilter(button->getTag());
    updateFilters();
}

int QOXEquipmentSortPanel::switchedFilter(engine::Ref* sender, int current)
{
    // The cast is unchecked: both callers have already made sure that the sender is a node.
    const int tapped = static_cast<engine::Node*>(sender)->getTag();
    // Any tag but kTagOnly counts as the other switch.
    const int other = tapped == kTagOnly ? kTagOther : kTagOnly;
    return toControlSwitchingOfTwoSwitchs(tapped, other, current, kTagNone);
}

void QOXEquipmentSortPanel::actionOfMenuItemByFilterEquipped(engine::Ref* sender)
{
    if (!dynamic_cast<engine::Node*>(sender)) {
        return;
    }
    QOXPageLayer::playSEClick();
    _filterCondition.setEquippedFilter(switchedFilter(sender, _filterCondition.getEquippedFilter()));
    updateFilters();
}

void QOXEquipmentSortPanel::actionOfMenuItemByFilterDedicated(engine::Ref* sender)
{
    if (!dynamic_cast<engine::Node*>(sender)) {
        return;
    }
    QOXPageLayer::playSEClick();
    // With the filter at 0, a tap on the other switch (2) stores 1, and repeating it stores 0.
    _filterCondition.setDedicatedFilter(switchedFilter(sender, _filterCondition.getDedicatedFilter()));
    updateFilters();
}

void QOXEquipmentSortPanel::actionOfButtonByExec(engine::Ref* /*sender*/)
{
    // Without an observer the tap does nothing and the panel stays open.
    if (!_observer) {
        return;
    }
    // The observer closes the panel, which may release it; the conditions it is handed are the
    // panel's own, so the panel stays alive until the observer returns.
    engine::RefPtr<QOXEquipmentSortPanel> keep(this);
    // The conditions go by reference, so an observer that needs them after this call has to copy
    // their values.
    _observer->sortTypeChosen(this, _sortCondition, _filterCondition);
}

void QOXEquipmentSortPanel::actionOfButtonByCancel(engine::Ref* /*sender*/)
{
    if (_observer) {
        // No conditions are handed over, so the choices made in the panel are dropped.
        _observer->sortTypeCancel(this);
    }
}

void QOXEquipmentSortPanel::disableFilterMenu(int tag)
{
    // The filter condition is not passed along, so a value already set for the folded section
    // still goes out with exec.
    QOXSortPanelParts::foldSection({{_filterEquippedNode.get(), kSectionEquipped},
                                    {_filterRareNode.get(), kSectionRare},
                                    {_filterDedicatedNode.get(), kSectionDedicated}},
                                   tag, _topNode.get(), _windowBg.get(), this);
}
