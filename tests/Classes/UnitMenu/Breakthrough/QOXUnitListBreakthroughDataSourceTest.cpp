/*
 * Feeds replies straight to the limit-break data source, with no page open, and checks the keys it
 * reads, the level and price sums for the selected materials, and the addresses it builds. The
 * usual path is to read a reply, select units by member card id and ask for the results. The
 * source keeps its base unit, its selection and the link's materials between calls, so later steps
 * of a test build on earlier ones.
 */
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughDataSource.h"

#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Core/Json/KWJSON.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitContainerSelector.h"

#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A Dusk Blade (cap 50 of a ceiling of 60) to limit break, two more Dusk Blades and three units of
// other kinds as materials, 2 levels a material, 5 for a copy of the base, 300 Silver a level.
constexpr const char* kReply = R"({
  "card_num": 5, "card_max": 100, "multi_selection": 10,
  "cards": [
    {"1": "5000000201", "2": "30092", "4": "1", "5": "60"},
    {"1": "5000000202", "2": "10011", "4": "1", "5": "40"},
    {"1": "5000000203", "2": "10012", "4": "1", "5": "30"},
    {"1": "5000000204", "2": "30092", "4": "1", "5": "60"},
    {"1": "5000000205", "2": "10013", "4": "1", "5": "50"}
  ],
  "base": {"1": "9000000001", "2": "30092", "4": "50", "5": "50"},
  "base_set_url": "mycardj/setBase",
  "point_one": 300, "raise_max_level": 2, "raise_max_level_if_same": 5,
  "same_skills": ["5000000202", "5000000205", "none"]
})";

// These match the "1" keys of the reply's cards. The two named as same share the base's "2" value,
// 30092, which is what makes them copies of it.
constexpr long long kSame = 5000000201LL;
constexpr long long kOtherA = 5000000202LL;
constexpr long long kOtherB = 5000000203LL;
constexpr long long kSameAgain = 5000000204LL;
constexpr long long kOtherC = 5000000205LL;

// The data source on the fixture set's master records (the Dusk Blade's ceiling is 60).
class QOXUnitListBreakthroughDataSourceTest : public UnitListPageFixture {
protected:
    void SetUp() override
    {
        UnitListPageFixture::SetUp();
        // Made after the base set-up, which provides the master records that the units' ceilings
        // come from.
        source = QOXUnitListBreakthroughDataSource::create();
        ASSERT_TRUE(source);
    }
    void TearDown() override
    {
        // Let go before the fixture below it is taken down, the reverse of the order in SetUp.
        source.reset();
        UnitListPageFixture::TearDown();
    }
    void read(const std::string& text = kReply) { source->setup(KWJSON::createWithJSONString(text.c_str())); }
    QOXUnit* unit(long long memberCardId) const
    {
        return source->getUnitContainer()->getUnitByMemberCardId(memberCardId);
    }
    // Adds to the selection and does not replace it, which the step-by-step sums rely on.
    void select(std::initializer_list<long long> ids)
    {
        for (long long id : ids) {
            ASSERT_NE(unit(id), nullptr) << id;
            // The selector goes by the unit's own id, not by the member card id the tests use, so
            // the unit is looked up first.
            source->getUnitSelector()->selectByID(unit(id)->getId(), 10, true, true);
        }
    }
    // An empty text clears the list. A null cannot be passed through this helper, so the test for
    // it calls the source directly.
    void setMates(const char* text)
    {
        engine::RefPtr<engine::String> value(engine::String::create(text));
        source->setMatesToInitialDisplay(value.get());
    }

    engine::RefPtr<QOXUnitListBreakthroughDataSource> source;
};

TEST_F(QOXUnitListBreakthroughDataSourceTest, TheReplysKeysAndTheBaseUnitAreRead)
{
    // Before any reply there is no base unit, and the address is empty rather than the default
    // one.
    EXPECT_EQ(source->getBaseUnit(), nullptr);
    EXPECT_EQ(source->getBaseSetUrl(), "");
    read();
    EXPECT_EQ(source->getBaseSetUrl(), "mycardj/setBase");
    EXPECT_EQ(source->getPointOne(), 300);
    EXPECT_EQ(source->getRaiseMaxLevel(), 2);
    EXPECT_EQ(source->getRaiseMaxLevelIfSame(), 5);
    ASSERT_NE(source->getBaseUnit(), nullptr);
    EXPECT_EQ(source->getBaseUnit()->getParameter().t_member_card_id, 9000000001LL);
    // The third entry, "none", is not a number and is kept as 0, so the list has three entries and
    // not two.
    EXPECT_EQ(source->getSameSkills(), (std::vector<long long>{kOtherA, kOtherC, 0}));
    EXPECT_TRUE(source->isSameSkill(unit(kOtherA)));
    EXPECT_TRUE(source->isSameSkill(unit(kOtherC)));
    EXPECT_FALSE(source->isSameSkill(unit(kOtherB)));
    EXPECT_FALSE(source->isSameSkill(nullptr));

    // A reply without the base unit or the skill list keeps what was read; without the other keys
    // their defaults come back.
    read(R"({"card_num": 0, "cards": []})");
    // The second reply has neither key, so the old base and all three skill entries remain, while
    // the address goes back to its default and the price per level to 0.
    EXPECT_NE(source->getBaseUnit(), nullptr);
    EXPECT_EQ(source->getSameSkills().size(), 3u);
    EXPECT_EQ(source->getBaseSetUrl(), QOXUnitListBreakthroughDataSource::kDefaultBaseSetUrl);
    EXPECT_EQ(source->getPointOne(), 0);
}

TEST_F(QOXUnitListBreakthroughDataSourceTest, TheCapAndPriceFollowTheWorkedExample)
{
    read();
    // The copy is worth 5 levels and a unit of another kind 2, from the reply's two raise values;
    // no unit is worth 0.
    EXPECT_EQ(source->calcRaiseMaxLevel(unit(kSame)), 5);
    EXPECT_EQ(source->calcRaiseMaxLevel(unit(kOtherA)), 2);
    EXPECT_EQ(source->calcRaiseMaxLevel(nullptr), 0);
    EXPECT_EQ(source->calcMaxLevelOfBeforeMix(), 50);
    // With nothing selected the cap stays at the base's 50, and the price is 0.
    EXPECT_EQ(source->calcMaxLevelOfAfterMix(true), 50);
    EXPECT_EQ(source->calcCoinOfMatesInSelection(), 0);
    EXPECT_EQ(source->getUrlParameterOfMateIds(), "");
    EXPECT_FALSE(source->isMaxLevelLimitAfterMix());
    EXPECT_FALSE(source->isMaxLevelLimitBeforeMix());

    const struct {
        long long id;
        int uncapped;
        int capped;
        // The levels gained over the base's cap of 50, times 300.
        int price;
        bool atCeiling;
    } steps[] = {
        {kSame, 55, 55, 5 * 300, false},
        {kOtherA, 57, 57, 7 * 300, false},
        {kOtherB, 59, 59, 9 * 300, false},
        // One more copy: 64, held at the ceiling; only the 10 levels up to it are paid.
        {kSameAgain, 64, 60, 10 * 300, true},
    };
    for (const auto& step : steps) {
        // Each step adds one unit to those before it: 50 + 5 = 55, then 57, then 59, then 64,
        // which is cut to the ceiling of 60. The last price is (60 - 50) x 300 = 3000, not 14 x
        // 300.
        select({step.id});
        EXPECT_EQ(source->calcMaxLevelOfAfterMix(false), step.uncapped) << step.id;
        EXPECT_EQ(source->calcMaxLevelOfAfterMix(true), step.capped) << step.id;
        EXPECT_EQ(source->calcCoinOfMatesInSelection(), step.price) << step.id;
        EXPECT_EQ(source->isMaxLevelLimitAfterMix(), step.atCeiling) << step.id;
        // Having exactly the price is enough; one coin less is not.
        EXPECT_TRUE(source->hasCoinRequiredForSelection(step.price)) << step.id;
        EXPECT_FALSE(source->hasCoinRequiredForSelection(step.price - 1)) << step.id;
    }
    // Looks at the base alone, whose cap is still 50, whatever is selected.
    EXPECT_FALSE(source->isMaxLevelLimitBeforeMix());
    EXPECT_EQ(source->getUrlParameterOfMateIds(),
              "mate1=5000000201&mate2=5000000202&mate3=5000000203&mate4=5000000204");
}

TEST_F(QOXUnitListBreakthroughDataSourceTest, WithoutABaseUnitEveryLevelIsZeroAndNoLimitIsReached)
{
    // The source is new and has read no other reply. A base read earlier would have been kept and
    // the case would test nothing.
    read(R"({"card_num": 2, "cards": [{"1": "5000000201", "2": "30092", "4": "1", "5": "60"},
             {"1": "5000000202", "2": "10011", "4": "1", "5": "40"}], "point_one": 300,
             "raise_max_level": 2, "raise_max_level_if_same": 5})");
    select({kSame, kOtherA});
    EXPECT_EQ(source->calcMaxLevelOfBeforeMix(), 0);
    // 0 even though the reply gives both raise values, since there is no base to raise.
    EXPECT_EQ(source->calcRaiseMaxLevel(unit(kSame)), 0);
    EXPECT_EQ(source->calcMaxLevelOfAfterMix(true), 0);
    EXPECT_EQ(source->calcMaxLevelOfAfterMix(false), 0);
    EXPECT_EQ(source->calcCoinOfMatesInSelection(), 0);
    // A cap of 0 must not count as having reached a ceiling.
    EXPECT_FALSE(source->isMaxLevelLimitAfterMix());
    EXPECT_FALSE(source->isMaxLevelLimitBeforeMix());
}

TEST_F(QOXUnitListBreakthroughDataSourceTest, AtTheCeilingAlreadyBothLimitsAreReached)
{
    std::string text = kReply;
    // 20 is the length of the text searched for. It occurs only in the base unit, because each
    // card has "1" as its "4" value, so no card is changed.
    text.replace(text.find(R"("4": "50", "5": "50")"), 20, R"("4": "60", "5": "60")");
    read(text);
    EXPECT_TRUE(source->isMaxLevelLimitBeforeMix());
    // True with nothing selected, because the cap of 60 already equals the ceiling. The price is 0
    // because there is no level left to pay for.
    EXPECT_TRUE(source->isMaxLevelLimitAfterMix());
    EXPECT_EQ(source->calcCoinOfMatesInSelection(), 0);
}

// The text is split at underscores and each piece gets a number from 1. A piece must be a number
// as a whole: "12abc" gives 0, not 12.
TEST_F(QOXUnitListBreakthroughDataSourceTest, TheLinksMaterialsBecomeNumberedParameters)
{
    const struct {
        const char* text;
        std::vector<long long> ids;
        const char* parameters;
    } cases[] = {
        {"101_102_103", {101, 102, 103}, "mate1=101&mate2=102&mate3=103"},
        {"5000000201", {kSame}, "mate1=5000000201"},
        // A piece that is not a number counts as 0; an empty text lists nothing.
        {"7_x_12abc", {7, 0, 0}, "mate1=7&mate2=0&mate3=0"},
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        setMates(c.text);
        EXPECT_EQ(source->getMatesToInitialDisplay(), c.ids) << c.text;
        EXPECT_EQ(source->getUrlParameterOfInitialDisplay(), c.parameters) << c.text;
    }
    setMates("5_6");
    // Null leaves 5 and 6 in place, unlike the empty text above, which empties the list.
    source->setMatesToInitialDisplay(nullptr);
    EXPECT_EQ(source->getMatesToInitialDisplay(), (std::vector<long long>{5, 6})) << "no text, no change";
}

// The separator depends on the address: "?" when it has no query, "&" when it has one, and none
// when it already ends in either. With no materials, an address without a query still gets its
// "?", and one with a query stays as it is.
TEST_F(QOXUnitListBreakthroughDataSourceTest, BackUrlsKeepTheirOwnQuery)
{
    const struct {
        const char* mates;
        const char* back;
        const char* expected;
    } cases[] = {
        {"5_6", "/mycard/menu", "/mycard/menu?mate1=5&mate2=6"},
        {"", "/mycard/menu", "/mycard/menu?"},
        {"5_6", "/mycard/menu?tab=2", "/mycard/menu?tab=2&mate1=5&mate2=6"},
        {"", "/mycard/menu?tab=2", "/mycard/menu?tab=2"},
        {"5", "native://page/listbreakbase/?", "native://page/listbreakbase/?mate1=5"},
        {"5", "/mycard/menu?tab=2&", "/mycard/menu?tab=2&mate1=5"},
    };
    for (const auto& c : cases) {
        // Set anew in each round, the empty text included, so the materials of the round before do
        // not carry over.
        setMates(c.mates);
        EXPECT_EQ(source->makeBackUrlWithInitialDisplay(c.back), c.expected) << c.back << " " << c.mates;
    }
}

} // namespace
