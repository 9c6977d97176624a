/*
 * Presses the loop, speed and direction buttons of the configuration panel and checks its state,
 * its labels and what its observer hears. SetUp() loads the panel for each test and attaches the
 * recorder after that, so each test starts from loop on, speed x1.0 and an empty record. Presses
 * go through real taps on buttons found by their titles, while a few tests call the handlers
 * directly to pass senders a tap could not produce. The recorder reads the panel's state inside
 * the callback, so the tests also fix that state changes before the observer is told.
 */
#include "Collection/MotionPlayer/QOXMotionPlayerConfigChanger.h"

#include "Classes/Collection/MotionPlayer/MotionPlayerPanelFixture.h"

#include "Collection/MotionPlayer/QOXMotionPlayerConfigChangerObserver.h"

#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the changer told, with the state it showed at that moment.
class ConfigRecorder : public QOXMotionPlayerConfigChangerObserver {
public:
    void changedLoopModeAtChanger(QOXMotionPlayerConfigChanger* changer) override
    {
        heard.push_back(std::string("loop ") + (changer->getLoopMode() ? "on" : "off"));
    }
    void changedSpeedAtChanger(QOXMotionPlayerConfigChanger* changer) override
    {
        // std::to_string() writes six decimals, so the first three characters keep one: 0.5
        // becomes "0.500000" and then "0.5". This cuts rather than rounds and suits speeds below
        // 10.
        heard.push_back("speed " + std::to_string(changer->getSpeed()).substr(0, 3));
    }
    void changedDirectionAtChanger(QOXMotionPlayerConfigChanger*) override { heard.push_back("direction"); }
    std::vector<std::string> heard;
};

class QOXMotionPlayerConfigChangerTest : public MotionPlayerPanelFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because show() adds the panel to the scene it prepares.
        MotionPlayerPanelFixture::SetUp();
        _changer = show(QOXMotionPlayerConfigChanger::createFromCcbi());
        ASSERT_NE(_changer, nullptr);
        _changer->setObserver(&_recorder);
    }

    // The layout's button with the handler's tag and the given title.
    engine::ControlButton* button(const std::string& title) const
    {
        // Returns null when no button carries the title, which press() checks before tapping.
        return dynamic_cast<engine::ControlButton*>(testsupport::findNode(_changer, [&](engine::Node* node) {
            auto* found = dynamic_cast<engine::ControlButton*>(node);
            return found != nullptr && found->getCurrentTitle() == title;
        }));
    }
    void press(const std::string& title)
    {
        engine::ControlButton* pressed = button(title);
        // A failed assertion here leaves press() but not the test that called it, so the title is
        // printed to tell which press was missed.
        ASSERT_NE(pressed, nullptr) << title;
        _touch.tap(centreOf(pressed));
    }
    std::string speedLabel() const { return _changer->getSpeedValueLabel()->getString(); }

    QOXMotionPlayerConfigChanger* _changer = nullptr;
    ConfigRecorder _recorder;
};

TEST_F(QOXMotionPlayerConfigChangerTest, LoadsAtLoopOnAndNormalSpeedWithTheLayoutsTexts)
{
    EXPECT_EQ(_changer->getDumpClassName(), "QOXMotionPlayerConfigChanger");
    EXPECT_TRUE(_changer->getLoopMode());
    // The mode is an index into the speed table, not a speed: index 2 of 0.1, 0.5, 1.0, 1.5, 2.0
    // gives 1.0.
    EXPECT_FLOAT_EQ(_changer->getSpeedMode(), 2.0f);
    EXPECT_FLOAT_EQ(_changer->getSpeed(), 1.0f);
    ASSERT_NE(_changer->getLoopOnButton(), nullptr);
    ASSERT_NE(_changer->getLoopOffButton(), nullptr);
    // The disabled button marks the mode in force.
    EXPECT_FALSE(_changer->getLoopOnButton()->isEnabled());
    EXPECT_TRUE(_changer->getLoopOffButton()->isEnabled());
    EXPECT_EQ(_changer->getLoopValueLabel()->getString(), "ON");
    EXPECT_EQ(speedLabel(), "x1.0");
}

TEST_F(QOXMotionPlayerConfigChangerTest, SpeedStepsClampAtBothEndsAndStillRelabelAndNotify)
{
    struct Step {
        const char* button;
        const char* label;
    };
    // Starting from index 2, the presses lead to indices 1, 0, 0, 1, 2, 3, 4, 4 and 3; the
    // repeated 0 and 4 are the presses held at the ends.
    const Step steps[] = {
        {"Slower", "x0.5"}, {"Slower", "x0.1"}, {"Slower", "x0.1"}, {"Faster", "x0.5"}, {"Faster", "x1.0"},
        {"Faster", "x1.5"}, {"Faster", "x2.0"}, {"Faster", "x2.0"}, {"Slower", "x1.5"},
    };
    std::size_t index = 0;
    for (const Step& step : steps) {
        // A stale label shows whether the clamped press wrote it again.
        _changer->getSpeedValueLabel()->setString("stale");
        press(step.button);
        ++index;
        EXPECT_EQ(speedLabel(), step.label) << "press " << index << " (" << step.button << ")";
        // One notification per press, the clamped ones included. It also guards back(), which
        // needs a list that is not empty.
        ASSERT_EQ(_recorder.heard.size(), index);
        // Adding 1 to the pointer skips the leading x, so the label "x0.5" is compared as "0.5",
        // the form the recorder writes.
        EXPECT_EQ(_recorder.heard.back(), std::string("speed ") + (step.label + 1)) << index;
    }
}

TEST_F(QOXMotionPlayerConfigChangerTest, SpeedIndexIsClampedToTheTable)
{
    // Indices outside 0 to 4 are pulled to the nearest end: -3 acts as 0 and gives 0.1, 9 acts as
    // 4 and gives 2.0.
    const std::pair<float, float> cases[] = {{-3.0f, 0.1f}, {0.0f, 0.1f}, {3.0f, 1.5f}, {4.0f, 2.0f}, {9.0f, 2.0f}};
    for (const auto& [index, speed] : cases) {
        _changer->setSpeedMode(index);
        EXPECT_FLOAT_EQ(_changer->getSpeed(), speed) << index;
    }
}

TEST_F(QOXMotionPlayerConfigChangerTest, LoopButtonsSwitchTheModeAndTheirEnabledStates)
{
    // The loop starts on, so OFF is the enabled button of the pair; each press swaps which one can
    // be tapped next.
    press("OFF");
    EXPECT_FALSE(_changer->getLoopMode());
    EXPECT_EQ(_changer->getLoopValueLabel()->getString(), "OFF");
    EXPECT_TRUE(_changer->getLoopOnButton()->isEnabled());
    EXPECT_FALSE(_changer->getLoopOffButton()->isEnabled());
    press("ON");
    EXPECT_TRUE(_changer->getLoopMode());
    EXPECT_EQ(_changer->getLoopValueLabel()->getString(), "ON");
    EXPECT_FALSE(_changer->getLoopOnButton()->isEnabled());
    EXPECT_TRUE(_changer->getLoopOffButton()->isEnabled());
    EXPECT_EQ(_recorder.heard, (std::vector<std::string>{"loop off", "loop on"}));
}

TEST_F(QOXMotionPlayerConfigChangerTest, ALoopButtonOfAnotherTagKeepsTheModeButRelabelsAndNotifies)
{
    // With the loop off first, a handler that went by the button instead of its tag would turn it
    // on, and the mode check below would show it.
    press("OFF");
    _changer->getLoopValueLabel()->setString("stale");
    engine::ControlButton* on = _changer->getLoopOnButton();
    on->setTag(7);
    _changer->switchLoop(on);
    EXPECT_FALSE(_changer->getLoopMode());
    EXPECT_EQ(_changer->getLoopValueLabel()->getString(), "OFF");
    // The second entry comes from the call that changed nothing, so an observer must expect to be
    // told of the same mode again.
    EXPECT_EQ(_recorder.heard, (std::vector<std::string>{"loop off", "loop off"}));
}

TEST_F(QOXMotionPlayerConfigChangerTest, DirectionOnlyTellsTheObserverAndNonButtonsAreIgnored)
{
    press("Turn");
    EXPECT_EQ(_recorder.heard, (std::vector<std::string>{"direction"}));
    // A sender that is no control button changes nothing and tells nobody.
    _changer->switchLoop(_changer->getSpeedValueLabel());
    _changer->changeSpeed(_changer->getSpeedValueLabel());
    EXPECT_TRUE(_changer->getLoopMode());
    EXPECT_FLOAT_EQ(_changer->getSpeed(), 1.0f);
    // The one entry is still the direction press above; the two calls with a label as sender added
    // none.
    EXPECT_EQ(_recorder.heard.size(), 1u);
    // Without an observer the presses still work.
    _changer->setObserver(nullptr);
    // The speed was still 1.0 at index 2, so one step up gives index 3 and x1.5 even with nobody
    // listening.
    press("Faster");
    EXPECT_EQ(speedLabel(), "x1.5");
}

} // namespace
