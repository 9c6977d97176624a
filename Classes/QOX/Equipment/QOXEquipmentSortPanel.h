#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Widget/KWMenu.h"
#include "QOX/Equipment/QOXEquipmentFilterCondition.h"
#include "QOX/Equipment/QOXEquipmentSortCondition.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"

#include <string>
#include <vector>

class QOXEquipmentSortPanelObserver;

// The pop-up in which the player picks how an equipment list is sorted (a sort id, tapped again
// to flip the direction) and filtered (rarity, worn or not, dedicated or not). It builds its sort
// buttons itself, shows the choice as highlighted buttons and order marks, can fold away a filter
// section a page does not offer, and hands the chosen conditions to its observer. Touches that
// begin inside it go no further, so a tap on it never closes the close-on-tap layer it is shown in.
class QOXEquipmentSortPanel : public CCBCustomLayer,
                              public engine::SelectorResolver,
                              public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLoaderName = "QOXEquipmentSortPanel";
    static constexpr const char* kMenuLoaderName = "KWMenu";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXEquipmentSortPanel.ccbi";
    static constexpr const char* kAppearTimeline = "appear";

    // The tags of the filter sections for disableFilterMenu.
    static constexpr int kSectionRare = 1;
    static constexpr int kSectionEquipped = 2;
    static constexpr int kSectionDedicated = 3;
    // The tags of the two switches of the worn and the dedicated filters, the values they leave.
    static constexpr int kTagOnly = 1;
    static constexpr int kTagOther = 2;
    static constexpr int kTagNone = 0;

    ENGINE_CREATE_FUNC(QOXEquipmentSortPanel)

    QOXEquipmentSortPanel();
    ~QOXEquipmentSortPanel() override;

    // The panel read from its layout file; null (with a log line) without the file or when its
    // root is of another class.
    static QOXEquipmentSortPanel* createFromCcbi();

    // Takes the touches inside it, tags the switches, puts its menus in fire-on-down mode and runs
    // "appear".
    void onEnter() override;
    // Lets go of its touches.
    void onExit() override;

    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    virtual QOXEquipmentSortPanelObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXEquipmentSortPanelObserver* observer) { _observer = observer; }
    // Autoreleased copies of the current choice: changing them leaves the panel as it is.
    virtual QOXEquipmentSortCondition* getSortCondition() const;
    virtual QOXEquipmentFilterCondition* getFilterCondition() const;
    virtual KWMenu* getSortMenu() const { return _sortMenu.get(); }
    virtual void setSortMenu(KWMenu* menu) { _sortMenu = menu; }
    virtual KWMenu* getFilterMenuRare() const { return _filterMenuRare.get(); }
    virtual KWMenu* getFilterMenuEquipped() const { return _filterMenuEquipped.get(); }
    virtual KWMenu* getFilterMenuDedicated() const { return _filterMenuDedicated.get(); }
    virtual engine::MenuItemImage* getFilterEquippedOnly() const { return _filterEquippedOnly.get(); }
    virtual engine::MenuItemImage* getFilterEquippedOther() const { return _filterEquippedOther.get(); }
    virtual engine::MenuItemImage* getFilterDedicatedOnly() const { return _filterDedicatedOnly.get(); }
    virtual engine::MenuItemImage* getFilterDedicatedOther() const { return _filterDedicatedOther.get(); }
    virtual engine::ControlButton* getExecButton() const { return _execButton.get(); }
    virtual engine::ControlButton* getCancelButton() const { return _cancelButton.get(); }
    virtual engine::Scale9Sprite* getWindowBg() const { return _windowBg.get(); }
    virtual engine::Node* getFilterRareNode() const { return _filterRareNode.get(); }
    virtual engine::Node* getFilterEquippedNode() const { return _filterEquippedNode.get(); }
    virtual engine::Node* getFilterDedicatedNode() const { return _filterDedicatedNode.get(); }
    virtual engine::Node* getSortNode() const { return _sortNode.get(); }
    virtual engine::Node* getTopNode() const { return _topNode.get(); }

    // Sort buttons for the panel's sort ids (2, 4 to 10), then for the given ids, three a row.
    void setupSortMenu();
    void setupSortMenu(const std::vector<int>& extraIds);
    // Copies the condition; only the button of its sort id is highlighted and every button shows
    // the order mark of its direction.
    void setSortCondition(const QOXEquipmentSortCondition& condition);
    // Copies the condition and refreshes the filter highlights.
    void setFilterCondition(const QOXEquipmentFilterCondition& condition);
    // Folds away one filter section (kSectionRare, kSectionEquipped or kSectionDedicated) and
    // closes the gap it leaves.
    void disableFilterMenu(int tag);

    // Every item of the menu whose tag is listed looks selected, every other unselected.
    static void setVisibleMenuItems(engine::Menu* menu, const std::vector<int>& tags);
    static void setVisibleMenuItems(engine::Menu* menu, int tag);
    // Appends the tags of the menu's items, in child order.
    static void setTagsOfMenuItem(std::vector<int>& tags, const engine::Menu* menu);
    // The picture of a sort button: without order mark, or with the mark of the direction.
    static std::string getPathOfSortMenuItem(int sortId, bool withOrder, bool descending);
    // Each sort button's selected picture becomes the order mark of the direction, and the button
    // is drawn again in the look it has.
    static void updateOrderMarkOfMenuItem(engine::Menu* menu, bool descending);
    // The filter a two-switch tap leaves: `none` when the filter already is `other`, else `other`;
    // so of the only and the other switch at least one stays on.
    static int toControlSwitchingOfTwoSwitchs(int tapped, int other, int current, int none);

    // The layout's selectors: a sort or filter tap plays the click sound and shows the new choice;
    // exec and cancel tell the observer, which closes the panel.
    void actionOfMenuItemBySort(engine::Ref* sender);
    void actionOfMenuItemByFilterRare(engine::Ref* sender);
    void actionOfMenuItemByFilterEquipped(engine::Ref* sender);
    void actionOfMenuItemByFilterDedicated(engine::Ref* sender);
    void actionOfButtonByExec(engine::Ref* sender);
    void actionOfButtonByCancel(engine::Ref* sender);

    // The rarity, worn and dedicated items shown for the filter condition.
    void updateFilters();

    std::string getDumpClassName() const override { return "QOXEquipmentSortPanel"; }

private:
    // The filter a tap on one of two switches leaves from the current one.
    static int switchedFilter(engine::Ref* sender, int current);
    void tagSwitches();

    QOXEquipmentSortPanelObserver* _observer = nullptr;
    QOXEquipmentSortCondition _sortCondition;
    QOXEquipmentFilterCondition _filterCondition;
    std::vector<int> _sortIds;

    engine::RefPtr<KWMenu> _sortMenu;
    engine::RefPtr<KWMenu> _filterMenuRare;
    engine::RefPtr<KWMenu> _filterMenuEquipped;
    engine::RefPtr<KWMenu> _filterMenuDedicated;
    engine::RefPtr<engine::MenuItemImage> _filterEquippedOnly;
    engine::RefPtr<engine::MenuItemImage> _filterEquippedOther;
    engine::RefPtr<engine::MenuItemImage> _filterDedicatedOnly;
    engine::RefPtr<engine::MenuItemImage> _filterDedicatedOther;
    engine::RefPtr<engine::ControlButton> _execButton;
    engine::RefPtr<engine::ControlButton> _cancelButton;
    engine::RefPtr<engine::Scale9Sprite> _windowBg;
    engine::RefPtr<engine::Node> _filterRareNode;
    engine::RefPtr<engine::Node> _filterEquippedNode;
    engine::RefPtr<engine::Node> _filterDedicatedNode;
    engine::RefPtr<engine::Node> _sortNode;
    engine::RefPtr<engine::Node> _topNode;
};
