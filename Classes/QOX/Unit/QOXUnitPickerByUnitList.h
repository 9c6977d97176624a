#pragma once

#include "QOX/Unit/QOXUnitPicker.h"

#include "engine/base/Ref.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <string>

// The unit list page's picker: the grid under a row of mode buttons (detail, lock, leader, the
// units got today, materials). It enters in the detail mode with its button lit; a tap on a mode
// button lights it and makes it the mode that travels with every icon tap, except the material
// button, which only tells the page (the page opens its material list without leaving the mode).
class QOXUnitPickerByUnitList : public QOXUnitPicker {
public:
    static constexpr const char* kLoaderName = "QOXUnitPickerByUnitList";
    static constexpr const char* kSelectLoaderName = "QOXUnitPickerByUnitListSelect";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXUnitPickerByUnitList.ccbi";
    static constexpr int kTagDetail = 101;
    static constexpr int kTagLock = 102;
    static constexpr int kTagLeader = 103;
    static constexpr int kTagToday = 200;
    static constexpr int kTagMate = 201;

    ENGINE_CREATE_FUNC(QOXUnitPickerByUnitList)

    QOXUnitPickerByUnitList() = default;
    ~QOXUnitPickerByUnitList() override;

    // The picker read from its layout file; null (with a log line) when the file does not build or
    // its root is another class.
    static QOXUnitPickerByUnitList* createFromCcbi();

    // The icon list, then "ModeSelectMenu" and the buttons; a node of another kind is logged and leaves the
    // member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // "actionOfModeMenuItem" on this picker.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // The table, then the buttons' tags and the start mode with its button lit.
    void initSubLayers() override;
    // The grid takes the picker less the mode menu's height.
    void initIconTable(engine::Node* node) override;

    // The mode, with exactly the buttons of that tag lit.
    void changeMode(int mode);
    void actionOfModeMenuItem(engine::Ref* sender);

    virtual engine::Menu* getModeSelectMenu() const { return _modeSelectMenu.get(); }
    virtual void setModeSelectMenu(engine::Menu* menu) { _modeSelectMenu = menu; }
    virtual engine::MenuItemImage* getItemDetail() const { return _itemDetail.get(); }
    virtual void setItemDetail(engine::MenuItemImage* item) { _itemDetail = item; }
    virtual engine::MenuItemImage* getItemLock() const { return _itemLock.get(); }
    virtual void setItemLock(engine::MenuItemImage* item) { _itemLock = item; }
    virtual engine::MenuItemImage* getItemLeader() const { return _itemLeader.get(); }
    virtual void setItemLeader(engine::MenuItemImage* item) { _itemLeader = item; }
    virtual engine::MenuItemImage* getItemToday() const { return _itemToday.get(); }
    virtual void setItemToday(engine::MenuItemImage* item) { _itemToday = item; }
    virtual engine::MenuItemImage* getItemMate() const { return _itemMate.get(); }
    virtual void setItemMate(engine::MenuItemImage* item) { _itemMate = item; }

    std::string getDumpClassName() const override { return "QOXUnitPickerByUnitList"; }

private:
    engine::RefPtr<engine::Menu> _modeSelectMenu;
    engine::RefPtr<engine::MenuItemImage> _itemDetail;
    engine::RefPtr<engine::MenuItemImage> _itemLock;
    engine::RefPtr<engine::MenuItemImage> _itemLeader;
    engine::RefPtr<engine::MenuItemImage> _itemToday;
    engine::RefPtr<engine::MenuItemImage> _itemMate;
};
