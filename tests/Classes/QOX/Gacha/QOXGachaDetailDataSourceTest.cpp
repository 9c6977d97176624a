/*
 * Hands hand-written JSON documents to the gacha detail data source and checks what its getters
 * return afterwards. A test may read several documents into the same _source, so the later checks
 * also show what a new document replaces and what falls back to a default. Featured entries depend
 * on unit and equipment records, so an id such as 101 or 7001 gives contents while 9999 gives
 * none. Added-unit lists take their ids as they come, without such a lookup.
 */
#include "QOX/Gacha/QOXGachaDetailDataSource.h"

#include "Classes/QOX/Common/ScrollPageSourceFixture.h"

#include "Core/Json/KWJSON.h"

#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using AddUnitList = QOXGachaDetailDataSource::AddUnitList;

class QOXGachaDetailDataSourceTest : public ScrollPageSourceFixture<QOXGachaDetailDataSource> {};

TEST_F(QOXGachaDetailDataSourceTest, AMissingKeyGivesItsDefaultAndNullChangesNothing)
{
    EXPECT_EQ(_source->getBackUrl(), "/gacha/index");
    EXPECT_EQ(_source->getHeaderPath(), "");
    EXPECT_EQ(_source->getInfoText(), "");
    EXPECT_TRUE(_source->getIncentives().empty());
    EXPECT_TRUE(_source->getAddUnitLists().empty());

    read(R"({"back_url": "/gacha/index/3", "header_path": "phtml/img/qox/gacha/detail_3.png", "text": "Pick \u2605 now",
             "add_list": {"5": {"a": "101"}}})");
    EXPECT_EQ(_source->getBackUrl(), "/gacha/index/3");
    EXPECT_EQ(_source->getHeaderPath(), "phtml/img/qox/gacha/detail_3.png");
    EXPECT_EQ(_source->getInfoText(), "Pick \xE2\x98\x85 now");
    // Null is no empty document: the address and the one list of rarity 5 stay, while "{}" below
    // brings the defaults back.
    _source->setup(nullptr);
    EXPECT_EQ(_source->getBackUrl(), "/gacha/index/3");
    EXPECT_EQ(_source->getAddUnitLists().size(), 1u);

    read("{}");
    EXPECT_EQ(_source->getBackUrl(), "/gacha/index");
    EXPECT_EQ(_source->getHeaderPath(), "");
    EXPECT_EQ(_source->getInfoText(), "");
    EXPECT_TRUE(_source->getAddUnitLists().empty());
}

TEST_F(QOXGachaDetailDataSourceTest, FeaturedEntriesKeepTheirOrderAndThoseWithoutARecordOrKnownTypeAreDropped)
{
    // Entries 1, 2 and 8 remain, in that order. Entry 8 gives its id and type as numbers and has
    // no texts, so numbers are read like strings and missing texts come out empty.
    read(R"({"incentive": {
        "1": {"master_id": "103", "type": "1", "bg_path": "bg/a.png", "belt_path": "belt/a.png", "desc": "Wind!"},
        "2": {"master_id": "7001", "type": "2", "bg_path": "bg/b.png", "desc": "Sharp"},
        "3": {"master_id": "9999", "type": "2", "desc": "no such equipment"},
        "4": {"master_id": "424242", "type": "1", "desc": "no such unit"},
        "5": {"master_id": "101", "type": "3", "desc": "unknown type"},
        "6": "not an entry",
        "7": {"master_id": "101", "desc": "no type"},
        "8": {"master_id": 101, "type": 1}
    }})");
    EXPECT_EQ(incentives(), (std::vector<std::string>{"unit Wind Mage|bg/a.png|belt/a.png|Wind!",
                                                      "equipment Iron Sword|bg/b.png||Sharp", "unit Flame Knight|||"}));
    // Fresh contents: one record each, no owned copy.
    const auto configs = _source->getIncentives();
    ASSERT_EQ(configs.size(), 3u);
    EXPECT_NE(configs[0].contents.get(), configs[2].contents.get());

    read(R"({"incentive": "none"})");
    EXPECT_TRUE(_source->getIncentives().empty()) << "a value that is no object leaves the list empty";
}

TEST_F(QOXGachaDetailDataSourceTest, ReadingTheEntriesAgainDropsTheOldContents)
{
    read(R"({"incentive": {"1": {"master_id": "101", "type": "1"}, "2": {"master_id": "7001", "type": "2"}}})");
    engine::RefPtr<QOXContents> unit;
    engine::RefPtr<QOXContents> equipment;
    {
        // The block ends this local copy of the list before the counts are read, so it cannot add
        // to them.
        const auto configs = _source->getIncentives();
        ASSERT_EQ(configs.size(), 2u);
        unit = configs[0].contents;
        equipment = configs[1].contents;
    }
    // Emptying the pool carries out pending releases, which would otherwise blur the counts.
    engine::AutoreleasePool::getInstance().clear();
    // Held by the data source and by this test.
    EXPECT_EQ(unit->getReferenceCount(), 2u);
    EXPECT_EQ(equipment->getReferenceCount(), 2u);

    read(R"({"incentive": {"1": {"master_id": "102", "type": "1"}}})");
    engine::AutoreleasePool::getInstance().clear();
    // The one reference left is this test's own, which also keeps the object alive to be asked.
    EXPECT_EQ(unit->getReferenceCount(), 1u);
    EXPECT_EQ(equipment->getReferenceCount(), 1u);
    ASSERT_EQ(incentives().size(), 1u);

    _source->initIncentives();
    EXPECT_TRUE(_source->getIncentives().empty());
}

TEST_F(QOXGachaDetailDataSourceTest, AddedUnitListsFollowTheDocumentOrderOfTheirRarities)
{
    struct Case {
        const char* name;
        const char* addList;
        std::vector<AddUnitList> expected;
    };
    // Keys give no sort order at either level: "b" before "a" yields 103, then 104.
    const std::vector<Case> cases = {
        {"five before four", R"({"5": {"x": "101", "y": "102"}, "4": {"b": "103", "a": "104"}})",
         {{5, {101, 102}}, {4, {103, 104}}}},
        {"no object and empty ones skipped", R"({"3": "101", "2": {}, "1": {"k": "105"}, "6": [], "7": 5})",
         {{1, {105}}}},
        {"a rarity that is no number is 0, a unit id likewise", R"({"rare": {"1": "101", "2": "abc"}})",
         {{0, {101, 0}}}},
        {"not an object at all", R"("5")", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case is spliced in as raw JSON, so a bare string fits as well as an object.
        read(std::string(R"({"add_list": )") + c.addList + "}");
        EXPECT_EQ(_source->getAddUnitLists(), c.expected);
    }
}

} // namespace
