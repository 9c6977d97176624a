/*
 * Drives the help panel of the battle menu and checks which pages a battle offers, how the strip
 * of pages wraps round and how its slides keep time. openHelp writes the stage data, builds the
 * controller and returns its scroll node; the tests then press, tap or swipe, step frames and read
 * back position, dots and container offset. A page is at rest when the container stands at minus
 * its position times the page width. With two or more pages, position 0 and the one past the last
 * page are copies, from which a jump leads to the real page.
 */
#include "Classes/Battle/Menu/BattleMenuFixture.h"

#include "Battle/Menu/Help/BattleHelpControllerLayer.h"
#include "Battle/Menu/Help/BattleHelpLayer.h"
#include "Battle/Menu/Help/BattleHelpScrollNode.h"

#include "engine/director/Scheduler.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

class BattleHelpTest : public BattleMenuFixture {
protected:
    // The help panel as the battle menu opens it, on the battle scene.
    BattleHelpScrollNode* openHelp(bool retryOpen, bool autoBattle)
    {
        // The stage data must be in place before the controller is created, as the choice of pages
        // follows from it: retry_can adds the two retry pages and is_auto_battle the auto page.
        engine::Dictionary* retry = engine::Dictionary::create();
        retry->setObject(number(retryOpen ? 1 : 0), "retry_can");
        setStage({{"quest_retry_array", retry}, {"is_auto_battle", number(autoBattle ? 1 : 0)}});
        _controller = BattleHelpControllerLayer::create();
        battleScene()->addChild(_controller.get(), 500);
        return _controller->getScrollNode();
    }
    // Both flags give one icon page, two retry pages and one auto page, so positions 1 to 4 are
    // real pages and 0 and 5 are copies.
    BattleHelpScrollNode* openFourPages() { return openHelp(true, true); }

    // The container moves left as the pages advance: 0 shows slot 0, minus one width shows the
    // first real page.
    static float containerX(BattleHelpScrollNode* node) { return node->getScrollContainer()->getPositionX(); }
    // Collects the tags of the selected dots instead of stopping at the first, so a comparison
    // with a one-element vector also proves that no second dot is lit.
    static std::vector<int> selectedDots(BattleHelpScrollNode* node)
    {
        std::vector<int> tags;
        for (engine::Node* child : node->getSwitchMenu()->getChildren()) {
            if (auto* dot = dynamic_cast<engine::MenuItem*>(child); dot != nullptr && dot->isSelected()) {
                tags.push_back(dot->getTag());
            }
        }
        return tags;
    }
    // Lets a slide (0.4 s) and the jump after it finish.
    void settle() { _driver.stepSeconds(0.5); }

    // A counted reference, so the controller lives as long as the fixture even if the scene lets
    // go of it.
    engine::RefPtr<BattleHelpControllerLayer> _controller;
};

// The two switches and the pages they must give, in reading order and without the copies.
struct PageCase {
    const char* name;
    bool retryOpen;
    bool autoBattle;
    std::vector<std::string> files;
};

// gtest finds this by argument type and prints the row by its name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const PageCase& c, std::ostream* out)
{
    *out << c.name;
}

class BattleHelpPagesTest : public BattleHelpTest, public ::testing::WithParamInterface<PageCase> {};

// With three pages A, B, C the strip reads C A B C A: five children in slots 0 to 4. A single page
// gets no copies, stands alone in slot 1 and has its buttons, touch and dots switched off.
TEST_P(BattleHelpPagesTest, TheBattleChoosesThePagesAndTheStripAddsACopyAtEachEnd)
{
    const PageCase& c = GetParam();
    BattleHelpScrollNode* node = openHelp(c.retryOpen, c.autoBattle);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(BattleHelpControllerLayer::helpPageFiles(), c.files);
    const auto pages = static_cast<int>(c.files.size());
    const float width = node->getPageWidth();
    ASSERT_GT(width, 0.0f);

    // The strip from left to right: slot i at i page widths; a lone page has no copy in slot 0.
    const long firstSlot = pages >= 2 ? 0 : 1;
    // Filled by position, because the order of the children is not the order from left to right.
    std::vector<std::string> shown(node->getIncentiveNode()->getChildrenCount());
    for (engine::Node* child : node->getIncentiveNode()->getChildren()) {
        auto* page = dynamic_cast<BattleHelpLayer*>(child);
        ASSERT_NE(page, nullptr);
        // Rounding absorbs float error in the division. A page left of the first slot gives a
        // negative number, which becomes a huge unsigned one and fails the bound check before it
        // can index the vector.
        const auto slot = static_cast<std::size_t>(std::lround(page->getPositionX() / width) - firstSlot);
        ASSERT_LT(slot, shown.size());
        shown[slot] = page->getCcbiFilePath();
    }
    std::vector<std::string> expected = c.files;
    if (pages >= 2) {
        // The copies: the last page before the first, the first after the last.
        expected.push_back(c.files.front());
        expected.insert(expected.begin(), c.files.back());
    }
    EXPECT_EQ(shown, expected);
    // The first child is the first real page, one width in, also when it is the only one.
    EXPECT_EQ(node->getIncentiveNode()->getChildren().front()->getPositionX(), width) << "slot 0 holds a copy";

    ASSERT_EQ(node->getSwitchMenu()->getChildrenCount(), static_cast<std::size_t>(pages));
    for (int j = 0; j < pages; ++j) {
        engine::Node* dot = node->getSwitchMenu()->getChildren()[static_cast<std::size_t>(j)];
        EXPECT_EQ(dot->getPositionX(), 32.0f * static_cast<float>(j));
        EXPECT_EQ(dot->getTag(), j + 1);
        EXPECT_FLOAT_EQ(dot->getScale(), 0.5f);
    }
    // Shifting by half the row's length centres the dots: four dots span 0 to 96, and the menu at
    // -48 brings them to -48 to 48.
    EXPECT_EQ(node->getSwitchMenu()->getPositionX(), static_cast<float>(pages - 1) * -16.0f);
    EXPECT_EQ(selectedDots(node), std::vector<int>{1});
    EXPECT_EQ(node->getButtonNode()->isVisible(), pages >= 2);
    EXPECT_EQ(node->getScrollView()->isTouchEnabled(), pages >= 2);
    EXPECT_EQ(node->getSwitchMenu()->isEnabled(), pages >= 2);
    settle();
    EXPECT_EQ(containerX(node), -width) << "the first real page shows";
    if (pages >= 2) {
        // Two extra widths make room for the copies, so two pages need a strip four widths wide.
        EXPECT_EQ(node->getScrollView()->getContentSize().width, width * static_cast<float>(pages + 2));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Battles, BattleHelpPagesTest,
    ::testing::Values(
        PageCase{"NormalStage", false, false, {"ccbi/battle/help/BattleIconHelpLayer.ccbi"}},
        PageCase{"QuestRetryOpen",
                 true,
                 false,
                 {"ccbi/battle/help/BattleIconHelpLayer.ccbi", "ccbi/battle/help/BattleRetryHelpLayer1.ccbi",
                  "ccbi/battle/help/BattleRetryHelpLayer2.ccbi"}},
        PageCase{"AutoBattle",
                 false,
                 true,
                 {"ccbi/battle/help/BattleIconHelpLayer.ccbi", "ccbi/battle/help/BattleAutoHelpLayer.ccbi"}},
        PageCase{"RetryAndAuto",
                 true,
                 true,
                 {"ccbi/battle/help/BattleIconHelpLayer.ccbi", "ccbi/battle/help/BattleRetryHelpLayer1.ccbi",
                  "ccbi/battle/help/BattleRetryHelpLayer2.ccbi", "ccbi/battle/help/BattleAutoHelpLayer.ccbi"}}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

TEST_F(BattleHelpTest, OnePageTakesNoSlideAtAll)
{
    BattleHelpScrollNode* node = openHelp(false, false);
    ASSERT_NE(node, nullptr);
    settle();
    // With one page both calls are ignored: there is no copy to slide onto.
    node->slideIncentiveNext();
    node->slideIncentivePrev();
    settle();
    EXPECT_EQ(containerX(node), -node->getPageWidth());
    EXPECT_EQ(selectedDots(node), std::vector<int>{1});
}

TEST_F(BattleHelpTest, NextOnTheLastPageWrapsThroughTheCopyToTheFirst)
{
    BattleHelpScrollNode* node = openFourPages();
    ASSERT_NE(node, nullptr);
    const float width = node->getPageWidth();
    settle();
    // Three plain steps, from page 1 to page 4. The dot changes with the press, before a frame
    // runs; the container is measured only after settling.
    for (int page = 2; page <= 4; ++page) {
        node->slideIncentiveNext();
        EXPECT_EQ(selectedDots(node), std::vector<int>{page});
        settle();
        EXPECT_EQ(containerX(node), -width * static_cast<float>(page));
    }
    // The fourth press leaves the last page for the copy at position 5. Touch goes off here and
    // comes back only after the jump.
    node->slideIncentiveNext();
    EXPECT_EQ(node->getCurrentPosition(), 5) << "onto the copy of the first page";
    EXPECT_EQ(selectedDots(node), std::vector<int>{1}) << "the first dot at once";
    EXPECT_FALSE(node->getScrollView()->isTouchEnabled());
    // Half of the 0.4 s slide. While the wrap is under way, next, previous and the dot of page 3
    // (index 2) must not change the target.
    _driver.stepSeconds(0.2);
    node->slideIncentiveNext();
    node->slideIncentivePrev();
    node->actionOfMenuItem(node->getSwitchMenu()->getChildren()[2]);
    EXPECT_EQ(node->getCurrentPosition(), 5) << "buttons and dots wait for the jump";
    settle();
    EXPECT_EQ(node->getCurrentPosition(), 1);
    EXPECT_EQ(containerX(node), -width) << "the jump lands on the real first page";
    EXPECT_TRUE(node->getScrollView()->isTouchEnabled());
    // An action left running could move the container again after the jump.
    EXPECT_EQ(node->getRunningActionCount(), 0u);
}

TEST_F(BattleHelpTest, PreviousOnTheFirstPageWrapsThroughTheCopyToTheLast)
{
    BattleHelpScrollNode* node = openFourPages();
    ASSERT_NE(node, nullptr);
    const float width = node->getPageWidth();
    settle();
    node->slideIncentivePrev();
    EXPECT_EQ(node->getCurrentPosition(), 0);
    EXPECT_EQ(selectedDots(node), std::vector<int>{4});
    // After 0.3 s of 0.4 s the container lies between minus one width and 0. Had the jump to -4
    // widths come too early, the offset would be below minus one width.
    _driver.stepSeconds(0.3);
    EXPECT_GT(containerX(node), -width) << "still moving onto the copy";
    settle();
    EXPECT_EQ(node->getCurrentPosition(), 4);
    EXPECT_EQ(containerX(node), -4.0f * width);
    EXPECT_EQ(selectedDots(node), std::vector<int>{4});
}

TEST_F(BattleHelpTest, ADotSlidesToItsPage)
{
    BattleHelpScrollNode* node = openFourPages();
    ASSERT_NE(node, nullptr);
    settle();
    // Index 2 is the dot with tag 3, so the slide passes page 2 and ends on page 3.
    node->actionOfMenuItem(node->getSwitchMenu()->getChildren()[2]);
    settle();
    EXPECT_EQ(node->getCurrentPosition(), 3);
    EXPECT_EQ(containerX(node), -3.0f * node->getPageWidth());
    EXPECT_EQ(selectedDots(node), std::vector<int>{3});
}

struct SwipeCase {
    const char* name;
    float share; // of the page width, negative to the left
    int position;
};

void PrintTo(const SwipeCase& c, std::ostream* out)
{
    *out << c.name;
}

class BattleHelpSwipeTest : public BattleHelpTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(BattleHelpSwipeTest, ASwipeTurnsThePageOnlyPastAFifthOfItsWidth)
{
    const SwipeCase& c = GetParam();
    BattleHelpScrollNode* node = openFourPages();
    ASSERT_NE(node, nullptr);
    settle();
    // Starting on page 2 gives a real neighbour on either side, so neither direction runs into a
    // copy.
    node->slideIncentiveNext();
    settle();
    ASSERT_EQ(node->getCurrentPosition(), 2);
    engine::ScrollView* view = node->getScrollView();
    const float width = node->getPageWidth();
    // The drag starts at the centre of the view, converted to world space. One of -0.3 widths is
    // past the limit of 0.2 and ends on page 3; one of -0.1 falls short and the container returns
    // to page 2.
    const engine::Vec2 middle =
        view->convertToWorldSpace(engine::Vec2(width * 0.5f, view->getViewSize().height * 0.5f));
    _touches.drag(middle, middle + engine::Vec2(c.share * width, 0.0f), 0.2);
    settle();
    EXPECT_EQ(node->getCurrentPosition(), c.position);
    EXPECT_EQ(containerX(node), -width * static_cast<float>(c.position)) << "whole pages, not where the finger left";
}

INSTANTIATE_TEST_SUITE_P(Drags, BattleHelpSwipeTest,
                         ::testing::Values(SwipeCase{"ThirtyPercentLeftGoesOn", -0.3f, 3},
                                           SwipeCase{"ThirtyPercentRightGoesBack", 0.3f, 1},
                                           SwipeCase{"TenPercentSpringsBack", -0.1f, 2},
                                           SwipeCase{"TenPercentRightSpringsBack", 0.1f, 2}),
                         [](const ::testing::TestParamInfo<SwipeCase>& info) { return std::string(info.param.name); });

// ---- the slides' own time -----------------------------------------------------------------------

TEST_F(BattleHelpTest, APausedBattleDoesNotStopTheSlides)
{
    BattleHelpScrollNode* node = openFourPages();
    ASSERT_NE(node, nullptr);
    settle();
    // The pause menu's battle stands still: its play mode scales the scheduler's time to nothing.
    director()->getScheduler()->setTimeScale(0.0f);
    // The scale stays at zero while the frames run, so the slide can finish only if its time does
    // not come from the scaled scheduler time.
    node->slideIncentiveNext();
    settle();
    EXPECT_EQ(containerX(node), -2.0f * node->getPageWidth());
}

TEST_F(BattleHelpTest, ALongStallMovesTheSlideOnlyByAShortStep)
{
    BattleHelpScrollNode* node = openFourPages();
    ASSERT_NE(node, nullptr);
    const float width = node->getPageWidth();
    settle();
    node->slideIncentiveNext();
    // A second driver whose single frame lasts 5 s, over twelve times the slide. Taken in full it
    // would finish the slide; the container must stop between one and two widths instead.
    testsupport::FrameDriver stalled(5.0f);
    stalled.stepFrames(1);
    EXPECT_LT(containerX(node), -width) << "the slide moved";
    EXPECT_GT(containerX(node), -2.0f * width) << "but a five-second frame did not end it";
    settle();
    EXPECT_EQ(containerX(node), -2.0f * width);
}

TEST_F(BattleHelpTest, ASecondPressDuringASlideEndsOnTheNextPageExactly)
{
    BattleHelpScrollNode* node = openFourPages();
    ASSERT_NE(node, nullptr);
    settle();
    node->slideIncentiveNext();
    // Six frames are 0.1 s, so the second press falls inside the first slide. Between real pages
    // it counts, unlike during a wrap: position 2 becomes 3, and the container must land exactly
    // there with nothing left over from the first slide.
    _driver.stepFrames(6);
    node->slideIncentiveNext();
    settle();
    EXPECT_EQ(node->getCurrentPosition(), 3);
    EXPECT_EQ(containerX(node), -3.0f * node->getPageWidth());
    EXPECT_EQ(node->getRunningActionCount(), 0u);
}

struct ClockCase {
    const char* name;
    // Added to the manual clock between two frames; a negative value turns it back.
    double jumpSeconds;
};

void PrintTo(const ClockCase& c, std::ostream* out)
{
    *out << c.name;
}

class BattleHelpClockTest : public BattleHelpTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(BattleHelpClockTest, AClockThatJumpsBetweenFramesChangesNothing)
{
    BattleHelpScrollNode* node = openFourPages();
    ASSERT_NE(node, nullptr);
    const float width = node->getPageWidth();
    settle();
    node->slideIncentiveNext();
    _driver.stepFrames(3);
    // Three frames run before the jump and three after. The slide must advance by frame steps
    // alone: if it followed the clock, an hour back would hold it up and a day on would end it.
    engine::Clock::setManualTime(engine::Clock::nowSeconds() + GetParam().jumpSeconds);
    _driver.stepFrames(3);
    // Six frames of the 0.4 s ease-sine-out: a quarter of its time.
    const float progress = std::sin(0.25f * static_cast<float>(M_PI) * 0.5f);
    // The sine of pi / 8 is about 0.383, so the container should stand near -1.383 widths. Only a
    // check in mid-slide shows this, since a slide that ran too fast would come to rest at the
    // same place.
    EXPECT_NEAR(containerX(node), -width - width * progress, 0.01f);
    settle();
    EXPECT_EQ(containerX(node), -2.0f * width);
}

INSTANTIATE_TEST_SUITE_P(Jumps, BattleHelpClockTest,
                         ::testing::Values(ClockCase{"AnHourBack", -3600.0}, ClockCase{"ADayOn", 86400.0}),
                         [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

} // namespace
