/*
 * Feeds confirmation replies to the data source as JSON text and checks the links, numbers, flags,
 * units and lists it holds afterwards. The text goes through read(), which parses it and hands it
 * to the one source made in SetUp. A second read in the same case therefore lands on top of the
 * first, and several cases rely on this to show which values a later reply resets and which it
 * leaves. Other cases go the other way and check the selection count and the request URL that the
 * source builds from what it has read.
 */
#include "UnitMenu/Mix/QOXMixConfDataSource.h"

#include "Classes/QOX/ModelFixture.h"

#include "Connection/Url.h"
#include "Core/Json/KWJSON.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"

#include "engine/base/Array.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A confirmation of a level-10 "Water Archer" trained with a party member (rarity 3, locked) and a
// plain unit (rarity 2) plus three counted pieces, written as the server writes it: numbers as
// texts here and there, a 0 piece the list drops and a skill level without a rate.
constexpr const char* kReply = R"({
  "back_url": "/mycard/mix", "base_set_url": "native://page/listmixbase/",
  "mate_set_url": "native://page/listmixmate/?base=5000000002",
  "obtain_exp": 1200, "need_coin": "800", "base_after_lv": 14, "base_after_lv_max": 40,
  "exp_per": 30, "after_exp_per": "75",
  "contains_breakthroughable_mates": 0, "is_max": "1", "can_evo": true, "is_spine": "true",
  "base_size": 1.25,
  "base": {"t_member_card_id": "5000000002", "m_card_id": "102", "lv": "10", "skill_lv": "2"},
  "mates": [
    {"t_member_card_id": "9000000001", "m_card_id": 101, "lv": 12, "lock_flg": "1", "in_deck": "1"},
    {"1": "5000000003", "2": "102", "4": "3"}
  ],
  "mix_mates": [501, 0, "502", 501],
  "same_skills": ["9000000001", "12"],
  "base_skills": [
    {"name": "Aqua Shot", "message": "Deals 120% damage.", "rate": "", "level": 1},
    {"name": "Aqua Shot", "message": "Deals 140% damage.", "rate": "35%", "level": "2"},
    null
  ],
  "campaigns": ["phtml/img/qox/campaign/exp_up.png", 7, "phtml/img/qox/campaign/coin_half.png"],
  "limit_break_integration": 3
})";

// Holds one source per case, so nothing read in one case reaches the next. The masters go in
// before the first read because a reply names units by master id only: their names and rarities
// come from the installed tables.
class QOXMixConfDataSourceTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        installMasters();
        source = QOXMixConfDataSource::create();
        ASSERT_TRUE(source);
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp, so the source lets go of its units while the
        // base fixture is still up.
        source.reset();
        ModelFixture::TearDown();
    }

    void read(const std::string& text)
    {
        // A text that does not parse fails here, but a fatal assertion leaves only this helper:
        // the calling test goes on with the source as it was before.
        KWJSON* json = KWJSON::createWithJSONString(text.c_str());
        ASSERT_NE(json, nullptr) << text;
        source->setup(json);
    }
    QOXUnit* mateAt(std::size_t index) const
    {
        // The cast is unchecked and the index must be below mateCount(), so assert the count
        // before reaching for a unit.
        return static_cast<QOXUnit*>(source->getMateUnitContainer()->getUnits()->getObjectAtIndex(index));
    }
    std::size_t mateCount() const
    {
        engine::Array* units = source->getMateUnitContainer()->getUnits();
        // A container without a list counts as holding no units.
        return units ? units->count() : 0;
    }

    engine::RefPtr<QOXMixConfDataSource> source;
};

TEST_F(QOXMixConfDataSourceTest, AReplyGivesItsLinksPreviewAndFlags)
{
    read(kReply);
    EXPECT_EQ(source->getBackUrl(), "/mycard/mix");
    EXPECT_EQ(source->getBaseSetUrl(), "native://page/listmixbase/");
    EXPECT_EQ(source->getMateSetUrl(), "native://page/listmixmate/?base=5000000002");
    EXPECT_EQ(source->getObtainExp(), 1200);
    // The coin cost arrives as the text "800" and the experience above as the number 1200; both
    // must come out as integers.
    EXPECT_EQ(source->getNeedCoin(), 800);
    EXPECT_EQ(source->getAfterLevel(), 14);
    EXPECT_EQ(source->getAfterMaxLevel(), 40);
    EXPECT_EQ(source->getBeforeExpPer(), 30);
    EXPECT_EQ(source->getAfterExpPer(), 75);
    EXPECT_FALSE(source->containsBreakthroughableMates());
    EXPECT_TRUE(source->isMax());
    EXPECT_TRUE(source->canEvo());
    EXPECT_TRUE(source->isSpine());
    EXPECT_FLOAT_EQ(source->getBaseSize(), 1.25f);
    // The reply sends 3 here, so a number other than 1 also reads as true.
    EXPECT_TRUE(source->getLimitBreakIntegration());
    // The 7 between the two pictures is not a text and is dropped, while the pictures keep their
    // order.
    EXPECT_EQ(source->getCampaigns(),
              (std::vector<std::string>{"phtml/img/qox/campaign/exp_up.png", "phtml/img/qox/campaign/coin_half.png"}));
}

TEST_F(QOXMixConfDataSourceTest, TheBaseAndMaterialUnitsAreOwnedWithTheirMastersAndStatus)
{
    read(kReply);
    QOXUnit* base = source->getBaseUnit();
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->isHas());
    // Unit ids such as 5000000002 do not fit in 32 bits, hence the LL literals and a 64-bit field.
    EXPECT_EQ(base->getParameter().t_member_card_id, 5000000002LL);
    EXPECT_EQ(base->getMaster().name, "Water Archer");
    EXPECT_EQ(base->getParameter().lv, 10);
    // The gain is the level after training less the base unit's own level: 14 - 10 = 4.
    EXPECT_EQ(source->getUpLevel(), 4);

    ASSERT_EQ(mateCount(), 2u);
    EXPECT_EQ(mateAt(0)->getParameter().t_member_card_id, 9000000001LL);
    EXPECT_EQ(mateAt(0)->getMaster().name, "Flame Knight");
    EXPECT_TRUE(mateAt(0)->isHas());
    EXPECT_TRUE(mateAt(0)->isValid());
    EXPECT_TRUE(mateAt(0)->isLocked());
    // The second material is written with the short keys "1", "2" and "4" where the first spells
    // out its id, master and level; both spellings must fill the same fields.
    EXPECT_EQ(mateAt(1)->getParameter().t_member_card_id, 5000000003LL);
    EXPECT_EQ(mateAt(1)->getParameter().lv, 3);
    EXPECT_FALSE(mateAt(1)->isLocked());

    // The reply's same_skills list holds unit ids, so the first material matches by 9000000001 and
    // the second, 5000000003, is not in it. A null unit answers false.
    EXPECT_TRUE(source->isSameSkill(mateAt(0)));
    EXPECT_FALSE(source->isSameSkill(mateAt(1)));
    EXPECT_FALSE(source->isSameSkill(nullptr));
}

TEST_F(QOXMixConfDataSourceTest, CountedPiecesDropZeroEntriesAndCountWithTheUnits)
{
    read(kReply);
    // From [501, 0, "502", 501] the 0 is dropped, the text becomes a number and the repeated 501
    // stays, since each entry stands for one piece.
    EXPECT_EQ(source->getMixMateIds(), (std::vector<int>{501, 502, 501}));
    // Two units and the three pieces left after the 0 is dropped make 5.
    EXPECT_EQ(source->getMateSelectionCount(), 5);

    Url* url = Url::create();
    url->setUrl("/mix/mixed/");
    source->setMateIdsInUrlParameter(url);
    // Units come first, then pieces, and each kind is numbered from 1. The dropped 0 leaves no
    // gap, so 502 becomes mix_mate2.
    EXPECT_EQ(url->makeUrl(),
              "/mix/mixed/?mate1=9000000001&mate2=5000000003&mix_mate1=501&mix_mate2=502&mix_mate3=501");
}

TEST_F(QOXMixConfDataSourceTest, SkillLevelsKeepTheirTextsAndOutliveTheSource)
{
    read(kReply);
    // Takes a copy of the list, which the last check needs after the source is gone. The null
    // third entry of base_skills is skipped, leaving two.
    QOXMixConfDataSource::SLvDatas datas = source->getSlvDatas();
    ASSERT_EQ(datas.size(), 2u);
    EXPECT_EQ(datas[0]->getSkillName(), "Aqua Shot");
    EXPECT_EQ(datas[0]->getSkillMessage(), "Deals 120% damage.");
    EXPECT_EQ(datas[0]->getRiseRate(), "");
    EXPECT_EQ(datas[0]->getSkillLevel(), 1);
    EXPECT_EQ(datas[1]->getRiseRate(), "35%");
    EXPECT_EQ(datas[1]->getSkillLevel(), 2);
    // The copied list shares ownership of its entries, so their texts must still be readable once
    // the source is released.
    source.reset();
    EXPECT_EQ(datas[1]->getSkillMessage(), "Deals 140% damage.");
}

TEST_F(QOXMixConfDataSourceTest, BooleansReadOnlyTrueWords)
{
    struct Case {
        const char* value;
        bool isMax;
    };
    // The true values run first on the same source, so the false ones also show that an earlier
    // true is overwritten. A number counts when it is not 0, but a text must be one of the
    // accepted words: "yes" is false.
    const Case cases[] = {{"\"1\"", true},    {"\"true\"", true}, {"true", true},   {"2", true},
                          {"\"yes\"", false}, {"0", false},       {"\"0\"", false}, {"null", false}};
    for (const Case& c : cases) {
        read(std::string(R"({"is_max": )") + c.value + "}");
        EXPECT_EQ(source->isMax(), c.isMax) << c.value;
    }
}

TEST_F(QOXMixConfDataSourceTest, AlertRarityStartsAtThree)
{
    struct Case {
        const char* mates;
        bool alert;
    };
    // Master 101 has rarity 3 and 102 has rarity 2. One rare unit among others is enough for the
    // alert, and the closing empty list must clear the rare unit read just before it.
    const Case cases[] = {{R"([{"1": "7", "2": "101"}])", true},
                          {R"([{"1": "7", "2": "102"}])", false},
                          {R"([{"1": "7", "2": "102"}, {"1": "8", "2": "101"}])", true},
                          {R"([])", false}};
    for (const Case& c : cases) {
        read(std::string(R"({"mates": )") + c.mates + "}");
        EXPECT_EQ(source->isSelectedAlertNecessaryMate(), c.alert) << c.mates;
    }
}

TEST_F(QOXMixConfDataSourceTest, OnlyCountedPiecesStillMakeASelection)
{
    read(R"({"mix_mates": [501, 501]})");
    EXPECT_EQ(source->getMateSelectionCount(), 2);
    Url* url = Url::create();
    url->setUrl("/breakthrough/conf/");
    source->setMateIdsInUrlParameter(url);
    // With no units the pieces still start at 1 and directly follow the question mark.
    EXPECT_EQ(url->makeUrl(), "/breakthrough/conf/?mix_mate1=501&mix_mate2=501");
}

TEST_F(QOXMixConfDataSourceTest, MissingListsKeepWhatWasReadAndNullChangesNothing)
{
    read(kReply);
    // The second reply names one number only. Single values it omits are reset, as the empty back
    // link shows, while the base unit and the lists stay from the first reply.
    read(R"({"obtain_exp": 5})");
    EXPECT_EQ(source->getObtainExp(), 5);
    EXPECT_EQ(source->getBackUrl(), "");
    EXPECT_NE(source->getBaseUnit(), nullptr);
    EXPECT_EQ(mateCount(), 2u);
    EXPECT_EQ(source->getMixMateIds().size(), 3u);
    EXPECT_EQ(source->getSlvDatas().size(), 2u);
    EXPECT_EQ(source->getCampaigns().size(), 2u);
    source->setup(nullptr);
    EXPECT_EQ(source->getObtainExp(), 5);

    // A list that is present but empty does clear what was held, unlike one that is missing. This
    // reply has no "mates", so the two units stay and the selection count is 2 + 0.
    read(R"({"mix_mates": [], "base_skills": [], "campaigns": [], "same_skills": []})");
    EXPECT_TRUE(source->getMixMateIds().empty());
    EXPECT_TRUE(source->getSlvDatas().empty());
    EXPECT_TRUE(source->getCampaigns().empty());
    EXPECT_EQ(source->getMateSelectionCount(), 2);
}

TEST_F(QOXMixConfDataSourceTest, WithoutABaseUnitNoLevelIsGained)
{
    read(R"({"base_after_lv": 9})");
    EXPECT_EQ(source->getBaseUnit(), nullptr);
    // Without a base there is no level to subtract, so the gain must be 0 and not the 9 from the
    // reply.
    EXPECT_EQ(source->getUpLevel(), 0);
    EXPECT_EQ(source->getMateSelectionCount(), 0);
}

} // namespace
