/*
 * Turns small JSON draw documents into GachaData records and compares what the getters return with
 * the values written in. A document goes through recordOf(), which parses it and hands it to
 * setup(); draw-wide values are then read from the record, and unit values from the copies that
 * getUnitData() returns. Command ids are looked up in the command master of a shared static
 * collection, so it has to be filled before a record is set up. SetUp() fills it and TearDown()
 * destroys it, which keeps the tests independent of each other. Document keys number units from 1,
 * while getUnitData() counts from 0.
 */
#include "Battle/CharacterCommand.h"
#include "Core/Json/KWJSON.h"
#include "Core/MasterData/CommandMasterData.h"
#include "Gacha/Direction/GachaData.h"
#include "QOX/Common/QOXStaticDataCollection.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The command master holds the fixture set's commands 201, 202, 203, 301 and 302.
class GachaDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Drops whatever an earlier test left in the shared collection, so the commands come from
        // the fixture file alone.
        QOXStaticDataCollection::destroy();
        const std::string text = engine::FileUtils::getInstance()->getStringFromFile(
            DH_SOURCE_DIR "/server/fixtures/api/ver_cdv_command.json");
        // A failed load ends the test here: with an empty master the command checks would fail for
        // a reason that has nothing to do with GachaData.
        ASSERT_TRUE(QOXStaticDataCollection::sharedInstance()->getCommandMaster()->updateIndividual(
            KWJSON::createWithJSONString(text.c_str()), false));
    }
    void TearDown() override { QOXStaticDataCollection::destroy(); }

    // A null document calls setup() with a null JSON object. The returned RefPtr holds the record,
    // so it outlives a clearing of the autorelease pool.
    static engine::RefPtr<GachaData> recordOf(const char* document)
    {
        engine::RefPtr<GachaData> data(GachaData::create());
        data->setup(document != nullptr ? KWJSON::createWithJSONString(document) : nullptr);
        return data;
    }

    // A null command list gives an empty vector, which keeps a unit that does not exist apart from
    // one whose four slots are blank. The cast relies on the list holding nothing but
    // CharacterCommand objects.
    static std::vector<int> commandIds(const GachaData::unitData& unit)
    {
        std::vector<int> ids;
        for (std::size_t i = 0; unit.commandList != nullptr && i < unit.commandList->count(); ++i) {
            ids.push_back(static_cast<CharacterCommand*>(unit.commandList->getObjectAtIndex(i))->getID());
        }
        return ids;
    }
};

// The id found in a command slot for which the document has no COMMAND_ID key.
constexpr int kBlank = CharacterCommand::kBlankID;

// One draw-wide key with its expected results. The value is raw JSON text, so strings carry their
// own quotes, and the reader turns numbers into text so that both kinds fit one table.
struct DrawField {
    const char* key;
    const char* value;
    std::string absent;
    std::string present;
    std::function<std::string(const GachaData&)> read;
};

std::string number(int value)
{
    return std::to_string(value);
}

// The table is built on the first call and shared afterwards. The defaults differ between similar
// keys: EFFECT_ID1 and EFFECT_ID3 fall back to 1, EFFECT_ID2 to 0. The EFFECT_ID2 row also shows
// that a number sent as a string, "3", is read as 3.
const std::vector<DrawField>& drawFields()
{
    static const std::vector<DrawField> fields = {
        {"RESULT_URL", "\"/gacha/after\"", "/mis/do_bm_flash/", "/gacha/after", [](const GachaData& d) { return d.getResultUrl(); }},
        {"EFFECT_ID1", "4", "1", "4", [](const GachaData& d) { return number(d.getEffectId1()); }},
        {"EFFECT_ID2", "\"3\"", "0", "3", [](const GachaData& d) { return number(d.getEffectId2()); }},
        {"EFFECT_ID3", "5", "1", "5", [](const GachaData& d) { return number(d.getEffectId3()); }},
        {"EFFECT_MESSAGE", "\"Light!\"", "", "Light!", [](const GachaData& d) { return d.getEffectMessage(); }},
        {"IS_RETRY", "1", "0", "1", [](const GachaData& d) { return number(d.getIsRetry()); }},
        {"IS_UNIT_LIST_SKIP", "2", "0", "2", [](const GachaData& d) { return number(d.getIsUnitListSkip()); }},
        {"RESULT_URL_RETRY", "\"/gacha/again\"", "", "/gacha/again", [](const GachaData& d) { return d.getResultUrlRetry(); }},
        {"RESULT_URL_RETRY_FIX", "\"/gacha/fix\"", "", "/gacha/fix", [](const GachaData& d) { return d.getResultUrlRetryFix(); }},
        {"NAVI_PATH", "\"n.png\"", "", "n.png", [](const GachaData& d) { return d.getNaviPath(); }},
        {"BACK_PATH", "\"b.png\"", "", "b.png", [](const GachaData& d) { return d.getBackPath(); }},
        {"PLATE_PATH", "\"p.png\"", "", "p.png", [](const GachaData& d) { return d.getPlatePath(); }},
        {"HEADER_PATH", "\"h.png\"", "", "h.png", [](const GachaData& d) { return d.getHeaderPath(); }},
        {"SPEAK_STR", "\"Welcome\"", "", "Welcome", [](const GachaData& d) { return d.getSpeak(); }},
        {"EFFECT_NAME", "\"gold\"", "end", "gold", [](const GachaData& d) { return d.getEffectName(); }},
        {"BEFORE_FLYER_NUM", "3", "0", "3", [](const GachaData& d) { return number(d.getBeforeFlyerNum()); }},
        {"AFTER_FLYER_NUM", "6", "0", "6", [](const GachaData& d) { return number(d.getAfterFlyerNum()); }},
        {"DOOR_RARE", "5", "1", "5", [](const GachaData& d) { return number(d.getDoorRare()); }},
    };
    return fields;
}

TEST_F(GachaDataTest, EveryDrawKeyIsReadOrTakesItsDefault)
{
    const engine::RefPtr<GachaData> empty = recordOf(R"({"error_cd": 0})");
    for (const DrawField& field : drawFields()) {
        EXPECT_EQ(field.read(*empty), field.absent) << field.key;
        // The document holds this one key, so a getter wired to another key would return its
        // default and fail.
        const std::string document = std::string("{\"") + field.key + "\": " + field.value + "}";
        EXPECT_EQ(field.read(*recordOf(document.c_str())), field.present) << field.key;
    }
    // The unit count is not in the table; without UNIT_CNT it is 1, not 0.
    EXPECT_EQ(empty->getUnitCnt(), 1);
    // A null JSON object leads to the same default as a document without the key.
    EXPECT_EQ(recordOf(nullptr)->getEffectName(), "end");
}

TEST_F(GachaDataTest, ADocumentWithoutUnitKeysGivesOneEmptyUnitWithFourBlankCommands)
{
    const engine::RefPtr<GachaData> data = recordOf(R"({"error_cd": 0})");
    ASSERT_EQ(data->getUnitCnt(), 1);
    const GachaData::unitData unit = data->getUnitData(0);
    EXPECT_EQ(unit.cardId, 0);
    EXPECT_EQ(unit.cardLv, 0);
    EXPECT_FALSE(unit.isNew);
    EXPECT_EQ(unit.rare, 0);
    EXPECT_EQ(unit.rareMax, 0);
    EXPECT_EQ(unit.attri, 0);
    EXPECT_EQ(unit.name, "");
    EXPECT_EQ(unit.cost + unit.hp + unit.atk + unit.def + unit.re + unit.spd + unit.picId, 0);
    for (const std::string& text : unit.commandStr) {
        EXPECT_EQ(text, "");
    }
    EXPECT_EQ(unit.leaderCommandName, "");
    EXPECT_EQ(unit.leaderCommandMessage, "");
    EXPECT_EQ(unit.message, "");
    EXPECT_FALSE(unit.isReverse);
    EXPECT_EQ(unit.picPosition.x, 0.0f);
    EXPECT_EQ(unit.picPosition.y, 0.0f);
    // The list is filled with blank commands even when no id is given, so code that walks the four
    // slots finds an object in each.
    EXPECT_EQ(commandIds(unit), (std::vector<int>{kBlank, kBlank, kBlank, kBlank}));
}

// The numbers are built from the unit number and a different offset per key, so a value taken from
// the wrong unit or key shows up. Unit 2, for example, has HP 102, ATK 202 and DEF 302.
TEST_F(GachaDataTest, EachUnitReadsTheKeysOfItsNumber)
{
    std::string document = R"({"UNIT_CNT": 3)";
    for (int n = 1; n <= 3; ++n) {
        const std::string s = std::to_string(n);
        // IS_NEW of unit 2 is the string "true" and that of the others the number 0, which covers
        // two spellings of a flag.
        document += ",\"CARD_ID" + s + "\": " + std::to_string(1000 + n) + ",\"CARD_LV" + s + "\": " + std::to_string(10 * n) +
                    ",\"IS_NEW" + s + "\": " + (n == 2 ? "\"true\"" : "0") + ",\"RARE" + s + "\": " + s +
                    ",\"RARE_MAX" + s + "\": 6,\"ATTRI" + s + "\": " + s + ",\"NAME" + s + "\": \"Unit " + s + "\"" +
                    ",\"COST" + s + "\": " + std::to_string(n + 10) + ",\"HP" + s + "\": " + std::to_string(n + 100) +
                    ",\"ATK" + s + "\": " + std::to_string(n + 200) + ",\"DEF" + s + "\": " + std::to_string(n + 300) +
                    ",\"RE" + s + "\": " + std::to_string(n + 400) + ",\"SPD" + s + "\": " + std::to_string(n + 500);
        for (int c = 1; c <= 4; ++c) {
            const std::string k = std::to_string(c);
            // The slot comes first and the unit second: COMMAND_NAME3_2 is the third command of
            // unit 2.
            document += ",\"COMMAND_NAME" + k + "_" + s + "\": \"name " + k + "/" + s + "\"" + ",\"COMMAND_MESSAGE" + k + "_" + s +
                        "\": \"message " + k + "/" + s + "\"";
        }
        // The picture position is put together as text: unit 2 gets PIC_X 2.5 and PIC_Y -2.25, so
        // fractions and signs have to survive the reading.
        document += ",\"COMMAND_LEADER" + s + "\": \"leader " + s + "\",\"COMMAND_LEADER_MESSAGE" + s + "\": \"leads " + s +
                    "\",\"MESSAGE" + s + "\": \"says " + s + "\",\"PIC_ID" + s + "\": " + std::to_string(n + 600) +
                    ",\"IS_REVERSE" + s + "\": " + (n == 3 ? "true" : "false") + ",\"PIC_X" + s + "\": " + s +
                    ".5,\"PIC_Y" + s + "\": -" + s + ".25";
    }
    // Unit 1 fills all its slots, unit 2 the first with an id sent as a string, and unit 3 just
    // the last.
    document += R"(,"COMMAND_ID1_1": 201, "COMMAND_ID2_1": 202, "COMMAND_ID3_1": 203, "COMMAND_ID4_1": 301,
        "COMMAND_ID1_2": "302", "COMMAND_ID4_3": 202})";
    const engine::RefPtr<GachaData> data = recordOf(document.c_str());
    ASSERT_EQ(data->getUnitCnt(), 3);
    // A missing id leaves a blank in its own slot and does not move later commands forward: 202 of
    // unit 3 stays in fourth place.
    const std::vector<std::vector<int>> commands = {
        {201, 202, 203, 301}, {302, kBlank, kBlank, kBlank}, {kBlank, kBlank, kBlank, 202}};
    for (int n = 1; n <= 3; ++n) {
        const GachaData::unitData unit = data->getUnitData(n - 1);
        const std::string s = std::to_string(n);
        EXPECT_EQ(unit.cardId, 1000 + n);
        EXPECT_EQ(unit.cardLv, 10 * n);
        EXPECT_EQ(unit.isNew, n == 2);
        EXPECT_EQ(unit.rare, n);
        EXPECT_EQ(unit.rareMax, 6);
        EXPECT_EQ(unit.attri, n);
        EXPECT_EQ(unit.name, "Unit " + s);
        EXPECT_EQ(unit.cost, n + 10);
        EXPECT_EQ(unit.hp, n + 100);
        EXPECT_EQ(unit.atk, n + 200);
        EXPECT_EQ(unit.def, n + 300);
        EXPECT_EQ(unit.re, n + 400);
        EXPECT_EQ(unit.spd, n + 500);
        for (int c = 1; c <= 4; ++c) {
            const std::string k = std::to_string(c);
            // Names and messages alternate in one array: slot 3 has its name at index 4 and its
            // message at index 5.
            EXPECT_EQ(unit.commandStr[static_cast<std::size_t>(2 * (c - 1))], "name " + k + "/" + s);
            EXPECT_EQ(unit.commandStr[static_cast<std::size_t>(2 * (c - 1) + 1)], "message " + k + "/" + s);
        }
        EXPECT_EQ(unit.leaderCommandName, "leader " + s);
        EXPECT_EQ(unit.leaderCommandMessage, "leads " + s);
        EXPECT_EQ(unit.message, "says " + s);
        EXPECT_EQ(unit.picId, n + 600);
        EXPECT_EQ(unit.isReverse, n == 3);
        EXPECT_FLOAT_EQ(unit.picPosition.x, static_cast<float>(n) + 0.5f);
        EXPECT_FLOAT_EQ(unit.picPosition.y, -static_cast<float>(n) - 0.25f);
        EXPECT_EQ(commandIds(unit), commands[static_cast<std::size_t>(n - 1)]) << "unit " << n;
    }
}

// The maximum is the larger of the two values, so RARE1 5 with RARE_MAX1 4 gives 5. Without a
// RARE_MAX1 key the rarity itself is the maximum, as in the last row.
TEST_F(GachaDataTest, TheRarityMaximumIsNeverBelowTheRarity)
{
    struct Case {
        const char* document;
        int rareMax;
    };
    const Case cases[] = {
        {R"({"RARE1": 5, "RARE_MAX1": 4})", 5},
        {R"({"RARE1": 5, "RARE_MAX1": 5})", 5},
        {R"({"RARE1": 3, "RARE_MAX1": 6})", 6},
        {R"({"RARE1": 4})", 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recordOf(c.document)->getUnitData(0).rareMax, c.rareMax) << c.document;
    }
}

TEST_F(GachaDataTest, EscapedLineBreaksInTheMessageBecomeLineBreaks)
{
    // In the raw string the JSON escape yields a backslash followed by the letter n, and it is
    // this pair that becomes a line break. The last backslash has a space after it, so it is no
    // such pair and stays.
    const engine::RefPtr<GachaData> data = recordOf(R"({"MESSAGE1": "First\\nsecond\\n\\nlast \\ n", "NAME1": "A\\nB"})");
    EXPECT_EQ(data->getUnitData(0).message, "First\nsecond\n\nlast \\ n");
    // Only the message is rewritten.
    EXPECT_EQ(data->getUnitData(0).name, "A\\nB");
}

// The copies carry a plain pointer and no reference of their own: with two copies alive the count
// is still 2. Code that keeps a command list longer than its record must retain it.
TEST_F(GachaDataTest, CopiesShareTheCommandListThatTheRecordOwns)
{
    engine::RefPtr<GachaData> data = recordOf(R"({"COMMAND_ID1_1": 201})");
    const GachaData::unitData first = data->getUnitData(0);
    const GachaData::unitData second = data->getUnitData(0);
    ASSERT_NE(first.commandList, nullptr);
    EXPECT_EQ(first.commandList, second.commandList);
    engine::Array* list = first.commandList;
    list->retain();
    // References waiting in the pool still count until it is cleared, so the counts below hold
    // only after this.
    engine::AutoreleasePool::getInstance().clear();
    // The test's hold and the record's.
    EXPECT_EQ(list->getReferenceCount(), 2u);
    // Dropping the record gives up its reference and leaves the test's own, which is released
    // last.
    data.reset();
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(list->getReferenceCount(), 1u);
    list->release();
}

// An index outside the units gives an empty unit with a null list, not one with four blank
// commands. With a count of 2 the valid indexes are 0 and 1, so 2 is the first one outside.
TEST_F(GachaDataTest, NoUnitsForACountOfZeroOrLess)
{
    for (const char* document : {R"({"UNIT_CNT": 0})", R"({"UNIT_CNT": -2})"}) {
        const engine::RefPtr<GachaData> data = recordOf(document);
        const GachaData::unitData unit = data->getUnitData(0);
        EXPECT_EQ(unit.commandList, nullptr) << document;
        EXPECT_EQ(unit.cardId, 0);
    }
    EXPECT_EQ(recordOf(R"({"UNIT_CNT": 2})")->getUnitData(2).commandList, nullptr);
}

TEST_F(GachaDataTest, ALargerCountThanADrawHoldsIsCut)
{
    const std::string last = std::to_string(GachaData::kMaxUnitCount);
    const std::string past = std::to_string(GachaData::kMaxUnitCount + 1);
    // The counts include the largest 32-bit int and a quoted number beyond that range.
    for (const char* count : {"11", "2147483647", "\"99999999999\""}) {
        SCOPED_TRACE(count);
        // Card 7 belongs to the last unit a record can hold and card 8 to the one after it, which
        // must not be reachable.
        const std::string document = std::string(R"({"UNIT_CNT": )") + count + R"(, "CARD_ID)" + last + R"(": 7, "CARD_ID)" +
                                     past + R"(": 8})";
        const engine::RefPtr<GachaData> data = recordOf(document.c_str());
        const int units = data->getUnitCnt();
        EXPECT_LE(units, GachaData::kMaxUnitCount);
        // A count may also end up below the limit, so the last card is checked only when the
        // record is full.
        if (units == GachaData::kMaxUnitCount) {
            EXPECT_EQ(data->getUnitData(GachaData::kMaxUnitCount - 1).cardId, 7);
        }
        EXPECT_EQ(data->getUnitData(GachaData::kMaxUnitCount).commandList, nullptr);
    }
}

// The setter overrides the document's value after setup().
TEST_F(GachaDataTest, TheEffectNameCanBeReplaced)
{
    const engine::RefPtr<GachaData> data = recordOf(R"({"EFFECT_NAME": "rainbow"})");
    data->setEffectName("end");
    EXPECT_EQ(data->getEffectName(), "end");
}

} // namespace
