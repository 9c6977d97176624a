/*
 * Feeds JSON text to a ranking data object and checks which entries come out of it, in what order,
 * and how slices of them are cut. One helper parses a reply into a fresh object and another
 * flattens the entries to their rank numbers, so that a whole list compares in one expectation.
 */
#include "ManyBattle/MBUnitRankingData.h"

#include "Core/Json/KWJSON.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Unit/QOXRankingUnitData.h"
#include "support/EngineTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

engine::RefPtr<MBUnitRankingData> rankingOf(const char* reply)
{
    engine::RefPtr<MBUnitRankingData> data(MBUnitRankingData::create());
    // A null reply skips the parsing and hands setup a null JSON, which is how the case without a
    // reply is reached.
    data->setup(reply != nullptr ? KWJSON::createWithJSONString(reply) : nullptr);
    return data;
}

std::vector<int> ranks(const std::vector<QOXRankingUnitData*>& entries)
{
    std::vector<int> result;
    for (QOXRankingUnitData* entry : entries) {
        // A null entry becomes -1, so it fails the comparison instead of being dereferenced.
        result.push_back(entry != nullptr ? entry->getRank() : -1);
    }
    return result;
}

constexpr const char* kFourEntries = R"({"ranking":[{"rank":1,"title":"Top","message":"hi","mCardId":101},null,)"
                                     R"({"rank":2},{"rank":3},{"rank":4}]})";

// Entries make their units from the master records: a writable folder for the master table, and
// a fresh table each test.
class MBUnitRankingDataTest : public testsupport::EngineTestFixture {
protected:
    std::vector<std::string> searchPaths() const override { return {}; }
    void resetMore() override { QOXStaticDataCollection::destroy(); }
};

} // namespace

TEST_F(MBUnitRankingDataTest, EachEntryThatIsNotNullBecomesARankingEntryInOrder)
{
    engine::RefPtr<MBUnitRankingData> data = rankingOf(kFourEntries);
    ASSERT_EQ(data->countRankingRecords(), 4);
    std::vector<QOXRankingUnitData*> all = data->getAllRankingRecords();
    EXPECT_EQ(ranks(all), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(all[0]->getTitle(), "Top");
    EXPECT_EQ(all[0]->getMessage(), "hi");
    ASSERT_NE(all[0]->getUnit(), nullptr) << "the entry pictures a unit of its master id";
    EXPECT_EQ(data->getFloorId(), 0) << "nobody said which floor";
    // The id lies above the largest signed 32-bit value, so keeping it in an int on the way would
    // change it.
    data->setFloorId(4000000001LL);
    EXPECT_EQ(data->getFloorId(), 4000000001LL);
}

TEST_F(MBUnitRankingDataTest, ARepliesWithoutARankingArrayGiveAnEmptyRanking)
{
    // The cast gives the null the same type as the literals; without it the list has no single
    // element type to deduce.
    for (const char* reply : {static_cast<const char*>(nullptr), "{}", R"({"ranking":null})", R"({"ranking":{"a":1}})",
                              R"({"ranking":[]})", R"({"ranking":[null,null]})"}) {
        engine::RefPtr<MBUnitRankingData> data = rankingOf(reply);
        EXPECT_EQ(data->countRankingRecords(), 0) << (reply != nullptr ? reply : "(no reply)");
        EXPECT_TRUE(data->getAllRankingRecords().empty());
    }
}

TEST_F(MBUnitRankingDataTest, SetupWithRankingAppends)
{
    engine::RefPtr<MBUnitRankingData> data = rankingOf(kFourEntries);
    // This takes the bare array, not the object around it. The null call after it adds nothing, so
    // five entries remain.
    data->setupWithRanking(KWJSON::createWithJSONString(R"([{"rank":9}])"));
    data->setupWithRanking(nullptr);
    EXPECT_EQ(ranks(data->getAllRankingRecords()), (std::vector<int>{1, 2, 3, 4, 9}));
}

struct SliceCase {
    int start;
    int count;
    std::vector<int> ranks;
};

TEST_F(MBUnitRankingDataTest, ASliceStartsAtZeroAtTheLeastAndNeverRunsPastTheEnd)
{
    engine::RefPtr<MBUnitRankingData> data = rankingOf(kFourEntries);
    // Ranks are index plus one, so start 1 with count 2 gives 2 and 3. A start of -3 is raised to
    // 0 with the count kept at 2, giving 1 and 2 rather than nothing.
    const std::vector<SliceCase> cases = {
        {0, 2, {1, 2}}, {1, 2, {2, 3}}, {-3, 2, {1, 2}}, {2, 10, {3, 4}}, {3, 1, {4}},
        {4, 1, {}},     {9, 3, {}},     {1, 0, {}},      {1, -2, {}},     {0, 4, {1, 2, 3, 4}},
    };
    for (const SliceCase& c : cases) {
        EXPECT_EQ(ranks(data->getRankingRecords(c.start, c.count)), c.ranks)
            << "start " << c.start << ", count " << c.count;
    }
}
