#pragma once

#include "QOX/Unit/QOXUnitPicker.h"

#include "engine/base/Ref.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <string>

class QOXUnitPickerBySellListObserver;

// The sell page's unit grid under three automatic buttons: every sell material, every unit of
// rarity 1, every unit of rarity 2. A tap on a button lights it, makes its tag the mode and tells
// the sell list observer; a tap on the lit button puts the grid back to manual choice (104, no
// button lit) and tells the observer to cancel. The mode is set before the observer hears.
class QOXUnitPickerBySellList : public QOXUnitPicker {
public:
    static constexpr const char* kLoaderName = "QOXUnitPickerBySellList";
    static constexpr const char* kLayoutFile = "ccbi/qox/unitsell/QOXUnitPickerBySellList.ccbi";
    static constexpr int kModeManual = 104;
    static constexpr int kModeSellMaterial = 200;
    static constexpr int kModeRare1 = 201;
    static constexpr int kModeRare2 = 202;

    ENGINE_CREATE_FUNC(QOXUnitPickerBySellList)

    QOXUnitPickerBySellList() = default;
    ~QOXUnitPickerBySellList() override;

    // The picker read from its layout file; null (with a log line) when the file does not build or
    // its root is another class.
    static QOXUnitPickerBySellList* createFromCcbi();

    // The icon list, then "ModeSelectMenu", "ItemSellMaterial", "ItemRare1" and "ItemRare2"; a node
    // of another kind is logged and leaves the member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The picker's, and "actionOfModeMenuItem" on this picker.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // The picker's, then the buttons' tags and manual choice.
    void initSubLayers() override;
    // The grid takes the picker less the mode menu's height.
    void initIconTable(engine::Node* node) override;
    // Stores the mode and lights the button of that mode alone (none for 104).
    void setModeType(int mode) override;

    virtual void actionOfModeMenuItem(engine::Ref* sender);
    // Not retained: the page owns the picker's layer.
    virtual QOXUnitPickerBySellListObserver* getSellListObserver() const { return _sellListObserver; }
    virtual void setSellListObserver(QOXUnitPickerBySellListObserver* observer) { _sellListObserver = observer; }
    virtual engine::Menu* getModeSelectMenu() const { return _modeSelectMenu.get(); }
    virtual void setModeSelectMenu(engine::Menu* menu) { _modeSelectMenu = menu; }
    virtual engine::MenuItemImage* getItemSellMaterial() const { return _itemSellMaterial.get(); }
    virtual void setItemSellMaterial(engine::MenuItemImage* item) { _itemSellMaterial = item; }
    virtual engine::MenuItemImage* getItemRare1() const { return _itemRare1.get(); }
    virtual void setItemRare1(engine::MenuItemImage* item) { _itemRare1 = item; }
    virtual engine::MenuItemImage* getItemRare2() const { return _itemRare2.get(); }
    virtual void setItemRare2(engine::MenuItemImage* item) { _itemRare2 = item; }

    std::string getDumpClassName() const override { return "QOXUnitPickerBySellList"; }

private:
    QOXUnitPickerBySellListObserver* _sellListObserver = nullptr;
    engine::RefPtr<engine::Menu> _modeSelectMenu;
    engine::RefPtr<engine::MenuItemImage> _itemSellMaterial;
    engine::RefPtr<engine::MenuItemImage> _itemRare1;
    engine::RefPtr<engine::MenuItemImage> _itemRare2;
};
