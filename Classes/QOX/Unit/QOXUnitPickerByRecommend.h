#pragma once

#include "QOX/Unit/QOXUnitPicker.h"

#include "engine/base/Ref.h"
#include "engine/ui/Menu.h"

#include <string>
#include <vector>

// The training-material page's picker of recommended materials: the grid under a row of mode
// buttons whose tags the layout gives. The lit button always follows the mode, whoever sets it,
// and the page hears of a button tap only when it changes the mode. The page shows only the
// buttons of the modes its data offers.
class QOXUnitPickerByRecommend : public QOXUnitPicker {
public:
    static constexpr const char* kLoaderName = "QOXUnitPickerByRecommend";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXUnitPickerByRecommend.ccbi";

    ENGINE_CREATE_FUNC(QOXUnitPickerByRecommend)

    QOXUnitPickerByRecommend() = default;
    ~QOXUnitPickerByRecommend() override;

    // The picker read from its layout file; null (with a log line) when the file does not build or
    // its root is another class.
    static QOXUnitPickerByRecommend* createFromCcbi();

    // The icon list, then "ModeSelectMenu"; a node of another kind is logged and leaves the member
    // empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // "actionOfModeMenuItem" on this picker.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // The grid takes the picker less the mode menu's height.
    void initIconTable(engine::Node* node) override;
    // Stores the mode and lights exactly the menu items of that tag (none without a mode menu).
    void setModeType(int mode) override;

    // Every menu item of the mode menu is shown when its tag is listed and hidden otherwise.
    void setValidModes(const std::vector<int>& modes);

    virtual void actionOfModeMenuItem(engine::Ref* sender);
    virtual engine::Menu* getModeSelectMenu() const { return _modeSelectMenu.get(); }
    virtual void setModeSelectMenu(engine::Menu* menu) { _modeSelectMenu = menu; }

    std::string getDumpClassName() const override { return "QOXUnitPickerByRecommend"; }

private:
    engine::RefPtr<engine::Menu> _modeSelectMenu;
};
