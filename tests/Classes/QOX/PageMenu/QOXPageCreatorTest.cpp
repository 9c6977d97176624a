/*
 * Checks how menu pages are named and made: the lookups between page id, key, jump id and sort
 * share number, and the creation of a page object from its id. pageTable() holds the expected rows
 * and drives both the lookup suite and the creation suite, so a new page needs its row there. The
 * lookups run without the engine, while tests that make pages use MenuPageTestFixture. The last
 * test goes through a running menu scene, as the current jump id depends on the page shown.
 */
#include "Classes/QOX/PageMenu/MenuPageTestFixture.h"

#include "QOX/PageMenu/QOXPageCreator.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// One row of the page table: what names the page, what it is made of and what it travels as.
struct PageRow {
    int id;
    const char* key;
    // Compared with the name the page object reports for itself, including its namespaces where it
    // does so.
    const char* className;
    // Lowest first, since the first entry is the one expected back from getJumpId(). Empty for a
    // page that cannot be reached by a jump id.
    std::vector<int> jumpIds;
    int shareNumber;
};

// Built on the first call and returned by reference, so the suites and the size check read the
// same rows.
const std::vector<PageRow>& pageTable()
{
    static const std::vector<PageRow> rows = {
        {1, "mypage", "QOXMyPageLayer", {2, 107}, 0},
        {2, "gardening", "GardeningLayer", {}, 0},
        {3, "profile", "QOXProfileLayer", {}, 0},
        {4, "collecard", "QOXUnitCollectionLayer", {}, 0},
        {5, "listcard", "QOXUnitListLayer", {100}, 1},
        {6, "listsell", "QOXUnitSellLayer", {101}, 3},
        {7, "listmixbase", "QOXUnitListMixBaseLayer", {104}, 11},
        {8, "listmixmate", "QOXUnitListMixMateLayer", {105}, 12},
        {9, "mixconf", "QOXMixConfLayer", {110}, 0},
        {10, "listevobase", "QOXUnitListEvoBaseLayer", {106}, 13},
        {11, "listbreakbase", "QOXUnitListBreakthroughBaseLayer", {108}, 15},
        {12, "listbreakmate", "QOXUnitListBreakthroughMateLayer", {109}, 16},
        {13, "listselectequip", "QOXUnitListEquipLayer", {111}, 17},
        {14, "listunitequip", "QOXUnitListEquipUnitLayer", {112}, 18},
        {15, "listdeckall", "QOXUnitListDeckAllLayer", {102}, 2},
        {16, "deck", "QOXDeckLayer", {103}, 0},
        {17, "movie_player", "QOXMoviePlayer", {}, 0},
        {18, "ccb_manual_player", "CCCB::ManualPlay::Player", {}, 0},
        {19, "listequipment", "QOXEquipmentListLayer", {113}, 20},
        {20, "equipmentset", "QOXEquipmentSetListLayer", {114}, 19},
        {21, "manybattle", "ManyBattleLayer", {200}, 0},
        {22, "gachadetail", "QOXGachaDetailLayer", {}, 0},
        {23, "eventreward", "QOXEventRewardLayer", {}, 0},
        {24, "eventpointreward", "QOXEventPointRewardLayer", {}, 0},
        {25, "eventboxreward", "QOXEventBoxRewardLayer", {}, 0},
        {26, "pvprankingreward", "QOXPvPRankingRewardLayer", {}, 0},
        {27, "resourceupdate", "UpdateLayer", {}, 0},
        {28, "gachatop", "QOXGachaTopLayer", {}, 0},
    };
    return rows;
}

class PageTableTest : public ::testing::TestWithParam<PageRow> {};

TEST_P(PageTableTest, KeyJumpIdsAndShareNumberNameThePage)
{
    const PageRow& row = GetParam();
    EXPECT_EQ(QOXPageCreator::getPageId(row.key), row.id);
    EXPECT_EQ(QOXPageCreator::getPageKey(row.id), row.key);
    // The lowest jump id is the page's own; a page without one goes back by the unit list's.
    EXPECT_EQ(QOXPageCreator::getJumpId(row.id), row.jumpIds.empty() ? 100 : row.jumpIds.front());
    // Every jump id leads back to the page, not just the lowest: 2 and 107 both give page 1,
    // though getJumpId(1) answers 2.
    for (int jumpId : row.jumpIds) {
        EXPECT_EQ(QOXPageCreator::getPageIdByJumpId(jumpId), row.id) << "jump id " << jumpId;
    }
    EXPECT_EQ(QOXPageLayer::getSortShareNumber(row.id), row.shareNumber);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageTableTest, ::testing::ValuesIn(pageTable()),
                         [](const ::testing::TestParamInfo<PageRow>& info) {
                             return "Page" + std::to_string(info.param.id);
                         });

// The row tests show that the listed entries exist; equal sizes then rule out extra ones. The jump
// map has one entry for each jump id, not for each page, so page 1 counts twice and a page without
// jump ids not at all.
TEST(PageTableMapsTest, TheMapsHoldTheTableAndNothingElse)
{
    std::size_t jumps = 0;
    for (const PageRow& row : pageTable()) {
        jumps += row.jumpIds.size();
    }
    EXPECT_EQ(QOXPageCreator::getPageIdMap().size(), pageTable().size());
    EXPECT_EQ(QOXPageCreator::getPageIdAndJumpIdMap().size(), jumps);
}

struct OutsideCase {
    const char* name;
    int id;
};

class OutsideIdTest : public ::testing::TestWithParam<OutsideCase> {};

// The table runs from 1 to 28, so 0 and 29 are its nearest neighbours. Each lookup has its own
// fallback, and creation gives null, so callers of createById() must check for it.
TEST_P(OutsideIdTest, AnIdOutsideTheTableNamesNoPage)
{
    const int id = GetParam().id;
    EXPECT_EQ(QOXPageCreator::getPageKey(id), "");
    // The same answer as for a listed page without a jump id, so 100 does not tell whether the id
    // is known.
    EXPECT_EQ(QOXPageCreator::getJumpId(id), 100);
    EXPECT_EQ(QOXPageLayer::getSortShareNumber(id), 0);
    EXPECT_EQ(QOXPageCreator::createById(id), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ids, OutsideIdTest,
                         ::testing::Values(OutsideCase{"Zero", 0}, OutsideCase{"Negative", -1},
                                           OutsideCase{"JustAbove", 29}, OutsideCase{"Far", 99}),
                         [](const ::testing::TestParamInfo<OutsideCase>& info) { return info.param.name; });

TEST(PageTableOutsideTest, KeysAndJumpIdsOutsideTheTable)
{
    // 0 is no page's id, so it can serve as the answer for an unknown key.
    EXPECT_EQ(QOXPageCreator::getPageId("nosuchpage"), 0);
    EXPECT_EQ(QOXPageCreator::getPageId(""), 0);
    EXPECT_EQ(QOXPageCreator::getPageId("MyPage"), 0) << "keys are case-exact";
    // Unlike an unknown key, an unknown jump id still leads to a real page, the unit list with id
    // 5. 99 and 115 lie just outside the run from 100 to 114.
    for (int jumpId : {0, 1, 99, 115, 999, -2}) {
        EXPECT_EQ(QOXPageCreator::getPageIdByJumpId(jumpId), 5) << "jump id " << jumpId;
    }
}

// ---- making the pages -----------------------------------------------------------------------

class PageCreationTest : public MenuPageTestFixture, public ::testing::WithParamInterface<PageRow> {};

TEST_P(PageCreationTest, EachIdMakesAPageOfItsOwnClass)
{
    const PageRow& row = GetParam();
    QOXPageLayer* page = QOXPageCreator::createById(row.id);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getPageId(), row.id);
    EXPECT_EQ(page->getDumpClassName(), row.className);
    // Autoreleased: the pool's reference is the only one.
    EXPECT_EQ(page->getReferenceCount(), 1u);
    // Creation does not attach the page; the caller has to add or retain it before the pool is
    // cleared.
    EXPECT_EQ(page->getParent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageCreationTest, ::testing::ValuesIn(pageTable()),
                         [](const ::testing::TestParamInfo<PageRow>& info) {
                             return "Page" + std::to_string(info.param.id);
                         });

// A page that writes down the page id its init saw and whether it was destroyed, and can be told
// to fail its init.
class InitPage : public QOXPageLayer {
public:
    // These are static because createPage() makes the object itself: the test has no instance to
    // set up beforehand, and none to ask once the page is destroyed.
    static bool failInit;
    static int idSeenByInit;
    static bool destroyed;

    // The flag is only ever raised here, so a test has to lower it before making a page.
    ~InitPage() override { destroyed = true; }
    bool init() override
    {
        idSeenByInit = getPageId();
        // The base init runs first even when a failure is asked for, so the page that fails has
        // already been set up by its base class.
        return QOXPageLayer::init() && !failInit;
    }
};
bool InitPage::failInit = false;
int InitPage::idSeenByInit = -1;
bool InitPage::destroyed = false;

TEST_F(MenuPageTestFixture, APageWhoseInitFailsIsDestroyedAndGivesNull)
{
    InitPage::failInit = true;
    InitPage::destroyed = false;
    // The pool is not cleared before the next check, so the failed page must be destroyed within
    // createPage() itself.
    EXPECT_EQ(QOXPageCreator::createPage<InitPage>(5), nullptr);
    EXPECT_TRUE(InitPage::destroyed);
    // The flag is shared by later pages of this class and would make their init fail too.
    InitPage::failInit = false;
}

TEST_F(MenuPageTestFixture, ThePageIdIsSetOnlyAfterInit)
{
    InitPage::failInit = false;
    InitPage::destroyed = false;
    InitPage* page = QOXPageCreator::createPage<InitPage>(12);
    ASSERT_NE(page, nullptr);
    // During init the page id still reads 0, so a page's init cannot choose anything by its id; 12
    // is there only once createPage() returns.
    EXPECT_EQ(InitPage::idSeenByInit, 0);
    EXPECT_EQ(page->getPageId(), 12);
    // Drops the pool's reference, the last one, so the page pointer must not be used from here on.
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_TRUE(InitPage::destroyed) << "nothing but the pool held it";
}

// ---- the current page's jump id ---------------------------------------------------------------

TEST_F(MenuPageTestFixture, TheCurrentJumpIdIsTheShownMenuPagesOrTheUnitLists)
{
    EXPECT_EQ(QOXPageCreator::getJumpIdOfCurrentPage(), 100) << "a scene other than the menu scene runs";
    // openPage() returns only after frames have run until the page is shown, so the jump id is not
    // read in the middle of a change.
    ASSERT_NE(openPage(9), nullptr);
    EXPECT_EQ(QOXPageCreator::getJumpIdOfCurrentPage(), 110);
    ASSERT_NE(openPage(1), nullptr);
    // Page 1 has the jump ids 2 and 107, and the lowest is the one given.
    EXPECT_EQ(QOXPageCreator::getJumpIdOfCurrentPage(), 2);
    ASSERT_NE(openPage(2), nullptr);
    EXPECT_EQ(QOXPageCreator::getJumpIdOfCurrentPage(), 100) << "the gardening page has no jump id";
}

} // namespace
