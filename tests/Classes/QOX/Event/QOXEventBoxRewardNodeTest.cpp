/*
 * Feeds a box reward row one Config at a time through update() and reads the outcome from its
 * holders, its two buttons and a recording observer. The fixture builds a fresh row from the
 * layout for each test and attaches the observer before the test body starts, so a test begins
 * with empty holders and the layout's own button title. Taps go through the stage's finger driver
 * instead of calling the row's actions, so whether a button is enabled takes part in the result.
 * The last two tests change which layout can be found, to see what is left of the row when members
 * or the whole file are absent.
 */
#include "RewardRowStage.h"

#include "Core/Widget/KWRichText.h"
#include "QOX/Event/QOXEventBoxRewardNode.h"
#include "QOX/Event/QOXEventBoxRewardNodeObserver.h"

#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using State = engine::Control::State;

// Both callbacks go through note(), which appends to the two lists together, so calls[i] and
// rows[i] describe the same event.
class RecordingBoxObserver : public QOXEventBoxRewardNodeObserver {
public:
    void selectedIconButton(QOXEventBoxRewardNode* node) override { note("icon", node); }
    void selectedOpenButton(QOXEventBoxRewardNode* node) override { note("open", node); }

    // Nothing here empties the lists, so a test that taps twice sees the sum of both taps.
    std::vector<std::string> calls;
    std::vector<QOXEventBoxRewardNode*> rows;

private:
    void note(const char* call, QOXEventBoxRewardNode* node)
    {
        calls.emplace_back(call);
        rows.push_back(node);
    }
};

class QOXEventBoxRewardNodeTest : public RewardRowStage {
protected:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp(), so the base's stage is prepared only
        // because of this call, and it has to come before the row is placed.
        RewardRowStage::SetUp();
        _row = placed(QOXEventBoxRewardNode::createFromCcbi());
        // A fatal failure in SetUp() makes GoogleTest skip the test body, which is why the tests
        // use _row without checking it again.
        ASSERT_NE(_row, nullptr);
        _row->setObserver(&_observer);
    }

    // Every text is filled in, so a plain box() touches each holder and the button title. A test
    // that needs an empty or broken text changes that one field in the returned copy.
    static QOXEventBoxRewardNode::Config box(bool iconEnabled, bool openEnabled,
                                             const std::string& icon = "reward_wide.png")
    {
        QOXEventBoxRewardNode::Config config;
        config.iconPath = icon;
        config.topText = "Box <b>1</b>";
        config.middleText = "Left: 12 / 40";
        config.bottomText = "Opens with 300 points";
        config.buttonText = "Open Box";
        config.iconEnabled = iconEnabled;
        config.openEnabled = openEnabled;
        return config;
    }

    // The one rich-text line a holder shows; null when it shows none (or more than one child).
    static KWRichText* lineOf(engine::Node* holder)
    {
        // The count is checked first because front() on an empty list is undefined. A single child
        // of another class also gives null, through the cast.
        return holder->getChildrenCount() == 1 ? dynamic_cast<KWRichText*>(holder->getChildren().front()) : nullptr;
    }

    // Entries are null for holders the layout did not bind, so the first test asserts each one
    // before using it.
    std::vector<engine::Node*> holders() const
    {
        return {_row->getTopTextNode(), _row->getMiddleTextNode(), _row->getBottomTextNode()};
    }

    QOXEventBoxRewardNode* _row = nullptr;
    RecordingBoxObserver _observer;
};

// No update() runs here, so all that is read comes from the layout. The "Open" title is also what
// the empty button text test expects to find kept.
TEST_F(QOXEventBoxRewardNodeTest, TheLayoutBindsTheHoldersAndButtonsAndKeepsItsOpenTitle)
{
    for (engine::Node* holder : holders()) {
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->getChildrenCount(), 0u);
    }
    ASSERT_NE(_row->getIconButton(), nullptr);
    ASSERT_NE(_row->getOpenButton(), nullptr);
    EXPECT_EQ(_row->getOpenButton()->getTitleForState(State::NORMAL), "Open");
}

TEST_F(QOXEventBoxRewardNodeTest, EachTextBecomesOneLineAtItsHoldersOriginAndAnEmptyTextClearsIt)
{
    _row->update(box(true, true));
    for (engine::Node* holder : holders()) {
        KWRichText* line = lineOf(holder);
        ASSERT_NE(line, nullptr);
        // A left-middle anchor at position zero starts the line at the holder's origin and centres
        // it vertically there, so the layout alone decides where the text sits.
        EXPECT_EQ(line->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
        EXPECT_EQ(line->getPosition(), engine::Vec2::ZERO);
        // Elements tell a parsed line from the empty one that broken mark-up leaves behind.
        EXPECT_FALSE(line->getElements().empty());
    }
    // Filling again replaces the lines rather than stacking them; empty texts leave none.
    _row->update(box(true, true));
    for (engine::Node* holder : holders()) {
        EXPECT_EQ(holder->getChildrenCount(), 1u);
    }
    // The middle text stays filled, which shows that each holder is cleared by its own text and
    // not with the others.
    QOXEventBoxRewardNode::Config empty = box(true, true);
    empty.topText.clear();
    empty.bottomText.clear();
    _row->update(empty);
    EXPECT_EQ(_row->getTopTextNode()->getChildrenCount(), 0u);
    EXPECT_NE(lineOf(_row->getMiddleTextNode()), nullptr);
    EXPECT_EQ(_row->getBottomTextNode()->getChildrenCount(), 0u);
}

TEST_F(QOXEventBoxRewardNodeTest, MarkUpThatDoesNotParseShowsAnEmptyLineAndTheRestOfTheRowStillFills)
{
    // In order: a tag never closed, a bare "<" in the text, a closing tag that does not match the
    // opening one, and an attribute whose quote is left open.
    for (const char* markup : {"<b>unclosed", "a < b", "<b>one</i>", "<font color=\"#ff0000>x</font>"}) {
        SCOPED_TRACE(markup);
        // Without this, the message from an earlier round would satisfy the log check of a later
        // one.
        clearLog();
        QOXEventBoxRewardNode::Config config = box(true, false);
        config.middleText = markup;
        _row->update(config);
        _driver.stepFrames(1);
        KWRichText* line = lineOf(_row->getMiddleTextNode());
        ASSERT_NE(line, nullptr);
        // Broken mark-up differs from an empty text: the holder keeps one rich-text child with no
        // elements, where an empty text leaves no child at all.
        EXPECT_TRUE(line->getElements().empty());
        EXPECT_TRUE(logged("does not parse"));
        EXPECT_NE(lineOf(_row->getTopTextNode()), nullptr);
        // The flag and the title show that the fill carried on past the broken text. In the first
        // round the title was still the layout's "Open", so "Open Box" can only come from this
        // update().
        EXPECT_FALSE(_row->getOpenButton()->isEnabled());
        EXPECT_EQ(_row->getOpenButton()->getTitleForState(State::NORMAL), "Open Box");
    }
}

TEST_F(QOXEventBoxRewardNodeTest, ThePictureFillsA110SquareWhateverItsProportions)
{
    struct Case {
        const char* picture;
        float width;
        float height;
    };
    // One row goes through all three pictures, so each round must also replace the size and scale
    // left by the round before.
    for (const Case& c :
         {Case{"reward_wide.png", 220, 88}, Case{"reward_square.png", 55, 55}, Case{"reward_tall.png", 88, 220}}) {
        SCOPED_TRACE(c.picture);
        _row->update(box(true, true, c.picture));
        engine::ControlButton* icon = _row->getIconButton();
        // The preferred size stays that of the picture; the fit comes from the scale alone.
        EXPECT_EQ(icon->getPreferredSize(), engine::Size(c.width, c.height));
        // Each axis has its own scale, so the picture is stretched and not cropped. The wide one
        // gets 110 / 220 = 0.5 across and 110 / 88 = 1.25 down, the square one 110 / 55 = 2 both
        // ways.
        EXPECT_FLOAT_EQ(icon->getScaleX(), 110.0f / c.width);
        EXPECT_FLOAT_EQ(icon->getScaleY(), 110.0f / c.height);
        EXPECT_FLOAT_EQ(icon->getContentSize().width * icon->getScaleX(), 110.0f);
        EXPECT_FLOAT_EQ(icon->getContentSize().height * icon->getScaleY(), 110.0f);
        // A zoom on touch would work on the same scale that holds the fit to 110.
        EXPECT_FALSE(icon->getZoomOnTouchDown());
        engine::Texture2D* picture = textureOf(c.picture);
        ASSERT_NE(picture, nullptr);
        engine::Scale9Sprite* backgrounds[] = {icon->getBackgroundSpriteForState(State::NORMAL),
                                               icon->getBackgroundSpriteForState(State::HIGH_LIGHTED),
                                               icon->getBackgroundSpriteForState(State::DISABLED)};
        for (engine::Scale9Sprite* background : backgrounds) {
            // The states share one texture although each has its own sprite.
            EXPECT_EQ(textureOf(background), picture);
        }
        // Three sprites of their own: one button background cannot hang in two places.
        EXPECT_NE(backgrounds[0], backgrounds[1]);
        EXPECT_NE(backgrounds[1], backgrounds[2]);
    }
}

TEST_F(QOXEventBoxRewardNodeTest, AnEmptyOrUnusablePicturePathKeepsThePictureShown)
{
    // The tall picture differs from box()'s default wide one, so a fall back to another picture
    // would show up as a wrong size or scale.
    _row->update(box(true, true, "reward_tall.png"));
    engine::Texture2D* tall = textureOf("reward_tall.png");
    std::vector<std::string> paths = unusablePictures();
    paths.emplace_back("");
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // The icon was enabled by the fill above, so in the first round finding it disabled proves
        // that update() goes on after refusing a picture.
        _row->update(box(false, true, path));
        engine::ControlButton* icon = _row->getIconButton();
        EXPECT_EQ(textureOf(icon->getBackgroundSpriteForState(State::NORMAL)), tall);
        EXPECT_EQ(icon->getPreferredSize(), engine::Size(88, 220));
        EXPECT_FLOAT_EQ(icon->getScaleY(), 0.5f);
        // The flag still applies to the picture kept.
        EXPECT_FALSE(icon->isEnabled());
    }
}

TEST_F(QOXEventBoxRewardNodeTest, ADisabledIconShowsItsPictureAndItsTapsReportNothing)
{
    _row->update(box(false, true));
    engine::ControlButton* icon = _row->getIconButton();
    EXPECT_FALSE(icon->isEnabled());
    EXPECT_EQ(textureOf(icon->getBackgroundSpriteForState(State::DISABLED)), textureOf("reward_wide.png"));
    EXPECT_TRUE(icon->isVisible());
    // The tap itself must succeed, or the empty call list below would prove nothing.
    ASSERT_TRUE(_fingers.tap(icon));
    EXPECT_TRUE(_observer.calls.empty());

    _row->update(box(true, true));
    ASSERT_TRUE(_fingers.tap(_row->getIconButton()));
    // Exactly one entry in total: the tap made while the icon was disabled was dropped, not held
    // back until it was enabled.
    EXPECT_EQ(_observer.calls, std::vector<std::string>{"icon"});
    EXPECT_EQ(_observer.rows, std::vector<QOXEventBoxRewardNode*>{_row});
}

TEST_F(QOXEventBoxRewardNodeTest, ADisabledOpenButtonShowsItsTitleAndItsTapsReportNothing)
{
    _row->update(box(true, false));
    engine::ControlButton* open = _row->getOpenButton();
    EXPECT_FALSE(open->isEnabled());
    EXPECT_TRUE(open->isVisible());
    // The title is read for each state because a button may carry a separate one per state, and
    // the disabled look must not fall back to the layout's text.
    for (State state : {State::NORMAL, State::HIGH_LIGHTED, State::DISABLED, State::SELECTED}) {
        EXPECT_EQ(open->getTitleForState(state), "Open Box");
    }
    EXPECT_EQ(open->getCurrentTitle(), "Open Box");
    ASSERT_TRUE(_fingers.tap(open));
    EXPECT_TRUE(_observer.calls.empty());

    _row->update(box(true, true));
    ASSERT_TRUE(_fingers.tap(_row->getOpenButton()));
    EXPECT_EQ(_observer.calls, std::vector<std::string>{"open"});
    EXPECT_EQ(_observer.rows, std::vector<QOXEventBoxRewardNode*>{_row});
}

TEST_F(QOXEventBoxRewardNodeTest, AnEmptyButtonTextKeepsTheTitleShown)
{
    // An empty text means "leave the title alone". Before any other fill that keeps the layout's
    // "Open"; after a fill with "Open Box" it keeps that one and does not go back to "Open".
    QOXEventBoxRewardNode::Config config = box(true, true);
    config.buttonText.clear();
    _row->update(config);
    EXPECT_EQ(_row->getOpenButton()->getTitleForState(State::NORMAL), "Open");

    _row->update(box(true, true));
    _row->update(config);
    EXPECT_EQ(_row->getOpenButton()->getTitleForState(State::NORMAL), "Open Box");
    EXPECT_EQ(_row->getOpenButton()->getTitleForState(State::DISABLED), "Open Box");
}

TEST_F(QOXEventBoxRewardNodeTest, WithoutAnObserverTapsDoNothing)
{
    _row->update(box(true, true));
    // SetUp() attached the recorder, so this detaches it. Both buttons stay enabled, which leaves
    // the absent observer as the only reason for silence.
    _row->setObserver(nullptr);
    EXPECT_EQ(_row->getObserver(), nullptr);
    ASSERT_TRUE(_fingers.tap(_row->getIconButton()));
    ASSERT_TRUE(_fingers.tap(_row->getOpenButton()));
    EXPECT_TRUE(_observer.calls.empty());
}

TEST_F(QOXEventBoxRewardNodeTest, ALayoutWithoutTheButtonsOrHoldersFillsWhatItHas)
{
    // Only the middle holder, and a label under the open button's name.
    ASSERT_TRUE(
        layoutInFront(QOXEventBoxRewardNode::kLayoutFile, R"({"root": {"class": "QOXEventBoxRewardNode", "children": [
        {"class": "Node", "member": {"name": "MiddleTextNode"}},
        {"class": "Label", "text": "x", "member": {"name": "OpenButton"}}]}})"));
    // The row made in SetUp() still has the full layout, so a second one is created after the
    // replacement is in place, and the checks use that one.
    QOXEventBoxRewardNode* row = placed(QOXEventBoxRewardNode::createFromCcbi());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getOpenButton(), nullptr);
    EXPECT_EQ(row->getIconButton(), nullptr);
    EXPECT_TRUE(logged("\"OpenButton\" is not of the kind"));
    // Every text and the picture are given, so update() has to pass over two null buttons and two
    // null holders and still fill the middle one.
    row->update(box(true, true));
    EXPECT_NE(lineOf(row->getMiddleTextNode()), nullptr);
}

TEST_F(QOXEventBoxRewardNodeTest, NoRowWithoutItsLayoutFile)
{
    // With the search paths reset and only the event test data added back, the layout is out of
    // reach, and creation must give null instead of a row without members.
    engine::FileUtils::getInstance()->resetForTests();
    engine::FileUtils::getInstance()->addSearchPath(testData("QOX/Event/"));
    EXPECT_EQ(QOXEventBoxRewardNode::createFromCcbi(), nullptr);
    EXPECT_TRUE(logged("no box reward row from ccbi/qox/event/QOXEventBoxRewardNode.ccbi"));
}

} // namespace
