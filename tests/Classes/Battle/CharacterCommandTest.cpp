/*
 * Checks how a battle command is built from a record of texts and integers, how its effect list is
 * derived and queried, and how it survives saving and restoring. A record goes through
 * setupWithData, which fills the plain values and builds the effects from four parallel
 * comma-separated texts. Commands of type 4 and 6 have their status and value texts replaced by
 * fixed ones first. In the other direction saveData writes the values out, and restoredLoadData
 * must turn what was read back into typed values before it is given to setupWithData.
 */
#include "Battle/CharacterCommand.h"

#include "BattleRecordFixture.h"
#include "Core/MasterData/CommandMasterData.h"
#include "Core/Save/SaveData.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using Effect = CharacterCommand::Effect;
using battletest::effectsOf;

// Short names for the expected lists below. An effect's type id has a meaning only together with
// its category: id 1 is atk among the buffs and doku among the abnormals. kNone always goes with
// id 0 in these tests.
constexpr int kBuff = CharacterCommand::EFFECT_CATEGORY_BUFF;
constexpr int kAbnormal = CharacterCommand::EFFECT_CATEGORY_ABNORMAL;
constexpr int kNone = CharacterCommand::EFFECT_CATEGORY_NONE;

class CharacterCommandTest : public battletest::BattleRecordTest {
protected:
    // A command set up from texts and integers, as a master record or a restored save gives them.
    static CharacterCommand* command(const std::vector<std::pair<const char*, const char*>>& texts)
    {
        // Only the keys given are present, so a case can also show what the command does with a
        // missing one.
        CharacterCommand* made = CharacterCommand::create();
        made->setupWithData(battletest::textDictionary(texts));
        return made;
    }
};

// One row of the effect list table: the texts of a command and the effects they must give.
struct EffectListCase {
    const char* name;
    const char* type;
    // This list sets the number of effects, except for the removal types 4 and 6, which ignore it.
    // Extra entries in the other three lists create nothing: with an empty status, "10,20" gives
    // no effect.
    const char* status;
    const char* buf;
    const char* turn;
    const char* per;
    // An effect is written as value, turns, category, type id, percentage, removal flag and status
    // code.
    std::vector<Effect> effects;
};

// GoogleTest prints a parameter through this operator. Without it, a failing row would be shown as
// the raw bytes of the struct instead of its name.
std::ostream& operator<<(std::ostream& out, const EffectListCase& c)
{
    return out << c.name;
}

class CharacterCommandEffectListTest : public CharacterCommandTest,
                                       public ::testing::WithParamInterface<EffectListCase> {};

TEST_P(CharacterCommandEffectListTest, EffectsComeFromTheSamePositionOfTheFourTexts)
{
    const EffectListCase& c = GetParam();
    // The five keys are present even when their text is empty, so the rows test empty lists and
    // not missing keys.
    CharacterCommand* made =
        command({{"type", c.type}, {"status", c.status}, {"buf", c.buf}, {"turn", c.turn}, {"per", c.per}});
    EXPECT_EQ(effectsOf(made), c.effects);
}

// In the first row doku is at position 1: buf has only "20", so 20 is repeated, turn gives 2, and
// the empty per gives 0. A number is read as far as its digits go, so "2a" is 2 and "b" is 0.
// Numbers too large stop at the limit of int: 4294967296 gives INT_MAX, where cutting it to 32
// bits would give 0. An unknown or empty code still takes its place in the list, which keeps later
// positions aligned.
INSTANTIATE_TEST_SUITE_P(
    Building, CharacterCommandEffectListTest,
    ::testing::Values(
        // A shorter list repeats the last value it gave; an empty one gives 0.
        EffectListCase{"ShorterListsRepeatTheirLastValue",
                       "3",
                       "atk,doku",
                       "20",
                       "3,2",
                       "",
                       {{20, 3, kBuff, 1, 0.0f, false, "atk"}, {20, 2, kAbnormal, 1, 0.0f, false, "doku"}}},
        EffectListCase{"EveryListFull",
                       "13",
                       "spd,wall,regene",
                       "-30,500,12",
                       "1,2,3",
                       "50,75.5,100",
                       {{-30, 1, kBuff, 4, 50.0f, false, "spd"},
                        {500, 2, kBuff, 6, 75.5f, false, "wall"},
                        {12, 3, kAbnormal, 5, 100.0f, false, "regene"}}},
        EffectListCase{"TrailingCommaGivesAnEmptyCode",
                       "3",
                       "atk,",
                       "10",
                       "2",
                       "90",
                       {{10, 2, kBuff, 1, 90.0f, false, "atk"}, {10, 2, kNone, 0, 90.0f, false, ""}}},
        EffectListCase{"SpecialCodesMatchNoTable",
                       "8",
                       "transform,abs_hp,abs_mp",
                       "",
                       "",
                       "0,50",
                       {{0, 0, kNone, 0, 0.0f, false, "transform"},
                        {0, 0, kNone, 0, 50.0f, false, "abs_hp"},
                        {0, 0, kNone, 0, 50.0f, false, "abs_mp"}}},
        EffectListCase{"NonNumericPiecesReadAsZero",
                       "5",
                       "mahi,suimin",
                       "x,7",
                       "2a,b",
                       "p",
                       {{0, 2, kAbnormal, 2, 0.0f, false, "mahi"}, {7, 0, kAbnormal, 3, 0.0f, false, "suimin"}}},
        EffectListCase{
            "NumbersBeyondTheIntRangeSaturate",
            "3",
            "atk,def",
            "99999999999,-99999999999",
            "4294967296",
            "",
            {{INT_MAX, INT_MAX, kBuff, 1, 0.0f, false, "atk"}, {INT_MIN, INT_MAX, kBuff, 2, 0.0f, false, "def"}}},
        EffectListCase{"NoStatusNoEffects", "1", "", "10,20", "1", "50", {}},
        // A removal command's own texts do not count: its type fixes what it removes.
        EffectListCase{"DebuffRemovesPlusBuffsAndRegene",
                       "4",
                       "doku",
                       "5",
                       "2",
                       "100",
                       {{1, 2, kBuff, 1, 100.0f, true, "atk"},
                        {1, 2, kBuff, 2, 100.0f, true, "def"},
                        {1, 2, kBuff, 3, 100.0f, true, "re"},
                        {1, 2, kBuff, 4, 100.0f, true, "spd"},
                        {1, 2, kBuff, 5, 100.0f, true, "resist"},
                        {0, 2, kAbnormal, 5, 100.0f, true, "regene"}}},
        EffectListCase{"StatusRecoveryRemovesMinusBuffsAndHarmfulAbnormals",
                       "6",
                       "",
                       "",
                       "1,2",
                       "",
                       {{-1, 1, kBuff, 1, 0.0f, true, "atk"},
                        {-1, 2, kBuff, 2, 0.0f, true, "def"},
                        {-1, 2, kBuff, 3, 0.0f, true, "re"},
                        {-1, 2, kBuff, 4, 0.0f, true, "spd"},
                        {0, 2, kAbnormal, 1, 0.0f, true, "doku"},
                        {0, 2, kAbnormal, 2, 0.0f, true, "mahi"},
                        {0, 2, kAbnormal, 3, 0.0f, true, "suimin"},
                        {0, 2, kAbnormal, 4, 0.0f, true, "sekika"},
                        {0, 2, kAbnormal, 6, 0.0f, true, "chinmoku"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The rewrite of types 4 and 6 shows in the texts themselves and not just in the effect list, so
// whoever reads the texts sees the replaced codes.
TEST_F(CharacterCommandTest, RemovalRewriteReplacesTheStatusAndValueTexts)
{
    CharacterCommand* debuff = command({{"type", "4"}, {"status", "doku"}, {"buf", "5"}, {"turn", "2"}});
    EXPECT_EQ(debuff->getEffectStatusesText(), "atk,def,re,spd,resist,regene");
    // Values line up with the codes by position: 1 for the five buffs, and 0 for regene, which is
    // an abnormal and has no sign to match.
    EXPECT_EQ(debuff->getEffectValuesText(), "1,1,1,1,1,0");
    EXPECT_EQ(debuff->getEffectTurnsText(), "2") << "turns and percentages stay as they were";

    std::vector<Effect> out;
    // getEffects reports only effects that are added. The five buffs here are marked for removal,
    // so it finds none and returns false.
    EXPECT_FALSE(debuff->getEffects(out, kBuff));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(debuff->getRemovalEffects(out, kBuff));
    EXPECT_EQ(out.size(), 5u);
    // The same vector is passed again without clearing it. Its size goes from 5 to 1, which shows
    // that a query replaces the old contents and does not append.
    EXPECT_TRUE(debuff->getRemovalEffects(out, kAbnormal));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].status, "regene");
    // A damaging debuff must not also add the buffs it names for removal.
    EXPECT_FALSE(debuff->isAdditionalBuffEffect());
    EXPECT_FALSE(debuff->isAdditionalAbnormalEffect());
    EXPECT_FALSE(debuff->isAdditionalEffect());

    CharacterCommand* cure = command({{"type", "6"}});
    EXPECT_EQ(cure->getEffectStatusesText(), "atk,def,re,spd,doku,mahi,suimin,sekika,chinmoku");
    // Type 6 uses -1 for its four buffs, the opposite sign of type 4, because it takes away
    // lowered values. The five abnormals get 0.
    EXPECT_EQ(cure->getEffectValuesText(), "-1,-1,-1,-1,0,0,0,0,0");
    EXPECT_TRUE(cure->getRemovalEffects(out, kBuff));
    EXPECT_EQ(out.size(), 4u);
    EXPECT_TRUE(cure->getRemovalEffects(out, kAbnormal));
    EXPECT_EQ(out.size(), 5u);

    // Rebuilding keeps the rewrite and gives the same list again.
    std::vector<Effect> before = effectsOf(cure);
    cure->initEffects();
    EXPECT_EQ(effectsOf(cure), before);
}

// Runs the lookups on one command that mixes buffs, abnormals and a code from neither table.
TEST_F(CharacterCommandTest, EffectQueriesByCategoryCodeAndIndex)
{
    // Type 13 is no removal type, so the texts are used as given: atk 10, doku 20, def -5,
    // transform 0 and regene 8.
    CharacterCommand* made =
        command({{"type", "13"}, {"status", "atk,doku,def,transform,regene"}, {"buf", "10,20,-5,0,8"}});
    std::vector<Effect> out;
    EXPECT_TRUE(made->getEffects(out, kBuff));
    // Filtering by category keeps the order of the text. def is third there and becomes the second
    // buff, because doku between them is skipped.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].status, "def");
    EXPECT_FALSE(made->getRemovalEffects(out, kBuff));

    std::vector<int> ids;
    // Gives type ids only: 1 and 2 for atk and def. The next call reuses the vector and gets 1 and
    // 5 for doku and regene, again in place of the old contents.
    made->getEffectTypesOfAdditionalBuff(ids);
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
    made->getEffectTypesOfAdditionalAbnormal(ids);
    EXPECT_EQ(ids, (std::vector<int>{1, 5}));
    EXPECT_TRUE(made->isAdditionalBuffEffect());
    EXPECT_TRUE(made->isAdditionalAbnormalEffect());

    Effect found;
    // A lookup by code also finds effects that belong to no category, which the category queries
    // for buffs and abnormals leave out.
    ASSERT_TRUE(made->getEffect(found, std::string("transform")));
    EXPECT_EQ(found.category, kNone);
    EXPECT_FALSE(made->getEffect(found, std::string("abs_mp")));
    // Indexes count from 0 over the full list, whatever the category, so 4 is the last of the
    // five.
    EXPECT_TRUE(made->getEffect(found, 4));
    EXPECT_EQ(found.status, "regene");
    EXPECT_FALSE(made->getEffect(found, 5)) << "five entries: index 5 is outside";
    EXPECT_FALSE(made->getEffect(found, -1));

    EXPECT_TRUE(made->isEffectStatus("def"));
    // Only a complete code matches. A plain search in the joined text would find "de" inside
    // "def".
    EXPECT_FALSE(made->isEffectStatus("de"));
    EXPECT_EQ(made->getEffectValues(), (std::vector<int>{10, 20, -5, 0, 8}));
    EXPECT_TRUE(made->getEffectTurns().empty()) << "an empty text gives an empty list";
    EXPECT_TRUE(made->getEffectPercentages().empty());

    CharacterCommand* plain = command({{"type", "1"}});
    EXPECT_FALSE(plain->isAdditionalEffect());
    EXPECT_TRUE(plain->getEffectStatuses().empty());
    // Empties the built list. A later query then finds nothing until the effects are built again.
    made->releaseEffects();
    EXPECT_TRUE(effectsOf(made).empty());
}

// Covers the mapping from a code to its category and id. The match is exact and depends on case,
// so "ATK" is as unknown as an empty text.
TEST_F(CharacterCommandTest, CodesMapToCategoriesAndIds)
{
    const std::vector<std::tuple<std::string, int, int>> cases = {
        {"atk", kBuff, 1},       {"resist", kBuff, 5},     {"wall", kBuff, 6},
        {"doku", kAbnormal, 1},  {"regene", kAbnormal, 5}, {"chinmoku", kAbnormal, 6},
        {"transform", kNone, 0}, {"", kNone, 0},           {"ATK", kNone, 0},
    };
    for (const auto& [code, category, id] : cases) {
        // Starts at 99, a value the mapping does not give in these cases. An unknown code must
        // therefore write kNone and 0 itself; leaving the outputs alone would fail.
        int gotCategory = 99;
        int gotId = 99;
        CharacterCommand::getEffectCategoryAndTypeId(gotCategory, gotId, code);
        EXPECT_EQ(gotCategory, category) << code;
        EXPECT_EQ(gotId, id) << code;
    }
    // These look in one table each, so a code of the other table gives 0 just like an unknown one.
    EXPECT_EQ(CharacterCommand::getEffectTypeOfAdditionalBuff("spd"), 4);
    EXPECT_EQ(CharacterCommand::getEffectTypeOfAdditionalBuff("doku"), 0);
    EXPECT_EQ(CharacterCommand::getEffectTypeOfAdditionalAbnormal("sekika"), 4);
    EXPECT_EQ(CharacterCommand::getEffectTypeOfAdditionalAbnormal("def"), 0);
}

// A command type with the two properties that follow from the number alone.
struct TypeCase {
    int type;
    bool attack;
    bool removal;
};

// Types 1, 4 and 11 attack, and types 4 and 6 remove. Type 4 is the only one that does both, so
// neither property can be derived from the other.
TEST_F(CharacterCommandTest, TypesThatAttackAndTypesThatRemove)
{
    const std::vector<TypeCase> cases = {
        {0, false, false},  {1, true, false},   {2, false, false},  {3, false, false},  {4, true, true},
        {5, false, false},  {6, false, true},   {7, false, false},  {8, false, false},  {9, false, false},
        {10, false, false}, {11, true, false},  {12, false, false}, {13, false, false}, {14, false, false},
        {15, false, false}, {-4, false, false},
    };
    for (const TypeCase& c : cases) {
        // The temporary string lives until the end of this statement, so its pointer stays valid
        // while the command is being set up.
        CharacterCommand* made = command({{"type", std::to_string(c.type).c_str()}});
        // Numbers outside the known types, such as 15 and -4, are kept as they are and not changed
        // to a default. They simply neither attack nor remove.
        EXPECT_EQ(made->getType(), c.type);
        EXPECT_EQ(made->isAttackType(), c.attack) << c.type;
        EXPECT_EQ(made->isRemovalEffect(), c.removal) << c.type;
    }
}

TEST_F(CharacterCommandTest, FlagsAndDamageParameters)
{
    // Only the value 1 bans a command. Treating the flag as true for anything but 0 would also ban
    // 2 and -1.
    const std::vector<std::tuple<const char*, bool>> bans = {{"0", false}, {"1", true}, {"2", false}, {"-1", false}};
    for (const auto& [flag, banned] : bans) {
        EXPECT_EQ(command({{"not_use_flg", flag}})->isBan(), banned) << flag;
    }
    // The two damage texts of a command and what must follow from them.
    struct DamageCase {
        const char* total;
        const char* fixed;
        bool isFixed;
        bool enabled;
    };
    // Fixed damage needs a damage value above 0, while the parameters count as enabled as soon as
    // either number differs from 0. That is why "-5" is enabled but not fixed, and why a negative
    // sum of -20 is enabled too.
    const std::vector<DamageCase> damages = {
        {"0", "0", false, false}, {"100", "0", false, true}, {"0", "250", true, true},
        {"0", "-5", false, true}, {"-20", "0", false, true},
    };
    for (const DamageCase& c : damages) {
        CharacterCommand* made = command({{"atk_sum", c.total}, {"damage", c.fixed}});
        EXPECT_EQ(made->isFixedDamage(), c.isFixed) << c.total << "/" << c.fixed;
        EXPECT_EQ(made->isEnabledDamageParameters(), c.enabled) << c.total << "/" << c.fixed;
        // The HP and MP drop follows the same condition as the enabled parameters in these rows.
        EXPECT_EQ(made->isHpAndMpDrop(), c.enabled);
    }
}

// A record without an effect file of its own uses the one numbered like the command. The fallback
// applies to 0 and to negative numbers, so 305 with -3 gives 305.
TEST_F(CharacterCommandTest, EffectFileIdBelowOneBecomesTheCommandId)
{
    const std::vector<std::tuple<const char*, const char*, int>> cases = {
        {"305", "0", 305}, {"305", "12", 12}, {"305", "-3", 305}, {"7", "", 7}, {"-10", "0", -10},
    };
    for (const auto& [id, file, expected] : cases) {
        // An empty file text stands for a missing key here: the command is built from the id alone
        // and must still fall back to it.
        CharacterCommand* made = *file ? command({{"id", id}, {"effect_file_id", file}}) : command({{"id", id}});
        EXPECT_EQ(made->getEffectFileID(), expected) << id << "/" << file;
    }
}

// Compares the three starting forms of a command: the default, which is a usable single attack,
// the blank, which has the id -10 and does nothing, and the bare result of create.
TEST_F(CharacterCommandTest, DefaultAndBlankCommands)
{
    CharacterCommand* fallback = CharacterCommand::createDefault();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->getName(), "Default");
    EXPECT_EQ(fallback->getID(), 1);
    EXPECT_EQ(fallback->getEffectFileID(), 1);
    EXPECT_EQ(fallback->getType(), COMMAND_TYPE_ATTACK);
    EXPECT_EQ(fallback->getTarget(), COMMAND_TARGET_ALONE);
    EXPECT_EQ(fallback->getKind(), COMMAND_KIND_COMMAND);
    EXPECT_EQ(fallback->getLevel(), 1);
    EXPECT_EQ(fallback->getWait(), 120.0f);
    EXPECT_EQ(fallback->getWaitBack(), 3.0f);
    EXPECT_EQ(fallback->getAttack(), 100);
    EXPECT_EQ(fallback->getAttackOfOne(), 100);
    EXPECT_EQ(fallback->getExeCount(), 1);
    EXPECT_EQ(fallback->getIdling(), "idling-attack");
    EXPECT_EQ(fallback->getCost(), 0);
    EXPECT_EQ(fallback->getAttribute(), 0);
    EXPECT_EQ(fallback->getMessage(), "");
    EXPECT_TRUE(effectsOf(fallback).empty());

    CharacterCommand* blank = CharacterCommand::createBlank();
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->getName(), "Blank");
    EXPECT_EQ(blank->getID(), -10);
    // The result is negative although numbers below 1 are replaced, because the replacement is the
    // command id, and that is -10 itself.
    EXPECT_EQ(blank->getEffectFileID(), -10);
    EXPECT_EQ(blank->getType(), 0);
    EXPECT_EQ(blank->getTarget(), 0);
    EXPECT_EQ(blank->getKind(), 0);
    EXPECT_EQ(blank->getLevel(), 0);
    EXPECT_EQ(blank->getWait(), 0.0f);
    EXPECT_EQ(blank->getAttack(), 0);
    EXPECT_EQ(blank->getIdling(), "idling-attack");

    // Either form replaces the whole record, effects included.
    CharacterCommand* reused = command({{"id", "44"}, {"type", "3"}, {"status", "atk"}, {"cost", "9"}});
    reused->initBlank();
    battletest::expectSameCommand(blank, reused);
    // Called on the object that has just been blanked, so the default must also set each compared
    // value without relying on a fresh command.
    reused->initDefault();
    battletest::expectSameCommand(fallback, reused);

    // create alone gives neither of the two forms: the id is 0 and even the idling name is empty,
    // while the blank has "idling-attack".
    CharacterCommand* fresh = CharacterCommand::create();
    EXPECT_EQ(fresh->getID(), 0);
    EXPECT_EQ(fresh->getName(), "");
    EXPECT_EQ(fresh->getIdling(), "");

    // The blank master record holds only an id and a name, and its name differs from the "Blank"
    // of the command. In the printed form i: marks an integer and s: a string.
    engine::Dictionary* master = CharacterCommand::createBlankMasterData();
    EXPECT_EQ(battletest::canonical(master), R"({id=i:-10,name=s:"Blanc command",})");
}

// Follows a command from the table file to the finished object, so it also covers the conversion
// of master records and not only setupWithData.
TEST_F(CharacterCommandTest, SetUpFromTheCommandMasterTable)
{
    // The table ships with the app and is found through the search paths.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The directory must exist before the file is copied into it, and its place below pack/ has to
    // fit the table's default path, which is resolved through the search path added afterwards.
    ASSERT_TRUE(files->createDirectory(_dir.file("pack/save/qox")));
    ASSERT_TRUE(
        files->copyFile(battletest::battleData("mst_command.plist"), _dir.file("pack/save/qox/mst_command.plist")));
    files->addSearchPath(_dir.file("pack/"));
    CommandMasterData* table = CommandMasterData::create();
    table->loadFromPlist(table->getDefaultPath());

    CharacterCommand* cry = CommandMasterData::convertToCharacterCommand(table->getRecordByMasterId(51L));
    ASSERT_NE(cry, nullptr);
    EXPECT_EQ(cry->getID(), 51);
    EXPECT_EQ(cry->getKind(), 2);
    EXPECT_EQ(cry->getType(), COMMAND_TYPE_BUFF);
    EXPECT_EQ(cry->getTarget(), COMMAND_TARGET_ALL);
    EXPECT_EQ(cry->getName(), "Battle Cry");
    EXPECT_EQ(cry->getEffectFileID(), 51);
    // The record gives values but no turns or percentages, so both effects have 0 there.
    EXPECT_EQ(effectsOf(cry),
              (std::vector<Effect>{{25, 0, kBuff, 1, 0.0f, false, "atk"}, {10, 0, kBuff, 4, 0.0f, false, "spd"}}));

    // The removal rewrite applies to master records as well, since it depends on the type alone:
    // the command has the same six codes as one built from texts.
    CharacterCommand* guardBreak = CommandMasterData::convertToCharacterCommand(table->getRecordByMasterId(52L));
    ASSERT_NE(guardBreak, nullptr);
    EXPECT_EQ(guardBreak->getEffectStatusesText(), "atk,def,re,spd,resist,regene");
    EXPECT_EQ(effectsOf(guardBreak).size(), 6u);

    // A record that is no longer in use still gives an object. Callers can tell it by the id -10
    // and do not get null.
    CharacterCommand* retired = CommandMasterData::convertToCharacterCommand(table->getRecordByMasterId(53L));
    ASSERT_NE(retired, nullptr);
    EXPECT_EQ(retired->getID(), -10) << "master id 0 gives the blank";
}

// Compares what saveData produces with stored files, which fixes the names, types and values of
// the saved entries. A change to the save format shows up here even if saving and restoring still
// agree with each other.
TEST_F(CharacterCommandTest, SavedRecordsMatchTheirFixtures)
{
    const std::vector<engine::Dictionary*> commands =
        battletest::commandsOfBattleJson(battletest::battleData("battle_start_commands.json"));
    // Stops the test here if the list is short, because the loop below reads entries 0 and 1
    // without checking.
    ASSERT_EQ(commands.size(), 4u);
    const std::vector<std::pair<std::size_t, const char*>> fixtures = {{0, "sv_command_101.plist"},
                                                                       {1, "sv_command_205.plist"}};
    for (const auto& [index, fixture] : fixtures) {
        CharacterCommand* made = CharacterCommand::create();
        made->setupWithData(commands[index]);
        SaveData* save = made->saveData();
        ASSERT_NE(save, nullptr);
        EXPECT_EQ(save->getFileName(), "sv_command.plist");
        engine::Dictionary* expected = battletest::plistFixture(fixture);
        ASSERT_NE(expected, nullptr) << fixture;
        EXPECT_EQ(battletest::canonical(save->getDataDictionary()), battletest::canonical(expected)) << fixture;
    }
}

// Sends each command of the battle start data through a real save file and back, then compares the
// two objects.
TEST_F(CharacterCommandTest, SaveRestoreAndSetUpGiveTheSameCommand)
{
    for (engine::Dictionary* data :
         battletest::commandsOfBattleJson(battletest::battleData("battle_start_commands.json"))) {
        CharacterCommand* original = CharacterCommand::create();
        original->setupWithData(data);
        // Going through the file matters: a dictionary kept in memory would still hold its typed
        // values, and the conversion on restoring would not be put to the test.
        engine::Dictionary* read = battletest::throughSaveFile(original->saveData());
        ASSERT_NE(read, nullptr);
        CharacterCommand* resumed = CharacterCommand::create();
        // The saved data is converted first and only then used for the setup, the same order in
        // which a battle is resumed from a record.
        resumed->setupWithData(resumed->restoredLoadData(read));
        // Adds the command's name to any failure reported inside the shared comparison, which
        // would otherwise not say which command differed.
        SCOPED_TRACE(original->getName());
        battletest::expectSameCommand(original, resumed);
    }
}

// Starts from a save with only three entries, to show the conversion of texts and the default of
// each key that is absent.
TEST_F(CharacterCommandTest, RestoreTypesTheSavedTextsAndFillsWhatIsMissing)
{
    engine::Dictionary* saved = engine::Dictionary::create();
    saved->setObject(engine::String::create("80.250000"), "wait");
    saved->setObject(engine::String::create("12"), "cost");
    // An integer where a text is expected. It is not turned into "3" but treated as missing, so
    // the name becomes "Default".
    saved->setObject(engine::Integer::create(3), "name");
    CharacterCommand* converter = CharacterCommand::create();
    engine::Dictionary* restored = converter->restoredLoadData(saved);
    // The saved texts come back typed: "80.250000" as the float 80.25 and "12" as an integer.
    // Missing numbers become 0 and missing texts empty, except for name and idling, which have
    // defaults of their own. The idling default here is "idling", not the "idling-attack" of the
    // default command.
    EXPECT_EQ(battletest::canonical(restored),
              "{atk=i:0,atk_sum=i:0,attribute=i:0,buf=s:\"\",cost=i:12,damage=i:0,effect_file_id=i:0,id=i:0,"
              "idling=s:\"idling\",is_special=i:0,kind=i:0,lv=i:0,message=s:\"\",name=s:\"Default\","
              "not_use_flg=i:0,num=i:0,per=s:\"\",status=s:\"\",target=i:0,turn=s:\"\",type=i:0,wait=f:80.25,"
              "wait_back=f:0,}");
    // Null is handled like a save without entries, so both give the full set of defaults.
    EXPECT_EQ(battletest::canonical(converter->restoredLoadData(nullptr)),
              battletest::canonical(converter->restoredLoadData(engine::Dictionary::create())));

    EXPECT_EQ(converter->saveDataFast(), nullptr) << "the command list has no quick save";
    // With no quick save to merge, the method hands back its second argument. The comparison is of
    // pointers, so it must be the very same dictionary.
    EXPECT_EQ(converter->restoredLoadDataFast(saved, restored), restored);
}

TEST_F(CharacterCommandTest, DescriptionListsEverySavedValue)
{
    CharacterCommand* made = command({{"id", "9"}, {"name", "Jab"}, {"wait", "1.5"}});
    const std::string text = made->description();
    // Searching backwards from position 0 can only match at the start, so this checks the
    // beginning of the text. Floats are printed with six decimals.
    EXPECT_EQ(text.rfind("CharacterCommand :: description {\n  wait = 1.500000\n  wait_back = 0.000000\n  id = 9\n", 0),
              0u)
        << text;
    EXPECT_NE(text.find("\n  name = Jab\n"), std::string::npos);
    // The message comes last and is empty here, so its line ends right after the equals sign and
    // the space.
    const std::string end = "  message = \n}\n";
    EXPECT_EQ(text.substr(text.size() - end.size()), end) << text;
}

} // namespace
