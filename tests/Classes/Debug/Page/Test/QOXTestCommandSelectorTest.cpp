/*
 * Opens the command selector test page with a chosen random draw and checks how many sample
 * commands it holds, what its four buttons show and what the three text lines say. The draw
 * decides only the number of commands; which ones appear follows from it, as they are taken from
 * the front of a fixed order. Taps go through the touch helper to a button, and the page answers
 * by selecting that command and rewriting its lines. The remaining tests cover the layout, the way
 * back to the menu and a fresh draw on a second visit.
 */
#include "Classes/Debug/Page/Test/WidgetTestPageFixture.h"

#include "Battle/CharacterCommand.h"
#include "Battle/PartyStatus/CommandButton.h"
#include "Debug/Page/Test/QOXTestCommandSelector.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Array.h"
#include "engine/scene/LayerColor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class QOXTestCommandSelectorTest : public WidgetTestPageFixture {
protected:
    void SetUp() override
    {
        WidgetTestPageFixture::SetUp();
        // The command buttons' pictures, cached at the title before any debug page can open.
        ResourcesManager::sharedManager()->addResourcesCacheForWebAndQOX();
    }

    // The seed is how a test asks for a number of commands: 3 gives one, 1 gives two, 2 gives
    // three and 4 gives four.
    QOXTestCommandSelector* open(long seed) { return openSeeded<QOXTestCommandSelector>(5, seed); }

    // The names the selector's buttons show, left to right; "" for a blank button.
    static std::vector<std::string> shownCommands(const QOXTestCommandSelector* page)
    {
        std::vector<std::string> names;
        for (CommandButton* button : page->getSelector()->getCommandButtons()) {
            CharacterCommand* command = button->getCommand();
            // A button counts as blank by its mode or by having no command, so a command still
            // held by a button in blank mode is not listed as shown.
            names.push_back(button->getMode() == CommandButton::MODE_BLANK || command == nullptr ? ""
                                                                                                 : command->getName());
        }
        return names;
    }
    // The target, hit count and description in this fixed order, which the expected lists in the
    // tests follow.
    static std::vector<std::string> lines(const QOXTestCommandSelector* page)
    {
        return {page->getTargetLabel()->getString(), page->getCountLabel()->getString(),
                page->getDescLabel()->getString()};
    }
};

// The list of shown names has four entries, one for each button, with "" filling the places after
// the last command.
struct CountCase {
    const char* name;
    long seed;
    std::vector<std::string> shown;
};

// Inherits the helpers of the plain fixture and adds only the parameter, so its cases run with the
// same set-up.
class QOXTestCommandSelectorCountTest : public QOXTestCommandSelectorTest,
                                        public ::testing::WithParamInterface<CountCase> {};

// The seeds' first draws by POSIX's lrand48: seed 3 gives 0.78 (n 8), seed 1 0.04 (n 1), seed 2
// 0.91 (n 10) and seed 4 0.65 (n 7), so the counts 1, 2, 3 and 4 from (n mod 4) + 1.
TEST_P(QOXTestCommandSelectorCountTest, TheDrawnCountOfSampleCommandsFillsTheFirstButtonsAndBlanksTheRest)
{
    QOXTestCommandSelector* page = open(GetParam().seed);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getSelector(), nullptr);
    std::vector<std::string> held;
    for (std::size_t i = 0; i < page->getCommands()->count(); ++i) {
        held.push_back(dynamic_cast<CharacterCommand*>(page->getCommands()->getObjectAtIndex(i))->getName());
    }
    // The page's own list has no blanks, so they are removed from the expected names. For seed 1,
    // four entries with two blanks become the two names that the page must hold, and one table
    // serves both checks.
    std::vector<std::string> expectedHeld = GetParam().shown;
    std::erase(expectedHeld, "");
    EXPECT_EQ(held, expectedHeld);
    EXPECT_EQ(shownCommands(page), GetParam().shown);
    // The first command is selected on entry and its lines are shown.
    EXPECT_EQ(lines(page), (std::vector<std::string>{"ターゲット : 単体", "攻撃回数 : 1 回", "通常攻撃"}));
}

INSTANTIATE_TEST_SUITE_P(Seeds, QOXTestCommandSelectorCountTest,
                         ::testing::Values(CountCase{"One", 3, {"たたかう", "", "", ""}},
                                           CountCase{"Two", 1, {"たたかう", "リカバリー", "", ""}},
                                           CountCase{"Three", 2, {"たたかう", "リカバリー", "乱れ斬り", ""}},
                                           CountCase{
                                               "Four", 4, {"たたかう", "リカバリー", "乱れ斬り", "スーパーノヴァ"}}),
                         [](const auto& row) { return std::string(row.param.name); });

// Uses a draw held at the middle instead of a seed, so this count does not depend on the sequence
// that the generator produces.
TEST_F(QOXTestCommandSelectorTest, TheMiddleDrawGivesThreeCommands)
{
    // r = 0.5: n = 6, so (6 mod 4) + 1 = 3.
    QOXTestCommandSelector* page = openAtMiddle<QOXTestCommandSelector>(5);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(shownCommands(page), (std::vector<std::string>{"たたかう", "リカバリー", "乱れ斬り", ""}));
}

// The button is an index from 0, and the lines are in the order that lines() returns.
struct TapCase {
    int button;
    std::vector<std::string> lines;
};

class QOXTestCommandSelectorTapTest : public QOXTestCommandSelectorTest,
                                      public ::testing::WithParamInterface<TapCase> {};

TEST_P(QOXTestCommandSelectorTapTest, ATappedCommandShowsItsTargetHitCountAndDescription)
{
    // Seed 4 gives all four commands, so no index in the table meets a blank button.
    QOXTestCommandSelector* page = open(4);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getCommands()->count(), 4u);
    // Away from the first, so the lines change even for the first button.
    ASSERT_TRUE(_touches.tap(page->getSelector()->getCommandButtonByIndex(GetParam().button == 0 ? 1 : 0)));
    // Counted after the tap that moves the selection away, so the one extra click expected below
    // belongs to the tap under test.
    const int clicks = effectsPlayed(QOXPageLayer::kClickSound);

    CommandButton* button = page->getSelector()->getCommandButtonByIndex(GetParam().button);
    ASSERT_TRUE(_touches.tap(button));
    EXPECT_EQ(page->getSelector()->getSelectedCommandTag(), button->getTag());
    EXPECT_TRUE(button->isSelected());
    EXPECT_EQ(lines(page), GetParam().lines);
    EXPECT_EQ(effectsPlayed(QOXPageLayer::kClickSound), clicks + 1);
}

// The case names count from 1 while the indexes count from 0, so index 2 runs as Button3. That
// command is the one with 13 hits, which shows that the count line follows the command and is not
// a fixed text.
INSTANTIATE_TEST_SUITE_P(
    Buttons, QOXTestCommandSelectorTapTest,
    ::testing::Values(TapCase{0, {"ターゲット : 単体", "攻撃回数 : 1 回", "通常攻撃"}},
                      TapCase{1, {"ターゲット : 単体", "攻撃回数 : 1 回", "味方一人の状態異常を回復"}},
                      TapCase{2, {"ターゲット : ランダム", "攻撃回数 : 13 回", "素早く敵全体にランダム13連攻撃"}},
                      TapCase{3, {"ターゲット : 全体", "攻撃回数 : 1 回", "獄炎の爆発で敵全体大ダメージ"}}),
    [](const auto& row) { return "Button" + std::to_string(row.param.button + 1); });

TEST_F(QOXTestCommandSelectorTest, ABlankButtonKeepsTheLinesOfTheLastCommand)
{
    QOXTestCommandSelector* page = open(2);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getCommands()->count(), 3u);
    // The third command is chosen because its lines differ from those of the first, which is
    // selected on entry. If a blank button reset the page to the first command, the comparison
    // below would notice.
    ASSERT_TRUE(_touches.tap(page->getSelector()->getCommandButtonByIndex(2)));
    const std::vector<std::string> shown = lines(page);
    ASSERT_EQ(shown[0], "ターゲット : ランダム");

    // A blank button cannot be tapped; told of it all the same, the page finds no command for it.
    CommandButton* blank = page->getSelector()->getCommandButtonByIndex(3);
    ASSERT_TRUE(_touches.tap(blank));
    EXPECT_EQ(lines(page), shown);
    // Calls the page's handler directly, past the touch handling, so the page's own lookup is
    // tested with a button that has no command.
    page->tappedButton(blank);
    EXPECT_EQ(lines(page), shown);
}

// All places are worked out from the page's size, so the test holds for any screen: the band and
// selector start at half the height, and the text lines lie 100 and 150 below that.
TEST_F(QOXTestCommandSelectorTest, TheSelectorLiesOnItsBlueBandAcrossTheMiddleAndBackLeadsToTheMenu)
{
    QOXTestCommandSelector* page = open(2);
    ASSERT_NE(page, nullptr);
    const engine::Size size = page->getContentSize();
    QOXUnitCommandSelector* selector = page->getSelector();
    EXPECT_EQ(selector->getParent(), page);
    EXPECT_EQ(selector->getPosition(), engine::Vec2(0.0f, size.height / 2.0f));
    EXPECT_EQ(selector->getContentSize(), engine::Size(size.width, 70.0f));

    auto* band = dynamic_cast<engine::LayerColor*>(page->getChildren().front());
    ASSERT_NE(band, nullptr) << "the band is the page's first child";
    EXPECT_EQ(band->getColor(), engine::Color3B(0, 0, 255));
    // 128 of 255, so the band is about half transparent.
    EXPECT_EQ(band->getOpacity(), 128);
    EXPECT_EQ(band->getPosition(), selector->getPosition());
    EXPECT_EQ(band->getContentSize(), selector->getContentSize());

    EXPECT_EQ(page->getTargetLabel()->getPosition(), engine::Vec2(0.1f * size.width, size.height / 2.0f - 100.0f));
    EXPECT_EQ(page->getCountLabel()->getPosition(), engine::Vec2(0.5f * size.width, size.height / 2.0f - 100.0f));
    EXPECT_EQ(page->getDescLabel()->getPosition(), engine::Vec2(0.1f * size.width, size.height / 2.0f - 150.0f));
    EXPECT_EQ(page->getDescLabel()->getAnchorPoint(), engine::Vec2(0.0f, 0.0f));

    engine::ControlButton* back = buttonTitled(page, "BACK");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getPosition(), engine::Vec2(0.5f * size.width, 100.0f));
    ASSERT_TRUE(_touches.tap(back));
    // The menu is waited for, as the page change need not be finished when the tap returns.
    EXPECT_NE(waitForPage(22), nullptr);
}

TEST_F(QOXTestCommandSelectorTest, ASecondVisitDrawsItsCommandsAnew)
{
    QOXTestCommandSelector* first = open(3);
    ASSERT_NE(first, nullptr);
    // The first page is read only before the change to the menu; its pointer must not be used once
    // another page has taken its place.
    ASSERT_EQ(first->getCommands()->count(), 1u);
    Debug::Scene::changePageById(22);
    ASSERT_NE(waitForPage(22), nullptr);
    QOXTestCommandSelector* second = open(4);
    ASSERT_NE(second, nullptr);
    // One command on the first visit and four on the second, so neither the list nor its count is
    // carried over between visits.
    EXPECT_EQ(second->getCommands()->count(), 4u);
}

} // namespace
