#pragma once

#include "QOX/Common/QOXPageHintDisplay.h"
#include "UnitMenu/List/QOXUnitListBaseLayer.h"

#include "engine/base/Ref.h"

#include <string>

class KWJSON;
class QOXUnit;
class QOXUnitIcon;

namespace engine {
class Node;
} // namespace engine

// The limit-break base list (menu page 11, "listbreakbase"): the first step of a limit break, where
// the player picks the unit whose level cap is to be raised. A tap on a unit leaves for the server's
// page of that unit, which leads on to the material list. The materials chosen before coming back
// here travel in the page link and go back out with the back button. The sort panel offers neither
// the rarity nor the locked filter.
class QOXUnitListBreakthroughBaseLayer : public QOXUnitListBaseLayer {
public:
    static constexpr int kPageId = 11;
    static constexpr const char* kPathUnitList = "breakthroughj/base";
    static constexpr const char* kSetBasePath = "/breakthrough/set_base/";
    static constexpr const char* kDefaultHint = "Select the Unit to Limit Break.";
    static constexpr const char* kMatesParameter = "mates";

    ENGINE_CREATE_FUNC(QOXUnitListBreakthroughBaseLayer)

    ~QOXUnitListBreakthroughBaseLayer() override;

    // The base init, then the rarity and locked filters taken off the sort panel.
    bool init() override;
    void initDataSource() override;
    // This page's select layer, then the hint strip.
    void initSelectLayer(engine::Node* parent) override;
    void setRequestParamOfUnitLists(QOXHttpConnection::RequestParam& param) override;
    // The base's setup, then the materials the page link carries.
    void setup(KWJSON* json) override;
    // The back URL with the materials the page arrived with.
    void back() override;
    // A tap leaves for the server's page of the unit.
    void selectedUnitWithNone(QOXUnit* unit, QOXUnitIcon* icon, int mode) override;

    void initHintDisplay();
    QOXPageHintDisplay* getHintDisplay() const { return _hintDisplay.get(); }

    std::string getDumpClassName() const override { return "QOXUnitListBreakthroughBaseLayer"; }

    // The "mates" text of the page link of `pageId` in the menu scene `scene`; null when the scene
    // is no menu scene, the link has no parameters or no such text. Shared with the material list.
    static engine::String* matesParameterOf(engine::Node* scene, int pageId);

private:
    engine::RefPtr<QOXPageHintDisplay> _hintDisplay;
};
