/*
 * Pins the mapping between motion ids, names and classes, and the choice of a character's idling
 * motion. One table of sixty rows drives the mapping tests, through creation by name and by id;
 * names or ids it lacks, and four ids that it does list, end in the plain idling motion. The
 * choice tests set abnormal effects, hit points and a command on a battle character, then ask
 * three creator functions in turn. Each of these answers with the plain idling id when it has
 * nothing to say, which lets the next one decide.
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
#include "Battle/BattleAbnormalEffect.h"
#include "Battle/CharacterCommand.h"
#include "support/BattleStageFixture.h"

#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace {

using Creator = BattleCharacterMotionCreator;

// What is asked for and what comes out are kept apart: id and name request a motion, while the
// remaining fields describe the object that is built and set up.
struct Row {
    MotionID id;
    const char* name;
    // A type_info cannot be copied into a table, so its type_index is stored and compared.
    std::type_index type;
    // The id a set-up without views gives it.
    MotionID idAfterSetup;
    // The name the class sets for itself when no data is given; the play motion leaves it at
    // "default".
    const char* dataFile;
    bool loop;
};

// The whole table, with what each class fixes at its set-up.
const std::vector<Row>& table()
{
    // Six rows end with another id than they ask for. Ids 25, 37, 38 and 39 build the plain idling
    // motion and report 2, while 42 and 48 build classes of their own but report 41, the id of
    // "jump-down-fadein". After set-up, getID therefore cannot tell 41, 42 and 48 apart.
    static const std::vector<Row> rows = {
        {1, "play", typeid(PlayMotion), 1, "default", false},
        {2, "idling", typeid(IdlingMotion), 2, "attack.json", true},
        {3, "idling-attack", typeid(IdlingAttackMotion), 3, "attack.json", true},
        {4, "idling-magic", typeid(IdlingMagicMotion), 4, "attack.json", true},
        {5, "walk", typeid(WalkMotion), 5, "base.json", true},
        {6, "dash", typeid(DashMotion), 6, "base.json", true},
        {7, "jump", typeid(JumpMotion), 7, "attack.json", false},
        {8, "dead", typeid(DeadMotion), 8, "base.json", false},
        {9, "resurrection", typeid(ResurrectionMotion), 9, "base.json", false},
        {10, "power-up", typeid(PowerUpMotion), 10, "base.json", true},
        {11, "power-down", typeid(PowerDownMotion), 11, "base.json", true},
        {12, "win", typeid(WinMotion), 12, "attack.json", false},
        {13, "win-loop", typeid(ClearWinMotion), 13, "attack.json", true},
        {14, "at-idling", typeid(IdlingATMotion), 14, "base.json", true},
        {15, "at-walk", typeid(WalkATMotion), 15, "base.json", true},
        {16, "at-dash", typeid(DashATMotion), 16, "base.json", true},
        {17, "at-jump", typeid(JumpATMotion), 17, "base.json", false},
        {18, "at-dead", typeid(DeadATMotion), 18, "base.json", false},
        {19, "at-alarm", typeid(AlarmATMotion), 19, "base.json", true},
        {20, "attack1", typeid(AttackNormalMotion), 20, "attack.json", false},
        {21, "attack2", typeid(AttackNormal2Motion), 21, "attack.json", false},
        {22, "attack3", typeid(AttackNormal3Motion), 22, "attack.json", false},
        {23, "attack4", typeid(AttackFastMotion), 23, "attack.json", false},
        {24, "attack0", typeid(AttackStepMotion), 24, "attack.json", false},
        {25, "attack-fly1", typeid(IdlingMotion), 2, "attack.json", true},
        {26, "attack-down", typeid(AttackDownMotion), 26, "attack.json", false},
        {27, "attack-down-rolling", typeid(AttackDownRollingMotion), 27, "attack.json", false},
        {28, "magic", typeid(MagicNormalMotion), 28, "base.json", false},
        {29, "attack-combo", typeid(AttackComboMotion), 29, "attack.json", false},
        {30, "attack-upper", typeid(AttackUpperMotion), 30, "attack.json", false},
        {31, "attack-dash", typeid(AttackDashMotion), 31, "attack.json", false},
        {32, "dash-to-target", typeid(DashToTargetMotion), 32, "attack.json", true},
        {33, "jump-to-target", typeid(JumpToTargetMotion), 33, "attack.json", false},
        {34, "jump-to-target-and-wait", typeid(JumpToTargetAndWaitMotion), 34, "attack.json", false},
        {35, "charge-through", typeid(ChargeThroughMotion), 35, "attack.json", false},
        {36, "charge-through-to-out-of-stage", typeid(ChargeThroughToOutOfStageMotion), 36, "attack.json", false},
        {37, "jump-first", typeid(IdlingMotion), 2, "attack.json", true},
        {38, "jump-fly", typeid(IdlingMotion), 2, "attack.json", true},
        {39, "jump-last", typeid(IdlingMotion), 2, "attack.json", true},
        {40, "jump-up-fadeout", typeid(JumpUpAndFadeOutMotion), 40, "attack.json", false},
        {41, "jump-down-fadein", typeid(JumpDownAndFadeInMotion), 41, "attack.json", false},
        {42, "jump-down-fade-to-target", typeid(JumpDownFadeToTarget), 41, "attack.json", false},
        {43, "jump-to-stage-center", typeid(JumpToStageCenter), 43, "attack.json", false},
        {44, "jump-to-stage-center-with-characters-y", typeid(JumpToStageCenterWithCharactersY), 44, "attack.json",
         false},
        {45, "jump-to-stage-center-with-target-y", typeid(JumpToStageCenterWithTargetY), 45, "attack.json", false},
        {46, "back-dash", typeid(BackPositionByDashMotion), 46, "attack.json", true},
        {47, "back-step", typeid(BackPositionByStepMotion), 47, "attack.json", false},
        {48, "back-pos-jump-down-fade", typeid(BackPositionByJumpDownFadeMotion), 41, "attack.json", false},
        {49, "back-pos-fast-move", typeid(BackPositionByFastMoveMotion), 49, "attack.json", true},
        {50, "back-pos-from-out-of-stage", typeid(BackPositionFromOutOfStageMotion), 50, "attack.json", true},
        {51, "entry", typeid(EntryStageMotion), 51, "attack.json", false},
        {52, "enter-battle", typeid(EnterBattleMotion), 52, "attack.json", false},
        {53, "damage", typeid(DamageNormalMotion), 53, "damage.json", false},
        {54, "status-poison", typeid(StatusPoisonMotion), 54, "damage.json", true},
        {55, "status-palsy", typeid(StatusParalysisMotion), 55, "damage.json", true},
        {56, "status-sleep", typeid(StatusSleepMotion), 56, "damage.json", true},
        {57, "status-stone", typeid(StatusPetrifyMotion), 57, "damage.json", true},
        {58, "regene", typeid(StatusRegeneMotion), 58, "damage.json", true},
        {59, "status-alert", typeid(StatusAlertMotion), 59, "damage.json", true},
        {60, "status-lock", typeid(StatusSilenceMotion), 60, "damage.json", true},
    };
    return rows;
}

// Goes through the creation by name; the creation by id is covered by the next test.
TEST(BattleCharacterMotionCreatorTest, EveryIdAndNameMapBothWaysAndBuildTheirClass)
{
    const std::map<MotionID, std::string> names = Creator::motionNames();
    // Equal sizes plus the lookup of every row mean that the creator knows no motion the table
    // lacks. The assertion comes first because at() throws for a missing id.
    ASSERT_EQ(names.size(), table().size());
    for (const Row& row : table()) {
        EXPECT_EQ(names.at(row.id), row.name);
        EXPECT_EQ(Creator::getMotionName(row.id), row.name);
        EXPECT_EQ(Creator::motionIDByName(row.name), row.id);
        BattleCharacterMotion* motion = Creator::createByName(row.name);
        ASSERT_NE(motion, nullptr) << row.name;
        // typeid on the dereferenced pointer gives the class of the object itself, so an object of
        // a base or derived class does not pass as the expected one.
        EXPECT_EQ(std::type_index(typeid(*motion)), row.type) << row.name;
        EXPECT_FALSE(motion->isFinished()) << row.name;
    }
}

TEST(BattleCharacterMotionCreatorTest, EachClassFixesItsIdFileAndLoopAtSetUp)
{
    for (const Row& row : table()) {
        BattleCharacterMotion* motion = Creator::createByID(row.id);
        // With null for all three arguments, no view or data can add anything, so id, file, atlas
        // and loop come from the class alone.
        motion->setup(nullptr, nullptr, nullptr);
        // Compared with the id after set-up, not the requested one: row 42 is created by 42 and
        // must report 41.
        EXPECT_EQ(motion->getID(), row.idAfterSetup) << row.name;
        EXPECT_EQ(motion->getDataFilePath(), row.dataFile) << row.name;
        EXPECT_EQ(motion->getLoop(), row.loop) << row.name;
        // The play motion alone names no atlas of its own.
        EXPECT_EQ(motion->getTextureAtlasPath(), row.id == Creator::kPlay ? "default" : "character.atlas") << row.name;
    }
}

TEST(BattleCharacterMotionCreatorTest, ChainPartsAndIdsOutsideTheTableGiveThePlainIdling)
{
    // Four ids from the table whose motions are parts of a chain, then zero, a negative id and the
    // first id past the end.
    for (MotionID id : {25, 37, 38, 39, 0, -3, 61}) {
        BattleCharacterMotion* motion = Creator::createByID(id);
        ASSERT_NE(motion, nullptr) << id;
        EXPECT_EQ(std::type_index(typeid(*motion)), std::type_index(typeid(IdlingMotion))) << id;
        motion->setup(nullptr, nullptr, nullptr);
        // The requested id is lost: asking for 61 gives a motion that reports 2 and the action
        // name "idling".
        EXPECT_EQ(motion->getID(), Creator::kIdling) << id;
        EXPECT_EQ(motion->getActionName(), "idling") << id;
    }
    // A name that is listed but has no class of its own, one in the wrong case, an empty one and
    // one with a trailing space.
    for (const char* name : {"attack-fly1", "Attack1", "", "idling "}) {
        BattleCharacterMotion* motion = Creator::createByName(name);
        EXPECT_EQ(std::type_index(typeid(*motion)), std::type_index(typeid(IdlingMotion))) << name;
    }
}

TEST(BattleCharacterMotionCreatorTest, NamesAreExactAndIdsOutsideTheTableHaveNone)
{
    // 0 means that the name is unknown. The table starts at 1, so the value cannot be taken for a
    // motion.
    EXPECT_EQ(Creator::motionIDByName("Attack1"), 0);
    EXPECT_EQ(Creator::motionIDByName("attack1"), 20);
    // Names are not trimmed: the trailing space alone turns 20 into 0.
    EXPECT_EQ(Creator::motionIDByName("attack1 "), 0);
    EXPECT_EQ(Creator::getMotionName(13), "win-loop");
    // 61 is one past the last id. An id without a motion gives an empty name rather than that of
    // the idling motion, unlike creation by id, which falls back to it.
    EXPECT_EQ(Creator::getMotionName(61), "");
    EXPECT_EQ(Creator::getMotionName(0), "");
}

// ---- the idling choice -------------------------------------------------------------------------

class IdlingChoiceTest : public testsupport::BattleStageFixture {
protected:
    // The character's commands become one whose idling text is given (none for null).
    static void giveCommand(BattleCharacter* character, const char* idling)
    {
        // The same characters serve all cases, so the commands of the case before have to go
        // first.
        character->getCharacterData()->getCommands()->removeAllObjects();
        engine::Array* commands = engine::Array::create();
        // Null and an empty text are different inputs: null leaves the character without a
        // command, "" gives it a command whose text is empty. An enemy idles differently for any
        // command at all, so the two must not be merged.
        if (idling != nullptr) {
            CharacterCommand* command = CharacterCommand::create();
            engine::Dictionary* data = engine::Dictionary::create();
            data->setObject(engine::String::create(idling), "idling");
            command->setupWithData(data);
            commands->addObject(command);
        }
        // Set in the null case too, where the array is empty.
        character->getCharacterData()->setCommands(commands);
    }

    // The order of the character layer: abnormal state, then status, then command.
    static MotionID chosen(BattleCharacter* character)
    {
        // The order among the three questions is kept here, since each creator function judges its
        // own part alone. With 20 of 100 HP and the text "idling-magic", the abnormal state
        // answers idling, the status answers the alert, and the command is not asked.
        const MotionID abnormal = Creator::getMotionIDOfAddedAbnormal(character);
        // The plain idling id serves as "no abnormal state", not as a choice, so the search goes
        // on.
        if (abnormal != Creator::kIdling) {
            return abnormal;
        }
        const MotionID status = Creator::getMotionIDOfStatus(character);
        return status != Creator::kIdling ? status : Creator::getMotionIDOfIdling(character);
    }
};

TEST_F(IdlingChoiceTest, TheAbnormalStateThenTheHPThenTheCommandChooseTheIdling)
{
    // Number 1 is a unit and 11 an enemy. The abnormal ids are added in the order given, and a
    // null idling text means no command.
    struct Case {
        const char* what;
        unsigned int number;
        std::vector<int> abnormals;
        int hp;
        const char* idling;
        MotionID expected;
    };
    // The lists show that rank decides, not the order of adding: {5, 1} adds regeneration first
    // and still gives poison, and petrification wins although 4 is added last. Exactly 20 of 100
    // HP already counts as the alert, 21 does not. For an enemy the text of the command is
    // ignored: "idling-magic" gives the attack idling. For a unit an empty or wrongly cased text
    // falls back to the plain idling.
    const Case cases[] = {
        {"poison and sleep", 1, {1, 3}, 100, nullptr, Creator::kSleep},
        {"poison and regene", 1, {5, 1}, 100, nullptr, Creator::kPoison},
        {"petrify beats all", 1, {1, 2, 3, 5, 6, 4}, 10, "idling-magic", Creator::kStone},
        {"paralysis before silence", 11, {6, 2}, 100, nullptr, Creator::kPalsy},
        {"silence", 1, {6}, 100, nullptr, Creator::kLock},
        {"regene alone", 1, {5}, 100, nullptr, Creator::kRegene},
        {"exactly a fifth of the HP", 1, {}, 20, "idling-magic", Creator::kStatusAlert},
        {"just above a fifth", 1, {}, 21, "idling-magic", Creator::kIdlingMagic},
        {"a unit's magic command", 1, {}, 100, "idling-magic", Creator::kIdlingMagic},
        {"a unit's empty idling text", 1, {}, 100, "", Creator::kIdling},
        {"a unit's unknown idling text", 1, {}, 100, "Idling-Magic", Creator::kIdling},
        {"a unit without commands", 1, {}, 100, nullptr, Creator::kIdling},
        {"an enemy with any command", 11, {}, 100, "idling-magic", Creator::kIdlingAttack},
        {"an enemy without commands", 11, {}, 100, nullptr, Creator::kIdling},
    };
    // Creates unit 1 and enemy 11. The stage is not built, as the choice needs the characters but
    // no views.
    setUpBattle(1, {1});
    for (const Case& c : cases) {
        BattleCharacter* who = character(static_cast<int>(c.number));
        ASSERT_NE(who, nullptr) << c.what;
        // Needed because the characters are reused: the petrification of the third case would
        // otherwise decide every later case of unit 1.
        who->resetAbnormalEffects();
        // With a maximum of 100 the hp column reads as a percentage, so the alert limit of one
        // fifth lies at 20.
        who->setHPMax(100);
        who->setHP(c.hp);
        for (int id : c.abnormals) {
            who->addAbnormalEffect(BattleAbnormalEffect::create(id));
        }
        giveCommand(who, c.idling);
        // Goes through the helper and not through a single creator function, so the cases cover
        // the order of the three as well.
        EXPECT_EQ(chosen(who), c.expected) << c.what;
    }
    // Null is accepted by all three and answered with the plain idling id, the same answer as for
    // a character with nothing special.
    EXPECT_EQ(Creator::getMotionIDOfAddedAbnormal(nullptr), Creator::kIdling);
    EXPECT_EQ(Creator::getMotionIDOfStatus(nullptr), Creator::kIdling);
    EXPECT_EQ(Creator::getMotionIDOfIdling(nullptr), Creator::kIdling);
}

} // namespace
