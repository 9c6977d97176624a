/*
 * Reads whole, partial and damaged tower replies into a data source and checks what it then holds.
 * Replies come from the sample file or are put together from small JSON pieces, with floor ids
 * made of the difficulty and the number, so that an id tells where a floor came from. Besides
 * single getters, a one-line summary of the source is compared before and after another setup.
 * Several tests run setup twice on one source, because what a second reply replaces, extends or
 * leaves alone is part of the behaviour checked.
 */
#include "ManyBattle/ManyBattleDataSource.h"

#include "Classes/ManyBattle/TowerDataFixture.h"

#include "ManyBattle/MBFloorEnemiesData.h"
#include "ManyBattle/MBFriendsData.h"
#include "QOX/Unit/QOXUnit.h"
#include "UnitMenu/Deck/QOXDeck.h"

#include "engine/base/Dictionary.h"
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Adds builders for small replies and readers that flatten a source to plain values. They are all
// static and keep nothing between tests.
class ManyBattleDataSourceTest : public TowerDataFixture {
protected:
    // A reply with these floors objects (difficulty -> array text) and further members.
    static std::string replyWith(const std::map<int, std::string>& floors, const std::string& more = "")
    {
        // One difficulty 1 with the array [] and the further member "stage_id": 0 give {"floors":
        // {"1": []}, "stage_id": 0}. The array and the further members go in as they are, so they
        // must be valid JSON text.
        std::string text = "{\"floors\": {";
        bool first = true;
        // The map is walked in ascending order, so the text lists the lowest difficulty first
        // however the caller wrote it.
        for (const auto& [difficulty, array] : floors) {
            text += (first ? "\"" : ", \"") + std::to_string(difficulty) + "\": " + array;
            first = false;
        }
        return text + "}" + (more.empty() ? "" : ", " + more) + "}";
    }
    // A difficulty of battle floors 1..count with ids difficulty * 1000 + number; floors from
    // `lockedFrom` on are locked, those below `openFrom` cleared.
    static std::string battleFloors(int difficulty, int count, int openFrom, int lockedFrom)
    {
        // The leading entry with number 0 makes a battle floor's index equal to its number, so
        // getFloor(2) is floor 2 in these replies.
        std::vector<std::string> floors = {floorJson(0, 0, MBFloorData::First, 0, 0)};
        for (int number = 1; number <= count; ++number) {
            // With count 6, openFrom 4 and lockedFrom 6, floors 1 to 3 are cleared, 4 and 5 are
            // open and 6 is locked.
            floors.push_back(floorJson(difficulty * 1000 + number, number, MBFloorData::Enemy, number < openFrom ? 1 : 0,
                                       number >= lockedFrom ? 1 : 0));
        }
        floors.push_back(floorJson(0, 0, MBFloorData::Last, 0, 0));
        return arrayOf(floors);
    }
    static std::vector<int> friendIds(const ManyBattleDataSource* source)
    {
        // The order is kept, since the order of the friends is what gets compared.
        std::vector<int> ids;
        for (const auto& friendData : source->getFriendsData()->getFriends()) {
            ids.push_back(friendData->getFriendDataID());
        }
        return ids;
    }
    // Everything a reply sets, as one comparable text.
    static std::string summaryOf(const ManyBattleDataSource* source)
    {
        // Plain members go in by value but containers mostly by their size, so two sources with
        // different floors in equal number give the same text. Tests that care about the contents
        // ask for them directly.
        std::string text = std::to_string(source->getCostMax()) + "|" + std::to_string(source->getRecoveryItemNum()) +
                           "|" + std::to_string(source->getFloorIdSpecified()) + "|" +
                           std::to_string(source->getFloorOpenSpecified()) + "|" + source->getResetTime() + "|" +
                           source->getBackUrl() + "|" + source->getHowtoUrl() + "|" + source->getExchangeUrl() + "|" +
                           source->getPVPExchangeUrl() + "|" + source->getDeckUrl() + "|" +
                           source->getBattleCheckUrl() + "|" + source->getActRecoveryCoinUrl() + "|" +
                           source->getActRecoveryItemUrl() + "|" + std::to_string(source->getOpenAnimation()) + "|" +
                           std::to_string(source->getSelectedDifficulty()) + "|floors";
        for (int difficulty : source->getDifficulties()) {
            text += " " + std::to_string(difficulty) + ":" + std::to_string(source->getFloors(difficulty)->getFloorNum());
        }
        text += "|rewards";
        for (int number : source->getRewardFloorNumbers()) {
            text += " " + std::to_string(number);
        }
        text += "|friends " + std::to_string(source->getFriendsData()->count());
        text += "|deck " + std::to_string(source->getDeck()->getUnits().size());
        // A missing table counts as 0, just like an empty one; the null itself is checked apart
        // from the summary.
        text += "|evo " + std::to_string(source->getEvoMateNum() ? source->getEvoMateNum()->count() : 0);
        // A difficulty whose list is empty still adds a part ending in ":0", so it differs from a
        // difficulty that is not there.
        for (const auto& [difficulty, numbers] : source->getUnitRankingFloorNumbers()) {
            text += "|ranking " + std::to_string(difficulty) + ":" + std::to_string(numbers.size());
        }
        return text;
    }
};

TEST_F(ManyBattleDataSourceTest, ANewSourceIsEmptyWithDifficultyOneSelected)
{
    engine::RefPtr<ManyBattleDataSource> source = ManyBattleDataSource::create();
    EXPECT_EQ(summaryOf(source.get()), "0|0|0|0||||||||||0|1|floors|rewards|friends 0|deck 0|evo 0");
    EXPECT_EQ(source->getSelectedDifficulty(), 1);
    // Difficulty 1 is selected before it has any floors, so a caller has to expect null here
    // although the selection is valid.
    EXPECT_EQ(source->getFloors(), nullptr);
    EXPECT_EQ(source->getFloorById(0), nullptr);
    EXPECT_NE(source->getFriendsData(), nullptr);
    EXPECT_NE(source->getDeck(), nullptr);
    EXPECT_EQ(source->getEvoMateNum(), nullptr);
    // With no table read at all, asking for a single id still answers 0.
    EXPECT_EQ(source->getEvoMateNum(501), 0);
    EXPECT_FALSE(source->existSpecifiedFloorId());
    EXPECT_FALSE(source->isNeedOpenAnimation());
    EXPECT_FALSE(source->toNextDifficulty());
    EXPECT_TRUE(source->getUnitRankingFloors().empty());

    // A null reply returns without even setting the defaults: an empty object would turn the
    // fourth value to 1 and fill in an exchange address.
    source->setup(nullptr);
    EXPECT_EQ(summaryOf(source.get()), "0|0|0|0||||||||||0|1|floors|rewards|friends 0|deck 0|evo 0");
}

TEST_F(ManyBattleDataSourceTest, TheSampleReplyIsReadWhole)
{
    // Has to come before setup, which draws from this generator for the floors' colours and the
    // friends' shuffle. One draw more or fewer ahead of the shuffle would change the order of
    // friends expected below.
    engine::Random::srand48(7);
    engine::RefPtr<ManyBattleDataSource> source = ManyBattleDataSource::create();
    source->setup(towerReply());

    EXPECT_EQ(source->getCostMax(), 100);
    EXPECT_EQ(source->getRecoveryItemNum(), 3);
    EXPECT_FALSE(source->existSpecifiedFloorId());
    EXPECT_TRUE(source->getFloorOpenSpecified());
    EXPECT_EQ(source->getResetTime(), "Resets in 3 days 04:00");
    EXPECT_EQ(source->getBackUrl(), "mypage/");
    EXPECT_EQ(source->getHowtoUrl(), "help/manybattle/");
    EXPECT_EQ(source->getExchangeUrl(), "manybattle/exchange/");
    EXPECT_EQ(source->getPVPExchangeUrl(), "/tool/exchange/pvp/");
    EXPECT_EQ(source->getDeckUrl(), "native://page/deck?deck_no=0");
    EXPECT_EQ(source->getBattleCheckUrl(), "manybattlej/battleCheck");
    EXPECT_EQ(source->getActRecoveryCoinUrl(), "manybattlej/actRecoveryCoin");
    EXPECT_EQ(source->getActRecoveryItemUrl(), "manybattlej/actRecoveryItem");
    EXPECT_FALSE(source->isNeedOpenAnimation());

    EXPECT_EQ(source->getDifficulties(), (std::vector<int>{1, 2}));
    EXPECT_EQ(source->getSelectedDifficulty(), 1);
    MBFloorsData* floors = source->getFloors();
    ASSERT_NE(floors, nullptr);
    EXPECT_EQ(floors->getFloorNum(), 16);
    EXPECT_EQ(floors->getFloor(0)->getType(), MBFloorData::First);
    EXPECT_EQ(floors->getFloor(15)->getType(), MBFloorData::Last);
    // Index and number agree from 0 to 12. The three entries after the last battle floor carry
    // number 0 again, so a number of 0 does not identify a floor.
    EXPECT_EQ(numbersOf(floors), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0, 0}));
    EXPECT_EQ(floors->getCurrentFloor()->getFloorNumber(), 4);
    EXPECT_EQ(floors->getLastClearFloor()->getFloorNumber(), 3);
    EXPECT_EQ(floors->getFloorByNumber(12)->getFloorName(), "12F");
    EXPECT_EQ(floors->getFloorByNumber(1)->getFloorName(), "Ember Gate");
    EXPECT_EQ(floors->getFloorByNumber(1)->getEnemiesData()->getBoss()->getMCardId(), 101);
    EXPECT_TRUE(floors->isExistLastFloor());
    EXPECT_TRUE(floors->isLockedLastFloor());
    EXPECT_EQ(source->getFloors(2)->getFloorNum(), 6);
    // The id is found in difficulty 2 while difficulty 1 is selected: looking up by id does not
    // depend on the selection.
    EXPECT_EQ(source->getFloorById(2003), source->getFloors(2)->getFloor(2));
    EXPECT_EQ(source->getFloors(3), nullptr);

    EXPECT_EQ(source->getRewardFloorNumbers(), (std::vector<int>{5, 10, 15}));
    // Floor 1002's two keep their order, floor 1004's six are shuffled by the draws that follow
    // the 22 floors' colours, floor 1012's one comes last.
    EXPECT_EQ(friendIds(source.get()), (std::vector<int>{3, 6, 5, 2, 8, 1, 7, 4, 9}));
    EXPECT_TRUE(source->getFriendsData()->getFriend(8)->isAllCleared());
    EXPECT_EQ(source->getFriendsData()->getFriendsByFloorID(1004)->count(), 6);

    QOXDeck* deck = source->getDeck();
    EXPECT_EQ(deck->getCost(), 35);
    EXPECT_EQ(deck->getMaxUnitNum(), 5);
    ASSERT_EQ(deck->getUnits().size(), 3u);
    // The id does not fit in 32 bits, so it must stay in a wide type all the way from the JSON
    // text.
    EXPECT_EQ(deck->getLeaderUnit()->getParameter().t_member_card_id, 5000000101LL);
    EXPECT_EQ(deck->getUnit(3)->getMaster().m_card_id, 103);

    EXPECT_EQ(source->getEvoMateNum(501), 4);
    EXPECT_EQ(source->getEvoMateNum(502), 0);
    EXPECT_EQ(source->getEvoMateNum(999), 0);

    // Floor numbers map to floor ids. Without an argument the selected difficulty is meant, which
    // is 1 here.
    EXPECT_EQ(source->getUnitRankingFloors(), (std::map<int, std::int64_t>{{1, 1001}, {2, 1002}, {3, 1003}, {4, 1004}}));
    EXPECT_EQ(source->getUnitRankingFloors(2), (std::map<int, std::int64_t>{{1, 2001}, {2, 2002}}));
    EXPECT_TRUE(source->getUnitRankingFloors(3).empty());
}

TEST_F(ManyBattleDataSourceTest, MissingMembersTakeTheirDefaults)
{
    engine::RefPtr<ManyBattleDataSource> source = sourceOf("{}");
    // Compared with a new source, an empty object changes two values: the fourth, whether floors
    // are open, becomes 1, and the PVP exchange address becomes "/tool/exchange/".
    EXPECT_EQ(summaryOf(source.get()), "0|0|0|1|||||/tool/exchange/|||||0|1|floors|rewards|friends 0|deck 0|evo 0");
    source = sourceOf(R"({"stage_open": 0, "open_animation": 1})");
    EXPECT_FALSE(source->getFloorOpenSpecified());
    EXPECT_TRUE(source->isNeedOpenAnimation());
    source->setNeedOpenAnimation(false);
    EXPECT_EQ(source->getOpenAnimation(), 0);
    source->setNeedOpenAnimation(true);
    EXPECT_EQ(source->getOpenAnimation(), 1);
    // The value is compared with 1 and not just taken as non-zero, so 2 reads as not open.
    EXPECT_FALSE(sourceOf(R"({"stage_open": 2})")->getFloorOpenSpecified()) << "only 1 sets it";
}

// One run through the difficulties: which are present, where the selection starts, and what each
// step should give. The start need not be a difficulty that is present.
struct CycleCase {
    const char* label;
    std::vector<int> difficulties;
    int start;
    // The selection after each step, and whether the step changed it.
    std::vector<std::pair<int, bool>> steps;
};

TEST_F(ManyBattleDataSourceTest, TheNextDifficultyIsTheNextLargerPresentThenTheLowest)
{
    // From 2 among 2, 5 and 9 the steps give 5, then 9, then 2 again because nothing is larger.
    // From 7 above 1 and 2 the first step already falls back to 1. With a single difficulty the
    // step lands where it was and reports false.
    const std::vector<CycleCase> cases = {
        {"one difficulty", {1}, 1, {{1, false}, {1, false}}},
        {"consecutive", {1, 2, 3}, 1, {{2, true}, {3, true}, {1, true}, {2, true}}},
        {"a gap is crossed, not stuck at", {1, 3}, 1, {{3, true}, {1, true}, {3, true}}},
        {"gaps and no difficulty 1", {2, 5, 9}, 2, {{5, true}, {9, true}, {2, true}}},
        {"a selection that is not present moves on", {1, 3}, 2, {{3, true}, {1, true}}},
        {"above every difficulty", {1, 2}, 7, {{1, true}, {2, true}}},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.label);
        engine::RefPtr<ManyBattleDataSource> source = ManyBattleDataSource::create();
        for (int difficulty : c.difficulties) {
            // An empty floor is enough to make a difficulty present; the stepping looks at nothing
            // else.
            source->addFloor(MBFloorData::create(), difficulty);
        }
        EXPECT_EQ(source->getDifficulties(), c.difficulties);
        source->setSelectedDifficulty(c.start);
        // The steps run on one source, each starting from the selection the one before it left.
        for (const auto& [selected, changed] : c.steps) {
            EXPECT_EQ(source->toNextDifficulty(), changed);
            EXPECT_EQ(source->getSelectedDifficulty(), selected);
        }
    }
}

TEST_F(ManyBattleDataSourceTest, FloorsGoToTheirDifficultyAndTheLowestIsSelected)
{
    engine::RefPtr<ManyBattleDataSource> source =
        sourceOf(replyWith({{3, battleFloors(3, 2, 1, 3)}, {2, battleFloors(2, 4, 2, 3)}}));
    EXPECT_EQ(source->getDifficulties(), (std::vector<int>{2, 3}));
    // Difficulty 1 is not in the reply, so the selection a new source starts with has to move to
    // the lowest one present.
    EXPECT_EQ(source->getSelectedDifficulty(), 2);
    EXPECT_EQ(numbersOf(source->getFloors()), (std::vector<int>{0, 1, 2, 3, 4, 0}));
    EXPECT_EQ(source->getFloorById(3002), source->getFloors(3)->getFloor(2));

    MBFloorData* extra = MBFloorData::create();
    source->addFloor(extra, 5);
    // A null floor must not leave an empty difficulty 6 behind, which toNextDifficulty could then
    // step into.
    source->addFloor(nullptr, 6);
    EXPECT_EQ(source->getDifficulties(), (std::vector<int>{2, 3, 5}));
    // The same object comes back, so the source keeps the floor it was given and not a copy.
    EXPECT_EQ(source->getFloors(5)->getFloor(0), extra);
}

TEST_F(ManyBattleDataSourceTest, WithoutTheRankingKeyTheOpenAndClearedBattleFloorsHaveRankings)
{
    // Difficulty 1: floor 1 cleared, 2 open, 3 and 4 locked; difficulty 2: everything locked.
    engine::RefPtr<ManyBattleDataSource> source =
        sourceOf(replyWith({{1, battleFloors(1, 4, 2, 3)}, {2, battleFloors(2, 3, 1, 1)}}));
    // Difficulty 2 has an entry with an empty list rather than none. The first and last entries,
    // which carry number 0, do not appear although they are not locked.
    EXPECT_EQ(source->getUnitRankingFloorNumbers(), (std::map<int, std::vector<int>>{{1, {1, 2}}, {2, {}}}));
    EXPECT_EQ(source->getUnitRankingFloors(), (std::map<int, std::int64_t>{{1, 1001}, {2, 1002}}));
    EXPECT_TRUE(source->getUnitRankingFloors(2).empty());
}

TEST_F(ManyBattleDataSourceTest, TheRankingKeyListsFloorsLookedUpInTheirOwnDifficulty)
{
    engine::RefPtr<ManyBattleDataSource> source =
        sourceOf(replyWith({{1, battleFloors(1, 4, 2, 3)}, {2, battleFloors(2, 6, 1, 1)}},
                           R"("ranking_floors": {"2": [5, "3", 9, 3], "1": [], "3": ["x", 2]})"));
    // The lists are kept as they were read, with their order and repeats: "3" becomes 3 and "x"
    // becomes 0. Matching against the floors is left to getUnitRankingFloors, where 9 drops out
    // because difficulty 2 ends at floor 6.
    EXPECT_EQ(source->getUnitRankingFloorNumbers(),
              (std::map<int, std::vector<int>>{{1, {}}, {2, {5, 3, 9, 3}}, {3, {0, 2}}}));
    EXPECT_TRUE(source->getUnitRankingFloors(3).empty()) << "difficulty 3 has no floors to name";
    EXPECT_TRUE(source->getUnitRankingFloors().empty()) << "the key lists none for difficulty 1";
    // Difficulty 1 is selected, yet difficulty 2's numbers name difficulty 2's floors; a number
    // without a floor is left out and one listed twice gives one entry.
    EXPECT_EQ(source->getUnitRankingFloors(2), (std::map<int, std::int64_t>{{3, 2003}, {5, 2005}}));
    // Shows that the form without an argument follows the selection when it changes.
    source->setSelectedDifficulty(2);
    EXPECT_EQ(source->getUnitRankingFloors(), source->getUnitRankingFloors(2));
}

// The stage id is raw JSON text, so the quotes inside it decide whether the reply carries a string
// or a number. The specified value is what the source should keep, even when no floor has that id.
struct SpecifiedCase {
    const char* label;
    const char* stageId;
    long long specified;
    int difficulty;
    int selectedNumber;
};

TEST_F(ManyBattleDataSourceTest, TheSpecifiedFloorSelectsItsDifficultyAndItself)
{
    // Where no floor is named, difficulty 1 stays selected with floor 2, its only open floor, as
    // floor 1 is cleared and 3 and 4 are locked. "20x3" reads as 0 and not as its leading 20.
    const std::vector<SpecifiedCase> cases = {
        {"a floor of difficulty 2", "\"2003\"", 2003, 2, 3},
        {"a floor of difficulty 1", "\"1004\"", 1004, 1, 4},
        {"zero names none", "\"0\"", 0, 1, 2},
        {"a negative id names none", "\"-2003\"", -2003, 1, 2},
        {"an id no difficulty has", "\"7777\"", 7777, 1, 2},
        {"an id written as a number", "2005", 2005, 2, 5},
        {"text that is no id", "\"20x3\"", 0, 1, 2},
    };
    for (const SpecifiedCase& c : cases) {
        SCOPED_TRACE(c.label);
        engine::RefPtr<ManyBattleDataSource> source =
            sourceOf(replyWith({{1, battleFloors(1, 4, 2, 3)}, {2, battleFloors(2, 6, 4, 6)}},
                               std::string("\"stage_id\": ") + c.stageId));
        EXPECT_EQ(source->getFloorIdSpecified(), c.specified);
        // This tells only that the id is positive, not that a floor has it: 7777 answers true
        // although the selection falls back to floor 2.
        EXPECT_EQ(source->existSpecifiedFloorId(), c.specified > 0);
        EXPECT_EQ(source->getSelectedDifficulty(), c.difficulty);
        // The floors asked here are those of the selected difficulty, so the check depends on the
        // difficulty having been switched as well.
        EXPECT_EQ(source->getFloors()->getSelectedFloor()->getFloorNumber(), c.selectedNumber);
    }
}

TEST_F(ManyBattleDataSourceTest, RewardFloorsAddToTheListAndReadLeniently)
{
    engine::RefPtr<ManyBattleDataSource> source = sourceOf(R"({"reward_floors": [5, "10", "x", 15.9, null]})");
    // 15.9 is cut down to 15, while "x" and null become 0. Entries that cannot be read keep their
    // place, so the list is as long as the array.
    EXPECT_EQ(source->getRewardFloorNumbers(), (std::vector<int>{5, 10, 0, 15, 0}));
    // A second reply on the same source adds its floors behind the earlier ones, so 20 comes
    // sixth.
    source->setup(json(R"({"reward_floors": [20]})"));
    EXPECT_EQ(source->getRewardFloorNumbers(), (std::vector<int>{5, 10, 0, 15, 0, 20})) << "the list is not cleared";
    std::vector<int> copy = source->getRewardFloorNumbers();
    copy.clear();
    EXPECT_EQ(source->getRewardFloorNumbers().size(), 6u);
}

TEST_F(ManyBattleDataSourceTest, MembersOfTheWrongKindAreLeftOutAndLoseNothing)
{
    engine::Random::srand48(1);
    engine::RefPtr<ManyBattleDataSource> source = ManyBattleDataSource::create();
    source->setup(towerReply());
    const std::string before = summaryOf(source.get());
    EXPECT_EQ(before, "100|3|0|1|Resets in 3 days 04:00|mypage/|help/manybattle/|manybattle/exchange/|"
                      "/tool/exchange/pvp/|native://page/deck?deck_no=0|manybattlej/battleCheck|"
                      "manybattlej/actRecoveryCoin|manybattlej/actRecoveryItem|0|1|floors 1:16 2:6|rewards 5 10 15|"
                      "friends 9|deck 3|evo 2|ranking 1:4|ranking 2:2");
    // Emptied after the good reply, so the messages looked for below can only come from the
    // damaged one.
    clearLog();

    // The same scalars, every container of the wrong kind: the containers read before stay.
    source->setup(json(R"({"cost": "100", "recovery_item": "3", "stage_id": "0", "reset_time": "Resets in 3 days 04:00",
        "url_back": "mypage/", "url_howto": "help/manybattle/", "url_exchange": "manybattle/exchange/",
        "url_exchange_pvp": "/tool/exchange/pvp/", "url_deck": "native://page/deck?deck_no=0",
        "url_battle": "manybattlej/battleCheck", "url_act_coin": "manybattlej/actRecoveryCoin",
        "url_act_item": "manybattlej/actRecoveryItem", "open_animation": "0",
        "floors": [[{"number": 1, "type": 4}]], "reward_floors": {"0": 5}, "friends": {"0": {"name": "Eli"}},
        "deck": ["units"], "evo_mate_num": [4], "ranking_floors": {"1": [1, 2, 3, 4], "2": [1, 2]}})"));
    // That reply repeats the plain members because an absent one can fall back to a default, as
    // url_exchange_pvp does. It leaves out stage_open, whose default of 1 is the value the sample
    // had. Its ranking_floors is a proper object with the same counts, so this part of the summary
    // stays equal too.
    EXPECT_EQ(summaryOf(source.get()), before);
    // The key ranking_floors is not in this list, since it had the right kind.
    for (const char* key : {"\"floors\"", "\"reward_floors\"", "\"friends\"", "\"deck\"", "\"evo_mate_num\""}) {
        EXPECT_TRUE(logged(key)) << key << " is not reported";
    }

    // When the reply itself is no object, nothing is touched: neither the lists nor the plain
    // members, which an empty object would have set to their defaults.
    for (const char* notObject : {"[1, 2]", "\"tower\"", "12", "null"}) {
        source->setup(json(notObject));
        EXPECT_EQ(summaryOf(source.get()), before) << notObject;
    }
    EXPECT_TRUE(logged("the tower reply is an array"));
}

TEST_F(ManyBattleDataSourceTest, DamagedFloorEntriesAreLeftOutAndTheRestRead)
{
    const std::string reply = R"({"floors": {"1": [{"id": "1001", "number": 1, "type": 4}, "floor 2", 7, null,
        [{"number": 3}], {"id": "1004", "number": "4", "type": "4", "locked": "1"}],
        "2": {"0": {"number": 1}}, "abc": [{"number": 9}], "3": "none"},
        "ranking_floors": {"1": [1, 4], "x": [1], "2": 5}})";
    engine::RefPtr<ManyBattleDataSource> source = sourceOf(reply);
    // Difficulty 2 holds an object instead of an array, "abc" is no number and 3 holds text. None
    // of them may leave an empty difficulty behind.
    EXPECT_EQ(source->getDifficulties(), (std::vector<int>{1}));
    // Of the six array entries the text, the number, the null and the nested array are skipped.
    // The last one has its number, type and lock written as strings and is still read in full.
    EXPECT_EQ(numbersOf(source->getFloors()), (std::vector<int>{1, 4}));
    EXPECT_TRUE(source->getFloorById(1004)->isLocked());
    EXPECT_EQ(source->getFloorById(1004)->getType(), MBFloorData::Enemy);
    // The key "x" and the plain 5 under "2" drop out without taking the valid list of difficulty 1
    // with them.
    EXPECT_EQ(source->getUnitRankingFloorNumbers(), (std::map<int, std::vector<int>>{{1, {1, 4}}}));
    EXPECT_TRUE(logged("\"abc\""));
    // The message counts array entries from 0: entry 1 is the text "floor 2", while entry 0 is a
    // good floor.
    EXPECT_TRUE(logged("floor 1 of difficulty 1"));
}

TEST_F(ManyBattleDataSourceTest, TheDebugTowerIsThirtyBattleFloorsWithRewardsEveryFifth)
{
    engine::RefPtr<ManyBattleDataSource> source = ManyBattleDataSource::create();
    // The sample is read first so that the debug tower has something to replace. Difficulty 2, the
    // reset time and the sample's rankings must all be gone afterwards.
    source->setup(towerReply());
    source->setupForDebug();

    EXPECT_EQ(source->getDifficulties(), (std::vector<int>{1}));
    EXPECT_EQ(source->getSelectedDifficulty(), 1);
    MBFloorsData* floors = source->getFloors();
    // One first entry, 30 battle floors and two free spaces make 33, so index and number agree for
    // the battle floors.
    ASSERT_EQ(floors->getFloorNum(), 33);
    EXPECT_EQ(floors->getFloor(0)->getType(), MBFloorData::First);
    EXPECT_EQ(floors->getFloor(0)->getFloorSize(), engine::Size(400, 70));
    for (int number = 1; number <= 30; ++number) {
        SCOPED_TRACE(number);
        const MBFloorData* floor = floors->getFloor(number);
        EXPECT_EQ(floor->getType(), MBFloorData::Enemy);
        EXPECT_EQ(floor->getFloorNumber(), number);
        EXPECT_EQ(floor->getFloorSize(), engine::Size(400, 120));
        EXPECT_EQ(floor->getAct(), 5);
        // Floors 1 and 2 are cleared and everything from 4 on is locked, which leaves floor 3 as
        // the only open one and thus the current floor below.
        EXPECT_EQ(floor->isCleared(), number <= 2);
        EXPECT_EQ(floor->isLocked(), number >= 4);
        EXPECT_FALSE(floor->getFloorName().empty());
        EXPECT_FALSE(floor->getRewardName().empty());
        EXPECT_NE(floor->getEnemiesData()->getBoss(), nullptr);
        // The expression maps a number to the first floor with the same look: 6 stays 6, 7 becomes
        // 1 and 8 becomes 2.
        EXPECT_EQ(floor->getFloorName(), floors->getFloor((number - 1) % 6 + 1)->getFloorName()) << "six looks in turn";
        EXPECT_EQ(floor->getImageColor(), floors->getFloor((number - 1) % 6 + 1)->getImageColor());
    }
    // Without this, thirty floors of one and the same name would pass the comparison in the loop.
    EXPECT_NE(floors->getFloor(1)->getFloorName(), floors->getFloor(2)->getFloorName());
    for (int index : {31, 32}) {
        EXPECT_EQ(floors->getFloor(index)->getType(), MBFloorData::FreeSpace);
        EXPECT_EQ(floors->getFloor(index)->getFloorSize(), engine::Size(400, 120));
    }
    EXPECT_EQ(floors->getCurrentFloor()->getFloorNumber(), 3);
    EXPECT_EQ(floors->getLastClearFloor()->getFloorNumber(), 2);
    // The sample's 5, 10 and 15 do not appear twice: the debug setup starts the list anew, whereas
    // a plain setup adds to it.
    EXPECT_EQ(source->getRewardFloorNumbers(), (std::vector<int>{5, 10, 15, 20, 25, 30}));
    QOXDeck* deck = source->getDeck();
    EXPECT_EQ(deck->getCost(), 80);
    EXPECT_EQ(deck->getMaxUnitNum(), 10);
    EXPECT_EQ(deck->getUnits().size(), 5u);
    EXPECT_EQ(source->getCostMax(), 100);
    EXPECT_EQ(source->getRecoveryItemNum(), 10);
    EXPECT_EQ(source->getResetTime(), "");
    // Debug floors have their number as id. The cleared floors 1 and 2 and the open floor 3 have
    // rankings, and the sample's ids from 1001 on are gone.
    EXPECT_EQ(source->getUnitRankingFloors(), (std::map<int, std::int64_t>{{1, 1}, {2, 2}, {3, 3}}));
}

} // namespace
