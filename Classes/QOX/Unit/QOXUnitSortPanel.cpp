/*
 * Keeps the player's sort and filter choice and mirrors it in highlighted buttons. The layout
 * reader fills the members through onAssignMember and connects the buttons through the two resolve
 * methods; setupSortMenu adds the sort buttons, which must exist before setSortCondition can
 * highlight one. A tap on a sort or filter button changes the panel's own condition records and
 * then redraws from them, so the records, not the buttons, hold the choice. The observer hears of
 * it only through the exec button.
 */
#include "QOX/Unit/QOXUnitSortPanel.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Layout/SelectorTable.h"
#include "Core/Widget/KWMenuLoader.h"
#include "QOX/Common/QOXSortPanelParts.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXUnitSortPanelLoader.h"
#include "QOX/Unit/QOXUnitSortPanelObserver.h"

#include "engine/platform/Log.h"

#include <map>

namespace {

constexpr const char* kTag = "QOXUnitSortPanel";

} // namespace

// Both records live as long as the panel and are changed in place, never replaced, so the other
// methods use them without a null check.
QOXUnitSortPanel::QOXUnitSortPanel()
    : _sortCondition(new QOXUnitSortCondition()),
      _filterCondition(new QOXUnitFilterCondition()), _defaultSortIds{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
{
    // The holders took the references the records were made with.
    _sortCondition->release();
    _filterCondition->release();
}

QOXUnitSortPanel::~QOXUnitSortPanel()
{
    _observer = nullptr;
}

QOXUnitSortPanel* QOXUnitSortPanel::createFromCcbi()
{
    std::map<std::string, engine::NodeLoader*> loaders;
    QOXUnitSortPanelLoader* panelLoader = QOXUnitSortPanelLoader::create();
    KWMenuLoader* menuLoader = KWMenuLoader::create();
    if (!panelLoader || !menuLoader) {
        return nullptr;
    }
    loaders[kLoaderName] = panelLoader;
    loaders[kMenuLoaderName] = menuLoader;
    CCBCustomLayer* root = CCBCustomLayer::createFromCcbi(kLayoutFile, loaders, nullptr, engine::Size::ZERO);
    auto* panel = dynamic_cast<QOXUnitSortPanel*>(root);
    // A null root is not logged here, only a root of the wrong class; both cases give the caller
    // null.
    if (!panel && root) {
        engine::Log::warning(kTag, std::string("the root of ") + kLayoutFile + " is of another class");
    }
    return panel;
}

void QOXUnitSortPanel::onEnter()
{
    CCBCustomLayer::onEnter();
    QOXSortPanelParts::claimTouchesInside(this);
    // The locked and material handlers read a button's tag, so the tags must be in place before a
    // tap can arrive.
    tagSwitches();
    QOXSortPanelParts::fireOnDown({_sortMenu.get(), _filterMenuAttr.get(), _filterMenuRare.get(),
                                   _filterMenuLocked.get(), _filterMenuMaterial.get()});
    playTimeline(kAppearTimeline);
}

void QOXUnitSortPanel::onExit()
{
    CCBCustomLayer::onExit();
    QOXSortPanelParts::releaseTouches(this);
}

void QOXUnitSortPanel::tagSwitches()
{
    // These tags double as filter values. The attribute and rarity buttons get none here, though
    // their handlers store the tag as the filter just the same.
    QOXSortPanelParts::tagItems({{_filterLockOnly.get(), kTagOnly},
                                 {_filterLockOther.get(), kTagOther},
                                 {_filterLockNone.get(), kTagNone},
                                 {_filterMaterialOnly.get(), kTagOnly},
                                 {_filterMaterialOther.get(), kTagOther},
                                 {_filterMaterialNone.get(), kTagNone}});
}

engine::MenuItemHandler QOXUnitSortPanel::onResolveMenuItemSelector(engine::Ref* target,
                                                                    const std::string& selectorName)
{
    // Only names aimed at the panel itself are answered. The sort buttons do not come this way, as
    // setupSortMenu(ids) gives them their handler directly.
    if (target != this) {
        return {};
    }
    // One table serves all panels, since it holds member pointers and the lookup supplies the
    // panel. A renamed key no longer matches the layout's selector name.
    static const SelectorTable::Table<QOXUnitSortPanel> kActions = {
        {"actionOfMenuItemBySort", &QOXUnitSortPanel::actionOfMenuItemBySort},
        {"actionOfMenuItemByFilterAttr", &QOXUnitSortPanel::actionOfMenuItemByFilterAttr},
        {"actionOfMenuItemByFilterRare", &QOXUnitSortPanel::actionOfMenuItemByFilterRare},
        {"actionOfMenuItemByFilterLocked", &QOXUnitSortPanel::actionOfMenuItemByFilterLocked},
        {"actionOfMenuItemByFilterMaterial", &QOXUnitSortPanel::actionOfMenuItemByFilterMaterial},
    };
    return SelectorTable::menuItem(this, kActions, selectorName);
}

engine::ControlHandler QOXUnitSortPanel::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    static const SelectorTable::Table<QOXUnitSortPanel> kActions = {
        {"actionOfButtonByExec", &QOXUnitSortPanel::actionOfButtonByExec},
        {"actionOfButtonByCancel", &QOXUnitSortPanel::actionOfButtonByCancel},
    };
    return SelectorTable::control(this, kActions, selectorName);
}

bool QOXUnitSortPanel::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // These maps point at this panel's own members, so unlike the action tables they cannot be
    // static. Each map covers one pointer type; a new layout member needs an entry in the map of
    // its type.
    const std::map<std::string, engine::RefPtr<KWMenu>*> menus = {
        {"sortMenu", &_sortMenu},
        {"filterMenuAttr", &_filterMenuAttr},
        {"filterMenuRare", &_filterMenuRare},
        {"filterMenuLocked", &_filterMenuLocked},
        {"filterMenuMaterial", &_filterMenuMaterial},
    };
    const std::map<std::string, engine::RefPtr<engine::MenuItemImage>*> items = {
        {"filterLockOnly", &_filterLockOnly},           {"filterLockOther", &_filterLockOther},
        {"filterLockNone", &_filterLockNone},           {"filterMaterialOnly", &_filterMaterialOnly},
        {"filterMaterialOther", &_filterMaterialOther}, {"filterMaterialNone", &_filterMaterialNone},
    };
    const std::map<std::string, engine::RefPtr<engine::ControlButton>*> buttons = {
        {"execButton", &_execButton},
        {"cancelButton", &_cancelButton},
    };
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {
        {"filterAttrNode", &_filterAttrNode},
        {"filterRareNode", &_filterRareNode},
        {"filterLockedNode", &_filterLockedNode},
        {"filterMaterialNode", &_filterMaterialNode},
        {"sortNode", &_sortNode},
        {"topNode", &_topNode},
    };
    // True means that the name is one of the panel's, whatever bindOrClear makes of the node; an
    // unknown name falls through to false.
    if (auto menu = menus.find(memberName); menu != menus.end()) {
        MemberBinding::bindOrClear(*menu->second, node, kTag, memberName);
        return true;
    }
    if (auto item = items.find(memberName); item != items.end()) {
        MemberBinding::bindOrClear(*item->second, node, kTag, memberName);
        return true;
    }
    if (auto button = buttons.find(memberName); button != buttons.end()) {
        MemberBinding::bindOrClear(*button->second, node, kTag, memberName);
        return true;
    }
    if (auto plain = nodes.find(memberName); plain != nodes.end()) {
        MemberBinding::bindOrClear(*plain->second, node, kTag, memberName);
        return true;
    }
    if (memberName == "windowBg") {
        MemberBinding::bindOrClear(_windowBg, node, kTag, memberName);
        return true;
    }
    return false;
}

QOXUnitSortCondition* QOXUnitSortPanel::getSortCondition() const
{
    // A copy lets the caller change what it gets without altering the panel's choice behind the
    // buttons' back.
    return QOXUnitSortCondition::createCopy(*_sortCondition);
}

QOXUnitFilterCondition* QOXUnitSortPanel::getFilterCondition() const
{
    return QOXUnitFilterCondition::createCopy(*_filterCondition);
}

std::string QOXUnitSortPanel::sortButtonImage(int sortId, int orderMark)
{
    return QOXSortPanelParts::buttonImage(sortId, orderMark);
}

void QOXUnitSortPanel::setupSortMenu()
{
    setupSortMenu({});
}

void QOXUnitSortPanel::setupSortMenu(const std::vector<int>& ids)
{
    // The extra ids follow the defaults and are not checked against them: {20, 21} gives 12 ids,
    // and a repeated 5 would be listed twice.
    std::vector<int> all = _defaultSortIds;
    all.insert(all.end(), ids.begin(), ids.end());
    // The handler holds a plain pointer to the panel, so the buttons must not be used after the
    // panel is gone.
    QOXSortPanelParts::addSortButtons(
        _sortMenu.get(), all, [this](engine::Ref* sender) { actionOfMenuItemBySort(sender); }, kTag);
}

void QOXUnitSortPanel::setSortCondition(const QOXUnitSortCondition* condition)
{
    if (!condition) {
        return;
    }
    // Only the values are taken over; the caller's object is not kept, and later changes to it
    // have no effect here.
    _sortCondition->setSortPriority(condition->getSortPriority());
    _sortCondition->setDescOrder(condition->isDescOrder());
    // The highlight is settled before the order marks, because the mark step redraws each button
    // in the look it then has.
    setVisibleMenuItems(_sortMenu.get(), _sortCondition->getSortPriority());
    updateOrderMarkOfMenuItem(_sortMenu.get(), _sortCondition->isDescOrder());
}

void QOXUnitSortPanel::setFilterCondition(const QOXUnitFilterCondition* condition)
{
    if (!condition) {
        return;
    }
    _filterCondition->setLockedFilter(condition->getLockedFilter());
    _filterCondition->setMaterialFilter(condition->getMaterialFilter());
    _filterCondition->setAttributeFilter(condition->getAttributeFilter());
    _filterCondition->setRareFilter(condition->getRareFilter());
    // Called once all four values are in, so the menus never show a mix of the old and new
    // filters.
    updateFilters();
}

void QOXUnitSortPanel::setVisibleMenuItems(engine::Menu* menu, const std::vector<int>& tags)
{
    QOXSortPanelParts::selectTagged(menu, tags);
}

void QOXUnitSortPanel::setVisibleMenuItems(engine::Menu* menu, int tag)
{
    setVisibleMenuItems(menu, std::vector<int>{tag});
}

int QOXUnitSortPanel::toControlSwitchingOfTwoSwitchs(int /*tag*/, int other, int current, int none)
{
    return QOXSortPanelParts::switchedValue(other, current, none);
}

void QOXUnitSortPanel::updateOrderMarkOfMenuItem(engine::Menu* menu, bool descending)
{
    QOXSortPanelParts::markOrder(menu, descending);
}

void QOXUnitSortPanel::updateFilters()
{
    QOXSortPanelParts::showFilter(_filterMenuAttr.get(), _filterCondition->getAttributeFilter(), {});
    QOXSortPanelParts::showFilter(_filterMenuRare.get(), _filterCondition->getRareFilter(), {});
    QOXSortPanelParts::showFilter(_filterMenuLocked.get(), _filterCondition->getLockedFilter(), {kTagOnly, kTagOther});
    QOXSortPanelParts::showFilter(_filterMenuMaterial.get(), _filterCondition->getMaterialFilter(),
                                  {kTagOnly, kTagOther});
}

void QOXUnitSortPanel::actionOfMenuItemBySort(engine::Ref* sender)
{
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) {
        return;
    }
    QOXPageLayer::playSEClick();
    QOXUnitSortCondition* chosen = QOXUnitSortCondition::createCopy(*_sortCondition);
    if (!chosen) {
        return;
    }
    // chooseSort works on these two locals in place: with sort 2 descending, a tap on button 2
    // keeps the id and turns the direction to ascending. Going through setSortCondition then
    // updates record, highlight and marks together.
    int sortId = chosen->getSortPriority();
    bool descending = chosen->isDescOrder();
    QOXSortPanelParts::chooseSort(button->getTag(), sortId, descending);
    chosen->setSortPriority(sortId);
    chosen->setDescOrder(descending);
    setSortCondition(chosen);
}

void QOXUnitSortPanel::actionOfMenuItemByFilterAttr(engine::Ref* sender)
{
    if (auto* button = dynamic_cast<engine::Node*>(sender)) {
        QOXPageLayer::playSEClick();
        // The tag is the filter value itself, so a second tap on the same button stores the same
        // value again and does not switch it off.
        _filterCondition->setAttributeFilter(button->getTag());
        updateFilters();
    }
}

void QOXUnitSortPanel::actionOfMenuItemByFilterRare(engine::Ref* sender)
{
    if (auto* button = dynamic_cast<engine::Node*>(sender)) {
        QOXPageLayer::playSEClick();
        _filterCondition->setRareFilter(button->getTag());
        updateFilters();
    }
}

int QOXUnitSortPanel::switchedFilter(engine::Ref* sender, int current)
{
    // The cast is unchecked: callers must first make sure that the sender is a node, as both
    // handlers below do.
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    // A tap acts on the opposite switch's value. From none (0), tapping Only (1) makes the
    // opposite 2 and leaves the filter at 2; tapping Only again finds it at 2 already and returns
    // to 0. With the filter at 2, tapping Other has 1 as its opposite and gives 1.
    const int other = tag == kTagOnly ? kTagOther : kTagOnly;
    return toControlSwitchingOfTwoSwitchs(tag, other, current, kTagNone);
}

void QOXUnitSortPanel::actionOfMenuItemByFilterLocked(engine::Ref* sender)
{
    // This test is what allows the unchecked cast in switchedFilter; a null sender or one that is
    // no node changes nothing.
    if (dynamic_cast<engine::Node*>(sender)) {
        QOXPageLayer::playSEClick();
        _filterCondition->setLockedFilter(switchedFilter(sender, _filterCondition->getLockedFilter()));
        updateFilters();
    }
}

void QOXUnitSortPanel::actionOfMenuItemByFilterMaterial(engine::Ref* sender)
{
    if (dynamic_cast<engine::Node*>(sender)) {
        QOXPageLayer::playSEClick();
        _filterCondition->setMaterialFilter(switchedFilter(sender, _filterCondition->getMaterialFilter()));
        updateFilters();
    }
}

void QOXUnitSortPanel::actionOfButtonByExec(engine::Ref* /*sender*/)
{
    if (_observer) {
        // The observer gets the panel's live records, not copies, so one that wants to keep this
        // choice must copy the values. The panel does not close itself here; that is left to the
        // observer.
        _observer->sortTypeChosen(this, _sortCondition.get(), _filterCondition.get());
    }
}

void QOXUnitSortPanel::actionOfButtonByCancel(engine::Ref* /*sender*/)
{
    if (_observer) {
        // Cancelling does not restore earlier conditions: whatever was tapped stays in the records
        // until a setter or another tap changes it.
        _observer->sortTypeCancel(this);
    }
}

void QOXUnitSortPanel::disableFilterMenu(int groupTag)
{
    // Group tags are a numbering of their own, apart from the filter values: 1 here is the
    // material group, while 1 as a filter is Only. No filter value is reset here, so one set
    // earlier for a hidden group still reaches the observer.
    QOXSortPanelParts::foldSection({{_filterMaterialNode.get(), kGroupMaterial},
                                    {_filterLockedNode.get(), kGroupLocked},
                                    {_filterRareNode.get(), kGroupRare},
                                    {_filterAttrNode.get(), kGroupAttribute}},
                                   groupTag, _topNode.get(), _windowBg.get(), this);
}
