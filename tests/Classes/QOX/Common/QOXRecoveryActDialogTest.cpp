/*
 * Follows a dialog that offers to recover with an item or with gold, from its opening timeline to
 * the action its observer receives. Choosing a way just switches the view; a second button in that
 * view reports the action and closes. Cancel, the banner and the back key report at once. The
 * order matters: the observer must hear the action while the modal layer is still shown, and the
 * recording observer notes exactly that. A tap outside the window closes the layer without any
 * report.
 */
#include "QOX/Common/QOXRecoveryActDialog.h"

#include "Classes/QOX/Common/MenuDialogTestFixture.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "QOX/Common/QOXRecoveryActDialogObserver.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/text/Label.h"

#include <string>
#include <vector>

namespace {

// The buttons' tags in the sample layout.
constexpr int kRecoveryItem = 1;
constexpr int kRecoveryGold = 2;
constexpr int kUseItem = 3;
constexpr int kUseGold = 4;
constexpr int kBanner = 5;
constexpr int kCancel = 6;

using Action = QOXRecoveryActDialogObserver::Action;

// Writes down each choice and whether the dialog's modal layer was still shown when it heard it.
class RecordingObserver : public QOXRecoveryActDialogObserver {
public:
    void onClosedActDialog(Action action) override
    {
        actions.push_back(action);
        // Has to be read inside the call, since the layer is gone by the time the test looks.
        modalShownWhenTold.push_back(MenuDialogTestFixture::shownModal() != nullptr);
    }

    std::vector<Action> actions;
    // Grows in step with actions: entry i tells whether the layer was up when action i arrived.
    std::vector<bool> modalShownWhenTold;
};

} // namespace

class QOXRecoveryActDialogTest : public MenuDialogTestFixture {
protected:
    // Items come first here, but appearanceTimeline and AppearCase put coins first. Both are plain
    // ints, so swapped arguments compile without a word.
    QOXRecoveryActDialog* show(int items, int coins)
    {
        QOXRecoveryActDialog* dialog = QOXRecoveryActDialog::createFromCcbi(items, coins);
        if (dialog == nullptr) {
            return nullptr;
        }
        dialog->setObserver(&_observer);
        // Keeps the dialog alive while it moves into the modal layer, even if showing it fails.
        engine::RefPtr<QOXRecoveryActDialog> keep(dialog);
        _modal = showInModal(dialog);
        return _modal != nullptr ? dialog : nullptr;
    }

    bool tapButton(QOXRecoveryActDialog* dialog, int tag) { return _touch.tap(testsupport::findTagged(dialog, tag)); }

    RecordingObserver _observer;
    // Set by show and null before it. Not owned: it serves for comparing with the layer currently
    // shown.
    ModalCloseInTapLayer* _modal = nullptr;
};

struct AppearCase {
    const char* name;
    int coins;
    int items;
    const char* timeline;
};

class QOXRecoveryActAppearTest : public QOXRecoveryActDialogTest, public ::testing::WithParamInterface<AppearCase> {};

TEST_P(QOXRecoveryActAppearTest, TheDialogOpensOnWhatThePlayerCanAffordAndShowsTheCounts)
{
    const AppearCase& c = GetParam();
    EXPECT_STREQ(QOXRecoveryActDialog::appearanceTimeline(c.coins, c.items), c.timeline);
    QOXRecoveryActDialog* dialog = show(c.items, c.coins);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(timelineOf(dialog), c.timeline);
    ASSERT_NE(dialog->getGoldLabel(), nullptr);
    ASSERT_NE(dialog->getItemLabel(), nullptr);
    ASSERT_NE(dialog->getWindowScaleSprite(), nullptr);
    // The labels show the counts as given, so -5 coins read as -5 although the timeline treats
    // them as too few.
    EXPECT_EQ(dialog->getGoldLabel()->getString(), std::to_string(c.coins));
    EXPECT_EQ(dialog->getItemLabel()->getString(), std::to_string(c.items));
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

// The limits are 100 coins and 1 item: 99 coins give gold0 and 100 give gold1. Negative counts
// open like zero.
INSTANTIATE_TEST_SUITE_P(Table, QOXRecoveryActAppearTest,
                         ::testing::Values(AppearCase{"NoCoinsNoItems", 99, 0, "appear_gold0_item0"},
                                           AppearCase{"ItemsOnly", 99, 1, "appear_gold0_item1"},
                                           AppearCase{"CoinsOnly", 100, 0, "appear_gold1_item0"},
                                           AppearCase{"Both", 100, 1, "appear_gold1_item1"},
                                           AppearCase{"Plenty", 12345, 7, "appear_gold1_item1"},
                                           AppearCase{"NegativeAsSent", -5, -2, "appear_gold0_item0"}),
                         [](const ::testing::TestParamInfo<AppearCase>& info) { return std::string(info.param.name); });

struct ChoiceCase {
    const char* name;
    // The way chosen first (0 for none), then the button that closes.
    int way;
    // The timeline expected after the first choice. Rows without one leave it empty, and it is
    // then not compared.
    const char* view;
    int closer;
    Action action;
};

class QOXRecoveryActChoiceTest : public QOXRecoveryActDialogTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(QOXRecoveryActChoiceTest, TheChoiceReachesTheObserverBeforeTheModalLayerGoes)
{
    const ChoiceCase& c = GetParam();
    // Enough of both, 3 items and 500 coins against limits of 1 and 100, so either way can be
    // chosen.
    QOXRecoveryActDialog* dialog = show(3, 500);
    ASSERT_NE(dialog, nullptr);
    // Lets the opening timeline run on before a button is tapped.
    _driver.stepSeconds(0.5);
    if (c.way != 0) {
        _audio->clearCalls();
        ASSERT_TRUE(tapButton(dialog, c.way));
        EXPECT_EQ(timelineOf(dialog), c.view);
        EXPECT_EQ(decideSounds(), 1);
        // The first choice is not final, so the observer must not have heard anything yet.
        EXPECT_TRUE(_observer.actions.empty());
        _driver.stepSeconds(0.5);
    }
    ASSERT_TRUE(tapButton(dialog, c.closer));
    // Comparing the whole list also catches an action that is reported twice.
    EXPECT_EQ(_observer.actions, std::vector<Action>{c.action});
    EXPECT_EQ(_observer.modalShownWhenTold, std::vector<bool>{true});
    EXPECT_EQ(shownModal(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, QOXRecoveryActChoiceTest,
    ::testing::Values(ChoiceCase{"Item", kRecoveryItem, "use_item", kUseItem, Action::ACTION_USE_ITEM},
                      ChoiceCase{"Gold", kRecoveryGold, "use_gold", kUseGold, Action::ACTION_USE_GOLD},
                      ChoiceCase{"CancelFromTheItemView", kRecoveryItem, "use_item", kCancel, Action::ACTION_CANCEL},
                      ChoiceCase{"Cancel", 0, "", kCancel, Action::ACTION_CANCEL},
                      ChoiceCase{"Banner", 0, "", kBanner, Action::ACTION_BANNER}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(QOXRecoveryActDialogTest, TouchesOutsideTheWindowReachTheModalLayer)
{
    QOXRecoveryActDialog* dialog = show(1, 100);
    ASSERT_NE(dialog, nullptr);
    engine::Scale9Sprite* window = dialog->getWindowScaleSprite();
    ASSERT_NE(window, nullptr);
    // The box is in the coordinates of the window's parent, which is why the parent and not the
    // window converts the tap points.
    const engine::Rect box = window->getBoundingBox();
    // Inside the window, off every button: the dialog takes it and nothing happens.
    _touch.tap(window->getParent()->convertToWorldSpace(engine::Vec2(box.getMinX() + 5.0f, box.getMinY() + 5.0f)));
    _driver.stepFrames(1);
    // The very layer that show opened is still up, so the tap did not fall through to it.
    EXPECT_EQ(shownModal(), _modal);
    // Outside: the close-on-tap modal layer closes, without a word to the observer.
    _touch.tap(window->getParent()->convertToWorldSpace(engine::Vec2(box.getMinX() - 5.0f, box.getMinY() - 5.0f)));
    _driver.stepFrames(1);
    EXPECT_EQ(shownModal(), nullptr);
    // Closing by the layer bypasses the dialog, so an observer cannot count on hearing about each
    // close.
    EXPECT_TRUE(_observer.actions.empty());
}

TEST_F(QOXRecoveryActDialogTest, TheBackKeyCancelsAndTheObserverHearsBeforeTheModalLayerGoes)
{
    // With nothing to spend the dialog still opens, and the back key must still work.
    QOXRecoveryActDialog* dialog = show(0, 0);
    ASSERT_NE(dialog, nullptr);
    KeyEventHandleLayer* keys = menuScene()->getHandleLayer();
    EXPECT_EQ(keys->getTargetObserver(), static_cast<KeyEventHandleLayerObserver*>(dialog));
    _touch.pressKey(engine::KeyCode::Menu);
    EXPECT_TRUE(_observer.actions.empty());
    _touch.pressKey(engine::KeyCode::Back);
    // The back key keeps the order of the cancel button: the report first, then the layer goes.
    EXPECT_EQ(_observer.actions, std::vector<Action>{Action::ACTION_CANCEL});
    EXPECT_EQ(_observer.modalShownWhenTold, std::vector<bool>{true});
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_NE(keys->getTargetObserver(), static_cast<KeyEventHandleLayerObserver*>(dialog));
}

TEST_F(QOXRecoveryActDialogTest, WithoutObserverTheDialogStillCloses)
{
    QOXRecoveryActDialog* dialog = show(1, 100);
    ASSERT_NE(dialog, nullptr);
    // show has set the observer, so it is taken away afterwards. Cancel must then skip the report
    // but still dismiss the layer.
    dialog->setObserver(nullptr);
    ASSERT_TRUE(tapButton(dialog, kCancel));
    EXPECT_EQ(shownModal(), nullptr);
}
