#pragma once

#include "QOX/Unit/QOXUnitPicker.h"

#include "engine/base/Ref.h"
#include "engine/ui/Menu.h"

#include <string>

// The picker of the page that chooses the unit to receive an equipment: the grid under a row of
// mode buttons whose tags the layout gives. Icons carry the text selection mark. It enters in mode
// 100 with no button lit; a tapped button becomes the mode, lit, and the page hears its tag.
class QOXUnitPickerByEquip : public QOXUnitPicker {
public:
    static constexpr const char* kLoaderName = "QOXUnitPickerByEquip";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXUnitPickerByEquip.ccbi";

    ENGINE_CREATE_FUNC(QOXUnitPickerByEquip)

    QOXUnitPickerByEquip() = default;
    ~QOXUnitPickerByEquip() override;

    // The picker read from its layout file; null (with a log line) when the file does not build or
    // its root is another class.
    static QOXUnitPickerByEquip* createFromCcbi();

    // The icon list, then "ModeSelectMenu"; a node of another kind is logged and leaves the
    // member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // "actionOfModeMenuItem" on this picker.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // The grid takes the picker less the mode menu's height.
    void initIconTable(engine::Node* node) override;
    // A unit icon with the text selection mark.
    QOXUnitIcon* unitIconToCreation() override;

    // The mode, with exactly the buttons of that tag lit.
    void changeMode(int mode);
    virtual void actionOfModeMenuItem(engine::Ref* sender);

    virtual engine::Menu* getModeSelectMenu() const { return _modeSelectMenu.get(); }
    virtual void setModeSelectMenu(engine::Menu* menu) { _modeSelectMenu = menu; }

    std::string getDumpClassName() const override { return "QOXUnitPickerByEquip"; }

private:
    engine::RefPtr<engine::Menu> _modeSelectMenu;
};
