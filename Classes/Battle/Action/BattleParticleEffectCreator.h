#pragma once

class BattleLayerEffect;

// Makes the particle effects (ids 32 to 38) by id.
class BattleParticleEffectCreator {
public:
    // Autoreleased and initialised, not set up; null for an id this creator does not own.
    static BattleLayerEffect* createByID(int id);
};
