/*
 * JSON replies are fed to a deck data source and its values, party container and evolution
 * materials are read back. Several replies to one source show what a later reply replaces and what
 * it leaves alone, while a newly created source shows the defaults. The container is the same
 * object for the source's whole life, whereas the materials dictionary is absent until a reply
 * brings one.
 */
#include "UnitMenu/Deck/QOXDeckDataSource.h"

#include "Classes/QOX/ModelFixture.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "UnitMenu/Deck/QOXDeck.h"
#include "UnitMenu/Deck/QOXDeckContainer.h"

#include "engine/base/Dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class QOXDeckDataSourceTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        source = QOXDeckDataSource::create();
        ASSERT_TRUE(source);
    }
    // The source is let go before the base fixture is taken down, so that it does not outlive what
    // the base set up.
    void TearDown() override
    {
        source.reset();
        ModelFixture::TearDown();
    }
    // Applies a reply to the current source without renewing it, so successive calls act like
    // successive replies to one page.
    void read(const std::string& json) { source->setup(KWJSON::createWithJSONString(json.c_str())); }

    engine::RefPtr<QOXDeckDataSource> source;
};

// The integers are listed in the order of the JSON keys in the second case, which is also the
// order of the checks in the loop.
struct KeyCase {
    const char* name;
    std::string json;
    std::string backUrl;
    int costMax, deckMax, showDefence, showHome, showDisplay;
};

TEST_F(QOXDeckDataSourceTest, EveryKeyWithItsDefault)
{
    // A missing back URL becomes "mycard/index" and a missing number 0. Numbers sent as text are
    // converted, so "95" reads as 95. An empty back URL counts as sent and is kept.
    const std::vector<KeyCase> cases = {
        {"nothing sent", "{}", "mycard/index", 0, 0, 0, 0, 0},
        {"every key", R"({"back_url": "mypage/index", "cost_max": 120, "deck_max": 10, "show_defence": 1,
                         "show_home": 1, "show_display_unit_switching": 1})",
         "mypage/index", 120, 10, 1, 1, 1},
        {"integers as texts", R"({"cost_max": "95", "deck_max": "8", "show_defence": "1", "show_home": "0",
                                 "show_display_unit_switching": "1"})",
         "mycard/index", 95, 8, 1, 0, 1},
        {"an empty back URL wins over the default", R"({"back_url": ""})", "", 0, 0, 0, 0, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own source, so an expected default cannot be a value left by the case
        // before.
        source = QOXDeckDataSource::create();
        read(c.json);
        EXPECT_EQ(source->getBackUrl(), c.backUrl);
        EXPECT_EQ(source->getCostMax(), c.costMax);
        EXPECT_EQ(source->getDeckMax(), c.deckMax);
        EXPECT_EQ(source->show_defence, c.showDefence);
        EXPECT_EQ(source->show_home, c.showHome);
        EXPECT_EQ(source->show_display_unit_switching, c.showDisplay);
    }
}

// The default back URL is applied by reading a reply, not by creation: a new source has an empty
// one, and a null reply leaves it empty, whereas "{}" would give "mycard/index".
TEST_F(QOXDeckDataSourceTest, ANewDataSourceAndANullReply)
{
    EXPECT_EQ(source->getBackUrl(), "");
    EXPECT_EQ(source->getCostMax(), 0);
    ASSERT_NE(source->getDeckContainer(), nullptr);
    EXPECT_EQ(source->getEvoMateNum(), nullptr);
    source->setup(nullptr);
    EXPECT_EQ(source->getBackUrl(), "");
}

TEST_F(QOXDeckDataSourceTest, ThePartiesGoToTheContainerWhichIsNeverReplaced)
{
    // The pointer is taken before any reply, so the later checks through it also show that the
    // parties were filled into this very object.
    QOXDeckContainer* container = source->getDeckContainer();
    read(R"({"deck_info": {"deck_no": "2", "decks": {"1": {"deck_no": "1"}, "2": {"deck_no": "2", "max_unit": 6}}}})");
    EXPECT_EQ(source->getDeckContainer(), container);
    EXPECT_EQ(container->getMainDeckNumber(), 2);
    EXPECT_EQ(container->getDeckNumbers(), (std::vector<int>{1, 2}));
    ASSERT_NE(container->getMainDeck(), nullptr);
    // Only party 2 was sent with max_unit, so a 6 here shows that deck_no picked the main party.
    EXPECT_EQ(container->getMainDeck()->getMaxUnitNum(), 6);

    // Without parties, and with "deck_info" of another kind, the container stays as it was.
    read(R"({"deck_info": [1, 2]})");
    read("{}");
    EXPECT_EQ(container->getMainDeckNumber(), 2);
    EXPECT_EQ(container->getDeckNumbers(), (std::vector<int>{1, 2}));

    // A source that never received parties gives the baseline: main number 0 and no party numbers.
    engine::RefPtr<QOXDeckDataSource> fresh = QOXDeckDataSource::create();
    fresh->setup(KWJSON::createWithJSONString(R"({"back_url": "x"})"));
    EXPECT_EQ(fresh->getDeckContainer()->getMainDeckNumber(), 0);
    EXPECT_TRUE(fresh->getDeckContainer()->getDeckNumbers().empty());
}

TEST_F(QOXDeckDataSourceTest, DefenceFlagsAreClearedWhenThePageOffersNoDefence)
{
    const std::string parties =
        R"("deck_info": {"decks": {"1": {"defense_flg": "1"}, "2": {"defense_flg": "0"}}})";
    // An empty text leaves the key out altogether. Only 1 keeps the flag; the 2 shows that any
    // other non-zero value does not count as offering defence.
    for (const auto& [show, expected] : std::vector<std::pair<std::string, int>>{{"", 0}, {"0", 0}, {"2", 0}, {"1", 1}}) {
        SCOPED_TRACE("show_defence " + show);
        source = QOXDeckDataSource::create();
        read("{" + (show.empty() ? "" : R"("show_defence": )" + show + ", ") + parties + "}");
        EXPECT_EQ(source->getDeckContainer()->getDeck(1)->getDefenseFlag(), expected);
        // Party 2 was sent without the flag and must stay at 0 even when defence is offered, so
        // the page's setting never turns a flag on.
        EXPECT_EQ(source->getDeckContainer()->getDeck(2)->getDefenseFlag(), 0);
    }
}

TEST_F(QOXDeckDataSourceTest, TheEvolutionMaterialsAreKeptAcrossRepliesWithoutThem)
{
    read("{}");
    EXPECT_EQ(source->getEvoMateNum(), nullptr);

    read(R"({"evo_mate_num": {"1001": 3, "1002": "5", "name": "\u00e9"}})");
    engine::Dictionary* first = source->getEvoMateNum();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(DataConverter::toString(first->objectForKey("1001"), ""), "3");
    EXPECT_EQ(DataConverter::toString(first->objectForKey("1002"), ""), "5");
    EXPECT_EQ(DataConverter::toString(first->objectForKey("name"), ""), "\xc3\xa9");

    read(R"({"cost_max": 3})");
    read(R"({"evo_mate_num": "none"})");
    // Comparing pointers shows that neither a reply without the key nor one with a text in its
    // place touched the dictionary.
    EXPECT_EQ(source->getEvoMateNum(), first);

    read(R"({"evo_mate_num": {"1003": 1}})");
    ASSERT_NE(source->getEvoMateNum(), nullptr);
    // A new dictionary replaces the old one as a whole: a merge would leave 4 entries, not 1.
    EXPECT_EQ(source->getEvoMateNum()->count(), 1u);
    EXPECT_EQ(DataConverter::toString(source->getEvoMateNum()->objectForKey("1003"), ""), "1");
}

} // namespace
