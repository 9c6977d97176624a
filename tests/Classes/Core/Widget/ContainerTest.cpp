/*
 * Checks how Container builds, looks up, sorts and searches its list of Contents, and how it cuts
 * ids into rows. The fixture gives each test a new container and a RecordSource, which notes each
 * id it is asked for, so a test can tell what was made as well as what came back. SetUser does the
 * same for the neighbour search: it answers from a fixed set and keeps the questions. The usual
 * order is to build the list, call the container and compare plain ids. The row tests need no
 * container, as they call a static function with plain vectors.
 */
#include "Core/Widget/Container.h"

#include "Core/Widget/ContainerUser.h"
#include "Core/Widget/Contents.h"
#include "Core/Widget/ContentsCreationAssigner.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/ValueObjects.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Written in place of an id when a search gives null. The items searched have ids 0 to 4, so it
// cannot be mistaken for one of them.
constexpr int kNone = -2;

// A data source's own record type and the source that makes it.
class RecordItem : public Contents {};

class RecordSource : public ContentsCreationAssigner {
public:
    Contents* contentsToCreation(int id) override
    {
        // Noted before the refusal is looked at, so a refused id still counts as asked for.
        madeIds.push_back(id);
        if (refusedIds.count(id) > 0) {
            return nullptr;
        }
        return engine::createWithInit<RecordItem>(id);
    }

    std::vector<int> madeIds;
    // Ids for which contentsToCreation() returns null; empty unless a test fills it.
    std::set<int> refusedIds;
};

// Accepts the ids of its set and records every question as (id, step, remaining).
class SetUser : public ContainerUser {
public:
    explicit SetUser(std::set<int> matching) : _matching(std::move(matching)) {}

    bool isMatchedIndexSearch(Contents* item, int step, int remaining) override
    {
        // Kept before the answer is given, so items that are turned down show up here too.
        asked.emplace_back(item->getId(), step, remaining);
        return _matching.count(item->getId()) > 0;
    }

    std::vector<std::tuple<int, int, int>> asked;

private:
    std::set<int> _matching;
};

std::vector<int> idsOf(const engine::Array* array)
{
    std::vector<int> ids;
    for (engine::Ref* object : *array) {
        // The cast is unchecked: each element has to be a Contents.
        ids.push_back(static_cast<Contents*>(object)->getId());
    }
    return ids;
}

int idOrNone(const Contents* item)
{
    return item ? item->getId() : kNone;
}

// The RefPtr keeps the container alive when a test clears the autorelease pool halfway. Arrays
// returned by the container are held as plain pointers, so they are used within the test and not
// after TearDown().
class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override { container = Container::create(); }
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }

    engine::RefPtr<Container> container;
    RecordSource source;
};

TEST_F(ContainerTest, ListOfRecordsIsNumberedAndRemembersItsSource)
{
    engine::Array* all = container->initContentsList(4, &source);

    // The returned array is the container's own list, not a copy of it.
    ASSERT_EQ(all, container->getAllContents());
    EXPECT_EQ(idsOf(all), (std::vector<int>{0, 1, 2, 3}));
    for (std::size_t i = 0; i < all->count(); ++i) {
        auto* item = dynamic_cast<RecordItem*>(all->getObjectAtIndex(i));
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->getIndex(), static_cast<int>(i));
        EXPECT_EQ(item->getAssigner(), &source);
        EXPECT_TRUE(item->isValid());
    }
}

TEST_F(ContainerTest, PlainItemsWithoutSource)
{
    container->initContentsList(2, nullptr);

    const Contents* item = container->getContentsById(1);
    ASSERT_NE(item, nullptr);
    // The failing cast to RecordItem is how the tests tell plain items from those of a source.
    EXPECT_EQ(dynamic_cast<const RecordItem*>(item), nullptr);
    EXPECT_EQ(item->getAssigner(), nullptr);
    EXPECT_EQ(item->getIndex(), 1);
}

TEST_F(ContainerTest, NewListLetsGoOfTheOldItems)
{
    container->initContentsList(3, &source);
    engine::RefPtr<Contents> old(container->getContentsById(2));
    // The pool still refers to the items just made. Clearing it leaves two holders, the list and
    // old, so the count can show when the list lets go.
    engine::AutoreleasePool::getInstance().clear();
    ASSERT_EQ(old->getReferenceCount(), 2u);

    container->initContentsList(1, nullptr);

    // The old list is gone and only old still holds the item. Id 2 is no longer found, since the
    // new list has just id 0.
    EXPECT_EQ(old->getReferenceCount(), 1u);
    EXPECT_EQ(container->getContentsById(2), nullptr);
    container->releaseAllContents();
    EXPECT_EQ(container->getAllContents(), nullptr);
}

TEST_F(ContainerTest, ItemTheSourceCannotMakeIsLeftOut)
{
    testsupport::LogCapture log;
    source.refusedIds = {1};

    container->initContentsList(3, &source);

    EXPECT_EQ(idsOf(container->getAllContents()), (std::vector<int>{0, 2}));
    // Indexes are given without a gap to the items that exist: ids 0 and 2 get indexes 0 and 1.
    EXPECT_EQ(container->getContentsById(2)->getIndex(), 1);
    EXPECT_TRUE(log.contains("id 1"));
}

TEST_F(ContainerTest, NegativeCountGivesAnEmptyList)
{
    testsupport::LogCapture log;

    // -3 acts like 0 but is logged once; the array is empty rather than null, and the source is
    // not asked for anything.
    engine::Array* all = container->initContentsList(-3, &source);

    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->count(), 0u);
    EXPECT_TRUE(source.madeIds.empty());
    EXPECT_EQ(log.count(), 1u);
}

TEST_F(ContainerTest, LookupsByIds)
{
    container->initContentsList(4, &source);
    // Building the list asked for ids 0 to 3. Clearing the record leaves only what the lookups ask
    // for.
    source.madeIds.clear();

    // The result follows the order of the requested ids, not that of the list. Id 9 does not exist
    // and is skipped, both by default and with fill given as false.
    EXPECT_EQ(idsOf(container->getContentsByIds({2, 9, 1})), (std::vector<int>{2, 1}));
    EXPECT_EQ(idsOf(container->getContentsByIds({2, 9, 1}, false)), (std::vector<int>{2, 1}));
    EXPECT_TRUE(source.madeIds.empty());

    // With fill the result keeps one entry for each requested id. The place of id 9 is taken by an
    // item whose id is DATA_ID_INVALID, not 9.
    engine::Array* filled = container->getContentsByIds({2, 9, 1}, true);
    EXPECT_EQ(idsOf(filled), (std::vector<int>{2, Contents::DATA_ID_INVALID, 1}));
    // The filler is a record of the source, as the container's own items are, and is not kept.
    auto* filler = dynamic_cast<RecordItem*>(filled->getObjectAtIndex(1));
    ASSERT_NE(filler, nullptr);
    EXPECT_EQ(filler->getAssigner(), &source);
    EXPECT_EQ(source.madeIds, (std::vector<int>{Contents::DATA_ID_INVALID}));
    EXPECT_EQ(container->getAllContents()->count(), 4u);
    EXPECT_EQ(container->getContentsById(Contents::DATA_ID_INVALID), nullptr);
}

TEST_F(ContainerTest, FillWithoutSourceGivesPlainItems)
{
    container->initContentsList(2, nullptr);

    engine::Array* filled = container->getContentsByIds({7, 0}, true);

    // Id 7 is missing from the list of 0 and 1, so a filler stands first and item 0 keeps its
    // second place.
    EXPECT_EQ(idsOf(filled), (std::vector<int>{Contents::DATA_ID_INVALID, 0}));
    EXPECT_EQ(dynamic_cast<RecordItem*>(filled->getObjectAtIndex(0)), nullptr);
}

TEST_F(ContainerTest, EmptyContainerGivesEmptyArrays)
{
    for (bool fill : {false, true}) {
        // Asked before a list was built: the result is an empty array rather than null, and fill
        // adds no fillers to it.
        engine::Array* before = container->getContentsByIds({0, 1}, fill);
        ASSERT_NE(before, nullptr);
        EXPECT_EQ(before->count(), 0u);
    }
    container->initContentsList(0, &source);
    EXPECT_EQ(container->getAllContents()->count(), 0u);
    EXPECT_EQ(container->getContentsByIds({0}, true)->count(), 0u);
    EXPECT_EQ(container->getContentsById(0), nullptr);
    // The user would accept id 0, so the null result comes from the empty list and not from a
    // refusal.
    SetUser user({0});
    EXPECT_EQ(container->getContentsByShiftIndex(0, 1, true, &user), nullptr);
}

TEST_F(ContainerTest, PickOutIdsAllAndByValidFlag)
{
    container->initContentsList(5, &source);
    container->getContentsById(1)->setValid(false);
    container->getContentsById(3)->setValid(false);
    // The leftover values show that the call replaces the contents of the vector instead of adding
    // to them.
    std::vector<int> ids{42, 43};

    container->pickOutContentsIds(ids);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4}));
    container->pickOutContentsIdsByValid(ids, true);
    EXPECT_EQ(ids, (std::vector<int>{0, 2, 4}));
    container->pickOutContentsIdsByValid(ids, false);
    EXPECT_EQ(ids, (std::vector<int>{1, 3}));

    // This container has had no list. The vector still holds 1 and 3 from the call above, so the
    // call itself has to empty it.
    Container* empty = Container::create();
    empty->pickOutContentsIds(ids);
    EXPECT_TRUE(ids.empty());
}

TEST_F(ContainerTest, SortContentsOrdersInPlace)
{
    container->initContentsList(5, &source);
    engine::Array* all = container->getAllContents();

    Container::sortContents(all, [](Contents* a, Contents* b) { return a->getId() > b->getId(); });

    EXPECT_EQ(idsOf(all), (std::vector<int>{4, 3, 2, 1, 0}));
    // Sorting moves items; their numbers follow only when the container numbers them again.
    EXPECT_EQ(container->getContentsById(4)->getIndex(), 4);
    container->assignIndex();
    EXPECT_EQ(container->getContentsById(4)->getIndex(), 0);
    // The pool has not been cleared since the items were made, so 2 is the untouched count.
    // Sorting must neither lose a reference nor leave an extra one.
    for (std::size_t i = 0; i < all->count(); ++i) {
        EXPECT_EQ(all->getObjectAtIndex(i)->getReferenceCount(), 2u) << "held by the array and the pool";
    }
}

// Three calls are refused with one log message each: a foreign object in the array, no comparison,
// no array. The ids 2 and 1 are out of order for byId, so id 2 still being in front shows that
// nothing was moved.
TEST_F(ContainerTest, SortRefusesArraysOfOtherThingsAndNoOrder)
{
    testsupport::LogCapture log;
    engine::Array* mixed = engine::Array::create();
    mixed->addObject(Contents::create(2));
    mixed->addObject(engine::Integer::create(5));
    mixed->addObject(Contents::create(1));
    const auto byId = [](Contents* a, Contents* b) { return a->getId() < b->getId(); };

    Container::sortContents(mixed, byId);
    // No list was built here, so the array is empty; the missing comparison is logged even with
    // nothing to sort.
    Container::sortContents(container->getContentsByIds({}), nullptr);
    Container::sortContents(nullptr, byId);

    EXPECT_EQ(static_cast<Contents*>(mixed->getObjectAtIndex(0))->getId(), 2);
    EXPECT_EQ(mixed->count(), 3u);
    EXPECT_EQ(log.count(), 3u);
}

// ---- the neighbour search --------------------------------------------------------------------

struct ShiftCase {
    const char* name;
    std::set<int> matching;
    // The item the search sets out from. Ids and positions coincide in a list of 0 to 4; 9 serves
    // as a start that does not exist.
    int start;
    // The sign gives the direction and the size says which match is wanted: -2 is the second match
    // backwards. 0 looks forwards for the first.
    int shift;
    bool wrap;
    int expected; // an id, or kNone
};

class ContainerShiftTest : public ContainerTest, public ::testing::WithParamInterface<ShiftCase> {};

// Items 0 to 4; the user accepts the ids of the case's set.
TEST_P(ContainerShiftTest, FindsTheNeighbour)
{
    const ShiftCase& c = GetParam();
    container->initContentsList(5, nullptr);
    SetUser user(c.matching);

    EXPECT_EQ(idOrNone(container->getContentsByShiftIndex(c.start, c.shift, c.wrap, &user)), c.expected);
}

// Only accepted items count towards the shift. With 0, 1 and 4 accepted, a search from 3 by 2
// passes 4, goes round and ends at 0. Going round stops short of the start: with only 3 accepted,
// a search from 0 by 2 meets 3 once and finds none. The last case is the lowest int, whose
// positive counterpart does not fit in an int; hence also the spelling -2147483647 - 1.
INSTANTIATE_TEST_SUITE_P(Searches, ContainerShiftTest,
                         ::testing::Values(ShiftCase{"NextMatch", {1, 3}, 1, 1, false, 3},
                                           ShiftCase{"PastTheEndWithoutWrap", {1, 3}, 3, 1, false, kNone},
                                           ShiftCase{"PastTheEndWraps", {1, 3}, 3, 1, true, 1},
                                           ShiftCase{"PreviousMatch", {1, 3}, 3, -1, false, 1},
                                           ShiftCase{"BeforeTheStartWithoutWrap", {1, 3}, 1, -1, false, kNone},
                                           ShiftCase{"BeforeTheStartWraps", {1, 3}, 1, -1, true, 3},
                                           ShiftCase{"ShiftTwoTakesTheSecondMatch", {3, 4}, 0, 2, false, 4},
                                           ShiftCase{"ShiftTwoBackwards", {0, 1, 2}, 4, -2, false, 1},
                                           ShiftCase{"ShiftTwoWithOneMatchFindsNone", {3}, 0, 2, true, kNone},
                                           ShiftCase{"CountCarriesIntoTheWrap", {0, 1, 4}, 3, 2, true, 0},
                                           ShiftCase{"CountCarriesIntoTheWrapBackwards", {0, 3}, 1, -2, true, 3},
                                           ShiftCase{"ShiftZeroLooksForwards", {0, 2}, 1, 0, false, 2},
                                           ShiftCase{"WrapNeverLandsOnTheStart", {2}, 2, 1, true, kNone},
                                           ShiftCase{"UnknownStart", {0, 1, 2, 3, 4}, 9, 1, true, kNone},
                                           ShiftCase{"NothingMatches", {}, 2, 1, true, kNone},
                                           ShiftCase{
                                               "HugeShiftFindsNone", {0, 1, 2, 3, 4}, 0, -2147483647 - 1, true, kNone}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContainerTest, SearchTellsTheUserStepAndMatchesStillToPass)
{
    container->initContentsList(5, nullptr);
    SetUser user({1, 3, 4});

    EXPECT_EQ(idOrNone(container->getContentsByShiftIndex(0, 2, false, &user)), 3);
    // The third number is how many matches are still to be passed before the wanted one. By 2 from
    // item 0 it starts at 1; accepting item 1 lowers it to 0, refusing item 2 leaves it, and item
    // 3 ends the search, so item 4 is not asked about.
    const std::vector<std::tuple<int, int, int>> forwards{{1, 1, 1}, {2, 1, 0}, {3, 1, 0}};
    EXPECT_EQ(user.asked, forwards);

    user.asked.clear();
    EXPECT_EQ(idOrNone(container->getContentsByShiftIndex(4, -1, true, &user)), 3);
    const std::vector<std::tuple<int, int, int>> backwards{{3, -1, 0}};
    EXPECT_EQ(user.asked, backwards);
}

TEST_F(ContainerTest, SearchWithoutUserFindsNothing)
{
    container->initContentsList(3, nullptr);

    // A missing user is not taken as one that accepts everything: items 1 and 2 are there, yet the
    // result is null.
    EXPECT_EQ(container->getContentsByShiftIndex(0, 1, true, nullptr), nullptr);
}

// ---- rows of ids -----------------------------------------------------------------------------

using Rows = std::vector<std::vector<int>>;

struct RowsCase {
    const char* name;
    std::vector<int> ids;
    // Length of a row. Values below 1 are taken as 1 and logged.
    int count;
    bool margins; // false: the form without margins
    // Blank rows to put in front; a negative number adds none, and the same holds for those
    // behind.
    int before;
    int after;
    Rows expected;
    bool logs;
};

class ContainerRowsTest : public ::testing::TestWithParam<RowsCase> {};

TEST_P(ContainerRowsTest, CutsIdsIntoRows)
{
    const RowsCase& c = GetParam();
    testsupport::LogCapture log;
    Rows rows;

    if (c.margins) {
        Container::collectContentsIdsByCount(rows, c.ids, c.count, c.before, c.after);
    } else {
        Container::collectContentsIdsByCount(rows, c.ids, c.count);
    }

    EXPECT_EQ(rows, c.expected);
    // Compared both ways, so an unexpected message fails a case as much as a missing one.
    EXPECT_EQ(log.count() > 0, c.logs);
}

// Four ids at length 3 give one full row and then 8 followed by two -1. An empty list still makes
// one blank row, so margins of 1 and 1 around it make three.
INSTANTIATE_TEST_SUITE_P(
    Rows, ContainerRowsTest,
    ::testing::Values(RowsCase{"OneFullRow", {5, 6, 7}, 3, false, 0, 0, {{5, 6, 7}}, false},
                      RowsCase{"LastRowPadded", {5, 6, 7, 8}, 3, false, 0, 0, {{5, 6, 7}, {8, -1, -1}}, false},
                      RowsCase{"EmptyListGivesOneBlankRow", {}, 3, false, 0, 0, {{-1, -1, -1}}, false},
                      RowsCase{"MarginsBeforeAndAfter",
                               {5, 6, 7},
                               3,
                               true,
                               1,
                               2,
                               {{-1, -1, -1}, {5, 6, 7}, {-1, -1, -1}, {-1, -1, -1}},
                               false},
                      RowsCase{"NoMargins", {5, 6, 7, 8}, 2, true, 0, 0, {{5, 6}, {7, 8}}, false},
                      RowsCase{"NegativeMarginsAddNone", {5}, 2, true, -1, -4, {{5, -1}}, false},
                      RowsCase{"MarginsAroundAnEmptyList", {}, 2, true, 1, 1, {{-1, -1}, {-1, -1}, {-1, -1}}, false},
                      RowsCase{"RowLengthZeroTakenAsOne", {5, 6}, 0, false, 0, 0, {{5}, {6}}, true},
                      RowsCase{"NegativeRowLengthTakenAsOne", {}, -3, true, 1, 0, {{-1}, {-1}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContainerRowsAppendTest, RowsAreAppendedAndMarginsGoInFront)
{
    Rows rows{{1, 2}};

    // The vector is not cleared, unlike the one given to pickOutContentsIds(). The leading margin
    // goes before rows that were already there, so {1, 2} ends up between the blank row and {3,
    // -1}.
    Container::collectContentsIdsByCount(rows, {3}, 2, 1, 0);

    EXPECT_EQ(rows, (Rows{{-1, -1}, {1, 2}, {3, -1}}));
}

} // namespace
