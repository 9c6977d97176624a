#pragma once

#include "Battle/Stage/BattleCharacterLayer.h"

namespace engine {
class Dictionary;
}

// The view of one of the player's units: the base view with its skeleton facing the enemies, and
// the timed run of the tutorial's stage-start movie.
class BattleUnitLayer : public BattleCharacterLayer {
public:
    ENGINE_CREATE_FUNC(BattleUnitLayer)

    // Mirrors the skeleton layer.
    void setupDataWithCharacter(BattleCharacter* character) override;
    // For an enabled view of a living unit: one action sequence of the "actions" entries (a name
    // and a time in seconds each) in the order they were inserted: "start" dashes at once,
    // "enemy_view_start" idles and "end" stops every action at its time; other names pass.
    void actionWithDic(engine::Dictionary* data);

    std::string getDumpClassName() const override { return "BattleUnitLayer"; }
};
