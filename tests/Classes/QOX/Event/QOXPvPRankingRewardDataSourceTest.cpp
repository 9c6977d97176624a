/*
 * Checks how a JSON document becomes the ranking bands and page texts that the data source hands
 * out. Each test feeds a document in through the fixture's read and then looks at the result from
 * two sides: the ordered list of getRankingConfigs and the lookup by number of getRewardConfig.
 * The two can differ, since the list keeps entries with equal numbers while the lookup stops at
 * the first.
 */
#include "QOX/Event/QOXPvPRankingRewardDataSource.h"

#include "Classes/QOX/Common/ScrollPageSourceFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class QOXPvPRankingRewardDataSourceTest : public ScrollPageSourceFixture<QOXPvPRankingRewardDataSource> {
protected:
    std::vector<int> numbers() const
    {
        std::vector<int> shown;
        // The pair's first half is the band's number, so the result keeps both the order and the
        // duplicates of the list.
        for (const auto& ranking : _source->getRankingConfigs()) {
            shown.push_back(ranking.first);
        }
        return shown;
    }
};

TEST_F(QOXPvPRankingRewardDataSourceTest, BandsComeInDocumentOrderNumberedByTheirKeys)
{
    read(R"({"line_path": "line.png", "advice_text": "Rewards at the season's end", "term_text": "Until 4/30",
             "reward": {"3": {"ranking": "11th - 100th", "desc": "Third", "ranking_url": "/pvp/ranking/3"},
                        "1": {"ranking": "1st", "desc": "First", "icon_path": {"b": "b.png", "a": "a.png"}},
                        "skipped": "not an object",
                        "2": {"ranking": 2, "icon_path": "plain.png"},
                        "top": {"ranking": "Unnumbered"},
                        "-4": {"ranking": "Below"}}})");
    // The order is that of the text, not of the numbers. "top" has no digits and becomes 0, "-4"
    // keeps its sign, and "skipped" drops out because its value is no object.
    EXPECT_EQ(numbers(), (std::vector<int>{3, 1, 2, 0, -4}));
    EXPECT_EQ(_source->getLinePath(), "line.png");
    EXPECT_EQ(_source->getAdviceText(), "Rewards at the season's end");
    EXPECT_EQ(_source->getTermText(), "Until 4/30") << "the base keys are read too";
    EXPECT_TRUE(_source->getRewardConfigs().empty()) << "no point rows on this page";

    const QOXPvPRankingRewardNode::Config third = _source->getRewardConfig(3);
    EXPECT_EQ(third.rankingText, "11th - 100th");
    EXPECT_EQ(third.desc, "Third");
    EXPECT_EQ(third.rankingUrl, "/pvp/ranking/3");
    EXPECT_TRUE(third.iconPaths.empty());
    EXPECT_EQ(_source->getRewardConfig(1).iconPaths, (std::vector<std::string>{"b.png", "a.png"}))
        << "the object's values in the order of its keys";
    const QOXPvPRankingRewardNode::Config second = _source->getRewardConfig(2);
    // The document gives this ranking as the number 2, which is read as text.
    EXPECT_EQ(second.rankingText, "2");
    EXPECT_TRUE(second.iconPaths.empty()) << "a plain string gives no icons";
    EXPECT_EQ(second.rankingUrl, "");
    EXPECT_EQ(_source->getRewardConfig(0).rankingText, "Unnumbered");
}

TEST_F(QOXPvPRankingRewardDataSourceTest, TheFirstBandOfANumberIsFoundAndAMissingOneIsEmpty)
{
    // "1" and "01" are different keys in JSON but both convert to 1.
    read(R"({"reward": {"1": {"ranking": "First"}, "01": {"ranking": "Again"}}})");
    EXPECT_EQ(numbers(), (std::vector<int>{1, 1})) << "both are shown";
    EXPECT_EQ(_source->getRewardConfig(1).rankingText, "First");
    const QOXPvPRankingRewardNode::Config none = _source->getRewardConfig(7);
    EXPECT_EQ(none.rankingText, "");
    EXPECT_EQ(none.rankingUrl, "");
    EXPECT_EQ(none.desc, "");
    EXPECT_TRUE(none.iconPaths.empty());
}

TEST_F(QOXPvPRankingRewardDataSourceTest, ANewDocumentReplacesTheBandsAndNullChangesNothing)
{
    read(R"({"line_path": "line.png", "reward": {"1": {"ranking": "First"}, "2": {"ranking": "Second"}}})");
    _source->setup(nullptr);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2}));
    EXPECT_EQ(_source->getLinePath(), "line.png");
    read(R"({"reward": {"5": {"ranking": "Fifth"}}})");
    EXPECT_EQ(numbers(), std::vector<int>{5});
    EXPECT_EQ(_source->getLinePath(), "") << "a missing key gives the empty default";
    // Unlike the null above, a real document without "reward" does clear the bands.
    read(R"({"title": "no rewards"})");
    EXPECT_TRUE(_source->getRankingConfigs().empty());
}

} // namespace
