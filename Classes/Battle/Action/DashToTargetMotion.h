#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

#include "engine/base/Geometry.h"

// A dash to the front of the target: the looping "dash" plays while the executor runs from where
// it stands to beside the target, at the speed of a dash across the screen unless the settings
// give "ActionDuration".
class DashToTargetMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
    // The set-up with the run already computed.
    virtual void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings,
                       const engine::Vec2& start, const engine::Vec2& end, float duration);
    void play(engine::Node* node) override;

    float getDuration() const { return _duration; }
    const engine::Vec2& getStartPosition() const { return _startPosition; }
    const engine::Vec2& getEndPosition() const { return _endPosition; }

private:
    float _duration = 0.0f;
    engine::Vec2 _startPosition{0.0f, 0.0f};
    engine::Vec2 _endPosition{0.0f, 0.0f};
};
