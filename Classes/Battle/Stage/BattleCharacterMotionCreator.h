#pragma once

class BattleCharacterMotion;

// Makes the motion object of a motion id. Ids outside 1 to 60 give the idling motion.
class BattleCharacterMotionCreator {
public:
    static constexpr int kIdling = 2;
    static constexpr int kDash = 6;
    static constexpr int kWinLoop = 13;
    static constexpr int kPoison = 54;
    static constexpr int kSleep = 56;

    // Autoreleased; null when it cannot be made.
    static BattleCharacterMotion* createByID(int id);
};
