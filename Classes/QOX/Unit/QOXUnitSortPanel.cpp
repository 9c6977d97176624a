#include "QOX/Unit/QOXUnitSortPanel.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Widget/KWMenuLoader.h"
#include "Core/Widget/NodeUtils.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXUnitSortPanelLoader.h"
#include "QOX/Unit/QOXUnitSortPanelObserver.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

constexpr const char* kTag = "QOXUnitSortPanel";

} // namespace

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
    if (!panel && root) {
        engine::Log::warning(kTag, std::string("the root of ") + kLayoutFile + " is of another class");
    }
    return panel;
}

void QOXUnitSortPanel::onEnter()
{
    CCBCustomLayer::onEnter();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return isInside(touch); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    tagSwitches();
    for (KWMenu* menu : {_sortMenu.get(), _filterMenuAttr.get(), _filterMenuRare.get(), _filterMenuLocked.get(),
                         _filterMenuMaterial.get()}) {
        if (menu) {
            menu->setMenuTouchMode(KWMenu::TOUCH_MODE_FIRE_ON_DOWN);
        }
    }
    playTimeline(kAppearTimeline);
}

void QOXUnitSortPanel::onExit()
{
    CCBCustomLayer::onExit();
    getEventDispatcher()->removeEventListenersForTarget(this);
}

void QOXUnitSortPanel::tagSwitches()
{
    const std::pair<engine::MenuItemImage*, int> switches[] = {
        {_filterLockOnly.get(), kTagOnly},       {_filterLockOther.get(), kTagOther},
        {_filterLockNone.get(), kTagNone},       {_filterMaterialOnly.get(), kTagOnly},
        {_filterMaterialOther.get(), kTagOther}, {_filterMaterialNone.get(), kTagNone},
    };
    for (const auto& [item, tag] : switches) {
        if (item) {
            item->setTag(tag);
        }
    }
}

bool QOXUnitSortPanel::isInside(engine::Touch* touch) const
{
    return NodeUtils::containsTouch(this, touch);
}

engine::MenuItemHandler QOXUnitSortPanel::onResolveMenuItemSelector(engine::Ref* target,
                                                                    const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    using Action = void (QOXUnitSortPanel::*)(engine::Ref*);
    static const std::map<std::string, Action> kActions = {
        {"actionOfMenuItemBySort", &QOXUnitSortPanel::actionOfMenuItemBySort},
        {"actionOfMenuItemByFilterAttr", &QOXUnitSortPanel::actionOfMenuItemByFilterAttr},
        {"actionOfMenuItemByFilterRare", &QOXUnitSortPanel::actionOfMenuItemByFilterRare},
        {"actionOfMenuItemByFilterLocked", &QOXUnitSortPanel::actionOfMenuItemByFilterLocked},
        {"actionOfMenuItemByFilterMaterial", &QOXUnitSortPanel::actionOfMenuItemByFilterMaterial},
    };
    auto found = kActions.find(selectorName);
    if (found == kActions.end()) {
        return {};
    }
    Action action = found->second;
    return [this, action](engine::Ref* sender) { (this->*action)(sender); };
}

engine::ControlHandler QOXUnitSortPanel::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    if (selectorName == "actionOfButtonByExec") {
        return [this](engine::Ref* sender, int) { actionOfButtonByExec(sender); };
    }
    if (selectorName == "actionOfButtonByCancel") {
        return [this](engine::Ref* sender, int) { actionOfButtonByCancel(sender); };
    }
    return {};
}

bool QOXUnitSortPanel::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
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
    return QOXUnitSortCondition::createCopy(*_sortCondition);
}

QOXUnitFilterCondition* QOXUnitSortPanel::getFilterCondition() const
{
    return QOXUnitFilterCondition::createCopy(*_filterCondition);
}

std::string QOXUnitSortPanel::sortButtonImage(int sortId, int orderMark)
{
    std::string file = kButtonImagePrefix + std::to_string(sortId) + "_";
    if (orderMark != 0) {
        file += std::to_string(orderMark);
    }
    return file + ".png";
}

void QOXUnitSortPanel::setupSortMenu()
{
    setupSortMenu({});
}

void QOXUnitSortPanel::setupSortMenu(const std::vector<int>& ids)
{
    if (!_sortMenu) {
        engine::Log::warning(kTag, "no sort menu to put the sort buttons in");
        return;
    }
    std::vector<int> all = _defaultSortIds;
    all.insert(all.end(), ids.begin(), ids.end());
    for (std::size_t i = 0; i < all.size(); ++i) {
        const int id = all[i];
        const std::string image = sortButtonImage(id);
        engine::MenuItemImage* button = engine::MenuItemImage::create(
            image, image, image, [this](engine::Ref* sender) { actionOfMenuItemBySort(sender); });
        if (!button) {
            engine::Log::warning(kTag, "no sort button for sort id " + std::to_string(id));
            continue;
        }
        button->setTag(id);
        const auto column = static_cast<float>(static_cast<int>(i) % kButtonsPerRow);
        const auto row = static_cast<float>(static_cast<int>(i) / kButtonsPerRow);
        button->setPosition(engine::Vec2(kButtonLeft + kButtonColumnStep * column, kButtonTop - kButtonRowStep * row));
        _sortMenu->addChild(button);
    }
}

void QOXUnitSortPanel::setSortCondition(const QOXUnitSortCondition* condition)
{
    if (!condition) {
        return;
    }
    _sortCondition->setSortPriority(condition->getSortPriority());
    _sortCondition->setDescOrder(condition->isDescOrder());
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
    updateFilters();
}

void QOXUnitSortPanel::setVisibleMenuItems(engine::Menu* menu, const std::vector<int>& tags)
{
    if (!menu) {
        return;
    }
    for (engine::Node* child : menu->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItem*>(child);
        if (!item) {
            continue;
        }
        if (std::find(tags.begin(), tags.end(), item->getTag()) != tags.end()) {
            item->selected();
        } else {
            item->unselected();
        }
    }
}

void QOXUnitSortPanel::setVisibleMenuItems(engine::Menu* menu, int tag)
{
    setVisibleMenuItems(menu, std::vector<int>{tag});
}

int QOXUnitSortPanel::toControlSwitchingOfTwoSwitchs(int /*tag*/, int other, int current, int none)
{
    return current == other ? none : other;
}

void QOXUnitSortPanel::updateOrderMarkOfMenuItem(engine::Menu* menu, bool descending)
{
    if (!menu) {
        return;
    }
    for (engine::Node* child : menu->getChildren()) {
        auto* button = dynamic_cast<engine::MenuItemImage*>(child);
        if (!button) {
            continue;
        }
        button->setSelectedImage(engine::Sprite::create(sortButtonImage(button->getTag(), descending ? 2 : 1)));
        if (button->isSelected()) {
            button->selected();
        } else {
            button->unselected();
        }
    }
}

void QOXUnitSortPanel::updateFilters()
{
    auto showValue = [](engine::Menu* menu, int value, std::vector<int> whenAll) {
        if (value != 0) {
            setVisibleMenuItems(menu, value);
        } else if (whenAll.empty()) {
            // Every item of the menu.
            std::vector<int> tags;
            if (menu) {
                for (engine::Node* child : menu->getChildren()) {
                    tags.push_back(child->getTag());
                }
            }
            setVisibleMenuItems(menu, tags);
        } else {
            setVisibleMenuItems(menu, whenAll);
        }
    };
    showValue(_filterMenuAttr.get(), _filterCondition->getAttributeFilter(), {});
    showValue(_filterMenuRare.get(), _filterCondition->getRareFilter(), {});
    showValue(_filterMenuLocked.get(), _filterCondition->getLockedFilter(), {kTagOnly, kTagOther});
    showValue(_filterMenuMaterial.get(), _filterCondition->getMaterialFilter(), {kTagOnly, kTagOther});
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
    if (button->getTag() == chosen->getSortPriority()) {
        chosen->setDescOrder(!chosen->isDescOrder());
    } else {
        chosen->setSortPriority(button->getTag());
        chosen->setDescOrder(true);
    }
    setSortCondition(chosen);
}

void QOXUnitSortPanel::actionOfMenuItemByFilterAttr(engine::Ref* sender)
{
    if (auto* button = dynamic_cast<engine::Node*>(sender)) {
        QOXPageLayer::playSEClick();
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
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    const int other = tag == kTagOnly ? kTagOther : kTagOnly;
    return toControlSwitchingOfTwoSwitchs(tag, other, current, kTagNone);
}

void QOXUnitSortPanel::actionOfMenuItemByFilterLocked(engine::Ref* sender)
{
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
        _observer->sortTypeChosen(this, _sortCondition.get(), _filterCondition.get());
    }
}

void QOXUnitSortPanel::actionOfButtonByCancel(engine::Ref* /*sender*/)
{
    if (_observer) {
        _observer->sortTypeCancel(this);
    }
}

void QOXUnitSortPanel::disableFilterMenu(int groupTag)
{
    const std::pair<engine::Node*, int> groups[] = {
        {_filterMaterialNode.get(), kGroupMaterial},
        {_filterLockedNode.get(), kGroupLocked},
        {_filterRareNode.get(), kGroupRare},
        {_filterAttrNode.get(), kGroupAttribute},
    };
    bool passed = false;
    float gap = 0.0f;
    for (const auto& [node, tag] : groups) {
        if (!node) {
            continue;
        }
        node->setTag(tag);
        if (tag == groupTag) {
            passed = true;
            node->setVisible(false);
            gap = node->getContentSize().height - kGroupShift;
        } else if (!passed) {
            node->setPositionY(node->getPositionY() + kGroupShift);
        } else {
            node->setPositionY(node->getPositionY() - gap);
        }
    }
    if (!passed) {
        return;
    }
    if (_topNode) {
        _topNode->setPositionY(_topNode->getPositionY() - gap);
    }
    if (_windowBg) {
        const engine::Size size = _windowBg->getPreferredSize();
        _windowBg->setPreferredSize(engine::Size(size.width, size.height - gap));
    }
    const engine::Size size = getContentSize();
    setContentSize(engine::Size(size.width, size.height - gap));
}
