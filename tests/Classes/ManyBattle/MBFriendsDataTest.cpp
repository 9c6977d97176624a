/*
 * Checks how the friends standing on tower floors are read from a JSON array, numbered, ordered
 * and grouped. Each friend's id is its place in the array, counted from 1 and given before the
 * list is ordered by floor id, so a row of ids shows exactly where each entry ended up. Groups of
 * five or more on one floor are shuffled with the shared random generator, which the shuffle test
 * therefore seeds right before setup.
 */
#include "ManyBattle/MBFriendsData.h"

#include "Classes/ManyBattle/TowerDataFixture.h"

#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MBFriendsDataTest : public TowerDataFixture {
protected:
    // One friend entry of the reply's array.
    static std::string friendJson(long long stageId, const std::string& name, int leader = 101, int allClear = 0)
    {
        // The stage id is written as a string and the other numbers as plain numbers. The name
        // goes in unescaped, so it must not hold a quote or a backslash.
        return "{\"stage_id\": \"" + std::to_string(stageId) + "\", \"name\": \"" + name +
               "\", \"leader_id\": " + std::to_string(leader) + ", \"all_clear\": " + std::to_string(allClear) + "}";
    }
    // The friends' ids in list order.
    static std::vector<int> idsOf(const MBFriendsData* friends)
    {
        std::vector<int> ids;
        for (const auto& friendData : friends->getFriends()) {
            ids.push_back(friendData->getFriendDataID());
        }
        return ids;
    }
    static engine::RefPtr<MBFriendsData> friendsOf(const std::string& array)
    {
        engine::RefPtr<MBFriendsData> friends = MBFriendsData::create();
        friends->setup(json(array));
        return friends;
    }
    // n friends on floor 500 followed by two on floor 200.
    static std::string floorOfMany(int n)
    {
        std::vector<std::string> entries;
        for (int i = 0; i < n; ++i) {
            entries.push_back(friendJson(500, "F" + std::to_string(i + 1)));
        }
        // These two come last in the array but belong to the lower floor, so they lead the ordered
        // list: with n at 4 the ids run 5, 6, 1, 2, 3, 4.
        entries.push_back(friendJson(200, "Low1"));
        entries.push_back(friendJson(200, "Low2"));
        return arrayOf(entries);
    }
};

TEST_F(MBFriendsDataTest, AFriendReadsItsEntryAndItsDefaults)
{
    engine::RefPtr<MBFriendData> fresh = MBFriendData::create();
    EXPECT_EQ(fresh->getFriendDataID(), 0);
    EXPECT_EQ(fresh->getFloorId(), 0);
    EXPECT_EQ(fresh->getUserName(), "");
    EXPECT_EQ(fresh->getLeaderMCardID(), 0);
    EXPECT_FALSE(fresh->isAllCleared());

    engine::RefPtr<MBFriendData> friendData = MBFriendData::create();
    // Numbers may arrive as strings or as plain numbers, and the stage id here is too large for 32
    // bits.
    friendData->setup(json(R"({"stage_id": "5000000001004", "name": "Aoi", "leader_id": "102", "all_clear": 1})"));
    EXPECT_EQ(friendData->getFloorId(), 5000000001004LL);
    EXPECT_EQ(friendData->getUserName(), "Aoi");
    EXPECT_EQ(friendData->getLeaderMCardID(), 102);
    EXPECT_TRUE(friendData->isAllCleared());
    // A second setup puts missing fields back to their defaults, so the floor id from the first
    // entry must not linger.
    friendData->setup(json(R"({"all_clear": 2})"));
    EXPECT_FALSE(friendData->isAllCleared()) << "only 1 counts";
    EXPECT_EQ(friendData->getFloorId(), 0);
}

TEST_F(MBFriendsDataTest, IdsFollowTheArrayAndGroupsFollowTheFloorIds)
{
    // Four on a floor keep their order; floors come in ascending id order.
    engine::RefPtr<MBFriendsData> friends =
        friendsOf(arrayOf({friendJson(30, "A"), friendJson(10, "B"), friendJson(30, "C"), friendJson(20, "D"),
                           friendJson(30, "E"), friendJson(10, "F"), friendJson(30, "G")}));
    // B and F stand on floor 10, D on floor 20, and A, C, E and G on floor 30, which gives 2, 6,
    // then 4, then 1, 3, 5, 7.
    EXPECT_EQ(idsOf(friends.get()), (std::vector<int>{2, 6, 4, 1, 3, 5, 7}));
    EXPECT_EQ(friends->count(), 7);
    EXPECT_EQ(friends->getFriend(0)->getUserName(), "B");
    EXPECT_EQ(friends->getFriend(7), nullptr);
    EXPECT_EQ(friends->getFriend(-1), nullptr);

    MBFriendsData* onFloor = friends->getFriendsByFloorID(30);
    EXPECT_EQ(idsOf(onFloor), (std::vector<int>{1, 3, 5, 7}));
    EXPECT_EQ(onFloor->getFriend(0), friends->getFriend(3)) << "the same friend objects";
    // A floor without friends gives an empty list, not null, so the result can be used without a
    // check.
    EXPECT_EQ(friends->getFriendsByFloorID(99)->count(), 0);
}

TEST_F(MBFriendsDataTest, FiveOrMoreOnAFloorAreShuffledBySeededDraws)
{
    // The expected orders are those of the POSIX generator's draws for seed 7, swapped as
    // j = draw % (i + 1) for i from 1.
    struct ShuffleCase {
        int count;
        std::vector<int> ids;
    };
    // The row of six builds on the row of five. The same first four draws give 4, 5, 3, 1, 2, and
    // the fifth draw swaps the last friend with the one at position 4, giving 4, 5, 3, 1, 6, 2.
    const std::vector<ShuffleCase> cases = {
        {4, {5, 6, 1, 2, 3, 4}},
        {5, {6, 7, 4, 5, 3, 1, 2}},
        {6, {7, 8, 4, 5, 3, 1, 6, 2}},
    };
    for (const ShuffleCase& c : cases) {
        SCOPED_TRACE(c.count);
        // Each row starts from the same seed. A draw made between this line and setup would shift
        // the expected order.
        engine::Random::srand48(7);
        engine::RefPtr<MBFriendsData> friends = friendsOf(floorOfMany(c.count));
        EXPECT_EQ(idsOf(friends.get()), c.ids);
        // The floor of two kept its order and drew nothing: the group of four drew nothing either.
        if (c.count == 4) {
            engine::RefPtr<MBFriendsData> again = MBFriendsData::create();
            engine::Random::srand48(7);
            const long first = engine::Random::lrand48();
            engine::Random::srand48(7);
            again->setup(json(floorOfMany(4)));
            // If setup had drawn even once, the next draw would be the second one of the seed and
            // not the first.
            EXPECT_EQ(engine::Random::lrand48(), first);
        }
    }
}

TEST_F(MBFriendsDataTest, SetupReplacesTheListAndSkipsEntriesThatAreNoFriends)
{
    engine::RefPtr<MBFriendsData> friends = friendsOf(arrayOf({friendJson(1, "Old")}));
    // The null, the text, the number and the inner array take places 1 to 4, so Cass is 5 and Dune
    // is 6. Ordering by floor then puts Dune first.
    friends->setup(json(R"([null, "Bram", 7, [1, 2], {"stage_id": "4", "name": "Cass"}, {"name": "Dune"}])"));
    ASSERT_EQ(friends->count(), 2);
    EXPECT_EQ(friends->getFriend(0)->getUserName(), "Dune") << "no stage id is floor 0, ahead of floor 4";
    EXPECT_EQ(friends->getFriend(0)->getFriendDataID(), 6);
    EXPECT_EQ(friends->getFriend(1)->getUserName(), "Cass");
    EXPECT_EQ(friends->getFriend(1)->getFriendDataID(), 5) << "skipped entries keep their places";

    // Input of the wrong shape still empties the list; the two friends from before are not kept.
    friends->setup(json(R"({"0": {"name": "Eli"}})"));
    EXPECT_EQ(friends->count(), 0) << "an object is no array of friends";
    friends->addFriend(nullptr);
    EXPECT_EQ(friends->count(), 0);
}

} // namespace
