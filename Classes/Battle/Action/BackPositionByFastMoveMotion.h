#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

#include "engine/base/Geometry.h"

// The glide back home while fading in: the looping "idling" while the character layer moves home
// and its skeleton fades in over the same time (at least 0.1 seconds). Its owner does not wait for
// it unless the settings' "WaitFinish" asks to.
class BackPositionByFastMoveMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
    // The set-up with the way home already computed.
    virtual void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings,
                       const engine::Vec2& start, const engine::Vec2& end, float duration);
    // The move starts from wherever the layer stands then; the start position is not used.
    void play(engine::Node* node) override;

    float getDuration() const { return _duration; }
    const engine::Vec2& getStartPosition() const { return _startPosition; }
    const engine::Vec2& getEndPosition() const { return _endPosition; }

private:
    float _duration = 0.0f;
    engine::Vec2 _startPosition{0.0f, 0.0f};
    engine::Vec2 _endPosition{0.0f, 0.0f};
};
