#pragma once

#include "Battle/BattleCharacter.h"

// A player-side character, numbered 1 to 10: 1 to 5 start on the field, 6 to 10 on the bench.
// Continuous actions cost it extra wait and weaken the drop items it collects meanwhile.
class BattleUnit : public BattleCharacter {
public:
    // Autoreleased; null when it cannot be made.
    static BattleUnit* createWithCharacterNumber(unsigned int number);
    static BattleUnit* createDummyWithCharacterNumber(unsigned int number);

    // A unit, on the field for numbers below 6 and on the bench otherwise.
    bool initWithCharacterNumber(unsigned int number) override;
    // A unit, not placed.
    bool initDummyWithCharacterNumber(unsigned int number) override;
    // 0 up to one continuous action, 50 at two, 100 per action from three on.
    float getAddedWaitForAfterAction() const override;
    // Also asks the battle for a unit change.
    void die() override;
    // The drop item's amount scaled by 1 - 0.1 × continuous actions (from two on, never below 0.2);
    // the HP amount is then truncated.
    void recoverByDropItem(int count, int kind) override;
    void chargeMPByDropItem(int count, int kind) override;
    using BattleCharacter::setupStartWait;
    // The wave's unit start wait at the unit's place (number - 1).
    void setupStartWait() override;

private:
    float getDropItemRate() const;
};
