#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Widget/KWMenu.h"
#include "QOX/Unit/QOXUnitFilterCondition.h"
#include "QOX/Unit/QOXUnitSortCondition.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"

#include <string>
#include <vector>

class QOXUnitSortPanelObserver;

// The pop-up in which the player picks how a unit list is sorted (a sort id, tapped again to flip
// the direction) and filtered (attribute, rarity, locked or not, material or not). It builds its
// sort buttons itself, shows the choice as highlighted buttons and order marks, can hide the
// filter groups a page does not offer and close the gap they leave, and hands the chosen
// conditions to its observer. Touches that begin inside it go no further, so a tap on it never
// closes the close-on-tap layer it is shown in.
class QOXUnitSortPanel : public CCBCustomLayer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLoaderName = "QOXUnitSortPanel";
    static constexpr const char* kMenuLoaderName = "KWMenu";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXUnitSortPanel.ccbi";
    static constexpr const char* kAppearTimeline = "appear";

    // The tags of the filter groups for disableFilterMenu.
    static constexpr int kGroupLocked = 0;
    static constexpr int kGroupMaterial = 1;
    static constexpr int kGroupAttribute = 2;
    static constexpr int kGroupRare = 3;
    // The tags of the locked and material buttons, the values of their filters.
    static constexpr int kTagOnly = 1;
    static constexpr int kTagOther = 2;
    static constexpr int kTagNone = 0;

    ENGINE_CREATE_FUNC(QOXUnitSortPanel)

    QOXUnitSortPanel();
    ~QOXUnitSortPanel() override;

    // The panel read from its layout file; null (with a log line) without the file.
    static QOXUnitSortPanel* createFromCcbi();

    // Takes the touches inside it, tags the locked and material buttons, puts its menus in
    // fire-on-down mode and runs "appear".
    void onEnter() override;
    // Lets go of its touches.
    void onExit() override;

    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    virtual QOXUnitSortPanelObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXUnitSortPanelObserver* observer) { _observer = observer; }
    // Autoreleased copies of the current choice.
    virtual QOXUnitSortCondition* getSortCondition() const;
    virtual QOXUnitFilterCondition* getFilterCondition() const;

    virtual KWMenu* getSortMenu() const { return _sortMenu.get(); }
    virtual void setSortMenu(KWMenu* menu) { _sortMenu = menu; }
    virtual KWMenu* getFilterMenuAttr() const { return _filterMenuAttr.get(); }
    virtual void setFilterMenuAttr(KWMenu* menu) { _filterMenuAttr = menu; }
    virtual KWMenu* getFilterMenuRare() const { return _filterMenuRare.get(); }
    virtual void setFilterMenuRare(KWMenu* menu) { _filterMenuRare = menu; }
    virtual KWMenu* getFilterMenuLocked() const { return _filterMenuLocked.get(); }
    virtual void setFilterMenuLocked(KWMenu* menu) { _filterMenuLocked = menu; }
    virtual KWMenu* getFilterMenuMaterial() const { return _filterMenuMaterial.get(); }
    virtual void setFilterMenuMaterial(KWMenu* menu) { _filterMenuMaterial = menu; }
    virtual engine::MenuItemImage* getFilterLockOnly() const { return _filterLockOnly.get(); }
    virtual engine::MenuItemImage* getFilterLockOther() const { return _filterLockOther.get(); }
    virtual engine::MenuItemImage* getFilterLockNone() const { return _filterLockNone.get(); }
    virtual engine::MenuItemImage* getFilterMaterialOnly() const { return _filterMaterialOnly.get(); }
    virtual engine::MenuItemImage* getFilterMaterialOther() const { return _filterMaterialOther.get(); }
    virtual engine::MenuItemImage* getFilterMaterialNone() const { return _filterMaterialNone.get(); }
    virtual engine::ControlButton* getExecButton() const { return _execButton.get(); }
    virtual engine::ControlButton* getCancelButton() const { return _cancelButton.get(); }
    virtual engine::Scale9Sprite* getWindowBg() const { return _windowBg.get(); }
    virtual engine::Node* getFilterAttrNode() const { return _filterAttrNode.get(); }
    virtual engine::Node* getFilterRareNode() const { return _filterRareNode.get(); }
    virtual engine::Node* getFilterLockedNode() const { return _filterLockedNode.get(); }
    virtual engine::Node* getFilterMaterialNode() const { return _filterMaterialNode.get(); }
    virtual engine::Node* getSortNode() const { return _sortNode.get(); }
    virtual engine::Node* getTopNode() const { return _topNode.get(); }

    // Sort buttons for the default ids 1 to 10, then for the given ids, three a row.
    void setupSortMenu();
    void setupSortMenu(const std::vector<int>& ids);
    // Copies the condition; only the button of its sort id is highlighted and every button shows
    // the order mark of its direction.
    void setSortCondition(const QOXUnitSortCondition* condition);
    // Copies the condition and refreshes the filter highlights.
    void setFilterCondition(const QOXUnitFilterCondition* condition);
    // Hides one filter group (kGroupLocked .. kGroupRare) and closes the gap it leaves.
    void disableFilterMenu(int groupTag);
    // Every item of the menu whose tag is listed looks selected, every other unselected.
    static void setVisibleMenuItems(engine::Menu* menu, const std::vector<int>& tags);
    static void setVisibleMenuItems(engine::Menu* menu, int tag);
    // The filter a two-switch button leaves: `none` when the filter already is `other`, else
    // `other`; so of the only and the other switch at least one stays on.
    static int toControlSwitchingOfTwoSwitchs(int tag, int other, int current, int none);
    // The button picture of a sort id, without order mark (0) or with the mark of descending (2)
    // or ascending (1) order.
    static std::string sortButtonImage(int sortId, int orderMark = 0);

    virtual void actionOfMenuItemBySort(engine::Ref* sender);
    virtual void actionOfMenuItemByFilterAttr(engine::Ref* sender);
    virtual void actionOfMenuItemByFilterRare(engine::Ref* sender);
    virtual void actionOfMenuItemByFilterLocked(engine::Ref* sender);
    virtual void actionOfMenuItemByFilterMaterial(engine::Ref* sender);
    virtual void actionOfButtonByExec(engine::Ref* sender);
    virtual void actionOfButtonByCancel(engine::Ref* sender);

    // Each sort button's selected picture becomes the order mark of the direction, and the button
    // is redrawn in the look it has.
    static void updateOrderMarkOfMenuItem(engine::Menu* menu, bool descending);
    void updateFilters();

    std::string getDumpClassName() const override { return "QOXUnitSortPanel"; }

private:
    // The filter a two-switch button's tag leaves from the current one.
    static int switchedFilter(engine::Ref* sender, int current);
    void tagSwitches();

    QOXUnitSortPanelObserver* _observer = nullptr;
    engine::RefPtr<QOXUnitSortCondition> _sortCondition;
    engine::RefPtr<QOXUnitFilterCondition> _filterCondition;
    std::vector<int> _defaultSortIds;

    engine::RefPtr<KWMenu> _sortMenu;
    engine::RefPtr<KWMenu> _filterMenuAttr;
    engine::RefPtr<KWMenu> _filterMenuRare;
    engine::RefPtr<KWMenu> _filterMenuLocked;
    engine::RefPtr<KWMenu> _filterMenuMaterial;
    engine::RefPtr<engine::MenuItemImage> _filterLockOnly;
    engine::RefPtr<engine::MenuItemImage> _filterLockOther;
    engine::RefPtr<engine::MenuItemImage> _filterLockNone;
    engine::RefPtr<engine::MenuItemImage> _filterMaterialOnly;
    engine::RefPtr<engine::MenuItemImage> _filterMaterialOther;
    engine::RefPtr<engine::MenuItemImage> _filterMaterialNone;
    engine::RefPtr<engine::ControlButton> _execButton;
    engine::RefPtr<engine::ControlButton> _cancelButton;
    engine::RefPtr<engine::Scale9Sprite> _windowBg;
    engine::RefPtr<engine::Node> _filterAttrNode;
    engine::RefPtr<engine::Node> _filterRareNode;
    engine::RefPtr<engine::Node> _filterLockedNode;
    engine::RefPtr<engine::Node> _filterMaterialNode;
    engine::RefPtr<engine::Node> _sortNode;
    engine::RefPtr<engine::Node> _topNode;
};
