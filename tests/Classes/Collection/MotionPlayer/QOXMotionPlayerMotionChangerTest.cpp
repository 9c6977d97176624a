/*
 * Drives the motion-choosing panel with injected taps and checks which ids its observer hears and
 * where its highlight sits and blinks. The fixture loads the panel, shows it and registers a
 * recorder, so a tap leaves its trace in two places: the id list in the recorder, and the parent,
 * opacity and running actions of the highlight sprite. Buttons are looked up by tag, since the tag
 * is the motion id passed to the observer.
 */
#include "Collection/MotionPlayer/QOXMotionPlayerMotionChanger.h"

#include "Classes/Collection/MotionPlayer/MotionPlayerPanelFixture.h"

#include "Collection/MotionPlayer/QOXMotionPlayerMotionChangerObserver.h"

#include "engine/actions/Action.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class MotionRecorder : public QOXMotionPlayerMotionChangerObserver {
public:
    // Appends instead of overwriting, so a test can check the order of the calls and would notice
    // a duplicate.
    void selectedMotionAtChanger(QOXMotionPlayerMotionChanger*, int motionId) override { motions.push_back(motionId); }
    std::vector<int> motions;
};

class QOXMotionPlayerMotionChangerTest : public MotionPlayerPanelFixture {
protected:
    void SetUp() override
    {
        MotionPlayerPanelFixture::SetUp();
        _changer = show(QOXMotionPlayerMotionChanger::createFromCcbi());
        // A fatal failure in SetUp makes gtest skip the test body, which is why the tests use
        // _changer without checking it again.
        ASSERT_NE(_changer, nullptr);
        _changer->setObserver(&_recorder);
    }

    engine::ControlButton* buttonFor(int motionId) const
    {
        for (engine::ControlButton* button : _changer->getButtons()) {
            if (button->getTag() == motionId) {
                return button;
            }
        }
        return nullptr;
    }

    QOXMotionPlayerMotionChanger* _changer = nullptr;
    MotionRecorder _recorder;
};

TEST_F(QOXMotionPlayerMotionChangerTest, LoadsItsMotionButtonsOutlinedAndTheHighlightHidden)
{
    EXPECT_EQ(_changer->getDumpClassName(), "QOXMotionPlayerMotionChanger");
    const std::vector<engine::ControlButton*> buttons = _changer->getButtons();
    ASSERT_EQ(buttons.size(), 10u);
    EXPECT_NE(buttonFor(2), nullptr) << "the idling motion is offered";
    for (engine::ControlButton* button : buttons) {
        auto* title = dynamic_cast<engine::Label*>(button->getTitleLabel());
        ASSERT_NE(title, nullptr) << button->getTag();
        EXPECT_EQ(title->getOutlineSize(), 3) << button->getTag();
        EXPECT_EQ(title->getOutlineColor(), engine::Color4B::BLACK) << button->getTag();
    }
    ASSERT_NE(_changer->getHighLight(), nullptr);
    EXPECT_FALSE(_changer->getHighLight()->isVisible());
}

TEST_F(QOXMotionPlayerMotionChangerTest, APressedMotionReachesTheObserverByItsTagWithTheHighlightOnIt)
{
    engine::ControlButton* walk = buttonFor(5);
    ASSERT_NE(walk, nullptr);
    _touch.tap(centreOf(walk));
    EXPECT_EQ(_recorder.motions, (std::vector<int>{5}));
    engine::Sprite* highlight = _changer->getHighLight();
    EXPECT_EQ(highlight->getParent(), walk);
    EXPECT_TRUE(highlight->isVisible());
    // The highlight is a child of the button, so its position is in the button's own coordinates
    // and half the preferred size is the centre.
    const engine::Size& size = walk->getPreferredSize();
    EXPECT_FLOAT_EQ(highlight->getPosition().x, size.width / 2.0f);
    EXPECT_FLOAT_EQ(highlight->getPosition().y, size.height / 2.0f);
    EXPECT_NE(highlight->getActionByTag(QOXMotionPlayerMotionChanger::kHighLightActionTag), nullptr);
}

TEST_F(QOXMotionPlayerMotionChangerTest, ASecondChoiceMovesTheHighlightWithoutRestartingItsBlink)
{
    _touch.tap(centreOf(buttonFor(5)));
    engine::Sprite* highlight = _changer->getHighLight();
    engine::Action* blink = highlight->getActionByTag(QOXMotionPlayerMotionChanger::kHighLightActionTag);
    ASSERT_NE(blink, nullptr);
    // Half-way up the first fade.
    _driver.stepSeconds(0.5);
    // Half of the full opacity 255 is about 127; the window from 101 to 159 leaves room for the
    // frames the tap itself takes.
    const int before = highlight->getOpacity();
    EXPECT_GT(before, 100);
    EXPECT_LT(before, 160);

    engine::ControlButton* dash = buttonFor(6);
    _touch.tap(centreOf(dash));
    EXPECT_EQ(_recorder.motions, (std::vector<int>{5, 6}));
    EXPECT_EQ(highlight->getParent(), dash);
    EXPECT_EQ(highlight->getActionByTag(QOXMotionPlayerMotionChanger::kHighLightActionTag), blink);
    EXPECT_EQ(highlight->getNumberOfRunningActions(), 1u);
    // A restart would have dropped it to 0; it climbs on instead and keeps blinking on the new button.
    EXPECT_GE(highlight->getOpacity(), before);
    // Near the top of the first fade, then near the bottom of the second; a blink restarted by the
    // second press would be at about 100 and then about 170.
    _driver.stepSeconds(0.4);
    // With one-second fades, 0.9 seconds in gives about 230, and 1.9 seconds in, late in the fade
    // back down, gives about 25.
    EXPECT_GE(highlight->getOpacity(), 220);
    _driver.stepSeconds(1.0);
    EXPECT_LE(highlight->getOpacity(), 80);
}

TEST_F(QOXMotionPlayerMotionChangerTest, LeavingTheStageStopsTheBlink)
{
    _touch.tap(centreOf(buttonFor(2)));
    // The extra reference keeps the sprite alive once the panel has left its parent. Cleanup is
    // passed as false, so the zero count has to come from leaving the stage itself.
    engine::RefPtr<engine::Sprite> highlight(_changer->getHighLight());
    _changer->removeFromParentAndCleanup(false);
    EXPECT_EQ(highlight->getNumberOfRunningActions(), 0u);
}

} // namespace
