#pragma once

class BattleLayerEffect;

// Makes the sprite effect (id 48) by id.
class BattleSpriteEffectCreator {
public:
    // Autoreleased and initialised, not set up; null for an id this creator does not own.
    static BattleLayerEffect* createByID(int id);
};
