/*
 * Loads reply documents from files into a PvPBattleResultData and checks what its getters and
 * static unit queries give back. The fixture owns the object while a test reads it through the raw
 * pointer it was handed. The tests cover a full reply with both sides, the position-indexed texts
 * of one side, and the fallback values of result_empty.json.
 */
#include "Battle/Result/PvP/PvPBattleResultData.h"

#include "Classes/Battle/Result/ResultDocument.h"

#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Side = PvPBattleResultData::playerData;

class PvPBattleResultDataTest : public ::testing::Test {
protected:
    PvPBattleResultData* fromFile(const std::string& name)
    {
        _data = PvPBattleResultData::create();
        _data->setup(resulttest::resultDocument(name).get());
        return _data.get();
    }

    // Holds the reference that keeps the pointer from fromFile() usable. A second fromFile() in
    // the same test replaces it, so an earlier pointer must not be used after that.
    engine::RefPtr<PvPBattleResultData> _data;
};

TEST_F(PvPBattleResultDataTest, BothSidesOutcomeAndQuestKeys)
{
    PvPBattleResultData* data = fromFile("result_pvp.json");
    EXPECT_EQ(data->getResult(), 2);
    EXPECT_EQ(data->getWinCount(), 4);
    EXPECT_EQ(data->getImagePath1(), "pvp/header.png");
    EXPECT_EQ(data->getImagePath2(), "pvp/footer.png");
    // The quest keys are read too.
    EXPECT_EQ(data->getStageName(), "");
    EXPECT_EQ(data->getResultUrl1(), "/pvp/index");
    EXPECT_TRUE(data->canAuto());

    const Side me = data->getMyData();
    EXPECT_EQ(me.name, "Wren");
    EXPECT_EQ(me.win, 12);
    EXPECT_EQ(me.lose, 3);
    EXPECT_FLOAT_EQ(me.hpPer, 62.5f);
    EXPECT_EQ(me.damage, 18000);
    const Side vs = data->getVsData();
    EXPECT_EQ(vs.name, "Tarn");
    EXPECT_EQ(vs.lose, 9);
    EXPECT_EQ(vs.damage, 21000);

    data->setImagePath1("pvp/other.png");
    EXPECT_EQ(data->getImagePath1(), "pvp/other.png");
}

TEST_F(PvPBattleResultDataTest, AlivesAndCardIdsByPosition)
{
    PvPBattleResultData* data = fromFile("result_pvp.json");
    const Side me = data->getMyData();
    const Side vs = data->getVsData();
    EXPECT_EQ(data->getAliveCountByMyData(), 3);
    EXPECT_EQ(data->getAliveCountByVsData(), 0);

    struct Case {
        int position;
        bool alive;
        bool view;
        const char* id;
    };
    // My side: alives "10110", card ids "300101,300102,300103".
    const Case mine[] = {
        {-1, false, false, ""}, {0, true, true, "300101"}, {1, false, true, "300102"}, {2, true, true, "300103"},
        {3, true, false, ""},   {4, false, false, ""},     {5, false, false, ""},
    };
    // The alives text and the card id list are indexed separately and may differ in length.
    // Position 3 is '1' in "10110" but has no fourth card id, so it is alive yet not viewable.
    // Positions -1 and 5 lie outside both and must give false and an empty id.
    for (const Case& c : mine) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(PvPBattleResultData::isAliveUnit(me, c.position), c.alive);
        EXPECT_EQ(PvPBattleResultData::isViewUnit(me, c.position), c.view);
        EXPECT_EQ(PvPBattleResultData::getUnitId(me, c.position), c.id);
    }
    // An empty id text still has one (empty) piece: position 0 is shown, position 1 is not.
    EXPECT_TRUE(PvPBattleResultData::isViewUnit(vs, 0));
    EXPECT_EQ(PvPBattleResultData::getUnitId(vs, 0), "");
    EXPECT_FALSE(PvPBattleResultData::isViewUnit(vs, 1));
    EXPECT_FALSE(PvPBattleResultData::isAliveUnit(vs, 0));
}

TEST_F(PvPBattleResultDataTest, AReplyWithoutResultIsAWin)
{
    PvPBattleResultData* data = fromFile("result_empty.json");
    // The fallback is the win value itself, not zero or an error code.
    EXPECT_EQ(data->getResult(), PvPBattleResultData::RESULT_WIN);
    EXPECT_EQ(data->getMyData().name, "");
    EXPECT_EQ(data->getAliveCountByMyData(), 0);
    EXPECT_EQ(data->getImagePath2(), "");
}

} // namespace
