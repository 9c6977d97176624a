#pragma once

#include "Battle/Action/JumpToTargetMotion.h"

#include "engine/base/Geometry.h"

// A jump to the middle of the stage for a wide attack, played as the jump to a target.
class JumpToStageCenter : public JumpToTargetMotion {
public:
    // To the stage centre, in 0.5 seconds and 50 points high.
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
    // The jump to the end point; "ActionDuration" and "JumpHeight" replace the duration and the height.
    virtual void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings,
                       const engine::Vec2& end, float duration, float height);

protected:
    static constexpr float kDefaultDuration = 0.5f;
    static constexpr float kDefaultHeight = 50.0f;
};
