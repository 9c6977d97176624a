/*
 * Checks a dialog that sizes its frame around rich text and a row of buttons, then reports taps to
 * an observer. setup does the layout: it replaces the earlier text and buttons, adds up the
 * heights and moves the text, the row and the close button around the frame's centre. Further
 * tests play the layout's timelines and decide whether touches beside the frame reach the modal
 * layer. The last one covers a separate node that frames the same kind of text.
 */
#include "QOX/Common/QOXRichInfoDialog.h"

#include "Classes/QOX/Common/MenuDialogTestFixture.h"
#include "Core/Widget/KWRichText.h"
#include "QOX/Common/QOXInfoTextNode.h"
#include "QOX/Common/QOXRichInfoDialogObserver.h"

#include "engine/base/Array.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <string>
#include <vector>

namespace {

// Two lines in one font, enough to give the text a real height when rendered.
constexpr const char* kMarkup = "<font face=\"fonts/mplus-1c-bold.ttf\" size=\"24\" color=\"#ffffff\">"
                                "First line<br/>Second line</font>";

// Keeps a single list for both callbacks, so their order shows: an item adds its tag and the close
// button adds -1, which no item used here carries.
class RecordingObserver : public QOXRichInfoDialogObserver {
public:
    void selectedMenu(QOXRichInfoDialog*, engine::MenuItem* item) override { events.push_back(item->getTag()); }
    void selectedCloseButton(QOXRichInfoDialog*) override { events.push_back(-1); }

    std::vector<int> events;
};

} // namespace

class QOXRichInfoDialogTest : public MenuDialogTestFixture {
protected:
    RecordingObserver _observer;
};

TEST_F(QOXRichInfoDialogTest, NoTextAndNoButtonsGiveAFrame40HighWithTheCloseButtonOnItsTop)
{
    QOXRichInfoDialog* dialog = QOXRichInfoDialog::createFromCcbi();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getBGFrame(), nullptr);
    ASSERT_NE(dialog->getCloseButton(), nullptr);
    EXPECT_NE(dialog->getContainerNode(), nullptr);
    // Read before setup changes the frame, since setup may alter the height but must keep this
    // width.
    const float width = dialog->getBGFrame()->getContentSize().width;
    dialog->setup("");
    EXPECT_EQ(dialog->getRichText(), nullptr);
    // No text and no row leave 0 + 40 + 0 = 40, and the close button sits at half of it, 20. The
    // text node at 20 and the menu node at 0 do not follow the sums used for a filled frame.
    EXPECT_EQ(dialog->getBGFrame()->getPreferredSize(), engine::Size(width, 40.0f));
    EXPECT_FLOAT_EQ(dialog->getCloseButton()->getPosition().y, 20.0f);
    EXPECT_EQ(dialog->getTextNode()->getPosition(), engine::Vec2(0.0f, 20.0f));
    EXPECT_EQ(dialog->getMenuNode()->getPosition(), engine::Vec2(0.0f, 0.0f));
}

TEST_F(QOXRichInfoDialogTest, TheFrameHoldsTheTextAndTheButtonRow)
{
    QOXRichInfoDialog* dialog = QOXRichInfoDialog::createFromCcbi();
    ASSERT_NE(dialog, nullptr);
    dialog->setup(kMarkup, itemsTagged(2), 30.0f);
    KWRichText* text = dialog->getRichText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getParent(), dialog->getTextNode());
    EXPECT_EQ(text->getContentSize(), dialog->getTextNode()->getContentSize());
    EXPECT_FLOAT_EQ(text->getPosition().x, dialog->getTextNode()->getContentSize().width / 2.0f);
    // The height depends on the font, so the places below are worked out from the measured value
    // and not from fixed numbers.
    const float rendered = text->getRenderHeight();
    ASSERT_GT(rendered, 0.0f);

    engine::Node* menuNode = dialog->getMenuNode();
    auto* menu = dynamic_cast<engine::Menu*>(menuNode->getChildren().front());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getChildren().size(), 2u);
    // The 30 given to setup is the gap between the items; their positions lie 130 apart.
    EXPECT_FLOAT_EQ(menu->getChildren()[1]->getPosition().x - menu->getChildren()[0]->getPosition().x, 130.0f);
    EXPECT_EQ(menu->getPosition(),
              engine::Vec2(menuNode->getContentSize().width / 2.0f, menuNode->getContentSize().height / 2.0f));

    const float menuHeight = menuNode->getContentSize().height;
    // For example, text 60 high and a row of 80 give a frame of 60 + 40 + 80 = 180. The text node
    // then sits at 30 - 20 + 40 = 50, the row at -(30 + 20) = -50 and the close button at 90, the
    // frame's top edge.
    const float height = rendered + 40.0f + menuHeight;
    EXPECT_FLOAT_EQ(dialog->getBGFrame()->getPreferredSize().height, height);
    EXPECT_FLOAT_EQ(dialog->getTextNode()->getPosition().y, rendered / 2.0f - 20.0f + menuHeight / 2.0f);
    EXPECT_FLOAT_EQ(menuNode->getPosition().y, -(rendered / 2.0f + 20.0f));
    EXPECT_FLOAT_EQ(dialog->getCloseButton()->getPosition().y, height / 2.0f);

    // A new text and no buttons take the earlier ones' place.
    dialog->setup("");
    EXPECT_EQ(dialog->getRichText(), nullptr);
    // The nodes themselves must be emptied. Forgetting the pointer alone would leave the old text
    // on the screen under the next one.
    EXPECT_TRUE(dialog->getTextNode()->getChildren().empty());
    EXPECT_TRUE(menuNode->getChildren().empty());
}

TEST_F(QOXRichInfoDialogTest, ButtonsAndTheCloseButtonReachTheObserver)
{
    QOXRichInfoDialog* dialog = QOXRichInfoDialog::createFromCcbi();
    ASSERT_NE(dialog, nullptr);
    dialog->setObserver(&_observer);
    dialog->setup(kMarkup, itemsTagged(2), 40.0f);
    ASSERT_NE(showInModal(dialog), nullptr);
    auto* menu = dynamic_cast<engine::Menu*>(dialog->getMenuNode()->getChildren().front());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(_touch.tap(menu->getChildByTag(2)));
    ASSERT_TRUE(_touch.tap(dialog->getCloseButton()));
    // Activated without a touch. The close button was tapped before, but the observer just records
    // it, so the dialog is still there and its items still answer.
    dynamic_cast<engine::MenuItem*>(menu->getChildByTag(1))->activate();
    EXPECT_EQ(_observer.events, (std::vector<int>{2, -1, 1}));

    dialog->setVisibleCloseButton(false);
    EXPECT_FALSE(dialog->getCloseButton()->isVisible());
}

TEST_F(QOXRichInfoDialogTest, OnlyTheLayoutsTimelinesPlay)
{
    QOXRichInfoDialog* dialog = QOXRichInfoDialog::createFromCcbi();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(showInModal(dialog), nullptr);
    dialog->playAnimationScale();
    EXPECT_EQ(timelineOf(dialog), "scale");
    // Long enough for the scale timeline to finish, so the container must be back at its full
    // size.
    _driver.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(dialog->getContainerNode()->getScale(), 1.0f);
    // An unknown name is ignored: the last timeline stays the current one and nothing is logged.
    dialog->playAnimation("no-such-timeline");
    EXPECT_EQ(timelineOf(dialog), "scale");
    EXPECT_TRUE(logLines().empty()) << logLines().front();
    dialog->playAnimationStop();
    EXPECT_EQ(timelineOf(dialog), "stop");
}

TEST_F(QOXRichInfoDialogTest, TouchesOutsideTheFrameGoThroughOnlyWhenAskedFor)
{
    // Each pass builds its own dialog and layer. With false the dialog takes the tap anywhere and
    // the layer stays; with true the tap passes the dialog and closes the layer.
    for (bool onlyOnFrame : {false, true}) {
        QOXRichInfoDialog* dialog = QOXRichInfoDialog::createFromCcbi();
        ASSERT_NE(dialog, nullptr);
        dialog->setup(kMarkup);
        dialog->setToHandleTouchOnlyOnFrame(onlyOnFrame);
        ModalCloseInTapLayer* modal = showInModal(dialog);
        ASSERT_NE(modal, nullptr);
        // Far in the corner, away from the centred frame.
        _touch.tap(engine::Vec2(5.0f, 5.0f));
        _driver.stepFrames(1);
        EXPECT_EQ(shownModal() != modal, onlyOnFrame);
        if (shownModal() == modal) {
            // The pass with false leaves its layer open, so it is dismissed here before the next
            // dialog is shown.
            shownScene()->dismissModalLayer();
        }
    }
}

// ---- framed text ------------------------------------------------------------------------------

TEST_F(QOXRichInfoDialogTest, TheInfoTextNodeFramesItsTextAndEmptiesForNoText)
{
    QOXInfoTextNode* node = QOXInfoTextNode::create();
    ASSERT_NE(node, nullptr);
    node->update(kMarkup);
    ASSERT_EQ(node->getChildren().size(), 1u);
    auto* frame = dynamic_cast<engine::Scale9Sprite*>(node->getChildren().front());
    ASSERT_NE(frame, nullptr);
    const engine::Size picture = frame->getOriginalSize();
    EXPECT_FLOAT_EQ(frame->getInsetLeft(), 40.0f);
    EXPECT_FLOAT_EQ(frame->getInsetTop(), 40.0f);
    EXPECT_FLOAT_EQ(frame->getInsetRight(), 40.0f);
    EXPECT_FLOAT_EQ(frame->getInsetBottom(), 40.0f);
    // Anchored at the middle of its top edge, so longer text makes the frame grow downwards.
    EXPECT_EQ(frame->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    ASSERT_EQ(frame->getChildren().size(), 1u);
    auto* text = dynamic_cast<KWRichText*>(frame->getChildren().front());
    ASSERT_NE(text, nullptr);
    const float rendered = text->getRenderHeight();
    ASSERT_GT(rendered, 0.0f);
    EXPECT_FLOAT_EQ(text->getContentSize().width, picture.width - 80.0f);
    // The width stays that of the picture and the height grows by the text. With a picture of 100
    // by 100 and text 50 high, the text is 100 - 80 = 20 wide, the frame 100 by 150, and the text
    // sits at (40, 110).
    const engine::Size size(picture.width, picture.height + rendered);
    EXPECT_EQ(frame->getPreferredSize(), size);
    EXPECT_EQ(node->getContentSize(), size);
    EXPECT_EQ(text->getPosition(), engine::Vec2(40.0f, size.height - 40.0f));

    // Empty text removes the frame too, so no empty box stays behind.
    node->update("");
    EXPECT_TRUE(node->getChildren().empty());
}
