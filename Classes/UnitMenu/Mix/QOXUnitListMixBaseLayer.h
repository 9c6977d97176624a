#pragma once

#include "QOX/Common/QOXPageHintDisplay.h"
#include "UnitMenu/List/QOXUnitListBaseLayer.h"
#include "UnitMenu/Mix/QOXUnitListMixBaseSelectLayerObserver.h"

#include "engine/base/Ref.h"

#include <string>

class KWJSON;
class QOXUnit;
class QOXUnitIcon;

namespace engine {
class Node;
} // namespace engine

// The training base list (menu page 7, "listmixbase"): the first step of a training, where the
// player picks the unit to train. Its tabs show all units, those at their level cap or those below
// it; a tap on a unit in any tab leaves for the server's base page of that unit, which goes on to
// the material list. The materials the player chose before coming back here travel on in the page
// link and go back out with the back button. The party order joins the sort panel; the material
// filter is not offered, as the list is of units to train.
class QOXUnitListMixBaseLayer : public QOXUnitListBaseLayer, public QOXUnitListMixBaseSelectLayerObserver {
public:
    static constexpr int kPageId = 7;
    static constexpr int kPartySortId = 20;
    static constexpr const char* kPathUnitList = "mixj/base";
    static constexpr const char* kSetBasePath = "/mix/set_base/";
    static constexpr const char* kDefaultHint = "Select the Unit to Train.";
    static constexpr const char* kMatesParameter = "mates";
    static constexpr const char* kMixMatesParameter = "mix_mates";

    ENGINE_CREATE_FUNC(QOXUnitListMixBaseLayer)

    ~QOXUnitListMixBaseLayer() override;

    // The base init, then the party sort and the material filter taken off the sort panel.
    bool init() override;
    void initDataSource() override;
    // This page's select layer, with the page as its observer, then the hint strip.
    void initSelectLayer(engine::Node* parent) override;
    void setRequestParamOfUnitLists(QOXHttpConnection::RequestParam& param) override;
    // The base's setup, then the materials the page link carries.
    void setup(KWJSON* json) override;
    // The back URL with the materials the page arrived with.
    void back() override;
    // A tap in any tab leaves for the unit's base page; the other modes as the base dispatches.
    void manageSelectionOfUnit(QOXUnit* unit, QOXUnitIcon* icon, int mode) override;
    void selectedUnitWithNone(QOXUnit* unit, QOXUnitIcon* icon, int mode) override;

    // The tab's default filter, the player's sort and filter conditions kept.
    void changeFilterToEqualLevelMax() override;
    void changeFilterToOtherLevelMax() override;
    void resetMixFilter() override;

    void initHintDisplay();
    QOXPageHintDisplay* getHintDisplay() const { return _hintDisplay.get(); }

    std::string getDumpClassName() const override { return "QOXUnitListMixBaseLayer"; }

private:
    // The default filter becomes the filter of the id (none for -1), then the list is redrawn.
    void applyMixFilter(int filterId);

    engine::RefPtr<QOXPageHintDisplay> _hintDisplay;
};
