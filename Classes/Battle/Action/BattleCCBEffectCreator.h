#pragma once

class BattleLayerEffect;

// Makes the scene-layout effects (ids 40 to 47) by id.
class BattleCCBEffectCreator {
public:
    // Autoreleased and initialised, not set up; null for an id this creator does not own.
    static BattleLayerEffect* createByID(int id);
};
