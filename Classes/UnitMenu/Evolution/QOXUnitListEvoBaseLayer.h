#pragma once

#include "QOX/Common/QOXDialogObserver.h"
#include "QOX/Common/QOXPageHintDisplay.h"
#include "UnitMenu/Evolution/QOXUnitListEvoBaseSelectLayerObserver.h"
#include "UnitMenu/List/QOXUnitListBaseLayer.h"

#include "engine/base/Ref.h"

#include <string>

class KWScene;
class QOXUnit;
class QOXUnitIcon;

namespace engine {
class Array;
class MenuItem;
class Node;
} // namespace engine

// The evolution base list (menu page 10, "listevobase"): the page on which the player picks the
// one unit to evolve. Units that cannot evolve are greyed; the selected unit's materials, and how
// many of each the player holds, show in the panel at the bottom. The picker's modes filter the
// list by whether the units can evolve or need special materials, or open the list of held
// evolution materials. The decide button leaves for the server's confirmation page of the unit;
// without a selection it says so in a dialog. The page never shows the header bar.
class QOXUnitListEvoBaseLayer : public QOXUnitListBaseLayer,
                                public QOXUnitListEvoBaseSelectLayerObserver,
                                public QOXDialogObserver {
public:
    static constexpr int kPageId = 10;
    static constexpr int kPartySortId = 20;
    static constexpr const char* kPathUnitList = "evoj/base";
    static constexpr const char* kConfirmationPath = "/evo/conf/";
    static constexpr const char* kDefaultHint = "Select the Unit to Evolve.";
    static constexpr const char* kNotSelectedText = "No Unit selected.";
    static constexpr const char* kMateListFile = "ccbi/qox/common/QOXEvoMateListDialog.ccbi";
    static constexpr const char* kButtonImage = "phtml/sp/image/com/blue-s-btn.png";
    static constexpr int kCloseButtonTag = 201;
    static constexpr int kMateListTag = 301;
    static constexpr unsigned char kDialogBackgroundOpacity = 120;

    ENGINE_CREATE_FUNC(QOXUnitListEvoBaseLayer)

    ~QOXUnitListEvoBaseLayer() override;

    // The base init, then the party sort and the material filter taken off the sort panel.
    bool init() override;
    // The base's enter, with the header hidden.
    void onEnter() override;
    // The base's header, hidden again.
    void setupHeader(engine::Dictionary* header) override;
    void initDataSource() override;
    // This page's select layer, with the page as its observer, then the hint strip.
    void initSelectLayer(engine::Node* parent) override;
    void setRequestParamOfUnitLists(QOXHttpConnection::RequestParam& param) override;
    // Follows the data source's back URL.
    void back() override;
    // Every mode of the evolution picker selects the one unit; the others as the base dispatches.
    void manageSelectionOfUnit(QOXUnit* unit, QOXUnitIcon* icon, int mode) override;
    // The base's OK, then the close button closes the modal layer.
    void selectedMenu(QOXInfoDialog* dialog, engine::MenuItem* item) override;
    // Any button of the material list closes it.
    void selectedMenu(QOXDialog* dialog, engine::MenuItem* item) override;

    // The mode's default filter, the player's sort and filter conditions kept; then the panel.
    void changeFilterToEvoPossible() override;
    void changeFilterToEvoImpossible() override;
    void changeFilterToEvoSpecialMate() override;
    void resetEvoFilter() override;
    void showMaterialList() override;
    // The confirmation page of the selected unit, or the dialog saying none is selected.
    void decisionSelection() override;

    // The tapped unit becomes the only one selected (tapped again it stays so).
    void selectedUnitWithSingleSelection(QOXUnit* unit);
    // The panel shows the selected unit's evolution (nothing selected: an empty panel).
    void updateEvoMate();
    void initHintDisplay();
    void showDialogWhenNotSelected();
    void showDialogOfMateLIst();
    // The dialog with the buttons and the text in a close-on-tap modal layer; a menu height above
    // 0 replaces the buttons' area height. Nothing unless the running scene is an in-house scene.
    void showDialog(engine::Array* items, const std::string& text, float menuHeight);

    QOXPageHintDisplay* getHintDisplay() const { return _hintDisplay.get(); }

    std::string getDumpClassName() const override { return "QOXUnitListEvoBaseLayer"; }

private:
    // The default filter becomes the filter (none for null), the list is redrawn, then the panel.
    void applyEvoFilter(QOXUnitFilter* filter);
    void showInModal(KWScene* scene, engine::Node* content);
    static KWScene* runningScene();

    engine::RefPtr<QOXPageHintDisplay> _hintDisplay;
};
