#pragma once

#include <string>

class BattleCharacter;
class BattleCharacterMotion;

// Makes the motion object of a motion id. Ids outside 1 to 60 give the idling motion.
class BattleCharacterMotionCreator {
public:
    static constexpr int kIdling = 2;
    static constexpr int kDash = 6;
    static constexpr int kDead = 8;
    static constexpr int kResurrection = 9;
    static constexpr int kWin = 12;
    static constexpr int kWinLoop = 13;
    static constexpr int kEntry = 51;
    static constexpr int kPoison = 54;
    static constexpr int kSleep = 56;
    static constexpr int kStatusAlert = 59;

    // Autoreleased; null when it cannot be made.
    static BattleCharacterMotion* createByID(int id);
    // The motion of the name's id (an unknown name gives the idling motion).
    static BattleCharacterMotion* createByName(const std::string& name);
    // The id whose name is the text exactly; 0 for none.
    static int motionIDByName(const std::string& name);
    // The name of a motion id ("idling", "dash", ...); empty outside 1 to 60.
    static std::string getMotionName(int id);
    // The status motion of the character's abnormal state by priority (petrify, sleep, paralysis,
    // silence, poison, regeneration), or the idling id.
    static int getMotionIDOfAddedAbnormal(const BattleCharacter* character);
    // The alert motion while the character's HP is at most a fifth of its maximum, else idling.
    static int getMotionIDOfStatus(const BattleCharacter* character);
    // The idling motion the character's selected command asks for; the plain idling motion until
    // the commands' idling choice comes with the motions.
    static int getMotionIDOfIdling(const BattleCharacter* character);
};
