#pragma once

#include "Battle/Action/CharacterMotion.h"

#include <map>
#include <string>

class BattleCharacter;
class BattleCharacterMotion;

// Holds the table between motion numbers and names and makes the motion object of the right class
// for either; it also chooses the idling motion that fits a character's state. Stateless.
class BattleCharacterMotionCreator {
public:
    // Every motion id. 25, 37, 38 and 39 name animations that other motions play only as parts of
    // their chains ("attack-fly1" and the three phases of a jump).
    enum : MotionID {
        kPlay = 1,
        kIdling = 2,
        kIdlingAttack = 3,
        kIdlingMagic = 4,
        kWalk = 5,
        kDash = 6,
        kJump = 7,
        kDead = 8,
        kResurrection = 9,
        kPowerUp = 10,
        kPowerDown = 11,
        kWin = 12,
        kWinLoop = 13,
        kATIdling = 14,
        kATWalk = 15,
        kATDash = 16,
        kATJump = 17,
        kATDead = 18,
        kATAlarm = 19,
        kAttack1 = 20,
        kAttack2 = 21,
        kAttack3 = 22,
        kAttack4 = 23,
        kAttack0 = 24,
        kAttackFly1 = 25,
        kAttackDown = 26,
        kAttackDownRolling = 27,
        kMagic = 28,
        kAttackCombo = 29,
        kAttackUpper = 30,
        kAttackDash = 31,
        kDashToTarget = 32,
        kJumpToTarget = 33,
        kJumpToTargetAndWait = 34,
        kChargeThrough = 35,
        kChargeThroughToOutOfStage = 36,
        kJumpFirst = 37,
        kJumpFly = 38,
        kJumpLast = 39,
        kJumpUpFadeOut = 40,
        kJumpDownFadeIn = 41,
        kJumpDownFadeToTarget = 42,
        kJumpToStageCenter = 43,
        kJumpToStageCenterWithCharactersY = 44,
        kJumpToStageCenterWithTargetY = 45,
        kBackDash = 46,
        kBackStep = 47,
        kBackPosJumpDownFade = 48,
        kBackPosFastMove = 49,
        kBackPosFromOutOfStage = 50,
        kEntry = 51,
        kEnterBattle = 52,
        kDamage = 53,
        kPoison = 54,
        kPalsy = 55,
        kSleep = 56,
        kStone = 57,
        kRegene = 58,
        kStatusAlert = 59,
        kLock = 60,
    };
    static constexpr MotionID kFirstID = kPlay;
    static constexpr MotionID kLastID = kLock;

    // Every id with its name, in id order.
    static std::map<MotionID, std::string> motionNames();
    // Empty for an id outside the table.
    static std::string getMotionName(MotionID id);
    // The id whose name is the text exactly (case counts); 0 when none is.
    static MotionID motionIDByName(const std::string& name);
    // A new motion of the id's class after init(), autoreleased and not yet set up. The chain-part
    // ids and ids outside the table give a plain idling motion, so a caller always has one to play.
    static BattleCharacterMotion* createByID(MotionID id);
    // createByID of the name's id: an unknown name gives the idling motion.
    static BattleCharacterMotion* createByName(const std::string& name);
    // The status motion of the first abnormal state the character carries (petrify, sleep,
    // paralysis, silence, poison, regene), or the idling id.
    static MotionID getMotionIDOfAddedAbnormal(const BattleCharacter* character);
    // The alert motion while the character's HP is at most a fifth of its maximum, else idling.
    static MotionID getMotionIDOfStatus(const BattleCharacter* character);
    // The idling the character's selected command asks for: the attack idling for an enemy with a
    // command, the command's idling name for a unit; the plain idling otherwise.
    static MotionID getMotionIDOfIdling(BattleCharacter* character);
};
