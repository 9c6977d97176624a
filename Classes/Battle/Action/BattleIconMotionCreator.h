#pragma once

#include <cstdint>
#include <map>
#include <string>

class BattleCharacterMotion;

// The motions of the characters' faces, numbered apart from the battle motions.
enum IconMotionID : std::int32_t {
    kIconMotionIdling = 1,
};

// The table of the icon motions and the maker of their objects. Stateless.
class BattleIconMotionCreator {
public:
    static std::map<IconMotionID, std::string> motionNames();
    // Empty for an id outside the table.
    static std::string getMotionName(int id);
    // 0 for a text that names no icon motion (case counts).
    static int motionIDByName(const std::string& name);
    // A new motion after init(), autoreleased and not set up; null for an id outside the table.
    static BattleCharacterMotion* createByID(int id);
    static BattleCharacterMotion* createByName(const std::string& name);
};
