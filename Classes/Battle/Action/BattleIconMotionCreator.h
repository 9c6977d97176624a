#pragma once

#include <string>

class IdlingIconMotion;

// Makes the icon motions by id or name; the only one is 1, "idling".
class BattleIconMotionCreator {
public:
    // Autoreleased; null for any id but 1.
    static IdlingIconMotion* createByID(int id);
    static IdlingIconMotion* createByName(const std::string& name);
    // 1 for "idling", else 0.
    static int motionIDByName(const std::string& name);
    // "idling" for 1, else empty.
    static std::string getMotionName(int id);
};
