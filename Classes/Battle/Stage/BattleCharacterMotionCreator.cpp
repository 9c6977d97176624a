/*
 * Turns motion ids, motion names and a character's condition into motion ids, and ids into motion
 * objects. Names and ids share one table, so a lookup by name ends in the same creation by id,
 * where anything out of range becomes idling. The condition queries are separate: one looks at
 * abnormal effects, another at remaining HP, and neither consults the other, so the caller decides
 * which goes first. They return an id and create nothing; no state is kept between calls.
 */
#include "Battle/Stage/BattleCharacterMotionCreator.h"

#include "Battle/BattleCharacter.h"
#include "Battle/Stage/BattleCharacterMotion.h"

#include <array>
#include <utility>

namespace {

// The position is the id: entry i names motion i + 1, so "play" is 1, "idling" is 2 and
// "status-lock" is 60. Inserting, removing or reordering a name shifts the ids after it and breaks
// the numbers in the abnormal table below. The size 60 is also written out in the range checks of
// createByID() and getMotionName().
constexpr std::array<const char*, 60> kMotionNames = {"play",
                                                      "idling",
                                                      "idling-attack",
                                                      "idling-magic",
                                                      "walk",
                                                      "dash",
                                                      "jump",
                                                      "dead",
                                                      "resurrection",
                                                      "power-up",
                                                      "power-down",
                                                      "win",
                                                      "win-loop",
                                                      "at-idling",
                                                      "at-walk",
                                                      "at-dash",
                                                      "at-jump",
                                                      "at-dead",
                                                      "at-alarm",
                                                      "attack1",
                                                      "attack2",
                                                      "attack3",
                                                      "attack4",
                                                      "attack0",
                                                      "attack-fly1",
                                                      "attack-down",
                                                      "attack-down-rolling",
                                                      "magic",
                                                      "attack-combo",
                                                      "attack-upper",
                                                      "attack-dash",
                                                      "dash-to-target",
                                                      "jump-to-target",
                                                      "jump-to-target-and-wait",
                                                      "charge-through",
                                                      "charge-through-to-out-of-stage",
                                                      "jump-first",
                                                      "jump-fly",
                                                      "jump-last",
                                                      "jump-up-fadeout",
                                                      "jump-down-fadein",
                                                      "jump-down-fade-to-target",
                                                      "jump-to-stage-center",
                                                      "jump-to-stage-center-with-characters-y",
                                                      "jump-to-stage-center-with-target-y",
                                                      "back-dash",
                                                      "back-step",
                                                      "back-pos-jump-down-fade",
                                                      "back-pos-fast-move",
                                                      "back-pos-from-out-of-stage",
                                                      "entry",
                                                      "enter-battle",
                                                      "damage",
                                                      "status-poison",
                                                      "status-palsy",
                                                      "status-sleep",
                                                      "status-stone",
                                                      "regene",
                                                      "status-alert",
                                                      "status-lock"};

// Abnormal effect id and its status motion, the first one the character carries winning.
constexpr std::array<std::pair<int, int>, 6> kAbnormalMotions = {
    {{4, 57}, {3, 56}, {2, 55}, {6, 60}, {1, 54}, {5, 58}}};

} // namespace

// Ids outside 1 to 60 give an idling motion instead of null, so 0 and 61 both idle.
BattleCharacterMotion* BattleCharacterMotionCreator::createByID(int id)
{
    return BattleCharacterMotion::create(id >= 1 && id <= 60 ? id : kIdling);
}

// An unknown name yields id 0, which createByID() turns into idling; the caller can't tell this
// from a request for idling.
BattleCharacterMotion* BattleCharacterMotionCreator::createByName(const std::string& name)
{
    return createByID(motionIDByName(name));
}

// Compares the whole name, case included, from the start of the table. "dash" sits at index 5 and
// gives 6; 0 means not found, which is free because ids start at 1.
int BattleCharacterMotionCreator::motionIDByName(const std::string& name)
{
    for (std::size_t i = 0; i < kMotionNames.size(); ++i) {
        if (name == kMotionNames[i]) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// The inverse of motionIDByName(); an id outside the table gives an empty string, not the idling
// name.
std::string BattleCharacterMotionCreator::getMotionName(int id)
{
    return id >= 1 && id <= 60 ? kMotionNames[static_cast<std::size_t>(id - 1)] : "";
}

int BattleCharacterMotionCreator::getMotionIDOfAddedAbnormal(const BattleCharacter* character)
{
    if (character == nullptr) {
        return kIdling;
    }
    // The table's order is the priority, not the effect ids: a character carrying effects 1 and 3
    // gets motion 56, because the pair for 3 stands before the pair for 1.
    for (const auto& [abnormalId, motionId] : kAbnormalMotions) {
        if (character->isAddedAbnormalEffect(abnormalId)) {
            return motionId;
        }
    }
    return kIdling;
}

int BattleCharacterMotionCreator::getMotionIDOfStatus(const BattleCharacter* character)
{
    if (character == nullptr) {
        return kIdling;
    }
    const float hp = static_cast<float>(character->getHP());
    // The bound is inclusive: with a maximum of 500, HP 100 gives the alert motion and 101 gives
    // idling. HP 0 counts as alert too, since death isn't checked here.
    return hp <= static_cast<float>(character->getHPMax()) * 0.2f ? kStatusAlert : kIdling;
}

// The same for every character, null included, as the argument is ignored.
int BattleCharacterMotionCreator::getMotionIDOfIdling(const BattleCharacter* /*character*/)
{
    return kIdling;
}
