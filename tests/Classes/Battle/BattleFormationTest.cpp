/*
 * Checks how a formation hands out its places, which built-in position lists are given for a
 * number of characters, and how formations and clear times from a battle-start document return
 * from their stored files. The file tests fill one source from the JSON text and save it, then
 * load a second source that was given no document, so whatever is read back has passed through the
 * file. Other sources get misfitting data or nothing at all, and there the caller's list has to
 * stay as it was.
 */
#include "Battle/BattleFormation.h"
#include "Battle/BattleClearTimeSource.h"
#include "Battle/BattleFormationDummy.h"
#include "Battle/BattleFormationSource.h"

#include "BattleRecordFixture.h"
#include "Core/Json/KWJSON.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Point;
using Points = std::vector<Point>;

// The z-order is derived from the height, and a smaller y gives a higher number: y 60 becomes 400
// - 60 = 340, the value the first test reads back.
std::vector<BattleFormation::Place> placesAt(const Points& points)
{
    std::vector<BattleFormation::Place> places;
    for (const Point& point : points) {
        // Kept identifiers on the way in must not survive: a new formation starts free.
        places.push_back({point, static_cast<int>(400 - point.y), 99, true});
    }
    return places;
}

// ---- places ------------------------------------------------------------------------------------

TEST(BattleFormationTest, KeepingAndLeavingFollowThePlaces)
{
    BattleFormation formation(placesAt({{10, 20}, {30, 40}, {50, 60}}));
    EXPECT_EQ(formation.createIdentifierList(), (std::vector<int>{0, 0, 0})) << "made free";
    // Without an index the formation looks for a free place itself; the next call names index 2,
    // the last of the three places.
    EXPECT_TRUE(formation.keep(7));
    EXPECT_TRUE(formation.keep(8, 2));
    formation.leave(7);
    // Zero stands for a free place. Leaving puts the zero back without moving the places behind
    // it, so 8 stays at index 2.
    EXPECT_EQ(formation.createIdentifierList(), (std::vector<int>{0, 0, 8}));
    // The argument filters the list: true gives the held places alone, false the free ones, which
    // show as zeros.
    EXPECT_EQ(formation.createIdentifierList(true), (std::vector<int>{8}));
    EXPECT_EQ(formation.createIdentifierList(false), (std::vector<int>{0, 0}));

    const BattleFormation::Place place = formation.getPlace(8);
    EXPECT_EQ(place.position, (Point{50, 60}));
    EXPECT_EQ(place.zOrder, 340);
    // Identifier 7 has left, so the lookup finds nothing and answers with a zeroed place instead
    // of failing.
    const BattleFormation::Place none = formation.getPlace(7);
    EXPECT_EQ(none.position, (Point{0, 0}));
    EXPECT_EQ(none.zOrder, 0);
}

TEST(BattleFormationTest, AFullFormationOrAPlaceOutOfRangeRefusesAndChangesNothing)
{
    BattleFormation formation(placesAt({{1, 1}, {2, 2}}));
    EXPECT_TRUE(formation.keep(3, 1));
    // -1 lies below the range, 2 is one past the two places, and 1 is already held by 3.
    for (int index : {-1, 2, 1}) {
        EXPECT_FALSE(formation.keep(4, index)) << index;
    }
    EXPECT_EQ(formation.createIdentifierList(), (std::vector<int>{0, 3}));
    EXPECT_TRUE(formation.isAvailable());
    // Place 0 is the one left, so a keep without an index has to land there, and the formation is
    // full afterwards.
    EXPECT_TRUE(formation.keep(5));
    EXPECT_FALSE(formation.isAvailable());
    EXPECT_FALSE(formation.keep(6));
    EXPECT_EQ(formation.createIdentifierList(), (std::vector<int>{5, 3}));

    formation.leave(5);
    EXPECT_TRUE(formation.keep(6)) << "a freed place takes the next one";
    EXPECT_EQ(formation.createIdentifierList(), (std::vector<int>{6, 3}));

    // With no places at all a formation is full from the start.
    BattleFormation empty({});
    EXPECT_FALSE(empty.isAvailable());
    EXPECT_FALSE(empty.keep(1));
}

// ---- built-in positions ------------------------------------------------------------------------

struct DummyCase {
    // Doubles as the suffix of the test's name, so it has to be unique among the cases and consist
    // of letters, digits and underscores.
    std::string name;
    bool party;
    // May lie outside the counts that have a list of their own.
    int count;
    Points expected;
};

// googletest prints a parameter through this operator, so a failure shows the case's name rather
// than raw bytes.
std::ostream& operator<<(std::ostream& out, const DummyCase& c)
{
    return out << c.name;
}

class BattleFormationDummyTest : public ::testing::TestWithParam<DummyCase> {};

TEST_P(BattleFormationDummyTest, GivesTheBuiltInList)
{
    const DummyCase& c = GetParam();
    // The stray point must be gone afterwards: the builders replace what the list holds and do not
    // append to it.
    Points points{{-1, -1}};
    if (c.party) {
        BattleFormationDummy::createPositionListForParty(points, c.count);
    } else {
        BattleFormationDummy::createPositionListForEnemy(points, c.count);
    }
    EXPECT_EQ(points, c.expected);
}

const Points kParty5{{225, 220}, {80, 170}, {200, 120}, {55, 70}, {175, 20}};
// The three enemy lists agree in their first eight points only. Ten is not nine plus one more:
// {570, 100} comes last of nine, is absent from ten and returns as the last of eleven.
const Points kEnemy9{{320, 200}, {350, 150}, {380, 100}, {410, 50}, {420, 175},
                     {450, 125}, {480, 75},  {510, 25},  {570, 100}};
const Points kEnemy10{{320, 200}, {350, 150}, {380, 100}, {410, 50},  {420, 175},
                      {450, 125}, {480, 75},  {510, 25},  {540, 150}, {600, 50}};
const Points kEnemy11{{320, 200}, {350, 150}, {380, 100}, {410, 50}, {420, 175}, {450, 125},
                      {480, 75},  {510, 25},  {540, 150}, {600, 50}, {570, 100}};

// Counts without a list of their own fall back to the largest one: 0 and 6 give the party of five,
// -1 and 14 the enemies of eleven.
INSTANTIATE_TEST_SUITE_P(
    Lists, BattleFormationDummyTest,
    ::testing::Values(
        DummyCase{"PartyOfOne", true, 1, {{200, 120}}},
        DummyCase{"PartyOfThree", true, 3, {{212, 170}, {92, 120}, {185, 70}}},
        DummyCase{"PartyOfFour", true, 4, {{218, 195}, {74, 145}, {194, 95}, {48, 45}}},
        DummyCase{"PartyOfFive", true, 5, kParty5}, DummyCase{"PartyOfNoneTakesFive", true, 0, kParty5},
        DummyCase{"PartyOfSixTakesFive", true, 6, kParty5}, DummyCase{"EnemyOfTwo", false, 2, {{440, 120}, {585, 70}}},
        DummyCase{"EnemyOfSix", false, 6, {{380, 220}, {410, 170}, {440, 120}, {480, 200}, {510, 150}, {540, 100}}},
        DummyCase{"EnemyOfSeven",
                  false,
                  7,
                  {{380, 220}, {410, 170}, {440, 120}, {480, 200}, {510, 150}, {540, 100}, {600, 150}}},
        DummyCase{"EnemyOfNine", false, 9, kEnemy9}, DummyCase{"EnemyOfTen", false, 10, kEnemy10},
        DummyCase{"EnemyOfEleven", false, 11, kEnemy11}, DummyCase{"EnemyOfFourteenTakesEleven", false, 14, kEnemy11},
        DummyCase{"EnemyOfMinusOneTakesEleven", false, -1, kEnemy11}),
    [](const ::testing::TestParamInfo<DummyCase>& info) { return info.param.name; });

// ---- the stored formation and clear times ------------------------------------------------------

// The members of a battle-start document the two files are filled from, with the kinds the server
// may send: numbers, numeric texts, nulls, and entries of the wrong kind.
constexpr const char* kDocument = R"({
    "formation": {
        "party": [[{"x": 225, "y": 220, "z": null}, {"x": "80.5", "y": 170}], [{"x": 1, "y": 2}]],
        "enemy": [[{"x": 415, "y": 220}], "not a formation", [{"x": 422, "y": 195}, {}, {"y": 5}, 7]],
        "note": "not a list"
    },
    "time": {"best": 83.25, "enable": 1, "last": null, "rank": "S"}
})";

class BattleFormationSourceTest : public battletest::BattleRecordTest {};

TEST_F(BattleFormationSourceTest, TheDocumentsFormationsSurviveTheirFile)
{
    KWJSON* document = KWJSON::createWithJSONString(kDocument);
    ASSERT_NE(document, nullptr);
    BattleFormationSource made(document);
    ASSERT_TRUE(made.save());
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(_dir.file("sv_formation.plist")));

    // This object gets no document, so its content can only come from the file just saved.
    BattleFormationSource source;
    ASSERT_TRUE(source.load());
    EXPECT_TRUE(source.get("note").isNull()) << "only lists are formations";

    engine::ValueVector party;
    source.extructParty(party);
    ASSERT_EQ(party.size(), 2u);
    const engine::ValueMap& first = party[0].asValueMap();
    EXPECT_EQ(first.at("x").asString(), "225");
    EXPECT_EQ(first.at("z").asString(), "0") << "a null member reads as the default text";
    Points points;
    // The extracted entries are still texts; here "80.5" becomes the coordinate 80.5, and z plays
    // no part.
    BattleFormationSource::createPositionList(points, party);
    EXPECT_EQ(points, (Points{{225, 220}, {80.5f, 170}}));

    struct Wave {
        int index;
        Points expected;
    };
    // Wave 1 is a text in the document and gives no places. Wave 2 yields one point from four
    // entries: the empty one, the one with only a y and the bare 7 are passed over.
    for (const Wave& wave : {Wave{0, {{415, 220}}}, Wave{1, {}}, Wave{2, {{422, 195}}}}) {
        engine::ValueVector places;
        source.extructEnemyInStage(places, wave.index);
        Points positions;
        BattleFormationSource::createPositionList(positions, places);
        EXPECT_EQ(positions, wave.expected) << "wave " << wave.index;
    }
}

TEST_F(BattleFormationSourceTest, AMissingFormationLeavesTheGivenList)
{
    BattleFormationSource source(KWJSON::createWithJSONString(kDocument));
    const engine::ValueVector before{engine::Value(engine::ValueMap{{"x", engine::Value("1")}})};
    // The document holds waves 0 to 2, so 3 is one past the end and -1 lies below it. The list
    // passed in keeps its entry in both cases and is not cleared.
    for (int wave : {3, -1}) {
        engine::ValueVector places = before;
        source.extructEnemyInStage(places, wave);
        EXPECT_EQ(places.size(), 1u) << wave;
    }
    BattleFormationSource empty;
    EXPECT_FALSE(empty.load()) << "no file yet";
    engine::ValueVector places = before;
    empty.extructParty(places);
    EXPECT_EQ(places.size(), 1u);

    engine::ValueVector kept = before;
    // A list is picked by index out of a list of lists: a text is no list at all, and the second
    // value has a number, not a list, at index 0.
    BattleFormationSource::extruct(kept, engine::Value("text"), 0);
    BattleFormationSource::extruct(kept, engine::Value(engine::ValueVector{engine::Value(3)}), 0);
    EXPECT_EQ(kept.size(), 1u) << "neither a list of lists";

    // The formation is an array here where an object is expected, so nothing is taken over, not
    // even under the index as a key.
    BattleFormationSource none(KWJSON::createWithJSONString(R"({"formation": [1, 2]})"));
    EXPECT_TRUE(none.get("0").isNull());
}

TEST_F(BattleFormationSourceTest, ClearTimesAreKeptAsTexts)
{
    BattleClearTimeSource made(KWJSON::createWithJSONString(kDocument));
    ASSERT_TRUE(made.save());
    BattleClearTimeSource source;
    ASSERT_TRUE(source.load());
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(_dir.file("sv_cleartime.plist")));
    // A fractional number is stored with six decimals, while the whole number 1 stays "1" and a
    // null reads as "0".
    EXPECT_EQ(source.get("best").asString(), "83.250000");
    EXPECT_FLOAT_EQ(source.get("best").asFloat(), 83.25f);
    EXPECT_EQ(source.get("enable").asString(), "1");
    EXPECT_EQ(source.get("last").asString(), "0");
    EXPECT_EQ(source.get("rank").asString(), "S");

    // A time that is no object leaves the source without entries, and saving it still succeeds.
    BattleClearTimeSource none(KWJSON::createWithJSONString(R"({"time": "83"})"));
    EXPECT_TRUE(none.get("time").isNull());
    EXPECT_TRUE(none.save());
}

} // namespace
