#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// Any animation of any file: the settings name the animation ("ActionName", else "play"), the
// files ("MotionFilePath", "MotionTexturePath") and the loop ("MotionLoopFlag").
class PlayMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
