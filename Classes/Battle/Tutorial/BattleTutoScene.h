#pragma once

#include "Battle/BaseLayer/BattleScene.h"

// The first-run tutorial battle (scene 9), a battle scene with scripted rules. Its own screens
// are not built yet; its init already marks the tutorial battle as started.
class BattleTutoScene : public BattleScene {
public:
    ~BattleTutoScene() override;

    // Stores "tutoBattleFLg" true, then the battle scene's init; false only when that fails.
    bool init() override;
};
