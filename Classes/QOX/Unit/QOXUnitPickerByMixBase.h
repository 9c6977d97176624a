#pragma once

#include "QOX/Unit/QOXUnitPicker.h"

#include "engine/base/Ref.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <string>

// The training base page's picker: the grid under the all, equal-level-max and other-level-max
// buttons. Icons carry the text selection mark. It enters in mode 100 with "all" lit; a tapped
// button becomes the mode, lit, and the page hears its tag.
class QOXUnitPickerByMixBase : public QOXUnitPicker {
public:
    static constexpr const char* kLoaderName = "QOXUnitPickerByMixBase";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXUnitPickerByMixBase.ccbi";
    static constexpr int kTagAll = 100;
    static constexpr int kTagEqualLvMax = 200;
    static constexpr int kTagOtherLvMax = 201;

    ENGINE_CREATE_FUNC(QOXUnitPickerByMixBase)

    QOXUnitPickerByMixBase() = default;
    ~QOXUnitPickerByMixBase() override;

    // The picker read from its layout file; null (with a log line) when the file does not build or
    // its root is another class.
    static QOXUnitPickerByMixBase* createFromCcbi();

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
    virtual engine::MenuItemImage* getItemEqualLvMax() const { return _itemEqualLvMax.get(); }
    virtual void setItemEqualLvMax(engine::MenuItemImage* item) { _itemEqualLvMax = item; }
    virtual engine::MenuItemImage* getItemOtherLvMax() const { return _itemOtherLvMax.get(); }
    virtual void setItemOtherLvMax(engine::MenuItemImage* item) { _itemOtherLvMax = item; }

    std::string getDumpClassName() const override { return "QOXUnitPickerByMixBase"; }

private:
    engine::RefPtr<engine::Menu> _modeSelectMenu;
    engine::RefPtr<engine::MenuItemImage> _itemAll;
    engine::RefPtr<engine::MenuItemImage> _itemEqualLvMax;
    engine::RefPtr<engine::MenuItemImage> _itemOtherLvMax;
};
