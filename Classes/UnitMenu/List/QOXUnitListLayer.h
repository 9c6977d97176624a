#pragma once

#include "QOX/Common/QOXDialogObserver.h"
#include "QOX/Common/QOXPageHintDisplay.h"
#include "UnitMenu/List/QOXUnitListBaseLayer.h"
#include "UnitMenu/List/QOXUnitListSelectLayerObserver.h"

#include <string>

class MenuItemImageWithTitle;
class QOXUnit;
class QOXUnitIcon;

namespace engine {
class Node;
} // namespace engine

// The unit list (menu page 5, "listcard"): every unit the player owns, with the list page's base
// behaviour (the list request, sorting, the detail panel and its actions). Its picker's modes
// choose what a tap does: detail, lock, leader, or the detail among only the units got today,
// newest first (a forced filter and sort, with the sort button off while that mode lasts). A
// strip of hints runs above the footer. The sort panel also offers the party order. The material
// list button counts the training and evolution materials the player holds in a dialog.
class QOXUnitListLayer : public QOXUnitListBaseLayer, public QOXUnitListSelectLayerObserver, public QOXDialogObserver {
public:
    static constexpr int kPageId = 5;
    static constexpr int kModeToday = 200;
    static constexpr int kModeMateList = 201;
    static constexpr int kPartySortId = 20;
    static constexpr int kCreateDateSortId = 10;
    static constexpr const char* kDefaultHint = "Select the Unit you want to see details for.";
    static constexpr const char* kMateListFile = "ccbi/qox/common/QOXUnitMateListDialog.ccbi";
    static constexpr const char* kCloseButtonImage = "phtml/sp/image/com/blue-s-btn.png";
    static constexpr const char* kButtonFont = "fonts/mplus-1c-bold.ttf";
    static constexpr float kButtonFontSize = 28.0f;
    static constexpr int kCloseButtonTag = 201;
    static constexpr int kMateListTag = 301;
    static constexpr unsigned char kMateListBackgroundOpacity = 120;

    ENGINE_CREATE_FUNC(QOXUnitListLayer)

    ~QOXUnitListLayer() override;

    // The base init, then the party sort joins the sort panel's choices.
    bool init() override;
    // This page's select layer, with the page as its observer, then the hint strip.
    void initSelectLayer(engine::Node* parent) override;
    // The today mode opens the detail; the others as the base dispatches them.
    void manageSelectionOfUnit(QOXUnit* unit, QOXUnitIcon* icon, int mode) override;
    // The today mode forces its filter and sort; leaving it gives the player's back.
    void updateModeType(int mode) override;
    // The hint strip above the footer, with the page's hint texts.
    void initHintDisplay();

    // A button with the picture for both states and the title in the menu font, sized to the screen.
    static MenuItemImageWithTitle* createMenuItem(const std::string& title, const std::string& image, int tag);
    // The held materials, training first, in a close-on-tap modal layer.
    void showDialogOfMateLIst();
    // The dialog's one button closes it.
    void selectedMenu(QOXDialog* dialog, engine::MenuItem* item) override;
    using QOXUnitListBaseLayer::selectedMenu;

    QOXPageHintDisplay* getHintDisplay() const { return _hintDisplay.get(); }

    std::string getDumpClassName() const override { return "QOXUnitListLayer"; }

private:
    engine::RefPtr<QOXPageHintDisplay> _hintDisplay;
};
