#pragma once

#include "Battle/Loading/BattleDataSettingLayer.h"

#include <string>

namespace engine {
class Node;
}

// The test battles' data-setting layer. As the scene's first contents layer it checks that the
// debug master data the test needs was imported, and lets the scene build the battle layer or
// shows "No data!" with a way to the import page. As the battle's loading overlay it shows the
// demo unit introduction, since a test battle has no battle-start document.
class TestBattleDataSettingLayer : public BattleDataSettingLayer {
public:
    static constexpr const char* kNoDataMessage = "No data!";
    static constexpr const char* kCommandMasterFile = "command_master.plist";
    static constexpr const char* kCharacterMasterFile = "character_master.plist";
    // The debug page that imports the master data.
    static constexpr const char* kImportPageName = "resource_master";

    ENGINE_CREATE_FUNC(TestBattleDataSettingLayer)

    ~TestBattleDataSettingLayer() override;

    // The layer at the visible size and origin.
    bool init() override;
    // Only the engine's entry; then every child goes, so none of the base set-up shows and only
    // what is added after entering (the introduction, the alert) remains.
    void onEnter() override;

    // The master-data check at once: no master data is downloaded here.
    virtual void setupForTestData();
    // The debug type's master file in the save folder lets the test scene build its battle layer
    // (running-layer id 3); without it, the alert. Nothing for a type without a master.
    virtual void completed();
    // The demo unit introduction at this layer's size, held as the loading screen; false when its
    // layout could not be read (nothing is kept).
    virtual bool setupLoadingIntroductionLayerAtNoJson();
    // A modal layer on opaque black with the title logo at 80 % of the height, on the managed
    // scene; and its removal.
    virtual void displayLoadingLayer();
    virtual void dismissLoadingLayer();
    // The busy indicator down and the "No data!" alert on this layer; its button calls backScene.
    virtual void displayAlert();
    // The debug page that imports the master data.
    void backScene(engine::Node* sender);

    std::string getDumpClassName() const override { return "TestBattleDataSettingLayer"; }
};
