/*
 * Checks a battle character record from set-up to save and back, with records built from
 * dictionaries of texts much like the battle data. Set-up brings numbers into their ranges, reads
 * the command patterns and nests a chain of transformations. Commands are installed in a step of
 * their own, and the later tests save the record, restore it and set it up again. Dictionaries are
 * compared by a canonical text that shows the type of a value as well as the value. A record that
 * was only created differs from one set up from an empty dictionary, and tests here rely on both.
 */
#include "Battle/Character.h"

#include "Battle/CharacterCommand.h"
#include "BattleRecordFixture.h"
#include "Core/Save/SaveData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using battletest::Texts;

// Initialised at namespace scope, before main runs, so battleData has to work without a fixture's
// SetUp and without relying on globals of other source files.
const std::string kBattleJson = battletest::battleData("battle_start_commands.json");

// The helpers are static and keep no state between calls. Each call of recordFrom builds a new
// record, so tests can't affect one another through them.
class CharacterTest : public battletest::BattleRecordTest {
protected:
    static Character* recordFrom(engine::Dictionary* data)
    {
        Character* record = Character::create();
        record->setupWithData(data);
        return record;
    }
    // An empty list is useful too: it gives a record that was set up with no keys at all, which is
    // how the tests reach the values for absent keys.
    static Character* recordFromTexts(const Texts& texts) { return recordFrom(battletest::textDictionary(texts)); }
    // The cast is unchecked, so the argument must be a unit or enemy entry that holds a dictionary
    // under "character_data". The entry itself is not the record's data.
    static engine::Dictionary* masterOf(engine::Dictionary* character)
    {
        return static_cast<engine::Dictionary*>(character->objectForKey("character_data"));
    }
    // Saves the record anew on each call, so two calls show the record's state at two moments.
    // Null means that saveData gave nothing.
    static engine::Dictionary* savedOf(Character* record)
    {
        SaveData* save = record->saveData();
        return save ? save->getDataDictionary() : nullptr;
    }
    // A missing key and a value that is not a String both come back as "(none)", which matches
    // none of the expected texts. The record must have save data, since the result of savedOf is
    // used without a check.
    static std::string savedText(Character* record, const char* key)
    {
        auto* text = dynamic_cast<engine::String*>(savedOf(record)->objectForKey(key));
        return text ? text->getString() : "(none)";
    }
};

// ---- clamps ------------------------------------------------------------------------------------

struct ClampCase {
    // Becomes the last part of the test's name, so it must be unique within the table and hold
    // only characters that GoogleTest accepts there.
    const char* name;
    Texts record;
    // Returning double lets getters of int and of float share one table. Both convert to double
    // without loss.
    std::function<double(const Character*)> get;
    // Compared exactly, so the value for a float getter must be a float literal where it has no
    // exact binary form: 0.8f widened to double is about 0.8000000119 and does not equal 0.8.
    double expected;
};

// GoogleTest picks this up when it prints a parameter. Without it a failure would show the bytes
// of the struct in place of the row's name.
std::ostream& operator<<(std::ostream& out, const ClampCase& c)
{
    return out << c.name;
}

// WithParamInterface adds the parameter to a fixture that already exists, so the clamp rows can
// use the record helpers of CharacterTest.
class CharacterClampTest : public CharacterTest, public ::testing::WithParamInterface<ClampCase> {};

// Goes through set-up from texts, so it covers the parsing, the key name and the limit together.
// The validation functions are tested on their own further down.
TEST_P(CharacterClampTest, SetUpLimitsTheValue)
{
    const ClampCase& c = GetParam();
    EXPECT_EQ(c.get(recordFromTexts(c.record)), c.expected);
}

// A named function because two rows use it; the other rows carry their getter as a lambda.
double attackOf(const Character* c)
{
    return c->getAttack();
}

// Most rows feed a value from outside a range and expect its nearest edge: "atk" 12000 gives 9999
// and "move" 5 gives 2. Agility is the one with a negative floor, so -20000 gives -9999 and not 1.
// The two command ids differ: the first turns "0" into 1, while the second stays 0 when its key is
// absent. The light attribute is no clamp at all: "7" is ignored and 0 is read.
INSTANTIATE_TEST_SUITE_P(
    Fields, CharacterClampTest,
    ::testing::Values(
        ClampCase{"AttackZeroIsOne", {{"atk", "0"}}, attackOf, 1},
        ClampCase{"AttackAboveTheTopIs9999", {{"atk", "12000"}}, attackOf, 9999},
        ClampCase{
            "DefenseAboveTheTopIs9999", {{"def", "20000"}}, [](const Character* c) { return c->getDefense(); }, 9999},
        ClampCase{"NegativeRecoveryIsOne", {{"re", "-5"}}, [](const Character* c) { return c->getRecovery(); }, 1},
        ClampCase{"AgilityAbove140Is140", {{"spd", "200"}}, [](const Character* c) { return c->getAgility(); }, 140},
        ClampCase{"AgilityBelowTheFloorIsMinus9999",
                  {{"spd", "-20000"}},
                  [](const Character* c) { return c->getAgility(); },
                  -9999},
        ClampCase{"SizeAbove100Is100", {{"size", "150"}}, [](const Character* c) { return c->getSize(); }, 100},
        ClampCase{"NegativeSizeIsZero", {{"size", "-1"}}, [](const Character* c) { return c->getSize(); }, 0},
        ClampCase{"MoveFiveIsTwo", {{"move", "5"}}, [](const Character* c) { return c->getMove(); }, 2},
        ClampCase{"MoveZeroIsOne", {{"move", "0"}}, [](const Character* c) { return c->getMove(); }, 1},
        ClampCase{"AbsentAttackCostIsOne", {}, [](const Character* c) { return c->getAttackCost2(); }, 1},
        ClampCase{"AttackCostAbove100Is100",
                  {{"atk_cost1", "500"}},
                  [](const Character* c) { return c->getAttackCost1(); },
                  100},
        ClampCase{
            "AttackCountZeroIsOne", {{"atk_num", "0"}}, [](const Character* c) { return c->getAttackCountMax(); }, 1},
        ClampCase{"FirstCommandIdZeroIsOne",
                  {{"m_command_id1", "0"}},
                  [](const Character* c) { return c->getCommandMasterID1(); },
                  1},
        ClampCase{"SecondCommandIdAbsentStaysZero", {}, [](const Character* c) { return c->getCommandMasterID2(); }, 0},
        ClampCase{
            "AttributeZeroReadsAsOne", {{"attribute", "0"}}, [](const Character* c) { return c->getAttribute(); }, 1},
        ClampCase{"LightAttributeIsNeverRead",
                  {{"atk_atr5", "7"}},
                  [](const Character* c) { return c->getAttackAttributeLight(); },
                  0},
        ClampCase{"NegativeHpBarWidthIsZero",
                  {{"hp_bar_w", "-1"}, {"hp_bar_h", "0.8"}},
                  [](const Character* c) { return c->getHpBarSizeRate().width; },
                  0},
        ClampCase{"PositiveHpBarHeightIsKept",
                  {{"hp_bar_w", "-1"}, {"hp_bar_h", "0.8"}},
                  [](const Character* c) { return c->getHpBarSizeRate().height; },
                  0.8f},
        ClampCase{"NegativeAtUnitSizeIsZero",
                  {{"at_unit_size", "-2"}},
                  [](const Character* c) { return c->getAtUnitSizeRate(); },
                  0}),
    [](const ::testing::TestParamInfo<ClampCase>& info) { return std::string(info.param.name); });

// Calls the static functions directly, without a record, so a failure here points at the range
// itself and not at the reading of a key.
TEST_F(CharacterTest, ValidationFunctionsClampToTheirRanges)
{
    struct Case {
        const char* name;
        // A double holds each int exactly, including 2147483647. A float would round that number
        // to 2147483648 and blur the HP row.
        double got;
        double expected;
    };
    // HP has a floor of 0 but keeps the largest int, so its only upper limit is the type. The rows
    // with 141 and 100.5 pass floats, which shows that agility and size are cut to the edge and
    // not just rounded.
    const Case cases[] = {
        {"attack low", static_cast<double>(Character::validationAttack(-3)), 1},
        {"defense high", static_cast<double>(Character::validationDefense(10000)), 9999},
        {"recovery inside", static_cast<double>(Character::validationRecovery(250)), 250},
        {"HP negative", static_cast<double>(Character::validationHP(-1)), 0},
        {"HP top", static_cast<double>(Character::validationHP(2147483647)), 2147483647.0},
        {"move 3", static_cast<double>(Character::validationMove(3)), 2},
        {"cost 0", static_cast<double>(Character::validationAttackCost(0)), 1},
        {"cost 101", static_cast<double>(Character::validationAttackCost(101)), 100},
        {"count -4", static_cast<double>(Character::validationAttackCountMax(-4)), 1},
        {"agility 141", static_cast<double>(Character::validationAgility(141.0f)), 140},
        {"size 100.5", static_cast<double>(Character::validationSize(100.5f)), 100},
    };
    // EXPECT lets the loop go on after a failed row, and the name tells which row it was.
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected) << c.name;
    }
}

// The save is written from the record's fields and not from the texts it was given. "atk" went in
// as "0" and comes out as "1", and the attributes that set-up does not read come out as "0" even
// though the input had 7 and 3.
TEST_F(CharacterTest, SaveWritesTheClampedAndFixedValues)
{
    Character* record = recordFromTexts({{"attribute", "0"}, {"atk_atr5", "7"}, {"def_atr6", "3"}, {"atk", "0"}});
    EXPECT_EQ(savedText(record, "attribute"), "1");
    EXPECT_EQ(savedText(record, "atk_atr5"), "0");
    EXPECT_EQ(savedText(record, "def_atr6"), "0");
    EXPECT_EQ(savedText(record, "atk"), "1");
}

// An absent debuff key means "leave as it is", not zero. This matters when a record is set up a
// second time from a dictionary with fewer keys.
TEST_F(CharacterTest, DebuffParametersKeepTheirValuesWhenTheKeyIsAbsent)
{
    Character* record = recordFromTexts({{"dv_atk", "-20"}, {"dw_def", "150"}});
    // The same record again, now with "atk" alone: attack becomes 50, while the debuff value -20
    // and the debuff wait 150 stay from the first set-up.
    record->setupWithData(battletest::textDictionary({{"atk", "50"}}));
    EXPECT_EQ(record->getDebuffValueAttack(), -20);
    EXPECT_EQ(record->getDebuffWaitDefense(), 150.0f);
    EXPECT_EQ(record->getAttack(), 50);
}

// The lookups take a number for the kind of effect. In the rows, 1 to 4 stand for attack, defense,
// recovery and speed, and 5 for resist, which has neither a buff defense nor a debuff value and
// reads 0. The abnormal effects have a numbering of their own, where 1 is poison and 6 is silence.
TEST_F(CharacterTest, DefensesAndDebuffsByIdGiveZeroOutsideTheirTables)
{
    Character* record = recordFromTexts({{"def_atk", "9"},
                                         {"def_def", "-5"},
                                         {"def_doku", "30"},
                                         {"def_chinmoku", "40"},
                                         {"dv_atk", "-20"},
                                         {"dv_spd", "15"},
                                         {"dw_re", "80"}});
    struct Case {
        const char* name;
        double got;
        double expected;
    };
    // The sign is treated differently by the two tables: a buff defense of -5 is raised to 0, but
    // a debuff value of -20 keeps its sign. Numbers with no entry, such as abnormal 7 or debuff
    // wait 0, give 0 and must not read past a table.
    const Case cases[] = {
        {"buff defense of attack", static_cast<double>(record->getBuffDefenseByType(1)), 9},
        {"negative buff defense", static_cast<double>(record->getBuffDefenseByType(2)), 0},
        {"buff defense of resist", static_cast<double>(record->getBuffDefenseByType(5)), 0},
        {"poison defense", static_cast<double>(record->getAbnormalDefenseByType(1)), 30},
        {"no regene defense", static_cast<double>(record->getAbnormalDefenseByType(5)), 0},
        {"silence defense", static_cast<double>(record->getAbnormalDefenseByType(6)), 40},
        {"abnormal 7", static_cast<double>(record->getAbnormalDefenseByType(7)), 0},
        {"negative debuff value", static_cast<double>(record->getDeBuffValueByType(1)), -20},
        {"debuff value of speed", static_cast<double>(record->getDeBuffValueByType(4)), 15},
        {"debuff value of resist", static_cast<double>(record->getDeBuffValueByType(5)), 0},
        {"debuff wait of recovery", static_cast<double>(record->getDeBuffWaitByType(3)), 80},
        {"debuff wait of 0", static_cast<double>(record->getDeBuffWaitByType(0)), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected) << c.name;
    }
}

// ---- command patterns --------------------------------------------------------------------------

TEST_F(CharacterTest, PatternsKeepOnlyPositiveTurnsWithIds)
{
    // The enemy's patterns: "1" and "2" with ids, "3" empty, "x" not a number, "0" not a turn.
    Character* record = recordFrom(masterOf(battletest::enemiesOfBattleJson(kBattleJson, 0).at(0)));
    // The turn becomes a number, but the ids stay one text with their commas, "0,305" included.
    // Splitting them is the job of convertCommandPatternIdsToInt.
    EXPECT_EQ(record->getCommandPatterns(), (std::vector<Character::CommandPattern>{{1, "101,205"}, {2, "0,305"}}));
    EXPECT_TRUE(record->isSetCommandPatterns());
    // With patterns for turns 1 and 2 the cycle is 2 turns long. A record without patterns falls
    // back to 10, the same number that the static getPatternCycleTurn gives.
    EXPECT_EQ(record->getPatternCycleTurnForPvP(), 2);
    EXPECT_EQ(recordFromTexts({})->getPatternCycleTurnForPvP(), 10);
    EXPECT_EQ(Character::getPatternCycleTurn(), 10);
}

// Turns start at 1 and wrap around the cycle, as in (turn - 1) % cycle + 1. Turn 4 of 3 is turn 1
// again, turn 6 of 3 is turn 3, and turn 12 of 10 is turn 2. Turn 5 of 10 is a valid turn but has
// no pattern, so it gives {-1, ""}, as do turns and cycles of zero or less.
TEST_F(CharacterTest, PatternOfATurnCountsWithinTheCycle)
{
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(battletest::textDictionary({{"1", "11"}, {"2", "12"}, {"3", "13,14"}}), "command_pattern");
    Character* record = recordFrom(data);
    struct Case {
        int turn;
        int cycle;
        Character::CommandPattern expected;
    };
    const Case cases[] = {
        {1, 3, {1, "11"}}, {4, 3, {1, "11"}}, {6, 3, {3, "13,14"}}, {0, 3, {-1, ""}},    {-2, 3, {-1, ""}},
        {2, 0, {-1, ""}},  {2, -3, {-1, ""}}, {5, 10, {-1, ""}},    {12, 10, {2, "12"}},
    };
    for (const Case& c : cases) {
        // Filled with values that no row expects, so a lookup that returns without writing its
        // result fails the comparison.
        Character::CommandPattern out{99, "stale"};
        record->getCommandPatternByExecuteTurn(out, c.turn, c.cycle);
        EXPECT_EQ(out, c.expected) << "turn " << c.turn << " of " << c.cycle;
    }
    // Stale again, to show that a record with no patterns at all also overwrites the result and
    // does not just return early.
    Character::CommandPattern out{99, "stale"};
    recordFromTexts({})->getCommandPatternByExecuteTurn(out, 1, 10);
    EXPECT_EQ(out, (Character::CommandPattern{-1, ""})) << "no patterns";
}

// Both functions replace the contents of the vector they are given; they do not append to it. That
// is why it starts with a 7 and is used again from call to call.
TEST_F(CharacterTest, PatternIdsAndCommandIdsBecomeNumbers)
{
    std::vector<int> ids{7};
    Character::convertCommandPatternIdsToInt(ids, {1, "101,,205,x,"});
    // The empty pieces between two commas and after the last one are dropped, but "x" is kept as
    // 0. The number of ids therefore follows the non-empty pieces, not the valid numbers.
    EXPECT_EQ(ids, (std::vector<int>{101, 205, 0}));
    Character::convertCommandPatternIdsToInt(ids, {1, ""});
    EXPECT_TRUE(ids.empty());

    // A default command has the id 1 and a blank one has -10. The String between them is skipped
    // and leaves no placeholder, so positions in the ids can differ from positions in the list.
    engine::Array* commands = engine::Array::create();
    commands->addObject(CharacterCommand::createDefault());
    commands->addObject(engine::String::create("not a command"));
    commands->addObject(CharacterCommand::createBlank());
    Character::createIdsFromCommands(ids, commands);
    EXPECT_EQ(ids, (std::vector<int>{1, -10}));
    // A null list counts as an empty one and still clears the ids from the call before.
    Character::createIdsFromCommands(ids, nullptr);
    EXPECT_TRUE(ids.empty());
}

// ---- commands ----------------------------------------------------------------------------------

TEST_F(CharacterTest, CommandsAreInstalledWithFreshBlanksOrTheDefault)
{
    std::vector<CharacterCommand*> table = battletest::commandTableOfBattleJson(kBattleJson);
    CharacterCommand* blank = CharacterCommand::createBlank();
    engine::Array* commands = engine::Array::create();
    commands->addObject(table.at(0));
    commands->addObject(blank);
    commands->addObject(table.at(1));
    Character* record = recordFromTexts({});
    record->setupCommands(commands);
    ASSERT_EQ(record->getCommands()->count(), 3u);
    // A normal command is installed as the same object, so the record and the table share it. Only
    // the blank is replaced by a new object, and it keeps its place in the list.
    EXPECT_EQ(record->getCommands()->getObjectAtIndex(0), table.at(0));
    auto* middle = static_cast<CharacterCommand*>(record->getCommands()->getObjectAtIndex(1));
    EXPECT_NE(middle, blank) << "a blank of its own";
    EXPECT_EQ(middle->getID(), CharacterCommand::kBlankID);
    // The lookup goes by the command's id and not by its position. The second command of the table
    // has the id 205 but is third in the record, behind the blank.
    EXPECT_EQ(record->getCommandByID(205), table.at(1));
    EXPECT_EQ(record->getCommandByID(999), nullptr);

    // setCommands and setupCommands treat an empty list differently. The first ignores it and
    // keeps the three commands, while the second replaces them with a single default command.
    record->setCommands(engine::Array::create());
    EXPECT_EQ(record->getCommands()->count(), 3u) << "an empty list changes nothing";
    record->setupCommands(engine::Array::create());
    ASSERT_EQ(record->getCommands()->count(), 1u);
    EXPECT_EQ(static_cast<CharacterCommand*>(record->getCommands()->getObjectAtIndex(0))->getName(), "Default");
    record->setupCommands(nullptr);
    EXPECT_EQ(record->getCommands()->count(), 1u);
}

// ---- transformation chains ---------------------------------------------------------------------

TEST_F(CharacterTest, TransformationChainsNestInSetUpAndSave)
{
    Character* record = recordFrom(masterOf(battletest::enemiesOfBattleJson(kBattleJson, 0).at(0)));
    std::vector<std::string> names;
    // The chain is a linked list of records: each level owns up to its own data, and a null from
    // getTransformationData ends it. The first record counts as a level.
    for (Character* level = record; level; level = level->getTransformationData()) {
        names.push_back(level->getName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Gorgon", "Gorgon II", "Gorgon III"}));
    EXPECT_EQ(record->getTransformationData()->getTransformationData()->getOrgHP(), 100) << "the HP now of level 3";

    // The save mirrors the chain with dictionaries nested under "transformation", one inside the
    // other. The second and third level are therefore reached step by step and not from a flat
    // list.
    engine::Dictionary* saved = savedOf(record);
    auto* second = static_cast<engine::Dictionary*>(saved->objectForKey("transformation"));
    ASSERT_NE(second, nullptr);
    auto* third = static_cast<engine::Dictionary*>(second->objectForKey("transformation"));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(battletest::canonical(third->objectForKey("name")), "s:\"Gorgon III\"");
    // The last level has no such key at all. An empty dictionary in its place would read as one
    // more level.
    EXPECT_EQ(third->objectForKey("transformation"), nullptr);
}

// A chain that loops (a dictionary holding itself) or runs deeper than the limit stops at the limit
// with a log line, in set-up, save and restore alike.
TEST_F(CharacterTest, LoopingAndDeepChainsEndAtTheDepthLimit)
{
    engine::Dictionary* loop = battletest::textDictionary({{"name", "Ouroboros"}, {"hp", "10"}});
    // The dictionary is now its own next level, so code that follows the chain without counting
    // would never come to an end.
    loop->setObject(loop, "transformation");
    engine::Dictionary* deep = battletest::textDictionary({{"name", "level 0"}});
    engine::Dictionary* bottom = deep;
    // Starts at 1 because "level 0" is already there. The chain ends up exactly three times as
    // deep as the limit, so stopping at its natural end can't be mistaken for stopping at the
    // limit.
    for (int i = 1; i < 3 * Character::kTransformationDepthMax; ++i) {
        engine::Dictionary* next = battletest::textDictionary({{"name", "deeper"}});
        bottom->setObject(next, "transformation");
        bottom = next;
    }
    for (engine::Dictionary* data : {loop, deep}) {
        // A new capture for each input, so a line logged for the loop can't satisfy the check for
        // the deep chain.
        testsupport::LogCapture log;
        Character* record = recordFrom(data);
        int levels = 0;
        for (Character* level = record; level; level = level->getTransformationData()) {
            ++levels;
        }
        // The count includes the record itself, so the limit is the total number of levels and not
        // the number of transformations after the first.
        EXPECT_EQ(levels, Character::kTransformationDepthMax);
        EXPECT_TRUE(log.contains("transformation chain deeper than")) << "set-up";

        // Drops the line that set-up has logged. Otherwise the check after the restore would pass
        // even if the restore logged nothing.
        log.clear();
        // Takes the unshortened input once more, not the record that set-up already cut, so the
        // restore has to apply the limit by itself.
        engine::Dictionary* restored = record->restoredLoadData(data);
        int restoredLevels = 0;
        for (auto* level = restored; level;
             level = dynamic_cast<engine::Dictionary*>(level->objectForKey("transformation"))) {
            ++restoredLevels;
        }
        EXPECT_EQ(restoredLevels, Character::kTransformationDepthMax);
        EXPECT_TRUE(log.contains("transformation chain deeper than")) << "restore";
    }
    // The loop holds itself; break it so the dictionary can go.
    loop->removeObjectForKey("transformation");
}

// The two questions are independent. isTransform depends on a next level being present and the
// status not being pending, whereas hasTransformationCommandID looks at the id alone: 407 counts
// and -1 does not.
TEST_F(CharacterTest, TransformationPredicates)
{
    Character* plain = recordFromTexts({{"transformation_command_id", "407"}});
    engine::Dictionary* data = battletest::textDictionary({{"transformation_command_id", "-1"}});
    data->setObject(battletest::textDictionary({{"name", "next"}}), "transformation");
    Character* transforming = recordFrom(data);
    EXPECT_FALSE(plain->isTransform());
    EXPECT_TRUE(plain->hasTransformationCommandID());
    EXPECT_TRUE(transforming->isTransform());
    EXPECT_FALSE(transforming->hasTransformationCommandID());
    transforming->setTransformationStatus(Character::TRANSFORMATION_STATUS_PENDING);
    EXPECT_FALSE(transforming->isTransform()) << "a pending transformation";
    EXPECT_TRUE(transforming->isTransformationStatus(Character::TRANSFORMATION_STATUS_PENDING));
    transforming->setTransformationStatus(Character::TRANSFORMATION_STATUS_TRANSFORMED);
    EXPECT_TRUE(transforming->isTransform());
    // The id shows the difference between the two kinds of empty record: set-up reads an absent
    // key as 0, while a record that was only created still holds its initial -1.
    EXPECT_EQ(recordFromTexts({})->getTransformationCommandID(), 0) << "an absent id reads 0";
    EXPECT_EQ(Character::create()->getTransformationCommandID(), -1) << "a new record";
}

// ---- save records ------------------------------------------------------------------------------

// A record with a pattern, one command and a transformation, saved as the fixture holds it.
Character* wisp()
{
    // Neighbouring fields mostly hold different values, so two keys swapped in set-up or save
    // would change the saved text. "atk_atr5" is among the attributes that set-up does not read,
    // so its 9 must not turn up in the save.
    engine::Dictionary* data = battletest::textDictionary({
        {"name", "Wisp"},
        {"sboss_type", ""},
        {"is_friend", "yes"},
        {"m_card_id", "20001"},
        {"atk_type", "3"},
        {"hp", "500"},
        {"hp_max", "520"},
        {"mp", "120.5"},
        {"mp_max", "300"},
        {"atk", "77"},
        {"def", "66"},
        {"re", "55"},
        {"spd", "33.25"},
        {"size", "0.75"},
        {"attribute", "2"},
        {"flee", "1"},
        {"rare", "3"},
        {"cri", "4"},
        {"move", "1"},
        {"atk_atr1", "1"},
        {"atk_atr2", "2"},
        {"atk_atr3", "3"},
        {"atk_atr4", "4"},
        {"atk_atr5", "9"},
        {"atk_doku", "5"},
        {"atk_mahi", "6"},
        {"atk_suimin", "7"},
        {"atk_sekika", "8"},
        {"atk_chinmoku", "9"},
        {"def_atr1", "10"},
        {"def_atr2", "11"},
        {"def_atr3", "12"},
        {"def_atr4", "13"},
        {"def_doku", "14"},
        {"def_mahi", "15"},
        {"def_suimin", "16"},
        {"def_sekika", "17"},
        {"def_chinmoku", "18"},
        {"def_atk", "19"},
        {"def_def", "20"},
        {"def_re", "21"},
        {"def_spd", "22"},
        {"dv_def", "-30"},
        {"dw_def", "150"},
        {"m_command_id1", "101"},
        {"m_command_id2", "205"},
        {"atk_cost1", "5"},
        {"atk_cost2", "0"},
        {"atk_num", "2"},
        {"point", "40"},
        {"mana", "6"},
        {"drop_item_type", "2"},
        {"drop_item_id", "7"},
        {"drop_item_rare", "1"},
        {"vs_hp_type", "1"},
        {"hp_bar_w", "1.5"},
        {"hp_bar_h", "1.25"},
        {"at_unit_size", "0.5"},
        {"transformation_command_id", "205"},
    });
    // The only pattern is for turn 2, so the saved patterns must carry the turn itself and not a
    // position in a list.
    data->setObject(battletest::textDictionary({{"2", "101"}}), "command_pattern");
    data->setObject(battletest::textDictionary({{"name", "Wisp II"}, {"m_card_id", "20002"}, {"hp", "600"}}),
                    "transformation");
    Character* record = Character::create();
    record->setupWithData(data);
    engine::Array* commands = engine::Array::create();
    commands->addObject(battletest::commandTableOfBattleJson(kBattleJson).at(0));
    // Commands are not part of the set-up dictionary here, so they are installed on the finished
    // record. The pending status is set by hand for the same reason.
    record->setupCommands(commands);
    record->setTransformationStatus(Character::TRANSFORMATION_STATUS_PENDING);
    return record;
}

// Compares with a stored file and so fixes the saved format itself: key names, value types and
// file name. A round trip alone would not notice a key renamed in both save and restore.
TEST_F(CharacterTest, SavedRecordMatchesItsFixture)
{
    SaveData* save = wisp()->saveData();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->getFileName(), "sv_character.plist");
    engine::Dictionary* expected = battletest::plistFixture("sv_character.plist");
    ASSERT_NE(expected, nullptr);
    // Both sides are turned into canonical text first, so the comparison is by content and not by
    // object.
    EXPECT_EQ(battletest::canonical(save->getDataDictionary()), battletest::canonical(expected));
    EXPECT_EQ(wisp()->saveDataFast(), nullptr);
}

// Battle-start records, saved to a real file, read back, restored and set up again, are the same
// record field by field, their chains and commands included.
TEST_F(CharacterTest, SaveRestoreAndSetUpGiveTheSameRecord)
{
    std::vector<engine::Dictionary*> characters = battletest::unitsOfBattleJson(kBattleJson);
    for (engine::Dictionary* enemy : battletest::enemiesOfBattleJson(kBattleJson, 0)) {
        characters.push_back(enemy);
    }
    // Guards the loop below, which would pass without checking anything if the battle data gave no
    // characters.
    ASSERT_EQ(characters.size(), 3u);
    std::vector<CharacterCommand*> table = battletest::commandTableOfBattleJson(kBattleJson);
    for (engine::Dictionary* character : characters) {
        Character* original = recordFrom(masterOf(character));
        engine::Array* commands = engine::Array::create();
        for (CharacterCommand* command : table) {
            commands->addObject(command);
        }
        original->setupCommands(commands);
        SCOPED_TRACE(original->getName());

        // Goes through a real file, so the restore sees values as the plist reader returns them
        // and not the objects that saveData put in.
        engine::Dictionary* read = battletest::throughSaveFile(original->saveData());
        ASSERT_NE(read, nullptr);
        // Restored by a newly created record, so nothing of the original can leak into the result
        // except through the file.
        engine::Dictionary* restored = Character::create()->restoredLoadData(read);
        Character* again = recordFrom(restored);
        // Called this way the comparison does not cover the commands; the copy test passes it a
        // record without any. They are compared separately below.
        battletest::expectSameCharacter(original, again, false);

        // The saved commands come back as set-up dictionaries of the same commands.
        auto* restoredCommands = static_cast<engine::Array*>(restored->objectForKey("commands"));
        ASSERT_NE(restoredCommands, nullptr);
        // Must hold before the loop, which uses the table's size to index the restored list.
        ASSERT_EQ(restoredCommands->count(), table.size());
        for (std::size_t i = 0; i < table.size(); ++i) {
            CharacterCommand* command = CharacterCommand::create();
            command->setupWithData(static_cast<engine::Dictionary*>(restoredCommands->getObjectAtIndex(i)));
            battletest::expectSameCommand(table[i], command);
        }
    }
}

// Restoring gives "spd" back as a float, "is_friend" as a bool and "atk" as an int. A missing
// status becomes 0 and a "commands" entry that is not a list becomes an empty list, so both keys
// are present afterwards.
TEST_F(CharacterTest, RestoreTypesTheSavedTextsAndCarriesOptionalKeysOnlyWhenSaved)
{
    engine::Dictionary* restored = Character::create()->restoredLoadData(battletest::textDictionary(
        {{"spd", "24.5"}, {"is_friend", "true"}, {"atk", "80"}, {"hp_bar_w", "1.5"}, {"commands", "not a list"}}));
    EXPECT_EQ(battletest::canonical(restored->objectForKey("spd")), "f:24.5");
    EXPECT_EQ(battletest::canonical(restored->objectForKey("is_friend")), "b:true");
    EXPECT_EQ(battletest::canonical(restored->objectForKey("atk")), "i:80");
    EXPECT_EQ(battletest::canonical(restored->objectForKey("transformation_status")), "i:0");
    EXPECT_EQ(battletest::canonical(restored->objectForKey("hp_bar_w")), "s:\"1.5\"") << "copied as saved";
    EXPECT_EQ(battletest::canonical(restored->objectForKey("commands")), "[]");
    // These keys must stay absent instead of being filled with a default. Set-up keeps a debuff
    // value only when its key is missing, so an added zero would overwrite it.
    for (const char* absent : {"name", "sboss_type", "mp", "mp_max", "dv_atk", "dw_atk", "hp_bar_h", "at_unit_size",
                               "command_pattern", "transformation"}) {
        EXPECT_FALSE(restored->hasKey(absent)) << absent;
    }
    // The fast variant hands back its second argument itself, the same object and not a copy.
    EXPECT_EQ(Character::create()->restoredLoadDataFast(nullptr, restored), restored);
}

// The copy takes over the fields and the chain but not the commands: the original has one, the
// copy has an empty list. Whoever needs them on the copy must install them there. Copying null
// gives null.
TEST_F(CharacterTest, CopyIsEqualWithAnEmptyCommandList)
{
    Character* original = wisp();
    Character* copy = Character::createWithCharacter(original);
    ASSERT_NE(copy, nullptr);
    battletest::expectSameCharacter(original, copy, false);
    EXPECT_EQ(copy->getCommands()->count(), 0u);
    EXPECT_EQ(Character::createWithCharacter(nullptr), nullptr);
}

// setupForTest overwrites the numbers checked here but leaves the name, which still appears as
// "Kit" in the description.
TEST_F(CharacterTest, TestValuesAndDescription)
{
    Character* record = recordFromTexts({{"name", "Kit"}});
    record->setupForTest();
    EXPECT_EQ(record->getOrgHP(), 999999);
    EXPECT_EQ(record->getOrgHPMax(), 999999);
    EXPECT_EQ(record->getOrgMPMax(), 100.0f);
    EXPECT_EQ(record->getAttackCost3(), 10);
    EXPECT_EQ(record->getAttackCountMax(), 1);
    const std::string text = record->description();
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // text begins with the header.
    EXPECT_EQ(text.rfind("Character :: description {\n", 0), 0u);
    EXPECT_NE(text.find("\n  name = Kit\n"), std::string::npos);
    EXPECT_NE(text.find("\n  hp = 999999\n"), std::string::npos);
    EXPECT_EQ(text.find("commands"), std::string::npos) << "only the texts";
    EXPECT_EQ(text.substr(text.size() - 2), "}\n");
}

} // namespace
