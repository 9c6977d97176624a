#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "QOX/Equipment/QOXEquipmentPicker.h"
#include "QOX/Equipment/QOXEquipmentPickerObserver.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/MenuItemImage.h"

#include <string>
#include <vector>

class QOXEquipment;
class QOXEquipmentListDataSource;
class QOXEquipmentListSelectLayerObserver;

// The equipment list page's screen: three category tabs, the owned count against the room for
// equipment, the current sort's name, a row of pictures for the active filters (the tabs and the
// list move down while it shows) and the list of equipment, one per row with its stats, its
// wearer's icon and an equip button. It draws the page's data source and hands its buttons, tabs
// and rows to the page.
class QOXEquipmentListSelectLayer : public CCBCustomLayer,
                                    public engine::MemberVariableAssigner,
                                    public engine::SelectorResolver,
                                    public QOXEquipmentPickerObserver {
public:
    static constexpr const char* kLoaderName = "QOXEquipmentListSelectLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/equipment/QOXEquipmentListSelectLayer.ccbi";
    static constexpr int kCategoryWeapon = 1;
    static constexpr int kCategoryArmor = 2;
    static constexpr int kCategoryAccessory = 3;
    // The wearer icons' flash: how often the rows are checked and how long they rest between flashes.
    static constexpr float kIconCheckSeconds = 1.0f;
    static constexpr float kIconAnimationSeconds = 3.0f;

    ENGINE_CREATE_FUNC(QOXEquipmentListSelectLayer)

    QOXEquipmentListSelectLayer() = default;
    ~QOXEquipmentListSelectLayer() override;

    // The layer read from its layout file with its own and the picker's loaders; null (with a log
    // line) when the file does not build or its root is another class.
    static QOXEquipmentListSelectLayer* createFromCcbi();

    // The engine's enter, then this layer hears the picker.
    void onEnter() override;

    // The members of the layout; a node of another kind is logged and leaves the member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // "actionOfCategoryMenu" for the tabs.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfBackButton" and "actionOfSortButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // ---- the picker's rows, handed to the observer ---------------------------------------------
    void pickupEquipmentIcon(QOXEquipment* equipment) override;
    void pickupEquipment(QOXEquipment* equipment) override;
    void pickupEquippedUnit(QOXEquipment* equipment) override;

    // Draws the data source: tabs, count, sort name, filter row and the list. Nothing for null.
    using engine::Node::update;
    virtual void update(QOXEquipmentListDataSource* dataSource);

    // Not retained: the page owns this layer.
    virtual QOXEquipmentListSelectLayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXEquipmentListSelectLayerObserver* observer) { _observer = observer; }

    virtual engine::MenuItemImage* getWeapon() const { return _weapon.get(); }
    virtual void setWeapon(engine::MenuItemImage* item) { _weapon = item; }
    virtual engine::MenuItemImage* getArmor() const { return _armor.get(); }
    virtual void setArmor(engine::MenuItemImage* item) { _armor = item; }
    virtual engine::MenuItemImage* getAccessory() const { return _accessory.get(); }
    virtual void setAccessory(engine::MenuItemImage* item) { _accessory = item; }
    virtual engine::Label* getSortType() const { return _sortType.get(); }
    virtual void setSortType(engine::Label* label) { _sortType = label; }
    virtual engine::Label* getCount() const { return _count.get(); }
    virtual void setCount(engine::Label* label) { _count = label; }
    virtual QOXEquipmentPicker* getPicker() const { return _picker.get(); }
    virtual void setPicker(QOXEquipmentPicker* picker) { _picker = picker; }
    virtual engine::Node* getPickerNode() const { return _pickerNode.get(); }
    virtual void setPickerNode(engine::Node* node) { _pickerNode = node; }
    virtual engine::Node* getCategoryNode() const { return _categoryNode.get(); }
    virtual void setCategoryNode(engine::Node* node) { _categoryNode = node; }
    virtual engine::Node* getFilterRootNode() const { return _filterRootNode.get(); }
    virtual void setFilterRootNode(engine::Node* node) { _filterRootNode = node; }
    virtual engine::Node* getFilterIconNode() const { return _filterIconNode.get(); }
    virtual void setFilterIconNode(engine::Node* node) { _filterIconNode = node; }

    // Every tab enabled, then the category's own tab disabled as the one shown; a category
    // without a tab (0: all) leaves all three enabled.
    void updateCategoryMenu(int category);
    // "has / all".
    void updateCount(int has, int all);
    void updateSortType(int sortId, bool descending);
    // The pictures in the row, shown exactly when there is at least one file; when the row shows
    // or hides the tabs and the list move by its height and the list's bottom room changes with it.
    void updateFilter(const std::vector<std::string>& files);
    // The records that passed the filters in their sorted order, between a spacer row above and
    // one below.
    void updateEquipList(QOXEquipmentListDataSource* dataSource);

    void actionOfBackButton(engine::Ref* sender);
    void actionOfSortButton(engine::Ref* sender);
    // A tab whose tag is above 0 becomes the shown one and the observer hears its category.
    void actionOfCategoryMenu(engine::Ref* sender);

    std::string getDumpClassName() const override { return "QOXEquipmentListSelectLayer"; }

private:
    QOXEquipmentListSelectLayerObserver* _observer = nullptr;
    engine::RefPtr<engine::MenuItemImage> _weapon;
    engine::RefPtr<engine::MenuItemImage> _armor;
    engine::RefPtr<engine::MenuItemImage> _accessory;
    engine::RefPtr<engine::Label> _sortType;
    engine::RefPtr<engine::Label> _count;
    engine::RefPtr<QOXEquipmentPicker> _picker;
    engine::RefPtr<engine::Node> _pickerNode;
    engine::RefPtr<engine::Node> _categoryNode;
    engine::RefPtr<engine::Node> _filterRootNode;
    engine::RefPtr<engine::Node> _filterIconNode;
};
