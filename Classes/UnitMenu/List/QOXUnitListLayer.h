#pragma once

#include "QOX/Common/QOXPageHintDisplay.h"
#include "UnitMenu/List/QOXUnitListBaseLayer.h"
#include "UnitMenu/List/QOXUnitListSelectLayerObserver.h"

#include <string>

class QOXUnit;
class QOXUnitIcon;

namespace engine {
class Node;
} // namespace engine

// The unit list (menu page 5, "listcard"): every unit the player owns, with the list page's base
// behaviour (the list request, sorting, the detail panel and its actions). Its picker's modes
// choose what a tap does: detail, lock, leader, or the detail among only the units got today,
// newest first (a forced filter and sort, with the sort button off while that mode lasts). A
// strip of hints runs above the footer. The sort panel also offers the party order.
class QOXUnitListLayer : public QOXUnitListBaseLayer, public QOXUnitListSelectLayerObserver {
public:
    static constexpr int kPageId = 5;
    static constexpr int kModeToday = 200;
    static constexpr int kModeMateList = 201;
    static constexpr int kPartySortId = 20;
    static constexpr int kCreateDateSortId = 10;
    static constexpr float kHintHeight = 30.0f;
    static constexpr const char* kDefaultHint = "Select the Unit you want to see details for.";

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

    QOXPageHintDisplay* getHintDisplay() const { return _hintDisplay.get(); }

    std::string getDumpClassName() const override { return "QOXUnitListLayer"; }

private:
    engine::RefPtr<QOXPageHintDisplay> _hintDisplay;
};
