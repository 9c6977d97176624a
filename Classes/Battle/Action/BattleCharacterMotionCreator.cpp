/*
 * Maps motion ids to names and classes through one constant table, and picks the idling that suits
 * a character. A name is first turned into an id; an unknown name becomes 0, which lies outside
 * the table, so creation by name ends in the same idling fallback as creation by a bad id. The
 * functions that choose an idling return only an id and create nothing. No state changes between
 * calls, so they need no order. Because a row's position is its id, the enum and the table have to
 * change together.
 */
#include "Battle/Action/BattleCharacterMotionCreator.h"

#include "Battle/Action/AlarmATMotion.h"
#include "Battle/Action/AttackComboMotion.h"
#include "Battle/Action/AttackDashMotion.h"
#include "Battle/Action/AttackDownMotion.h"
#include "Battle/Action/AttackDownRollingMotion.h"
#include "Battle/Action/AttackFastMotion.h"
#include "Battle/Action/AttackNormal2Motion.h"
#include "Battle/Action/AttackNormal3Motion.h"
#include "Battle/Action/AttackNormalMotion.h"
#include "Battle/Action/AttackStepMotion.h"
#include "Battle/Action/AttackUpperMotion.h"
#include "Battle/Action/BackPositionByDashMotion.h"
#include "Battle/Action/BackPositionByFastMoveMotion.h"
#include "Battle/Action/BackPositionByJumpDownFadeMotion.h"
#include "Battle/Action/BackPositionByStepMotion.h"
#include "Battle/Action/BackPositionFromOutOfStageMotion.h"
#include "Battle/Action/ChargeThroughMotion.h"
#include "Battle/Action/ChargeThroughToOutOfStageMotion.h"
#include "Battle/Action/ClearWinMotion.h"
#include "Battle/Action/DamageNormalMotion.h"
#include "Battle/Action/DashATMotion.h"
#include "Battle/Action/DashMotion.h"
#include "Battle/Action/DashToTargetMotion.h"
#include "Battle/Action/DeadATMotion.h"
#include "Battle/Action/DeadMotion.h"
#include "Battle/Action/EnterBattleMotion.h"
#include "Battle/Action/EntryStageMotion.h"
#include "Battle/Action/IdlingATMotion.h"
#include "Battle/Action/IdlingAttackMotion.h"
#include "Battle/Action/IdlingMagicMotion.h"
#include "Battle/Action/IdlingMotion.h"
#include "Battle/Action/JumpATMotion.h"
#include "Battle/Action/JumpDownAndFadeInMotion.h"
#include "Battle/Action/JumpDownFadeToTarget.h"
#include "Battle/Action/JumpMotion.h"
#include "Battle/Action/JumpToStageCenter.h"
#include "Battle/Action/JumpToStageCenterWithCharactersY.h"
#include "Battle/Action/JumpToStageCenterWithTargetY.h"
#include "Battle/Action/JumpToTargetAndWaitMotion.h"
#include "Battle/Action/JumpToTargetMotion.h"
#include "Battle/Action/JumpUpAndFadeOutMotion.h"
#include "Battle/Action/MagicNormalMotion.h"
#include "Battle/Action/PlayMotion.h"
#include "Battle/Action/PowerDownMotion.h"
#include "Battle/Action/PowerUpMotion.h"
#include "Battle/Action/ResurrectionMotion.h"
#include "Battle/Action/StatusAlertMotion.h"
#include "Battle/Action/StatusParalysisMotion.h"
#include "Battle/Action/StatusPetrifyMotion.h"
#include "Battle/Action/StatusPoisonMotion.h"
#include "Battle/Action/StatusRegeneMotion.h"
#include "Battle/Action/StatusSilenceMotion.h"
#include "Battle/Action/StatusSleepMotion.h"
#include "Battle/Action/WalkATMotion.h"
#include "Battle/Action/WalkMotion.h"
#include "Battle/Action/WinMotion.h"
#include "Battle/BattleCharacter.h"
#include "Battle/CharacterCommand.h"

// Constructing a motion instantiates the clean-up of its counted members.
#include "engine/actions/ActionInterval.h"
#include "engine/base/Dictionary.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <array>
#include <utility>

namespace {

// Gives each motion class a maker with the same signature, so a plain function pointer in the
// table can stand for the class. The object is returned before init() and with the reference from
// new still held; createByID takes care of both.
template <typename Motion> BattleCharacterMotion* make()
{
    return new Motion();
}

// A row has no id field because its position carries the id: inserting or removing a row in the
// middle shifts the id of every row after it. The name points to a string literal, so rows own
// nothing.
struct MotionRow {
    const char* name;
    BattleCharacterMotion* (*make)();
};

// Row i holds motion id i + 1. The chain parts (25, 37, 38, 39) have no class of their own.
const std::array<MotionRow, 60> kMotions = {{
    {"play", &make<PlayMotion>},
    {"idling", &make<IdlingMotion>},
    {"idling-attack", &make<IdlingAttackMotion>},
    {"idling-magic", &make<IdlingMagicMotion>},
    {"walk", &make<WalkMotion>},
    {"dash", &make<DashMotion>},
    {"jump", &make<JumpMotion>},
    {"dead", &make<DeadMotion>},
    {"resurrection", &make<ResurrectionMotion>},
    {"power-up", &make<PowerUpMotion>},
    {"power-down", &make<PowerDownMotion>},
    {"win", &make<WinMotion>},
    {"win-loop", &make<ClearWinMotion>},
    {"at-idling", &make<IdlingATMotion>},
    {"at-walk", &make<WalkATMotion>},
    {"at-dash", &make<DashATMotion>},
    {"at-jump", &make<JumpATMotion>},
    {"at-dead", &make<DeadATMotion>},
    {"at-alarm", &make<AlarmATMotion>},
    {"attack1", &make<AttackNormalMotion>},
    {"attack2", &make<AttackNormal2Motion>},
    {"attack3", &make<AttackNormal3Motion>},
    {"attack4", &make<AttackFastMotion>},
    {"attack0", &make<AttackStepMotion>},
    {"attack-fly1", &make<IdlingMotion>},
    {"attack-down", &make<AttackDownMotion>},
    {"attack-down-rolling", &make<AttackDownRollingMotion>},
    {"magic", &make<MagicNormalMotion>},
    {"attack-combo", &make<AttackComboMotion>},
    {"attack-upper", &make<AttackUpperMotion>},
    {"attack-dash", &make<AttackDashMotion>},
    {"dash-to-target", &make<DashToTargetMotion>},
    {"jump-to-target", &make<JumpToTargetMotion>},
    {"jump-to-target-and-wait", &make<JumpToTargetAndWaitMotion>},
    {"charge-through", &make<ChargeThroughMotion>},
    {"charge-through-to-out-of-stage", &make<ChargeThroughToOutOfStageMotion>},
    {"jump-first", &make<IdlingMotion>},
    {"jump-fly", &make<IdlingMotion>},
    {"jump-last", &make<IdlingMotion>},
    {"jump-up-fadeout", &make<JumpUpAndFadeOutMotion>},
    {"jump-down-fadein", &make<JumpDownAndFadeInMotion>},
    {"jump-down-fade-to-target", &make<JumpDownFadeToTarget>},
    {"jump-to-stage-center", &make<JumpToStageCenter>},
    {"jump-to-stage-center-with-characters-y", &make<JumpToStageCenterWithCharactersY>},
    {"jump-to-stage-center-with-target-y", &make<JumpToStageCenterWithTargetY>},
    {"back-dash", &make<BackPositionByDashMotion>},
    {"back-step", &make<BackPositionByStepMotion>},
    {"back-pos-jump-down-fade", &make<BackPositionByJumpDownFadeMotion>},
    {"back-pos-fast-move", &make<BackPositionByFastMoveMotion>},
    {"back-pos-from-out-of-stage", &make<BackPositionFromOutOfStageMotion>},
    {"entry", &make<EntryStageMotion>},
    {"enter-battle", &make<EnterBattleMotion>},
    {"damage", &make<DamageNormalMotion>},
    {"status-poison", &make<StatusPoisonMotion>},
    {"status-palsy", &make<StatusParalysisMotion>},
    {"status-sleep", &make<StatusSleepMotion>},
    {"status-stone", &make<StatusPetrifyMotion>},
    {"regene", &make<StatusRegeneMotion>},
    {"status-alert", &make<StatusAlertMotion>},
    {"status-lock", &make<StatusSilenceMotion>},
}};

// Abnormal effect id and its status motion, the first one the character carries winning.
constexpr std::array<std::pair<int, MotionID>, 6> kAbnormalMotions = {{{4, BattleCharacterMotionCreator::kStone},
                                                                       {3, BattleCharacterMotionCreator::kSleep},
                                                                       {2, BattleCharacterMotionCreator::kPalsy},
                                                                       {6, BattleCharacterMotionCreator::kLock},
                                                                       {1, BattleCharacterMotionCreator::kPoison},
                                                                       {5, BattleCharacterMotionCreator::kRegene}}};

// Both ends count: 1 and 60 pass, 0 and 61 do not.
bool inTable(MotionID id)
{
    return id >= BattleCharacterMotionCreator::kFirstID && id <= BattleCharacterMotionCreator::kLastID;
}

// The index is not checked, so the id must already be within the table. Id 20 reads index 19, the
// "attack1" row; id 0 would give -1, which the cast turns into a huge index.
const MotionRow& rowOf(MotionID id)
{
    return kMotions[static_cast<std::size_t>(id - BattleCharacterMotionCreator::kFirstID)];
}

} // namespace

// Builds a new map on each call, so the caller may change the result without touching the table.
std::map<MotionID, std::string> BattleCharacterMotionCreator::motionNames()
{
    std::map<MotionID, std::string> names;
    // The upper bound is inclusive because kLastID is itself a valid id; with a plain less-than,
    // "status-lock" would be left out.
    for (MotionID id = kFirstID; id <= kLastID; ++id) {
        names.emplace(id, rowOf(id).name);
    }
    return names;
}

std::string BattleCharacterMotionCreator::getMotionName(MotionID id)
{
    // The range test has to come first, since rowOf reads the table unchecked.
    return inTable(id) ? rowOf(id).name : "";
}

// Scans the rows in id order and stops at the first match. A chain part still resolves to its own
// id: "attack-fly1" gives 25, although the object later made for it is an IdlingMotion.
MotionID BattleCharacterMotionCreator::motionIDByName(const std::string& name)
{
    for (MotionID id = kFirstID; id <= kLastID; ++id) {
        // The std::string on the left makes this compare the characters rather than the two
        // pointers.
        if (name == rowOf(id).name) {
            return id;
        }
    }
    // 0 can stand for "not found" because ids start at 1.
    return 0;
}

BattleCharacterMotion* BattleCharacterMotionCreator::createByID(MotionID id)
{
    // Both branches yield an object from new, so the init and autorelease steps below hold for the
    // fallback too.
    BattleCharacterMotion* motion = inTable(id) ? rowOf(id).make() : new IdlingMotion();
    // The motions have nothing to refuse at init; the motion is used whatever it answers.
    motion->init();
    // Hands the reference from new to the autorelease pool; a caller that wants to keep the motion
    // longer has to retain it.
    motion->autorelease();
    return motion;
}

BattleCharacterMotion* BattleCharacterMotionCreator::createByName(const std::string& name)
{
    return createByID(motionIDByName(name));
}

// Table order decides, not the effect number or the order in which effects were added. A character
// with effects 1 and 3 gets the sleep motion, since the row for 3 comes before the row for 1.
MotionID BattleCharacterMotionCreator::getMotionIDOfAddedAbnormal(const BattleCharacter* character)
{
    // The overload without an argument asks about any effect at all, which spares the six single
    // queries for a character that has none.
    if (character == nullptr || !character->isAddedAbnormalEffect()) {
        return kIdling;
    }
    for (const auto& [abnormalId, motionId] : kAbnormalMotions) {
        if (character->isAddedAbnormalEffect(abnormalId)) {
            return motionId;
        }
    }
    // Reached when the character has an abnormal effect that has no row in kAbnormalMotions.
    return kIdling;
}

// With a maximum of 100, 20 HP gives the alert and 21 HP the plain idling. An HP of 0 also counts
// as alert, so a caller has to deal with death separately.
MotionID BattleCharacterMotionCreator::getMotionIDOfStatus(const BattleCharacter* character)
{
    if (character == nullptr) {
        return kIdling;
    }
    const float hp = static_cast<float>(character->getHP());
    return hp <= static_cast<float>(character->getHPMax()) * 0.2f ? kStatusAlert : kIdling;
}

// Tests run from general to specific: no command, then not a unit, then the command's own wish.
// Only a unit gets as far as the command's idling name.
MotionID BattleCharacterMotionCreator::getMotionIDOfIdling(BattleCharacter* character)
{
    // Folds a null character into the "no command" case, so the single test below covers both and
    // character can be used freely after it.
    CharacterCommand* command = character != nullptr ? character->getSelectedCommand() : nullptr;
    if (command == nullptr) {
        return kIdling;
    }
    if (!character->isUnit()) {
        return kIdlingAttack;
    }
    const std::string idling = command->getIdling();
    if (idling.empty()) {
        return kIdling;
    }
    // Any name in the table is accepted, not just the idling ones: "idling-magic" gives 4. A name
    // that matches no row comes back as 0 and is replaced by the plain idling.
    const MotionID id = motionIDByName(idling);
    return id != 0 ? id : kIdling;
}
