#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

#include "engine/base/Geometry.h"

// A jump to beside the target: "jump-first", "jump-fly" and "jump-last" play one after another
// while the executor jumps there; the motion finishes when "jump-last" ends.
class JumpToTargetMotion : public BattleCharacterMotion {
public:
    // "ActionDuration" (0.5 seconds) and "JumpHeight" (100 points) shape the jump.
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
    void play(engine::Node* node) override;

    const engine::Vec2& getEndPosition() const { return _endPosition; }
    float getDuration() const { return _duration; }
    float getJumpHeight() const { return _jumpHeight; }

protected:
    void setJump(const engine::Vec2& end, float duration, float height);

private:
    engine::Vec2 _endPosition{0.0f, 0.0f};
    float _duration = 0.0f;
    float _jumpHeight = 0.0f;
};
