#pragma once

#include <string>

class BattleLayerEffect;

// Makes the battle effects by name. This form knows no effect table: every name makes an effect
// that plays nothing and has finished at once.
class BattleEffectCreator {
public:
    // Autoreleased; null for an empty name.
    static BattleLayerEffect* createEffectByName(const std::string& name);
};
