#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

class BattleLayer;

// The battle scene (scene 8). It prepares the battle's shared resources and a fresh battle system,
// builds its one contents layer, the battle layer, over two frames (built on one, running from the
// next), and from then on only forwards each frame to it. Leaving the scene tears the battle
// system down. The tutorial and the test battles derive from it.
class BattleScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    // Contents-layer ids.
    enum ContentsLayerId : int {
        LAYER_ID_NONE = 0,
        LAYER_ID_START = 1,
        LAYER_ID_RUN = 2,
        LAYER_ID_BUILD_BATTLE_LAYER = 3,
        LAYER_ID_RUN_BATTLE_LAYER = 4,
    };

    ~BattleScene() override;

    // Shows the busy indicator; the battle layer takes it down when it enters.
    void onEnter() override;
    // Stops the frame, destroys the battle system, puts the play speed back to normal and empties
    // the layout and property-list caches.
    void onExitTransitionDidStart() override;
    // The scene base; new motion resources, the battle's sprite sheets, a fresh battle system, an
    // empty placeholder layer, the request to build the battle layer, keep-screen-on and the
    // frame. False only when the scene base fails.
    bool init() override;
    // A battle goes on in the background: nothing is forwarded to the layers.
    void suspend() override {}
    // Builds the battle layer (3), lets it run (4); see ContentsLayerId.
    KWLayer* changeToContentsLayer() override;
    // A hook for the scenes built on this one.
    virtual void initBattleData() {}

    // The battle's sprite sheets into the caches.
    void cacheResources();
    // Drops the texture, sprite-frame, animation and shader caches.
    void clearCacheResources();

    std::string getDumpClassName() const override { return "BattleScene"; }

protected:
    // The battle layer built for id 3; the scenes built on this one give their own.
    virtual BattleLayer* createBattleLayer();
};
