#pragma once

#include "QOX/Unit/QOXUnitPicker.h"

#include "engine/base/Ref.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <string>

// The unit-equipment page's picker: the grid under the weapon, armour, accessory and all buttons.
// Icons carry the text selection mark. A button tap only tells the page its tag: the page
// switches the mode and the lit button itself when it wants to, so the picker stays in mode 100.
class QOXUnitPickerByEquipUnit : public QOXUnitPicker {
public:
    static constexpr const char* kLoaderName = "QOXUnitPickerByEquipUnit";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXUnitPickerByEquipUnit.ccbi";
    static constexpr int kTagWeapon = 200;
    static constexpr int kTagArmor = 201;
    static constexpr int kTagAccessory = 202;
    static constexpr int kTagAll = 203;

    ENGINE_CREATE_FUNC(QOXUnitPickerByEquipUnit)

    QOXUnitPickerByEquipUnit() = default;
    ~QOXUnitPickerByEquipUnit() override;

    // The picker read from its layout file; null (with a log line) when the file does not build or
    // its root is another class.
    static QOXUnitPickerByEquipUnit* createFromCcbi();

    // The icon list, then "ModeSelectMenu" and the buttons; a node of another kind is logged and leaves the
    // member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // "actionOfModeMenuItem" on this picker.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // The table, then the buttons' tags.
    void initSubLayers() override;
    // The grid takes the picker less the mode menu's height.
    void initIconTable(engine::Node* node) override;
    // A unit icon with the text selection mark.
    QOXUnitIcon* unitIconToCreation() override;

    virtual void actionOfModeMenuItem(engine::Ref* sender);

    virtual engine::Menu* getModeSelectMenu() const { return _modeSelectMenu.get(); }
    virtual void setModeSelectMenu(engine::Menu* menu) { _modeSelectMenu = menu; }
    virtual engine::MenuItemImage* getItemWeapon() const { return _itemWeapon.get(); }
    virtual void setItemWeapon(engine::MenuItemImage* item) { _itemWeapon = item; }
    virtual engine::MenuItemImage* getItemArmor() const { return _itemArmor.get(); }
    virtual void setItemArmor(engine::MenuItemImage* item) { _itemArmor = item; }
    virtual engine::MenuItemImage* getItemAccessory() const { return _itemAccessory.get(); }
    virtual void setItemAccessory(engine::MenuItemImage* item) { _itemAccessory = item; }
    virtual engine::MenuItemImage* getItemAll() const { return _itemAll.get(); }
    virtual void setItemAll(engine::MenuItemImage* item) { _itemAll = item; }

    std::string getDumpClassName() const override { return "QOXUnitPickerByEquipUnit"; }

private:
    engine::RefPtr<engine::Menu> _modeSelectMenu;
    engine::RefPtr<engine::MenuItemImage> _itemWeapon;
    engine::RefPtr<engine::MenuItemImage> _itemArmor;
    engine::RefPtr<engine::MenuItemImage> _itemAccessory;
    engine::RefPtr<engine::MenuItemImage> _itemAll;
};
