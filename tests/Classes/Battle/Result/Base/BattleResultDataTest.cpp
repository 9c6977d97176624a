/*
 * Feeds JSON result documents to BattleResultData and checks the records, counts and gauge ratios
 * it gives back. A test gets its data object from fromFile() or fromText(), which both end in
 * setUp(), where a new object is created, filled and kept in the fixture. After that the tests
 * mostly just query it: first the defaults, then well-formed documents, then broken or extreme
 * ones. The rule that runs through them is that a missing key, an index out of range or an unknown
 * id gives a default or empty record and not a failure.
 */
#include "Battle/Result/Base/BattleResultData.h"

#include "Battle/BattleQuestRetryData.h"
#include "Classes/Battle/Result/ResultDocument.h"
#include "Core/Json/KWJSON.h"

#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Item = BattleResultData::getItemData;

// A result document read from tests/data/Battle/Result, or from a text.
class BattleResultDataTest : public ::testing::Test {
protected:
    // The temporary that get() is called on lives until the whole return expression is done, so
    // the document is still there while setup() reads it.
    BattleResultData* fromFile(const std::string& name) { return setUp(resulttest::resultDocument(name).get()); }
    BattleResultData* fromText(const std::string& text)
    {
        engine::RefPtr<KWJSON> json(KWJSON::createWithJSONString(text.c_str()));
        // Doesn't end the test: a text that can't be parsed is reported here with its content and
        // then goes on as a null document, which setup() accepts.
        EXPECT_NE(json.get(), nullptr) << text;
        return setUp(json.get());
    }
    // Called by the tests themselves; this is not gtest's SetUp() hook, which is spelled with a
    // capital S. Each call makes a new object, and the fixture keeps only the latest, so a pointer
    // from an earlier call shouldn't be used after the next one.
    BattleResultData* setUp(KWJSON* json)
    {
        _data = BattleResultData::create();
        _data->setup(json);
        return _data.get();
    }

    // Keeps the order of the items, so comparing the result with a list checks order and number as
    // well as the ids.
    static std::vector<int> idsOf(const std::vector<Item>& items)
    {
        std::vector<int> ids;
        for (const Item& item : items) {
            ids.push_back(item.id);
        }
        return ids;
    }

    engine::RefPtr<BattleResultData> _data;
};

TEST_F(BattleResultDataTest, AnEmptyReplyGivesEveryDefault)
{
    // A null document and an empty reply have to give the same defaults, so both run through one
    // set of checks.
    for (bool nullDocument : {false, true}) {
        SCOPED_TRACE(nullDocument ? "null document" : "{}");
        BattleResultData* data = nullDocument ? setUp(nullptr) : fromFile("result_empty.json");
        EXPECT_EQ(data->getMapName(), "");
        EXPECT_EQ(data->getStageName(), "");
        EXPECT_EQ(data->getCoinValue(), 0);
        EXPECT_EQ(data->getManaValue(), 0);
        // Without any experience keys the table still has one span, from 0 to 0. Its width of zero
        // is why both gauge ratios at the end of this test have to come out as 0 and not as the
        // result of a division by zero.
        EXPECT_EQ(data->getExpTableSize(), 1);
        EXPECT_EQ(data->getExpData(0).start, 0);
        EXPECT_EQ(data->getExpData(0).next, 0);
        EXPECT_EQ(data->getLevelupCount(), 0);
        EXPECT_TRUE(data->getItemDatas().empty());
        EXPECT_EQ(data->getRewardCount(), 0);
        EXPECT_FALSE(data->isFirstClear());
        EXPECT_EQ(data->getFirstClearData().count, 1);
        // The default friend has level 1 and a unit with a positive id. That is why isFriendData()
        // is true even for an empty reply, while isHeFriend() is false.
        EXPECT_EQ(data->getFriendData().level, 1);
        EXPECT_EQ(data->getFriendData().unit.id, 100001);
        EXPECT_EQ(data->getFriendData().unit.rare, 3);
        EXPECT_EQ(data->getFriendData().unit.commandIds[3], 4);
        EXPECT_TRUE(data->isFriendData());
        EXPECT_FALSE(data->isHeFriend());
        EXPECT_EQ(data->getResultUrl1(), "");
        EXPECT_EQ(data->getResultUrlAuto(), "");
        EXPECT_FALSE(data->isPlayMovieShare());
        EXPECT_TRUE(data->getpossessionDatas().empty());
        ASSERT_NE(data->getRetryData(), nullptr);
        EXPECT_EQ(data->getRetryData()->getOpenRetryFlg(), 0);
        EXPECT_FALSE(data->canAuto());
        EXPECT_FALSE(data->isAuto());
        EXPECT_EQ(data->calcStartPer(), 0.0f);
        EXPECT_EQ(data->calcAddPer(), 0.0f);
    }
}

TEST_F(BattleResultDataTest, TheWorkedExpExampleRisesThroughOneLevel)
{
    BattleResultData* data = fromFile("result_worked_exp.json");
    EXPECT_EQ(data->getMapName(), "Mossy Road");
    EXPECT_EQ(data->getStageName(), "The Old Well");
    EXPECT_EQ(data->getCoinValue(), 120);
    EXPECT_EQ(data->getManaValue(), 35);
    ASSERT_EQ(data->getExpTableSize(), 2);
    EXPECT_EQ(data->getExpData(0).start, 100);
    EXPECT_EQ(data->getExpData(0).next, 200);
    EXPECT_EQ(data->getExpData(1).start, 200);
    EXPECT_EQ(data->getExpData(1).next, 400);
    // The width of the second span: 400 - 200.
    EXPECT_EQ(data->getExpRest(1), 200);
    // 400 - 150 - 200: what the next level still needs after the battle.
    EXPECT_EQ(data->getExpRestLast(), 50);
    // With 150 before the battle and a first span of 100 to 200, the gauge starts at (150 - 100) /
    // 100 = 0.5. The 200 gained lead to 350: the remaining 0.5 of the first span plus (350 - 200)
    // / 200 = 0.75 of the second make 1.25. The ratio counts in gauge lengths, so it passes 1 when
    // a level is gained.
    EXPECT_FLOAT_EQ(data->calcStartPer(), 0.5f);
    EXPECT_FLOAT_EQ(data->calcAddPer(), 1.25f);

    ASSERT_EQ(data->getLevelupCount(), 1);
    const BattleResultData::levelupData levelup = data->getLevelUpData(0);
    EXPECT_EQ(levelup.level, 5);
    EXPECT_EQ(levelup.act, 3);
    EXPECT_EQ(levelup.cost, 2);
    EXPECT_EQ(levelup.friendCount, 1);
    EXPECT_EQ(data->getResultUrl1(), "/quest/index");
    EXPECT_EQ(data->getResultUrl2(), "/friend/index");
    EXPECT_EQ(data->getResultUrlAuto(), "questj/autoStart");
    EXPECT_EQ(data->getCoinSellValue(), 40);
}

TEST_F(BattleResultDataTest, TheExpTableSpansFromTheFirstLevelThroughEachPiece)
{
    // EXP_FIRST is where the first span starts, and each piece of EXP ends one span and starts the
    // next: 100 to 300, then 300 to 600. Index 2 is one past the table and reads as zeros.
    BattleResultData* data = fromText(R"({"EXP": "300,600", "EXP_FIRST": 100})");
    ASSERT_EQ(data->getExpTableSize(), 2);
    EXPECT_EQ(data->getExpData(0).start, 100);
    EXPECT_EQ(data->getExpData(0).next, 300);
    EXPECT_EQ(data->getExpData(1).start, 300);
    EXPECT_EQ(data->getExpData(1).next, 600);
    EXPECT_EQ(data->getExpData(2).next, 0);
}

TEST_F(BattleResultDataTest, ItemsComeInKindOrderFromTheirCountedKeys)
{
    BattleResultData* data = fromFile("result_items.json");
    const std::vector<Item>& items = data->getItemDatas();
    // CARD_ID3 lies beyond CARD_NUM 2 and is never read.
    EXPECT_EQ(idsOf(items), (std::vector<int>{300101, 300102, 5001, 5002, 7001, 8001}));
    // The kinds follow each other in the full list as units, materials, equipment and recipes,
    // each in the order of its numbered keys.
    EXPECT_EQ(idsOf(data->getItemDatasWithType(BattleResultData::KIND_UNIT)), (std::vector<int>{300101, 300102}));
    EXPECT_EQ(data->getCountWithType(BattleResultData::KIND_MATERIAL), 2);
    EXPECT_EQ(data->getCountWithType(BattleResultData::KIND_RECIPE), 1);

    const Item first = data->getItemDataWithType(BattleResultData::KIND_UNIT, 0);
    EXPECT_TRUE(first.isNew);
    EXPECT_FALSE(first.isSell);
    EXPECT_EQ(first.count, 1);
    // The index counts within the kind and not in the full list.
    const Item sold = data->getItemDataWithType(BattleResultData::KIND_UNIT, 1);
    EXPECT_FALSE(sold.isNew);
    EXPECT_TRUE(sold.isSell);
    // The material counts: 5 for the first, none given for the second.
    EXPECT_EQ(data->getItemDataWithType(BattleResultData::KIND_MATERIAL, 0).count, 5);
    EXPECT_EQ(data->getItemDataWithType(BattleResultData::KIND_MATERIAL, 1).count, 0);
    EXPECT_TRUE(data->getItemDataWithType(BattleResultData::KIND_RECIPE, 0).isNew);
    EXPECT_FALSE(data->getItemDataWithType(BattleResultData::KIND_EQUIPMENT, 0).isSell);
    // Two units were read, so -1 and 2 lie just outside the valid indexes 0 and 1. An id of -1
    // marks the record that stands for no item.
    for (int n : {-1, 2}) {
        EXPECT_EQ(data->getItemDataWithType(BattleResultData::KIND_UNIT, n).id, -1) << n;
    }
}

TEST_F(BattleResultDataTest, UnitAndEquipmentRecordsAndTheirNoneRecords)
{
    BattleResultData* data = fromFile("result_items.json");
    const BattleResultData::unitData archer = data->getUnitDataWithId(300101);
    EXPECT_EQ(archer.name, "Fen Archer");
    EXPECT_EQ(archer.rare, 3);
    EXPECT_EQ(archer.hp, 420);
    EXPECT_EQ(archer.spd, 95);
    EXPECT_EQ(archer.commandIds[0], 11);
    EXPECT_EQ(archer.commandNames[0], "Volley");
    // A command slot the document leaves out has id -1 and an empty name, and it doesn't move the
    // later ones: slot 3 keeps its own command.
    EXPECT_EQ(archer.commandIds[1], -1);
    EXPECT_EQ(archer.commandNames[1], "");
    EXPECT_EQ(archer.commandIds[3], 14);
    EXPECT_EQ(archer.commandNames[3], "Rain of Reeds");
    EXPECT_EQ(archer.leader, "Marsh Eye");
    EXPECT_EQ(archer.message, "Sees through fog.");
    // Every unit gained is in the unit records too, read from the same keys with their defaults.
    const BattleResultData::unitData second = data->getUnitDataWithId(300102);
    EXPECT_EQ(second.id, 300102);
    // A unit that was gained but has no hp in the document reads -1, whereas an id with no record
    // at all reads 0 below. Code that needs to tell the two apart should look at the id, which is
    // -1 only for the missing record.
    EXPECT_EQ(second.hp, -1);

    // Zero is tried beside a large unknown id, so that it too is seen to match no record.
    for (int missing : {999999, 0}) {
        const BattleResultData::unitData none = data->getUnitDataWithId(missing);
        const BattleResultData::equipData noEquipment = data->getEquipDataWithId(missing);
        SCOPED_TRACE(missing);
        EXPECT_EQ(none.id, -1);
        EXPECT_EQ(none.name, "");
        EXPECT_EQ(none.hp, 0);
        EXPECT_EQ(none.commandIds[0], 0);
        EXPECT_EQ(noEquipment.id, -1);
        EXPECT_EQ(noEquipment.atk, 0);
    }
    const BattleResultData::equipData ring = data->getEquipDataWithId(7001);
    EXPECT_EQ(ring.name, "Iron Ring");
    EXPECT_EQ(ring.level, 1);
    EXPECT_EQ(ring.def, 3);
    EXPECT_EQ(ring.message, "Plain.");
}

TEST_F(BattleResultDataTest, FirstClearRewardsFriendAndPossessions)
{
    BattleResultData* data = fromFile("result_items.json");
    const BattleResultData::firstClearData& clear = data->getFirstClearData();
    EXPECT_TRUE(data->isFirstClear());
    EXPECT_EQ(clear.itemId, 42);
    EXPECT_EQ(clear.count, 1);
    EXPECT_EQ(clear.itemPath, "images/item/42.png");
    EXPECT_EQ(clear.text, "A lantern");
    EXPECT_TRUE(clear.hasNext);

    ASSERT_EQ(data->getRewardCount(), 3);
    EXPECT_EQ(data->getRewardData(0).headerText, "Harvest I");
    EXPECT_EQ(data->getRewardData(0).itemText, "Seed");
    // A reward without a header still counts and keeps its place; only its own text is empty.
    // Index 3, one past the three rewards, gives an empty record.
    EXPECT_EQ(data->getRewardData(1).headerText, "");
    EXPECT_EQ(data->getRewardData(1).pointText, "20 pt");
    EXPECT_EQ(data->getRewardData(2).headerText, "Harvest III");
    EXPECT_EQ(data->getRewardData(3).headerText, "");

    const BattleResultData::friendData& other = data->getFriendData();
    EXPECT_EQ(other.friendId, 77);
    EXPECT_EQ(other.name, "Orrin");
    EXPECT_EQ(other.level, 23);
    // The two limits are separate flags: here the player's own is reached and the friend's is not.
    EXPECT_FALSE(other.friendIsMax);
    EXPECT_TRUE(other.mineIsMax);
    EXPECT_EQ(other.unit.id, 300555);
    EXPECT_EQ(other.unit.level, 30);
    EXPECT_EQ(other.unit.cost, 12);
    EXPECT_EQ(other.unit.commandIds[1], 2);
    EXPECT_EQ(other.unit.commandNames[1], "Shield Wall");
    EXPECT_EQ(other.unit.commandNames[0], "");
    EXPECT_EQ(other.unit.leader, "Bulwark");
    EXPECT_EQ(other.unit.message, "DEF up.");
    EXPECT_TRUE(data->isFriendData());
    EXPECT_TRUE(data->isHeFriend());

    // Entries with a plain value are skipped; an array has no keys, so its texts stay empty.
    const std::vector<BattleResultData::possessionData> held = data->getpossessionDatas();
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held[0].iconPath, "images/icon/a.png");
    // Counts are kept as text, so a missing one is an empty string and not 0.
    EXPECT_EQ(held[0].count, "3");
    EXPECT_EQ(held[1].iconPath, "images/icon/b.png");
    EXPECT_EQ(held[1].count, "");
    EXPECT_EQ(held[2].iconPath, "");
}

TEST_F(BattleResultDataTest, RetryDataDrivesTheAutoQueries)
{
    BattleResultData* data = fromFile("result_items.json");
    ASSERT_NE(data->getRetryData(), nullptr);
    EXPECT_EQ(data->getRetryData()->getMaxAct(), 120);
    EXPECT_TRUE(data->canAuto());
    EXPECT_TRUE(data->isAuto());
    data->setAuto(false);
    EXPECT_FALSE(data->isAuto());
    // Switching auto off is written to the retry data itself, so whoever reads that object sees
    // the change too.
    EXPECT_EQ(data->getRetryData()->getUseRetryFlg(), 0);
    data->setAuto(true);
    EXPECT_TRUE(data->isAuto());

    // Before set-up there is no retry data: the queries answer false and the switch does nothing.
    engine::RefPtr<BattleResultData> bare(BattleResultData::create());
    bare->setAuto(true);
    EXPECT_FALSE(bare->canAuto());
    EXPECT_FALSE(bare->isAuto());
}

TEST_F(BattleResultDataTest, FriendOfferNeedsALevelAndAUnit)
{
    struct Case {
        const char* json;
        bool offered;
        bool friendAlready;
    };
    // An offer needs a level and a card id above 0. Keys left out take their defaults, so each row
    // spoils just one of the two, and the last row is offered with the default card. FRIEND_FLG is
    // judged apart from the offer: 1 means already a friend, even where nothing is offered, and 2
    // does not.
    const Case cases[] = {
        {R"({"FRIEND_LEVEL": 0})", false, false},
        {R"({"FRIEND_CARD_ID": 0})", false, false},
        {R"({"FRIEND_CARD_ID": -3, "FRIEND_FLG": 1})", false, true},
        {R"({"FRIEND_LEVEL": 1, "FRIEND_FLG": 2})", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        BattleResultData* data = fromText(c.json);
        EXPECT_EQ(data->isFriendData(), c.offered);
        EXPECT_EQ(data->isHeFriend(), c.friendAlready);
    }
}

TEST_F(BattleResultDataTest, HostileDocumentsGiveBoundedFiniteRecords)
{
    BattleResultData* data = fromFile("result_hostile.json");
    // Counts far beyond any result are read up to the cap; a negative count reads as none.
    EXPECT_EQ(data->getCountWithType(BattleResultData::KIND_UNIT), BattleResultData::kMaxCountedKeys);
    EXPECT_EQ(data->getCountWithType(BattleResultData::KIND_MATERIAL), 0);
    EXPECT_EQ(data->getCountWithType(BattleResultData::KIND_EQUIPMENT), BattleResultData::kMaxCountedKeys);
    EXPECT_EQ(data->getRewardCount(), BattleResultData::kMaxCountedKeys);

    // Short level-up lists give 0 for their missing pieces.
    ASSERT_EQ(data->getLevelupCount(), 3);
    EXPECT_EQ(data->getLevelUpData(0).level, 2);
    EXPECT_EQ(data->getLevelUpData(0).act, 5);
    EXPECT_EQ(data->getLevelUpData(1).act, 0);
    EXPECT_EQ(data->getLevelUpData(2).level, 4);
    EXPECT_EQ(data->getLevelUpData(2).cost, 0);
    EXPECT_EQ(data->getLevelUpData(2).friendCount, 0);
    // Three level-ups were read, so 3 is the first index past the end; -1 and 1000 check both
    // sides further.
    for (int beyond : {-1, 3, 1000}) {
        const BattleResultData::levelupData none = data->getLevelUpData(beyond);
        EXPECT_EQ(none.level, 0) << beyond;
        EXPECT_EQ(none.act, 0) << beyond;
    }

    // Spans of no width and sums beyond the int range stay finite.
    EXPECT_EQ(data->calcStartPer(), 0.0f);
    EXPECT_TRUE(std::isfinite(data->calcAddPer()));
    EXPECT_FLOAT_EQ(data->calcAddPer(), 3.0f);
    // 100 - 100 - INT_MAX, worked out without overflow.
    EXPECT_EQ(data->getExpRestLast(), -INT_MAX);

    EXPECT_TRUE(data->getpossessionDatas().empty());
    // The retry data object exists even when the document gives nothing usable for it, so callers
    // find an object that answers no and not a null.
    ASSERT_NE(data->getRetryData(), nullptr);
    EXPECT_FALSE(data->canAuto());
}

// The start ratio is the place of the earlier experience in the first span, held between 0 and 1.
// The added ratio is the gain over the span's width when no level is gained; otherwise it is the
// rest of the first span, plus 1 for each whole span between, plus the filled part of the last.
TEST_F(BattleResultDataTest, GaugeRatiosStayWithinTheirRanges)
{
    struct Case {
        const char* name;
        const char* json;
        float start;
        float add;
    };
    // Two levels: 50 of 100 gives 0.5; the gain leads to 300, so 0.5 + 1 + (300 - 200) / 200 =
    // 2.0. Negative width: the span from 300 to 100 counts as a start of 0, so a full 1 is added,
    // then (160 - 100) / 100 = 0.6. Past the span: 900 / 100 would be 9 and is held at 1. Level-up
    // without its span: only the remaining 0.5 of the first is added, as there is no second span
    // to fill.
    const Case cases[] = {
        {"no level gained", R"({"EXP_FIRST": 100, "EXP": "200", "EXP_BEFORE": 120, "EXP_GET": 30})", 0.2f, 0.3f},
        {"two levels gained",
         R"({"EXP_FIRST": 0, "EXP": "100,200,400", "EXP_BEFORE": 50, "EXP_GET": 250, "LEVEL_UP_NUM": 2})", 0.5f, 2.0f},
        {"zero-width first span", R"({"EXP_FIRST": 100, "EXP": "100", "EXP_BEFORE": 100, "EXP_GET": 50})", 0.0f, 0.0f},
        {"negative-width span", R"({"EXP_FIRST": 300, "EXP": "100,200", "EXP_BEFORE": 150, "EXP_GET": 10,
          "LEVEL_UP_NUM": 1})",
         0.0f, 1.6f},
        {"experience before the span", R"({"EXP_FIRST": 100, "EXP": "200", "EXP_BEFORE": 20})", 0.0f, 0.0f},
        {"experience past the span", R"({"EXP_FIRST": 100, "EXP": "200", "EXP_BEFORE": 900, "EXP_GET": 900})", 1.0f,
         1.0f},
        {"level-up without its span", R"({"EXP_FIRST": 0, "EXP": "100", "EXP_BEFORE": 50, "LEVEL_UP_NUM": 1})", 0.5f,
         0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleResultData* data = fromText(c.json);
        EXPECT_FLOAT_EQ(data->calcStartPer(), c.start);
        EXPECT_FLOAT_EQ(data->calcAddPer(), c.add);
    }
}

TEST_F(BattleResultDataTest, ASecondSetupReplacesTheRetryData)
{
    BattleResultData* data = fromFile("result_items.json");
    ASSERT_TRUE(data->canAuto());
    // Calls setup() again on the same object, unlike the fixture's setUp(), which would make a new
    // one. The items and retry data of the first document must be dropped and not added to.
    data->setup(nullptr);
    EXPECT_FALSE(data->canAuto());
    EXPECT_TRUE(data->getItemDatas().empty());
}

} // namespace
