/*
 * Checks how UnitMixData turns a training reply into the numbers the direction shows: plain values
 * with their defaults, the two gauge ratios and the level table. Each test passes one JSON text
 * through read(), which builds a record and runs its setup(), and then looks only at the getters.
 * The level table has one entry for the starting level and one for each level gained, so UP_LV
 * sets its size and the comma-separated lists fill it. The later tests push counts and lists out
 * of step with each other, where the record must still give finite, bounded values.
 */
#include "Core/Json/KWJSON.h"
#include "UnitMenu/Mix/Direction/UnitMixData.h"

#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A record read from the document, held by the test.
engine::RefPtr<UnitMixData> read(const char* json)
{
    // The RefPtr keeps its own reference, so the record stays alive for the whole test whatever
    // the autorelease pool does.
    engine::RefPtr<UnitMixData> data(UnitMixData::create());
    KWJSON* document = json != nullptr ? KWJSON::createWithJSONString(json) : nullptr;
    data->setup(document);
    return data;
}

TEST(UnitMixDataTest, EveryKeyHasItsDefault)
{
    const engine::RefPtr<UnitMixData> data = read("{}");
    EXPECT_EQ(data->getResultUrl(), "");
    EXPECT_EQ(data->getIsSuccess(), 1);
    EXPECT_FALSE(data->getSuccessFlg());
    EXPECT_EQ(data->getMaterialNum(), 0);
    // Indexes run from 0 to 9 for the ten material ids; -1 and 10 lie just outside on either side
    // and must give 0 as well.
    for (int i = -1; i <= 10; ++i) {
        EXPECT_EQ(data->getMaterialId(i), 0) << i;
    }
    EXPECT_EQ(data->getUnitId(), 0);
    EXPECT_EQ(data->getGetExp(), 0);
    EXPECT_EQ(data->getBeforeExp(), 0);
    EXPECT_EQ(data->getExpFirst(), 0);
    EXPECT_EQ(data->getLvNow(), 0);
    EXPECT_EQ(data->getLvNowSkill(), 0);
    EXPECT_EQ(data->getUpLv(), 0);
    EXPECT_EQ(data->getUpLvSkill(), 0);
    EXPECT_EQ(data->getUpLvMax(), 0);
    EXPECT_EQ(data->getLvMax(), 0);
    EXPECT_EQ(data->getLvMaxSkill(), 0);
    EXPECT_EQ(data->getBgPath(), "phtml/img/swf/unitmix/bg.jpg");
    // One level, all zero; a band of no width fills nothing.
    ASSERT_EQ(data->getLvTable().size(), 1u);
    EXPECT_EQ(data->getLvData(5).level, 0);
    EXPECT_EQ(data->calcStartPer(), 0.0f);
    EXPECT_EQ(data->calcAddPer(), 0.0f);
    // A null document reads as one without any key.
    EXPECT_EQ(read(nullptr)->getIsSuccess(), 1);
}

TEST(UnitMixDataTest, EveryKeyIsReadWhereItStands)
{
    // Numbers may come as text ("10012") and the flag as the text "true". The ids 3 to 9 are left
    // out while 10 is given, so a gap must neither end the reading nor shift later ids, and
    // CARD_COUNT 3 must not hide the tenth.
    const engine::RefPtr<UnitMixData> data = read(R"({"RESULT_URL": "/mix/done/3", "IS_SUCCESS": 0,
        "SUCCESS_FLG": "true", "CARD_COUNT": 3, "MATE_CARD_ID1": 10011, "MATE_CARD_ID2": "10012",
        "MATE_CARD_ID10": 99, "BASE_CARD_ID": 20312, "GET_EXP": 25, "BEFORE_EXP": 150, "EXP_FIRST": 100,
        "LV_NOW": 7, "LV_NOW_SKILL": 2, "UP_LV": 0, "UP_LV_SKILL": 1, "UP_LV_MAX": 5, "LV_MAX": 40,
        "LV_MAX_SKILL": 10, "BG_PATH": "phtml/img/other.jpg", "EXP": "200"})");
    EXPECT_EQ(data->getResultUrl(), "/mix/done/3");
    EXPECT_EQ(data->getIsSuccess(), 0);
    EXPECT_TRUE(data->getSuccessFlg());
    EXPECT_EQ(data->getMaterialNum(), 3);
    EXPECT_EQ(data->getMaterialId1(), 10011);
    EXPECT_EQ(data->getMaterialId2(), 10012);
    EXPECT_EQ(data->getMaterialId3(), 0);
    EXPECT_EQ(data->getMaterialId10(), 99);
    // The index counts from 0 while the key counts from 1, so index 9 is MATE_CARD_ID10.
    EXPECT_EQ(data->getMaterialId(9), 99);
    EXPECT_EQ(data->getUnitId(), 20312);
    EXPECT_EQ(data->getLvNow(), 7);
    EXPECT_EQ(data->getLvNowSkill(), 2);
    EXPECT_EQ(data->getUpLvSkill(), 1);
    EXPECT_EQ(data->getUpLvMax(), 5);
    EXPECT_EQ(data->getLvMax(), 40);
    EXPECT_EQ(data->getLvMaxSkill(), 10);
    EXPECT_EQ(data->getBgPath(), "phtml/img/other.jpg");
}

// One reply with the two ratios it must give: start is how full the bar is before the training,
// add is how far it then travels, where 1.0 is one whole band. Add can therefore pass 1 when
// levels are gained.
struct GaugeCase {
    const char* name;
    const char* json;
    float start;
    float add;
};

class UnitMixGaugeTest : public ::testing::TestWithParam<GaugeCase> {};

// Without a level-up both ratios divide by the band's width: for 100 to 200 with 150 before and 25
// gained, start is 50/100 and add is 25/100. With level-ups, add is the level count plus the fill
// of the last band minus start.
TEST_P(UnitMixGaugeTest, TheRatiosAreClampedAndFinite)
{
    const engine::RefPtr<UnitMixData> data = read(GetParam().json);
    EXPECT_FLOAT_EQ(data->calcStartPer(), GetParam().start);
    EXPECT_FLOAT_EQ(data->calcAddPer(), GetParam().add);
    EXPECT_TRUE(std::isfinite(data->calcStartPer()));
    EXPECT_TRUE(std::isfinite(data->calcAddPer()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnitMixGaugeTest,
    ::testing::Values(
        // The worked examples: a quarter band without a level-up, and two level-ups ending at half a band.
        GaugeCase{"NoLevelUp", R"({"UP_LV": 0, "EXP_FIRST": 100, "EXP": "200", "BEFORE_EXP": 150, "GET_EXP": 25})",
                  0.5f, 0.25f},
        GaugeCase{"TwoLevelUps",
                  R"({"UP_LV": 2, "EXP_FIRST": 0, "EXP": "100,250,450", "BEFORE_EXP": 50, "GET_EXP": 300})", 0.5f,
                  2.0f},
        GaugeCase{"NegativeCount", R"({"UP_LV": -3, "EXP_FIRST": 0, "EXP": "100", "BEFORE_EXP": 50, "GET_EXP": 30})",
                  0.5f, 0.0f},
        GaugeCase{"ZeroBand", R"({"UP_LV": 0, "EXP_FIRST": 100, "EXP": "100", "BEFORE_EXP": 100, "GET_EXP": 30})",
                  0.0f, 0.0f},
        GaugeCase{"ZeroBandAfterLevelUps",
                  R"({"UP_LV": 1, "EXP_FIRST": 0, "EXP": "100,100", "BEFORE_EXP": 50, "GET_EXP": 80})", 0.5f, 0.5f},
        GaugeCase{"ShortExpList", R"({"UP_LV": 2, "EXP_FIRST": 0, "EXP": "100", "BEFORE_EXP": 50, "GET_EXP": 300})",
                  0.5f, 1.5f},
        GaugeCase{"BeyondTheBands",
                  R"({"UP_LV": 0, "EXP_FIRST": 0, "EXP": "100", "BEFORE_EXP": 250, "GET_EXP": 900})", 1.0f, 1.0f}),
    [](const ::testing::TestParamInfo<GaugeCase>& info) { return std::string(info.param.name); });

TEST(UnitMixDataTest, TheLevelTableHoldsRunningSumsAndRises)
{
    // The first piece of each stat list is the value at the starting level and the later ones are
    // rises, so HP "500,20,30" becomes 500, 520, 550. EXP is the exception: its pieces are already
    // the upper limits of the bands and are not added up.
    const engine::RefPtr<UnitMixData> data = read(R"({"LV_NOW": 10, "UP_LV": 2, "EXP": "100,250,450",
        "HP": "500,20,30", "ATK": "100,5,0", "DEF": "80,0,4", "RE": "60,1,1", "SPD": "40,2,3"})");
    const std::vector<UnitMixData::lvData>& table = data->getLvTable();
    ASSERT_EQ(table.size(), 3u);
    struct Row {
        int level, exp, hp, atk, def, re, spd, hpUp, atkUp, defUp, reUp, spdUp;
    };
    // The rises of the first row are 0, since its values are the starting ones and not a gain.
    const Row expected[] = {
        {10, 100, 500, 100, 80, 60, 40, 0, 0, 0, 0, 0},
        {11, 250, 520, 105, 80, 61, 42, 20, 5, 0, 1, 2},
        {12, 450, 550, 105, 84, 62, 45, 30, 0, 4, 1, 3},
    };
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        const UnitMixData::lvData& e = table[i];
        const Row& r = expected[i];
        EXPECT_EQ(e.level, r.level);
        EXPECT_EQ(e.exp, r.exp);
        EXPECT_EQ(e.hp, r.hp);
        EXPECT_EQ(e.atk, r.atk);
        EXPECT_EQ(e.def, r.def);
        EXPECT_EQ(e.re, r.re);
        EXPECT_EQ(e.spd, r.spd);
        EXPECT_EQ(e.hpUp, r.hpUp);
        EXPECT_EQ(e.atkUp, r.atkUp);
        EXPECT_EQ(e.defUp, r.defUp);
        EXPECT_EQ(e.reUp, r.reUp);
        EXPECT_EQ(e.spdUp, r.spdUp);
    }
    EXPECT_EQ(data->getLvData(11).hp, 520);
    // A level outside the table gives its last entry.
    EXPECT_EQ(data->getLvData(99).level, 12);
    EXPECT_EQ(data->getLvData(3).level, 12);
}

TEST(UnitMixDataTest, ShortListsGiveZeroForTheMissingPieces)
{
    // HP has two pieces for three levels: the missing rise counts as 0, so the sum stays at 307.
    // EXP isn't summed, so its missing piece leaves 0 and not the previous limit.
    const engine::RefPtr<UnitMixData> data = read(R"({"LV_NOW": 4, "UP_LV": 2, "EXP": "100", "HP": "300,7"})");
    const std::vector<UnitMixData::lvData>& table = data->getLvTable();
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[1].hp, 307);
    EXPECT_EQ(table[1].hpUp, 7);
    EXPECT_EQ(table[2].hp, 307);
    EXPECT_EQ(table[2].hpUp, 0);
    EXPECT_EQ(table[2].exp, 0);
    EXPECT_EQ(table[2].atk, 0);
}

TEST(UnitMixDataTest, ANegativeCountGivesNoTableAndAHugeOneIsCapped)
{
    // With no entry to fall back on, getLvData gives an all-zero record, even for the level that
    // LV_NOW names.
    const engine::RefPtr<UnitMixData> negative = read(R"({"LV_NOW": 4, "UP_LV": -1, "HP": "300"})");
    EXPECT_TRUE(negative->getLvTable().empty());
    EXPECT_EQ(negative->getLvData(4).level, 0);
    EXPECT_EQ(negative->getLvData(4).hp, 0);

    // The cap bounds the size of the table whatever the reply claims; the extra entry is the
    // starting level.
    const engine::RefPtr<UnitMixData> huge = read(R"({"LV_NOW": 1, "UP_LV": 2000000000})");
    EXPECT_EQ(huge->getUpLv(), BattleResultData::kMaxCountedKeys);
    EXPECT_EQ(huge->getLvTable().size(), static_cast<std::size_t>(BattleResultData::kMaxCountedKeys) + 1);
    EXPECT_TRUE(std::isfinite(huge->calcAddPer()));
}

} // namespace
