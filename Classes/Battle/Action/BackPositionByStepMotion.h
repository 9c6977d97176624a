#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

namespace engine {
class TrackEntry;
} // namespace engine

// The hop back home after an attack: one hop of 0.2 seconds, or two when home is more than 200
// points away, each playing "jump-first" then "jump-last".
class BackPositionByStepMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
    void play(engine::Node* node) override;
    // The landing of the first of two hops has the action name too; only the landing that ends
    // the chain finishes the motion, so its owner waits until the character is home.
    void finish() override;

    int getStepCount() const { return _stepCount; }

protected:
    void setStepCount(int count) { _stepCount = count; }

private:
    int _stepCount = 1;
    // The last entry queued by play; compared, never read through.
    const engine::TrackEntry* _chainEnd = nullptr;
};
