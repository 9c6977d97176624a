#pragma once

#include "QOX/Unit/QOXUnitPicker.h"

#include "engine/base/Ref.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <string>

// The evolution base page's picker: the grid under the all, possible, impossible, event and
// material buttons. Icons carry the text selection mark. It enters in mode 100 with "all" lit; a
// tapped button becomes the mode, lit, and the page hears its tag, except the material button,
// which only tells the page.
class QOXUnitPickerByEvo : public QOXUnitPicker {
public:
    static constexpr const char* kLoaderName = "QOXUnitPickerByEvo";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXUnitPickerByEvo.ccbi";
    static constexpr int kTagAll = 100;
    static constexpr int kTagPossible = 200;
    static constexpr int kTagImpossible = 201;
    static constexpr int kTagEvent = 202;
    static constexpr int kTagMate = 203;

    ENGINE_CREATE_FUNC(QOXUnitPickerByEvo)

    QOXUnitPickerByEvo() = default;
    ~QOXUnitPickerByEvo() override;

    // The picker read from its layout file; null (with a log line) when the file does not build or
    // its root is another class.
    static QOXUnitPickerByEvo* createFromCcbi();

    // The icon list, then "ModeSelectMenu" and the buttons; a node of another kind is logged and leaves the
    // member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // "actionOfModeMenuItem" on this picker.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // The table, then the buttons' tags and the start mode with its button lit.
    void initSubLayers() override;
    // The grid takes the picker less the mode menu's height.
    void initIconTable(engine::Node* node) override;
    // A unit icon with the text selection mark.
    QOXUnitIcon* unitIconToCreation() override;

    // The mode, with exactly the buttons of that tag lit.
    void changeMode(int mode);
    virtual void actionOfModeMenuItem(engine::Ref* sender);

    virtual engine::Menu* getModeSelectMenu() const { return _modeSelectMenu.get(); }
    virtual void setModeSelectMenu(engine::Menu* menu) { _modeSelectMenu = menu; }
    virtual engine::MenuItemImage* getItemAll() const { return _itemAll.get(); }
    virtual void setItemAll(engine::MenuItemImage* item) { _itemAll = item; }
    virtual engine::MenuItemImage* getItemPossible() const { return _itemPossible.get(); }
    virtual void setItemPossible(engine::MenuItemImage* item) { _itemPossible = item; }
    virtual engine::MenuItemImage* getItemImpossible() const { return _itemImpossible.get(); }
    virtual void setItemImpossible(engine::MenuItemImage* item) { _itemImpossible = item; }
    virtual engine::MenuItemImage* getItemEvent() const { return _itemEvent.get(); }
    virtual void setItemEvent(engine::MenuItemImage* item) { _itemEvent = item; }
    virtual engine::MenuItemImage* getItemMate() const { return _itemMate.get(); }
    virtual void setItemMate(engine::MenuItemImage* item) { _itemMate = item; }

    std::string getDumpClassName() const override { return "QOXUnitPickerByEvo"; }

private:
    engine::RefPtr<engine::Menu> _modeSelectMenu;
    engine::RefPtr<engine::MenuItemImage> _itemAll;
    engine::RefPtr<engine::MenuItemImage> _itemPossible;
    engine::RefPtr<engine::MenuItemImage> _itemImpossible;
    engine::RefPtr<engine::MenuItemImage> _itemEvent;
    engine::RefPtr<engine::MenuItemImage> _itemMate;
};
