#pragma once

#include "Battle/BaseLayer/BattleScene.h"

// The first-run tutorial battle (scene 9): the battle scene with the tutorial's managers, rules
// and steps swapped in and the tutorial layer (the battle layer under the tutorial's information
// overlay) in place of the battle layer. It starts without remembered command choices and leaves
// none behind.
class BattleTutoScene : public BattleScene {
public:
    // The tutorial step the script stands at: 0 when the scene starts, one more at the end of each
    // explanation. One counter for the whole program, read by the tutorial's steps, managers and
    // overlay.
    static int _step;

    ~BattleTutoScene() override;

    // Stores "tutoBattleFLg" true (flushed), then the battle scene's init; after it, deck 0's
    // command choice cleared, step 0 and the tutorial managers. False only when the base fails.
    bool init() override;
    // The engine's exit, then setupForAfter().
    void onExit() override;
    // Builds the tutorial layer (3) and starts the push-token registration; other ids as the
    // battle scene.
    KWLayer* changeToContentsLayer() override;

    // Deck 0's command choice reset and saved.
    void setupForBefore();
    // The same, and the cached skeletal data of the units dropped.
    void setupForAfter();

    std::string getDumpClassName() const override { return "BattleTutoScene"; }
};
