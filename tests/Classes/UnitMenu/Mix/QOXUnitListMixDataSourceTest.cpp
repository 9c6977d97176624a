/*
 * Feeds JSON replies to the data source behind the material list and checks the settings,
 * experience, levels, coin costs and links it works out. The experience table comes from a plist
 * file, not from the reply, so the fixture writes that file first and a test that changes it has
 * to read a reply again before the change counts. From there a selection is made through unit ids
 * and piece counts, and the calculations are asked for. With cap raising switched on,
 * initLimitBreak has to run after the selection, since it works out the new cap and the cost that
 * later getters return.
 */
#include "UnitMenu/Mix/QOXUnitListMixDataSource.h"

#include "Classes/QOX/ModelFixture.h"

#include "Connection/Url.h"
#include "Core/Json/KWJSON.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitMate.h"
#include "QOX/Unit/QOXUnitMateContainer.h"

#include "engine/base/Array.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

constexpr long long kUnitA = 5000000001LL;
constexpr long long kUnitB = 5000000002LL;
constexpr long long kUnitC = 5000000003LL;
constexpr long long kUnitD = 5000000004LL;
constexpr long long kUnitE = 5000000005LL;
constexpr long long kBaseId = 9000000001LL;
// The same master id appears twice in the reply: as the fifth listed unit and as a material held
// by count. Units and pieces are kept in separate containers.
constexpr int kStone = 501;

// The material list of a base (a Wind Mage at level 3 with 300 experience, cap 10) as "mixj/mates"
// answers: two more Wind Mages, a Flame Knight, a Water Archer and a Training Stone unit, the
// server's experience and coin per unit (the Water Archer has no coin entry, the stone no
// experience), three stones held as counted material.
constexpr const char* kReply = R"({
  "card_num": 5, "card_max": 100, "multi_selection": 10,
  "cards": [
    {"1": "5000000001", "2": "103", "4": "1", "5": "10"},
    {"1": "5000000002", "2": "103", "4": "1", "5": "10"},
    {"1": "5000000003", "2": "101", "4": "5", "5": "10"},
    {"1": "5000000004", "2": "102", "4": "2", "5": "10"},
    {"1": "5000000005", "2": "501", "4": "1", "5": "1"}
  ],
  "mix_mate_num": {"501": "3"}, "common_mix_ids": [501],
  "base": {"1": "9000000001", "2": "103", "4": "3", "5": "10", "7": "300"},
  "base_set_url": "mycardj/setBase", "mate_set_url": "mixj/conf/",
  "point_one": 40, "point_one_max_level": 7, "mate_separate": 1, "reset_selection_mode": 0,
  "same_skills": ["5000000002", "5000000004"],
  "exps": {"5000000001": 120, "5000000002": "150", "5000000003": 80, "5000000004": 60},
  "mix_exps": {"501": 100},
  "points": {"5000000001": 1000, "5000000002": 1100, "5000000003": 1200, "5000000005": 1400}
})";

class QOXUnitListMixDataSourceTest : public ModelFixture {
protected:
    void SetUp() override
    {
        // The base comes first because it provides the directory that the level table is written
        // to.
        ModelFixture::SetUp();
        installMasters();
        installLevelTable(engine::FileUtils::getInstance()->getStringFromFile(testData("QOX/mst_unit_lv.plist")));
        source = QOXUnitListMixDataSource::create();
        ASSERT_TRUE(source);
    }
    void TearDown() override
    {
        // Let go before the base takes its environment down, as the member would otherwise hold
        // the source until after TearDown.
        source.reset();
        ModelFixture::TearDown();
    }

    // The level table where the downloaded resources put it.
    void installLevelTable(const std::string& text)
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // A failed ASSERT leaves this helper alone, not the test that called it; the failure is
        // recorded and the test runs on.
        ASSERT_TRUE(files->createDirectory(_dir.file("pack/save/qox")));
        ASSERT_TRUE(files->writeStringToFile(text, _dir.file("pack/save/qox/mst_unit_lv.plist")));
    }
    // An entry's position is its level, counted from 1, so {10, 20, 30} reads back as 1 to 10, 2
    // to 20 and 3 to 30. An empty list still writes the key, with an array that has no entries.
    static std::string levelTableOf(const std::vector<int>& exps)
    {
        std::string text = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>exps</key><array>)";
        for (int exp : exps) {
            text += "<string>" + std::to_string(exp) + "</string>";
        }
        return text + "</array></dict></plist>";
    }

    // Works on the same source each time, so a second read in a test shows what a later reply
    // replaces and what it leaves standing.
    void read(const std::string& text) { source->setup(KWJSON::createWithJSONString(text.c_str())); }
    QOXUnit* unit(long long memberCardId) const
    {
        // Looked up on every call, so the unit comes from the container the source holds at that
        // moment and not from one remembered earlier.
        return source->getUnitContainer()->getUnitByMemberCardId(memberCardId);
    }
    // Sets how many of the counted stones are chosen; it needs a reply that lists them, or the
    // lookup fails the test.
    void choosePieces(int count)
    {
        QOXUnitMate* stone = source->getMixMateContainer()->getMateByMCardID(kStone);
        ASSERT_NE(stone, nullptr);
        stone->setNumOfSelection(count);
    }
    // Overwrites in place the three values that decide how a unit counts towards raising the cap:
    // whether it is a copy of the base, its rarity, and whether it is a material.
    static void shape(QOXUnit* unit, int mCardId, int rare, int mateType)
    {
        unit->getMaster().m_card_id = mCardId;
        unit->getMaster().rare = rare;
        unit->getMaster().mate_type = mateType;
    }

    engine::RefPtr<QOXUnitListMixDataSource> source;
};

TEST_F(QOXUnitListMixDataSourceTest, AReplyGivesTheBaseTheTablesAndTheSettings)
{
    read(kReply);
    EXPECT_EQ(source->getBaseSetUrl(), "mycardj/setBase");
    EXPECT_EQ(source->getMateSetUrl(), "mixj/conf/");
    EXPECT_EQ(source->getCoinPerMaterial(), 40);
    EXPECT_EQ(source->getCoinPerLevelCapStep(), 7);
    EXPECT_TRUE(source->isMateSeparate());
    // The reply says 0 here. Without the key the answer is true, as the test of the defaults
    // shows.
    EXPECT_FALSE(source->isSelectionResetWhenListChanged());
    EXPECT_FALSE(source->getLimitBreakIntegration());

    QOXUnit* base = source->getBaseUnit();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->getParameter().t_member_card_id, kBaseId);
    EXPECT_EQ(base->getMaster().name, "Wind Mage");
    EXPECT_EQ(base->getParameter().exp, 300);
    EXPECT_EQ(source->getLevelCapAfterLimitBreak(), 10) << "the master's cap";
    EXPECT_TRUE(source->isLimitBreak()) << "a Wind Mage's cap can rise to 20";
    EXPECT_FALSE(source->isLimitBreakMaxBefore());

    EXPECT_TRUE(source->isSameSkill(unit(kUnitB)));
    EXPECT_TRUE(source->isSameSkill(unit(kUnitD)));
    EXPECT_FALSE(source->isSameSkill(unit(kUnitA)));
    EXPECT_FALSE(source->isSameSkill(nullptr));

    // Every listed unit carries the experience it would give, for the sort and the icons.
    const std::map<long long, int> gained{{kUnitA, 120}, {kUnitB, 150}, {kUnitC, 80}, {kUnitD, 60}, {kUnitE, 0}};
    for (const auto& [id, exp] : gained) {
        EXPECT_EQ(unit(id)->getObtainExp(), exp) << id;
        EXPECT_EQ(source->calcExpMate(unit(id)), exp) << id;
    }
    EXPECT_EQ(source->calcExpMixMate(kStone), 100);
    // An id that the reply does not name gives no experience instead of failing.
    EXPECT_EQ(source->calcExpMixMate(999), 0);
    EXPECT_EQ(source->calcCoin(unit(kUnitA)), 1000);
    EXPECT_EQ(source->calcCoin(unit(kUnitD)), 40) << "no coin entry: the coin per material";
    EXPECT_EQ(source->calcCoin(nullptr), 0);
    EXPECT_EQ(source->calcExpMate(nullptr), 0);
}

TEST_F(QOXUnitListMixDataSourceTest, MissingKeysGiveTheDefaultsAndNoBase)
{
    read(R"({"cards": []})");
    EXPECT_EQ(source->getBaseSetUrl(), "mycardj/setAll");
    EXPECT_EQ(source->getMateSetUrl(), "mix/conf/");
    EXPECT_EQ(source->getCoinPerMaterial(), 0);
    EXPECT_FALSE(source->isMateSeparate());
    EXPECT_TRUE(source->isSelectionResetWhenListChanged());
    EXPECT_EQ(source->getBaseUnit(), nullptr);
    EXPECT_EQ(source->getLevelCapAfterLimitBreak(), 0);
    EXPECT_FALSE(source->isLimitBreak());
    EXPECT_EQ(source->calcLevelOfBeforeMix(), 0);
    EXPECT_EQ(source->calcLevelOfAfterMix(), 0);
    EXPECT_EQ(source->calcCoinOfMatesInSelection(), 0);
    // Without a base there is no cap to raise, so the call must cope with that and leave the cost
    // at 0.
    source->initLimitBreak();
    EXPECT_EQ(source->getMixCost(), 0);

    // A later reply without the tables keeps those read before.
    read(kReply);
    // Neither a base nor any table is in this reply, so the checks below see whether those of the
    // full reply survive it.
    read(R"({"cards": []})");
    EXPECT_NE(source->getBaseUnit(), nullptr);
    EXPECT_EQ(source->getSkillSames(), (std::vector<long long>{kUnitB, kUnitD}));
    EXPECT_EQ(source->calcExpMixMate(kStone), 100);
}

TEST_F(QOXUnitListMixDataSourceTest, TheLevelIsTheFirstWhoseValueExceedsTheExperienceUnderTheCap)
{
    read(kReply);
    // The fixture's table skips its one element that is not a text (a dictionary) without using a
    // level.
    ASSERT_EQ(source->getLevelExps().size(), 10u);
    // A level's value is the first experience that no longer belongs to it: 449 is still level 3,
    // and 450 is level 4.
    EXPECT_EQ(source->getLevelExps().at(3), 450);
    // The pairs sit on both sides of a boundary. 3250 passes the last of the ten values and so
    // gives the cap, 99. 800 is level 5 by the table, so caps of 3 and 4 cut it down and a cap of
    // 5 leaves it. Experience below zero gives level 1.
    const struct {
        int exp;
        int cap;
        int level;
    } cases[] = {
        {0, 99, 1},     {99, 99, 1},    {100, 99, 2},     {249, 99, 2}, {250, 99, 3}, {449, 99, 3}, {450, 99, 4},
        {3249, 99, 10}, {3250, 99, 99}, {900000, 10, 10}, {800, 3, 3},  {800, 4, 4},  {800, 5, 5},  {-5, 99, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(source->getLevelByExp(c.exp, c.cap), c.level) << c.exp << " under " << c.cap;
    }

    // The file is read during setup, so the new table takes effect with the reply that follows.
    installLevelTable(levelTableOf({}));
    read(kReply);
    EXPECT_TRUE(source->getLevelExps().empty());
    EXPECT_EQ(source->getLevelByExp(0, 40), 40) << "an empty table gives the cap";
    EXPECT_EQ(source->getLevelByExp(5000, 7), 7);
}

TEST_F(QOXUnitListMixDataSourceTest, AShorterTableReadLaterLeavesNoLevelsOfTheOldOne)
{
    read(kReply);
    ASSERT_EQ(source->getLevelExps().size(), 10u);
    installLevelTable(levelTableOf({10, 20, 30}));
    read(kReply);
    EXPECT_EQ(source->getLevelExps(), (std::map<int, int>{{1, 10}, {2, 20}, {3, 30}}));
    // 35 is past the last value, 30, so the cap is the answer. Had the longer table's later levels
    // stayed, the search would have gone on to level 4 and stopped there.
    EXPECT_EQ(source->getLevelByExp(35, 99), 99) << "level 10 of the old table is gone";

    ASSERT_TRUE(engine::FileUtils::getInstance()->removeFile(_dir.file("pack/save/qox/mst_unit_lv.plist")));
    read(kReply);
    EXPECT_TRUE(source->getLevelExps().empty()) << "a missing file leaves an empty table";
    // With no table the level falls back to the cap, so the base counts as level 10 in spite of
    // its 300 experience.
    EXPECT_EQ(source->calcLevelOfBeforeMix(), 10);
}

TEST_F(QOXUnitListMixDataSourceTest, TheSelectionGivesItsExperienceLevelsAndCoin)
{
    read(kReply);
    EXPECT_EQ(source->calcExpOfMatesInSelection(), 0);
    EXPECT_EQ(source->calcLevelOfBeforeMix(), 3) << "300 experience: level 3 lasts until 450";
    EXPECT_EQ(source->calcLevelOfAfterMix(), 3);
    EXPECT_FALSE(source->isLevelMaxBeforeMix());
    EXPECT_EQ(source->calcCoinOfMatesInSelection(), 0);
    EXPECT_TRUE(source->hasCoinRequiredForSelection(0));

    // Chooses two units of different kinds on purpose: the first has its own coin entry, the
    // second has none and costs the flat 40.
    source->setupPreSelections({kUnitB, kUnitD});
    choosePieces(3);
    // This is 510, and with the base's 300 it makes the 810 used below.
    EXPECT_EQ(source->calcExpOfMatesInSelection(), 150 + 60 + 3 * 100);
    EXPECT_EQ(source->calcLevelOfAfterMix(), 5) << "810 experience: level 5 lasts until 1000";
    // 1100 + 40 + 120 = 1260, the figure on which the two coin checks below turn.
    EXPECT_EQ(source->calcCoinOfMatesInSelection(), 1100 + 40 + 3 * 40);
    EXPECT_EQ(source->calcNormalCoin(), 1100 + 40 + 3 * 40);
    // Holding exactly the cost is enough; one coin less is not.
    EXPECT_TRUE(source->hasCoinRequiredForSelection(1260));
    EXPECT_FALSE(source->hasCoinRequiredForSelection(1259));

    // Enough for level 12 stops at the base's cap of 10.
    source->setupPreSelections({kUnitA, kUnitC});
    // Raised directly on the unit, with no new reply, to bring the base from level 3 to its cap.
    source->getBaseUnit()->getParameter().exp = 3000;
    EXPECT_EQ(source->calcLevelOfAfterMix(), 10);
    EXPECT_TRUE(source->isLevelMaxAfterMix());
}

TEST_F(QOXUnitListMixDataSourceTest, LimitBreakMaterialRaisesTheCapAndIsPaidByTheStep)
{
    // The base: owned and master cap 50, highest cap 60; A and B are copies of it, C and D other
    // units, E a material unit. The per-step coin is 7, a piece 40.
    const struct {
        const char* name;
        // Copies of the base are counted before other units, whatever the order of choice. With
        // the other unit taken first, the cap would go 52, 57, 60 and that unit would cost steps;
        // instead the two copies fill the 10 levels and it pays its 1200.
        std::vector<long long> chosen;
        // Rarity and material type by unit, replacing the defaults of 5 and 0 given to the copies
        // in the loop below.
        std::map<long long, std::pair<int, int>> rareAndMateType;
        int ownedCap;
        int pieces;
        // A copy of rarity 5 adds 5 levels and another unit of rarity 5 adds 2, so two others take
        // 50 to 54. The highest cap of 60 cuts a step short: from 58 a copy adds 2.
        int cap;
        // A unit that raises the cap costs 7 for each level it really adds, in place of its own
        // coin. One that adds nothing pays its coin: from 58 the first copy costs 2 * 7 and the
        // second, finding the cap at 60, its 1100.
        int cost;
    } cases[] = {
        {"nothing chosen", {}, {}, 50, 0, 50, 0},
        {"two copies then another rarity 5", {kUnitA, kUnitB, kUnitC}, {{kUnitC, {5, 0}}}, 50, 0, 60, 1200 + 10 * 7},
        {"the other chosen first", {kUnitC, kUnitA, kUnitB}, {{kUnitC, {5, 0}}}, 50, 0, 60, 1200 + 10 * 7},
        {"two other rarity 5 units", {kUnitC, kUnitD}, {{kUnitC, {5, 0}}, {kUnitD, {5, 0}}}, 50, 0, 54, 4 * 7},
        {"a rarity 5 material never raises", {kUnitE}, {{kUnitE, {5, 1}}}, 50, 0, 50, 1400},
        {"a rarity 4 unit pays", {kUnitC}, {{kUnitC, {4, 0}}}, 50, 0, 50, 1200},
        {"a copy below rarity 5 pays", {kUnitA}, {{kUnitA, {4, 0}}}, 50, 0, 50, 1000},
        {"a step stops at the highest cap", {kUnitA, kUnitB}, {}, 58, 0, 60, 2 * 7 + 1100},
        {"already at the highest cap", {kUnitA}, {}, 60, 0, 60, 1000},
        {"pieces pay per piece", {kUnitA}, {}, 50, 3, 55, 5 * 7 + 3 * 40},
    };
    for (const auto& c : cases) {
        // Position 1 is just behind the opening brace, so the extra key becomes the first of the
        // object. A new reply is read for each case because the lines below change the units in
        // place.
        read(std::string(kReply).insert(1, R"("limit_break_integration": 1,)"));
        QOXUnit* base = source->getBaseUnit();
        base->getMaster().lv_max = 50;
        base->getMaster().lv_max_thr = 60;
        base->getMaster().rare = 5;
        // The cap this unit has reached, kept apart from the master's 50 so that a case can start
        // part of the way up.
        base->getParameter().lv_max = c.ownedCap;
        for (long long id : {kUnitA, kUnitB}) {
            // Gives both units the base's master id, which is what makes them copies of it.
            shape(unit(id), base->getMaster().m_card_id, 5, 0);
        }
        for (const auto& [id, shaped] : c.rareAndMateType) {
            // Runs after the copies are shaped, so a case can still lower one of them, as the copy
            // of rarity 4 needs. The unit's own master id is passed back in and so stays as it
            // was.
            shape(unit(id), unit(id)->getMaster().m_card_id, shaped.first, shaped.second);
        }
        source->setupPreSelections(c.chosen);
        choosePieces(c.pieces);

        // Has to follow the shaping and the selection, since the cap and the cost are worked out
        // from both at this point.
        source->initLimitBreak();
        EXPECT_EQ(source->calcMaxLevelAfterLimitBreak(), c.cap) << c.name;
        EXPECT_EQ(source->getMixCost(), c.cost) << c.name;
        EXPECT_EQ(source->calcCoinOfMatesInSelection(), c.cost) << c.name;
        // The cap before mixing stays what the unit had, even after the raised one has been worked
        // out.
        EXPECT_EQ(source->calcMaxLevelBeforeLimitBreak(), c.ownedCap) << c.name;
    }
}

TEST_F(QOXUnitListMixDataSourceTest, WithoutLimitBreakTheCostIsTheSumOfTheMaterials)
{
    // Integration on, but a Water Archer base cannot rise past its cap: every unit pays its coin.
    read(std::string(kReply).insert(1, R"("limit_break_integration": 1,)"));
    // Bringing the highest cap down to the master's cap leaves no room to rise, which is enough to
    // turn cap raising off for this base.
    source->getBaseUnit()->getMaster().lv_max_thr = source->getBaseUnit()->getMaster().lv_max;
    source->setupPreSelections({kUnitA, kUnitB});
    choosePieces(1);
    source->initLimitBreak();
    EXPECT_FALSE(source->isLimitBreak());
    // 1000 + 1100 for the units and 40 for the single piece, 2140 in all; copies or not, no level
    // step is charged.
    EXPECT_EQ(source->getMixCost(), 1000 + 1100 + 40);
    EXPECT_EQ(source->calcMaxLevelAfterLimitBreak(), 10);

    // Integration off: nothing is worked out and the cost is summed on each call.
    read(kReply);
    source->setupPreSelections({kUnitA});
    source->initLimitBreak();
    EXPECT_EQ(source->getMixCost(), 1000 + 1100 + 40) << "kept from before";
    EXPECT_EQ(source->calcCoinOfMatesInSelection(), 1000) << "the new list's choice alone";
}

TEST_F(QOXUnitListMixDataSourceTest, MaterialsTravelInLinksNumberedWithinEachFamily)
{
    read(kReply);
    source->setMatesToInitialDisplay(engine::String::create("5000000001_5000000003_77x"));
    source->setMixMatesToInitialDisplay(engine::String::create("501_502"));
    // The last id is read up to its first character that is not a digit, so 77x becomes 77.
    // Neither 77 nor 502 is in the reply, and both are kept all the same: a link's ids are not
    // checked against the list.
    EXPECT_EQ(source->getMatesToInitialDisplay(), (std::vector<long long>{kUnitA, kUnitC, 77}));
    EXPECT_EQ(source->getMixMatesToInitialDisplay(), (std::vector<int>{501, 502}));

    engine::RefPtr<Url> back(Url::create());
    back->setUrl("/mix/back/");
    source->setUrlParameterOfInitialDisplay(back.get());
    // Units and counted materials are numbered separately, so mix_mate starts again at 1 after
    // mate3.
    EXPECT_EQ(back->makeUrl(), "/mix/back/?mate1=5000000001&mate2=5000000003&mate3=77&mix_mate1=501&mix_mate2=502");

    source->setMatesToInitialDisplay(nullptr);
    EXPECT_EQ(source->getMatesToInitialDisplay().size(), 3u) << "no parameter changes nothing";
    source->setMatesToInitialDisplay(engine::String::create(""));
    source->setMixMatesToInitialDisplay(engine::String::create(""));
    EXPECT_TRUE(source->getMatesToInitialDisplay().empty());
    EXPECT_TRUE(source->getMixMatesToInitialDisplay().empty());

    // Chosen with the higher id first, yet the link below starts with the lower one: the ids
    // follow the order of the list, not of the choice.
    source->setupPreSelections({kUnitD, kUnitA});
    choosePieces(3);
    engine::RefPtr<Url> conf(Url::create());
    conf->setUrl("mix/conf/");
    // This link is built from the current selection, not from the ids the page was opened with. A
    // counted material has no ids of its own, so three pieces are written as the same id three
    // times under running numbers.
    source->setMateIdsInUrlParameter(conf.get());
    EXPECT_EQ(conf->makeUrl(), "mix/conf/?mate1=5000000001&mate2=5000000004&mix_mate1=501&mix_mate2=501&mix_mate3=501");
}

} // namespace
