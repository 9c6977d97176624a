#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

#include "engine/base/Geometry.h"

// A hit taken: the damage animation and a knock-back of the character away from its foes (units
// toward negative x, enemies toward positive x) by 10 to 20 points.
class DamageNormalMotion : public BattleCharacterMotion {
public:
    // Draws the knock-back from the platform's 48-bit generator, not from the battle's prepared
    // random list, so a replayed battle's outcome does not depend on how its hits look.
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
    // The base play, then the knock-back over 0.3 seconds on the action node.
    void play(engine::Node* node) override;

    const engine::Vec2& getKnockBack() const { return _knockBack; }

private:
    engine::Vec2 _knockBack{0.0f, 0.0f};
};
