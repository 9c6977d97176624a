// The unit add list test page: the list it starts with, the rarity kept within its range, units
// added from the candidates and removed down to an empty list.
#include "Classes/Debug/Page/Test/UnitTestPageFixture.h"

#include "Debug/Page/Test/QOXTestUnitAddList.h"
#include "QOX/Common/QOXUnitAddListNode.h"

#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The page's own candidates in its own order. The tests compare lists by position and pick by
// index, so a change on the page's side has to be made here too.
const std::vector<int> kCandidates = {10635, 20595, 30625, 40635, 51215, 60615};

class QOXTestUnitAddListTest : public UnitTestPageFixture {
public:
    QOXTestUnitAddList* openAddListPage() { return openSeeded<QOXTestUnitAddList>(QOXTestUnitAddList::kPageId); }

    // Looks the button up anew at each press. A missing button is reported here and gives false,
    // so callers wrap the call in ASSERT_TRUE and stop.
    bool press(QOXTestUnitAddList* page, const std::string& title)
    {
        engine::ControlButton* button = buttonTitled(page, title);
        EXPECT_NE(button, nullptr) << "no button \"" << title << "\"";
        return button != nullptr && _touches.tap(button);
    }
    // The icons the node shows.
    static std::size_t iconsShown(QOXTestUnitAddList* page)
    {
        // 0 stands for an empty list but also for a missing node.
        QOXUnitAddListNode* node = page->getAddList();
        return node != nullptr && node->getUnitNode() != nullptr ? node->getUnitNode()->getChildrenCount() : 0;
    }
    static std::string headingOf(QOXTestUnitAddList* page)
    {
        // A missing heading gives (none), which holds no file name, so a search for headingFile()
        // in it fails.
        QOXUnitAddListNode* node = page->getAddList();
        engine::Sprite* heading = node != nullptr ? node->getRarity() : nullptr;
        return heading != nullptr && heading->getTexture() != nullptr ? heading->getTexture()->getPath() : "(none)";
    }
    static std::string headingFile(int rarity)
    {
        // The texture's path may be longer than this, which is why the tests search for the name
        // in it and do not compare for equality.
        return "phtml/sp/image/gacha/line_new_" + std::to_string(rarity) + ".png";
    }
};

TEST_F(QOXTestUnitAddListTest, ItStartsWithTheSixCandidatesAtRarityFourAmongItsButtons)
{
    QOXTestUnitAddList* page = openAddListPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getShownIds(), kCandidates);
    EXPECT_EQ(page->getCandidateIds(), kCandidates);
    EXPECT_EQ(page->getRarity(), 4);
    QOXUnitAddListNode* node = page->getAddList();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getParent(), page);
    EXPECT_EQ(node->getLocalZOrder(), 0);
    const engine::Size size = page->getContentSize();
    const engine::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    EXPECT_EQ(node->getPosition(), centre);
    EXPECT_EQ(iconsShown(page), 6u);
    EXPECT_NE(headingOf(page).find(headingFile(4)), std::string::npos) << headingOf(page);

    struct Placed {
        const char* title;
        engine::Vec2 offset;
    };
    // Offsets from the centre: on a page of 640 by 960, with its centre at (320, 480), Rarity Up
    // is at (170, 680) and Remove Unit at (470, 580).
    for (const Placed& placed : {Placed{"Rarity Up", {-150.0f, 200.0f}}, Placed{"Rarity Down", {150.0f, 200.0f}},
                                 Placed{"Add Unit", {-150.0f, 100.0f}}, Placed{"Remove Unit", {150.0f, 100.0f}}}) {
        engine::ControlButton* button = buttonTitled(page, placed.title);
        ASSERT_NE(button, nullptr) << placed.title;
        EXPECT_EQ(button->getPosition(), centre + placed.offset) << placed.title;
        EXPECT_EQ(button->getTitleColorForState(engine::Control::State::HIGH_LIGHTED), engine::Color3B::RED);
    }
}

struct RarityCase {
    const char* name;
    std::vector<const char*> presses;
    int rarity;
};

// Used by googletest to print the parameter; without it a failure would show the struct as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const RarityCase& c)
{
    return out << c.name;
}

class QOXTestUnitAddListRarityTest : public QOXTestUnitAddListTest, public ::testing::WithParamInterface<RarityCase> {};

TEST_P(QOXTestUnitAddListRarityTest, TheRarityStaysBetweenThreeAndFive)
{
    const RarityCase& c = GetParam();
    QOXTestUnitAddList* page = openAddListPage();
    ASSERT_NE(page, nullptr);
    for (const char* title : c.presses) {
        ASSERT_TRUE(press(page, title));
        // Checked after each press, not only at the end: 4, 5, 6, 5, 4, 3 would reach the same
        // final 3 as the right course 4, 5, 5, 4, 3, 3.
        EXPECT_GE(page->getRarity(), 3);
        EXPECT_LE(page->getRarity(), 5);
    }
    EXPECT_EQ(page->getRarity(), c.rarity);
    EXPECT_NE(headingOf(page).find(headingFile(c.rarity)), std::string::npos) << headingOf(page);
    EXPECT_EQ(page->getShownIds(), kCandidates) << "the rarity leaves the units alone";
}

// Presses at a bound are lost and not stored up: UpTwice goes 4, 5, 5 and DownPastTheBottom 4, 3,
// 3, 3.
INSTANTIATE_TEST_SUITE_P(
    Rarities, QOXTestUnitAddListRarityTest,
    ::testing::Values(RarityCase{"UpOnce", {"Rarity Up"}, 5}, RarityCase{"UpTwice", {"Rarity Up", "Rarity Up"}, 5},
                      RarityCase{"DownOnce", {"Rarity Down"}, 3},
                      RarityCase{"DownPastTheBottom", {"Rarity Down", "Rarity Down", "Rarity Down"}, 3},
                      RarityCase{"DownThreeTimesFromFive",
                                 {"Rarity Up", "Rarity Up", "Rarity Down", "Rarity Down", "Rarity Down"},
                                 3},
                      RarityCase{"BackToFour", {"Rarity Down", "Rarity Up"}, 4}),
    [](const ::testing::TestParamInfo<RarityCase>& info) { return std::string(info.param.name); });

TEST_F(QOXTestUnitAddListTest, RemovingEmptiesTheListAndAnEmptyListStaysEmpty)
{
    QOXTestUnitAddList* page = openAddListPage();
    ASSERT_NE(page, nullptr);
    for (std::size_t left = kCandidates.size(); left > 0; --left) {
        ASSERT_TRUE(press(page, "Remove Unit"));
        // left is the number of units before the press, so with 6 the list must be the first five
        // candidates in unchanged order.
        EXPECT_EQ(page->getShownIds(), std::vector<int>(kCandidates.begin(), kCandidates.begin() + (left - 1)))
            << "the last one goes";
        EXPECT_EQ(iconsShown(page), left - 1);
    }
    // A seventh press: still empty, the node still redrawn without a unit.
    ASSERT_TRUE(press(page, "Remove Unit"));
    EXPECT_TRUE(page->getShownIds().empty());
    EXPECT_EQ(iconsShown(page), 0u);
    EXPECT_EQ(page->getRarity(), 4);
    EXPECT_NE(headingOf(page).find(headingFile(4)), std::string::npos);
}

TEST_F(QOXTestUnitAddListTest, AddingAppendsACandidateDrawnFromTheGenerator)
{
    QOXTestUnitAddList* page = openAddListPage();
    ASSERT_NE(page, nullptr);
    // Emptied first, so that the list afterwards holds nothing but drawn units.
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(press(page, "Remove Unit"));
    }
    ASSERT_TRUE(page->getShownIds().empty());

    std::vector<int> expected;
    for (long seed : {1L, 2L, 3L, 4L, 5L, 6L, 7L}) {
        engine::Random::srand48(seed);
        // Works out the pick in advance by the rule expected of the page, the drawn number modulo
        // 6. The seed is then set again, so the press meets the same first number; this holds only
        // while nothing else draws before the page's pick.
        const int drawn = kCandidates[static_cast<std::size_t>(engine::Random::lrand48()) % kCandidates.size()];
        engine::Random::srand48(seed);
        ASSERT_TRUE(press(page, "Add Unit"));
        expected.push_back(drawn);
        // Seven picks from six candidates must repeat at least one, so this also shows that an id
        // may be in the list more than once.
        EXPECT_EQ(page->getShownIds(), expected) << "seed " << seed;
    }
    // Seven icons take two rows of five.
    EXPECT_EQ(iconsShown(page), 7u);
    // Removal goes by position: the last entry leaves even if its id also stands earlier in the
    // list.
    ASSERT_TRUE(press(page, "Remove Unit"));
    expected.pop_back();
    EXPECT_EQ(page->getShownIds(), expected);
    EXPECT_EQ(iconsShown(page), 6u);
}

} // namespace
