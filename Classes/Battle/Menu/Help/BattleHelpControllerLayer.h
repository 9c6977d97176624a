#pragma once

#include "Battle/Menu/Help/BattleHelpScrollNode.h"
#include "Battle/Menu/Help/ScrollItem.h"

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

// The battle help panel of the pause menu: at every entry it builds the carousel with the pages
// this battle needs (the icon help always, the two retry pages when the quest retry is open, the
// auto-battle page in auto battles).
class BattleHelpControllerLayer : public engine::Layer {
public:
    static constexpr const char* kIconHelpFile = "ccbi/battle/help/BattleIconHelpLayer.ccbi";
    static constexpr const char* kRetryHelpFile1 = "ccbi/battle/help/BattleRetryHelpLayer1.ccbi";
    static constexpr const char* kRetryHelpFile2 = "ccbi/battle/help/BattleRetryHelpLayer2.ccbi";
    static constexpr const char* kAutoHelpFile = "ccbi/battle/help/BattleAutoHelpLayer.ccbi";

    ENGINE_CREATE_FUNC(BattleHelpControllerLayer)

    ~BattleHelpControllerLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    virtual BattleHelpScrollNode* getScrollNode() const { return _scrollNode.get(); }
    // The layout files of the pages this battle shows, in order.
    static std::vector<std::string> helpPageFiles();

    std::string getDumpClassName() const override { return "BattleHelpControllerLayer"; }

private:
    void createSubLayer();

    engine::RefPtr<BattleHelpScrollNode> _scrollNode;
    std::vector<engine::RefPtr<ScrollItem>> _pages;
};
