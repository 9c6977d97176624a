#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

#include <string>

// The battle character viewer (scene 27): every character of the debug character master, one at a
// time, in the test motion player, so that motions, effects and skins can be looked at without a
// battle. It holds the battle's resource caches and the motion resources while it runs.
class TestBattleCharacterScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    static constexpr int kLayerIdMain = 1;

    ~TestBattleCharacterScene() override;

    // The scene frame, the battle's caches and fresh motion resources; the main layer comes on the
    // first update.
    bool init() override;
    // Whatever the id: a new main layer, managed by this scene, as the scene's child.
    KWLayer* changeToContentsLayer() override;
    // Stops the update and lets go of the master tables and the motion resources.
    void onExitTransitionDidStart() override;

    std::string getDumpClassName() const override { return "TestBattleCharacterScene"; }
};
