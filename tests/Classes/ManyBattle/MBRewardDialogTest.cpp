/*
 * Checks a reward dialog end to end: the rows it lists, how its window grows with them, its scroll
 * indicator and the ways it closes. A tower record is turned into a data source, the dialog is
 * built from that and put in a modal layer, and the tests then read its nodes or play taps and
 * keys at it. Frames are stepped after input, before the outcome is read from the modal layer now
 * shown. Sizes are compared with measurements taken from a dialog built without data, so they
 * follow the layout instead of fixed numbers.
 */
#include "ManyBattle/MBRewardDialog.h"

#include "Classes/ManyBattle/MBDialogsTestFixture.h"
#include "ManyBattle/MBRewardNode.h"

#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The rows of the dialog's list, bottom first.
std::vector<MBRewardNode*> rowsOf(const MBRewardDialog* dialog)
{
    // An absent view or container gives an empty list, so a caller has to check the size before it
    // indexes a row.
    std::vector<MBRewardNode*> rows;
    engine::ScrollView* view = dialog->getScrollView();
    if (view == nullptr || view->getContainer() == nullptr) {
        return rows;
    }
    for (engine::Node* child : view->getContainer()->getChildren()) {
        // Children of the container that are not reward rows are passed over, so they do not count
        // in the size checks.
        if (auto* row = dynamic_cast<MBRewardNode*>(child)) {
            rows.push_back(row);
        }
    }
    // Sorting by height makes the index mean the place on screen, whatever order the children were
    // added in.
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->getPositionY() < b->getPositionY(); });
    return rows;
}

std::string textOf(const engine::Node* row, int tag)
{
    // A null row, an absent tag and a child that is not a label all end as "(none)", so a text
    // check fails with a readable value instead of dereferencing null.
    auto* label = row != nullptr ? dynamic_cast<engine::Label*>(row->getChildByTag(tag)) : nullptr;
    return label != nullptr ? label->getString() : "(none)";
}

engine::ControlButton* buttonTitled(engine::Node* root, const std::string& title)
{
    // The match is on the title of the normal state and has to be exact, so "Exchange" does not
    // find "PvP Exchange".
    return dynamic_cast<engine::ControlButton*>(testsupport::findNode(root, [&](engine::Node* node) {
        auto* button = dynamic_cast<engine::ControlButton*>(node);
        return button != nullptr && button->getTitleForState(engine::Control::State::NORMAL) == title;
    }));
}

} // namespace

// Measures the bare layout afresh before each test and holds on to the dialog and layer that
// show() last made.
class MBRewardDialogTest : public MBDialogsTestFixture {
protected:
    // The layout's window and its upper and lower nodes as they are before the list is set up.
    void SetUp() override
    {
        MBDialogsTestFixture::SetUp();
        // With no data source this dialog gives the starting sizes. It is never shown, and its
        // reference is dropped when SetUp ends.
        engine::RefPtr<MBRewardDialog> bare(MBRewardDialog::createFromCcbi(nullptr, nullptr));
        // A fatal failure in SetUp keeps the test body from running, so no test compares against
        // baselines that were not read.
        ASSERT_TRUE(bare);
        ASSERT_NE(bare->getWindowScaleSprite(), nullptr);
        ASSERT_NE(bare->getUpperNode(), nullptr);
        ASSERT_NE(bare->getLowerNode(), nullptr);
        ASSERT_NE(bare->getContentNode(), nullptr);
        _windowHeight = bare->getWindowScaleSprite()->getPreferredSize().height;
        _upperY = bare->getUpperNode()->getPositionY();
        _lowerY = bare->getLowerNode()->getPositionY();
        // The tallest the list may become; rows beyond this height have to be scrolled to.
        _maxListHeight = bare->getContentSize().height - MBRewardDialog::kListHeightMargin;
    }

    // The dialog of the tower in a close-on-tap modal layer above the one shown now.
    MBRewardDialog* show(const Tower& tower, MBRewardDialog::CloseCallback callback = nullptr)
    {
        // Any step that fails makes show() return null, which is why callers assert on the result
        // before using the dialog.
        ManyBattleDataSource* source = makeTower(tower);
        MBRewardDialog* dialog =
            source != nullptr ? MBRewardDialog::createFromCcbi(source, std::move(callback)) : nullptr;
        if (dialog == nullptr) {
            return nullptr;
        }
        _dialog = dialog;
        _modal = showInModal(dialog, true);
        return _modal != nullptr ? dialog : nullptr;
    }

    float _windowHeight = 0.0f;
    float _upperY = 0.0f;
    float _lowerY = 0.0f;
    float _maxListHeight = 0.0f;
    // These references keep the dialog and its layer alive after closing, so a test can still ask
    // isRunning() or getSelectAction(). A second show() replaces both, so the first dialog has to
    // be checked before it.
    engine::RefPtr<MBRewardDialog> _dialog;
    engine::RefPtr<ModalLayer> _modal;
};

TEST_F(MBRewardDialogTest, RewardFloorsWithoutAFloorAreSkippedAndTheFirstRowIsAtTheBottom)
{
    // Watching starts before the dialog is built, so that a warning raised while the missing floor
    // is skipped would be caught at the end.
    watchWarnings();
    // Twelve floors, rewards on 5, 10 and 15, and only floor 5 cleared: 15 lies above the tower's
    // 12, which leaves two rows.
    MBRewardDialog* dialog = show(towerOf(12, {5, 10, 15}, {5}));
    ASSERT_NE(dialog, nullptr);

    std::vector<MBRewardNode*> rows = rowsOf(dialog);
    ASSERT_EQ(rows.size(), 2u) << "floor 15 is not in the difficulty";
    const float width = dialog->getWindowScaleSprite()->getContentSize().width;
    // Rows are placed by their middles, 150 apart: the first at 150 / 2 = 75, the second at 75 +
    // 150 = 225.
    EXPECT_EQ(rows[0]->getPosition(), engine::Vec2(width / 2.0f, 75.0f));
    EXPECT_EQ(rows[1]->getPosition(), engine::Vec2(width / 2.0f, 225.0f));
    EXPECT_EQ(textOf(rows[0], MBRewardNode::kTagFloorName), "Floor 5");
    EXPECT_EQ(textOf(rows[1], MBRewardNode::kTagFloorName), "Floor 10");
    EXPECT_EQ(textOf(rows[0], MBRewardNode::kTagRewardName), "Reward 5");
    EXPECT_EQ(textOf(rows[0], MBRewardNode::kTagClearLine), "Floor 5 Clear Reward");

    auto* name = dynamic_cast<engine::Label*>(rows[0]->getChildByTag(MBRewardNode::kTagFloorName));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getBMFontFilePath(), MBRewardNode::kFloorFont);
    EXPECT_EQ(name->getPosition(), engine::Vec2(-270.0f, 0.0f));
    EXPECT_EQ(name->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
    auto* reward = rows[0]->getChildByTag<engine::Label>(MBRewardNode::kTagRewardName);
    auto* clearLine = rows[0]->getChildByTag<engine::Label>(MBRewardNode::kTagClearLine);
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(clearLine, nullptr);
    EXPECT_EQ(reward->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(reward->getPosition(), engine::Vec2(-42.0f, 20.0f));
    EXPECT_EQ(clearLine->getColor(), engine::Color3B(135, 87, 47));
    EXPECT_EQ(clearLine->getPosition(), engine::Vec2(-42.0f, -20.0f));
    engine::Node* picture = rows[0]->getChildByTag(MBRewardNode::kTagRewardImage);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(1.0f, 0.5f));
    EXPECT_NE(rows[0]->getChildByTag(MBRewardNode::kTagBackground), nullptr);
    EXPECT_NE(rows[0]->getChildByTag(MBRewardNode::kTagClearMark), nullptr) << "floor 5 is cleared";
    EXPECT_EQ(rows[1]->getChildByTag(MBRewardNode::kTagClearMark), nullptr) << "floor 10 is not";
    EXPECT_FALSE(warned()) << warnings();
}

// One list length: the floors that carry rewards, and whether their rows are expected to exceed
// the height limit.
struct SizeCase {
    const char* name;
    std::vector<int> rewards;
    bool scrolls;
};

// GoogleTest finds this overload by argument type and prints the case's name in failure messages.
void PrintTo(const SizeCase& c, std::ostream* out)
{
    *out << c.name;
}

class MBRewardDialogSizeTest : public MBRewardDialogTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(MBRewardDialogSizeTest, TheWindowGrowsWithTheRowsUpToTheLimitAndThenScrolls)
{
    const SizeCase& c = GetParam();
    MBRewardDialog* dialog = show(towerOf(12, c.rewards));
    ASSERT_NE(dialog, nullptr);
    engine::ScrollView* view = dialog->getScrollView();
    ASSERT_NE(view, nullptr);

    // The number of rewards can stand for the number of rows because each case lists only floors
    // within the tower's 12.
    const float rowsHeight = static_cast<float>(c.rewards.size()) * MBRewardDialog::kRowHeight;
    const float grown = c.scrolls ? _maxListHeight : rowsHeight;
    // Ties the table to the measured layout: if the row height or the limit changes so that a case
    // falls on the other side, it stops here. A list exactly as high as the limit does not scroll.
    ASSERT_EQ(c.scrolls, rowsHeight > _maxListHeight) << "the case's premise";
    EXPECT_FLOAT_EQ(view->getViewSize().height, grown);
    EXPECT_FLOAT_EQ(view->getContentSize().height, rowsHeight);
    EXPECT_FLOAT_EQ(dialog->getWindowScaleSprite()->getPreferredSize().height, _windowHeight + grown);
    // The growth is shared between both ends: for a list 150 high the window gains 150, the upper
    // node rises 75 and the lower one sinks 75.
    EXPECT_FLOAT_EQ(dialog->getUpperNode()->getPositionY(), _upperY + grown / 2.0f);
    EXPECT_FLOAT_EQ(dialog->getLowerNode()->getPositionY(), _lowerY - grown / 2.0f);
    EXPECT_FLOAT_EQ(view->getPositionX(), -view->getViewSize().width / 2.0f);
    // The minimum offset is view height minus content height. It is 0 when all rows fit and
    // negative when they do not, which pulls the content down until its top edge meets the view's.
    EXPECT_EQ(view->getContentOffset(), view->minContainerOffset()) << "the top of the list shows";
    EXPECT_EQ(view->isBounceable(), c.scrolls);
    EXPECT_EQ(dialog->getScrollNavigator() != nullptr, c.scrolls);
    // Further frames would reveal a resize that is applied again after the first time.
    _driver.stepFrames(2);
    EXPECT_FLOAT_EQ(dialog->getWindowScaleSprite()->getPreferredSize().height, _windowHeight + grown)
        << "entering once grows the window once";
}

INSTANTIATE_TEST_SUITE_P(Rows, MBRewardDialogSizeTest,
                         ::testing::Values(SizeCase{"One", {3}, false}, SizeCase{"Four", {1, 2, 3, 4}, false},
                                           SizeCase{"Eight", {1, 2, 3, 4, 5, 6, 7, 8}, true},
                                           SizeCase{"Twelve", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, true}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST_F(MBRewardDialogTest, TheIndicatorStandsBesideTheListAndFollowsTheScroll)
{
    // Eight rows are enough to pass the height limit; a list that fits has no navigator to test.
    MBRewardDialog* dialog = show(towerOf(12, {1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_NE(dialog, nullptr);
    ScrollNavigator* navigator = dialog->getScrollNavigator();
    engine::ScrollView* view = dialog->getScrollView();
    ASSERT_NE(navigator, nullptr);
    ASSERT_NE(navigator->getPointer(), nullptr);
    const float width = dialog->getWindowScaleSprite()->getContentSize().width;
    EXPECT_EQ(navigator->getParent(), dialog->getContentNode());
    EXPECT_EQ(navigator->getPosition(), engine::Vec2(width / 2.0f - 6.0f, 0.0f));
    EXPECT_EQ(navigator->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    EXPECT_FLOAT_EQ(navigator->getContentSize().height, view->getViewSize().height);

    const float atTop = navigator->getPointer()->getPositionY();
    // The list opens at its minimum offset, the top, so the maximum offset is the other end. The
    // pointer is read again only after a frame has been stepped.
    view->setContentOffset(view->maxContainerOffset());
    _driver.stepFrames(1);
    const float atBottom = navigator->getPointer()->getPositionY();
    EXPECT_LT(atBottom, atTop) << "the pointer goes down with the list";
    EXPECT_EQ(navigator->getFadeCounter() > 0, true) << "and shows";

    // Per axis offset / (min + max), 0 where the offset or the sum is 0.
    EXPECT_EQ(MBRewardDialog::calclateOffsetPercentage({0, -300}, {0, -600}, {0, 0}), engine::Vec2(0, 0.5f));
    // -300 / (-600 + 100) = 0.6.
    EXPECT_EQ(MBRewardDialog::calclateOffsetPercentage({0, -300}, {0, -600}, {0, 100}), engine::Vec2(0, 0.6f));
    EXPECT_EQ(MBRewardDialog::calclateOffsetPercentage({0, 0}, {0, -600}, {0, 100}), engine::Vec2(0, 0));
    // Here the sum is -100 + 100 = 0, and the result has to be 0 instead of a division by zero.
    EXPECT_EQ(MBRewardDialog::calclateOffsetPercentage({0, -50}, {0, -100}, {0, 100}), engine::Vec2(0, 0));
}

TEST_F(MBRewardDialogTest, TheBackKeyAndATapOutsideCloseButATapInsideDoesNot)
{
    // The back key.
    ASSERT_NE(show(towerOf(12, {5, 10})), nullptr);
    _touch.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(1);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_FALSE(_dialog->isRunning());

    // Inside the window, then outside it.
    MBRewardDialog* dialog = show(towerOf(12, {5, 10}));
    ASSERT_NE(dialog, nullptr);
    engine::Scale9Sprite* window = dialog->getWindowScaleSprite();
    const engine::Rect box = window->getBoundingBox();
    // The bounding box is in the coordinates of the window's parent, so the parent converts the
    // point. It lies 20 points in from the left and top edges.
    const engine::Vec2 inside =
        window->getParent()->convertToWorldSpace(engine::Vec2(box.getMinX() + 20.0f, box.getMaxY() - 20.0f));
    _touch.tap(inside);
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), _modal.get()) << "a tap on the window keeps the dialog";
    const engine::Vec2 outside =
        window->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMinY() - 20.0f));
    _touch.tap(outside);
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr) << "a tap beside it closes the modal layer";
    EXPECT_FALSE(_dialog->isRunning());
}

TEST_F(MBRewardDialogTest, TheCloseButtonClicksAndCloses)
{
    MBRewardDialog* dialog = show(towerOf(12, {5}));
    ASSERT_NE(dialog, nullptr);
    engine::ControlButton* close = buttonTitled(dialog, "Close");
    ASSERT_NE(close, nullptr);
    // Counted before the tap, so only the sound this tap adds is measured.
    const int before = audioCalls("playEffect", "sounds/web/se/dec.mp3");
    ASSERT_TRUE(_touch.tap(close));
    _driver.stepFrames(1);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(audioCalls("playEffect", "sounds/web/se/dec.mp3"), before + 1);
}

// One button press: the title to tap, the action it should select, and who takes the layer away.
struct ExchangeCase {
    const char* name;
    const char* button;
    int action;
    // Whether the page's callback dismisses the modal layer itself, as the tower page does.
    bool callbackDismisses;
};

void PrintTo(const ExchangeCase& c, std::ostream* out)
{
    *out << c.name;
}

class MBRewardDialogExchangeTest : public MBRewardDialogTest, public ::testing::WithParamInterface<ExchangeCase> {};

// The callback hears the dialog, with its action chosen, while it is still shown; the dialog's
// modal layer then goes exactly once, so the modal layer below it stays.
TEST_P(MBRewardDialogExchangeTest, TheCallbackRunsBeforeOneClose)
{
    const ExchangeCase& c = GetParam();
    // A second layer underneath makes a double dismissal visible: the extra one would remove this
    // layer too.
    engine::RefPtr<ModalLayer> lower(showLowerModal());
    ASSERT_TRUE(lower);
    // Lists instead of plain values, so that comparing with a single element also proves the
    // callback ran exactly once.
    std::vector<int> actions;
    std::vector<bool> shownDuringCallback;
    KWScene* scene = shownScene();
    MBRewardDialog* dialog = show(towerOf(12, {5}), [&](engine::Node* node) {
        auto* heard = dynamic_cast<MBRewardDialog*>(node);
        // -1 marks a node that is not the dialog and matches none of the expected actions.
        actions.push_back(heard != nullptr ? heard->getSelectAction() : -1);
        // _modal is read when the button is tapped, by which time show() has already stored the
        // dialog's layer in it.
        shownDuringCallback.push_back(heard != nullptr && heard->isRunning() && shownModal() == _modal.get());
        if (c.callbackDismisses) {
            scene->dismissModalLayer();
        }
    });
    ASSERT_NE(dialog, nullptr);
    // 0 means that nothing has been chosen yet, so the later 1 or 2 must come from the tap.
    EXPECT_EQ(dialog->getSelectAction(), 0);
    engine::ControlButton* button = buttonTitled(dialog, c.button);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(_touch.tap(button));
    _driver.stepFrames(2);

    EXPECT_EQ(actions, std::vector<int>{c.action});
    EXPECT_EQ(shownDuringCallback, std::vector<bool>{true});
    EXPECT_EQ(_dialog->getSelectAction(), c.action);
    EXPECT_FALSE(_dialog->isRunning());
    EXPECT_EQ(shownModal(), lower.get()) << "one dismissal: the modal layer below is still shown";
    EXPECT_TRUE(lower->isRunning());
}

// Each button runs with and without a dismissal in the callback, and both ways must end in the
// same state.
INSTANTIATE_TEST_SUITE_P(Buttons, MBRewardDialogExchangeTest,
                         ::testing::Values(ExchangeCase{"ExchangeClosedByThePage", "Exchange", 1, true},
                                           ExchangeCase{"ExchangeClosedByTheDialog", "Exchange", 1, false},
                                           ExchangeCase{"PvpExchangeClosedByThePage", "PvP Exchange", 2, true},
                                           ExchangeCase{"PvpExchangeClosedByTheDialog", "PvP Exchange", 2, false}),
                         [](const ::testing::TestParamInfo<ExchangeCase>& info) {
                             return std::string(info.param.name);
                         });
