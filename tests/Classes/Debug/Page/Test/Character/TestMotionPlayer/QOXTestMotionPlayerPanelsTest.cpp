/*
 * Checks the panels around the test motion player: the bar with its buttons, the motion, config
 * and background changers, and the controller that holds a background changer of its own.
 * PlayerRecorder implements the observer interfaces of these panels and turns a report into a line
 * of text, so a test presses something and compares the lines heard. Where a line starts with the
 * sender's class name, it also proves that the panel built from the layout is the test class. Most
 * presses go through simulated touches; the bar's tags are also checked by calling the button
 * action directly.
 */
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerCommonInfo.h"

#include "Classes/Collection/MotionPlayer/MotionPlayerPanelFixture.h"

#include "Collection/MotionPlayer/QOXMotionPlayerConfigChanger.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerAllMotionChangerObserver.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerBG.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerBGChanger.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerBGLayerColor.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerConfigChanger.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerControllerAllInOne.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerMotionChanger.h"

#include "engine/text/Label.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Hears every panel of the strip and the bar, as the test player does, and writes down which
// panel reported.
class PlayerRecorder : public QOXTestMotionPlayerCommonInfoObserver,
                       public QOXTestMotionPlayerMotionChangerObserver,
                       public QOXTestMotionPlayerConfigChangerObserver,
                       public QOXTestMotionPlayerBGChangerObserver,
                       public QOXTestMotionPlayerAllMotionChangerObserver {
public:
    void close(QOXTestMotionPlayerCommonInfo*) override { heard.push_back("close"); }
    void changeControllerToNext(QOXTestMotionPlayerCommonInfo*) override { heard.push_back("next controller"); }
    void changeControllerToPrev(QOXTestMotionPlayerCommonInfo*) override { heard.push_back("previous controller"); }
    // The index counts from 0, so the bar's first controller button is heard as "controller 0".
    void selectController(QOXTestMotionPlayerCommonInfo*, int index) override
    {
        heard.push_back("controller " + std::to_string(index));
    }
    void changeUnitToNext(QOXTestMotionPlayerCommonInfo*) override { heard.push_back("next unit"); }
    void changeUnitToPrev(QOXTestMotionPlayerCommonInfo*) override { heard.push_back("previous unit"); }

    void selectedMotionAtChanger(QOXTestMotionPlayerMotionChanger* changer, int motionId) override
    {
        // The name comes from the object that made the call, so the text shows which class was
        // really created from the layout.
        heard.push_back(changer->getDumpClassName() + " motion " + std::to_string(motionId));
    }
    void changedLoopModeAtChanger(QOXTestMotionPlayerConfigChanger* changer) override
    {
        // The mode is read back from the changer during the call. The changer must therefore store
        // its new mode before it reports, or the line would carry the old one.
        heard.push_back(changer->getDumpClassName() + " loop " + (changer->getLoopMode() ? "on" : "off"));
    }
    void changedSpeedAtChanger(QOXTestMotionPlayerConfigChanger* changer) override
    {
        heard.push_back(changer->getDumpClassName() + " speed");
    }
    void changedDirectionAtChanger(QOXTestMotionPlayerConfigChanger* changer) override
    {
        heard.push_back(changer->getDumpClassName() + " direction");
    }
    void selectedColorAtChanger(QOXTestMotionPlayerBGChanger* changer) override
    {
        heard.push_back(changer->getDumpClassName() + " colour");
    }
    // With a count of 0 the motion list is empty. This and the three stubs after it exist because
    // the interface demands them, and they leave no line in heard.
    int getMotionCount(QOXTestMotionPlayerAllMotionChanger*) override { return 0; }
    std::string getMotionName(QOXTestMotionPlayerAllMotionChanger*, int) override { return ""; }
    void changeSkeleton(QOXTestMotionPlayerAllMotionChanger*, const std::string&) override {}
    void changeAnimation(QOXTestMotionPlayerAllMotionChanger*, const std::string&, const std::string&) override {}

    std::vector<std::string> heard;
};

using Getter = std::function<engine::ControlButton*(const QOXTestMotionPlayerCommonInfo*)>;

// Ties one button of the bar to its getter, its tag and the line the recorder should write. The
// name is used in failure messages.
struct ButtonCase {
    const char* name;
    Getter button;
    int tag;
    const char* heard;
};

// Built on the first call and shared afterwards. The getters are member function pointers held in
// std::function, so the bar is passed as the argument. The names count controllers from 1 and the
// heard lines from 0: tag 104 is "controller 2" and is heard as "controller 1".
const std::vector<ButtonCase>& buttonCases()
{
    static const std::vector<ButtonCase> cases = {
        {"back", &QOXTestMotionPlayerCommonInfo::getBackButton, 100, "close"},
        {"previous controller", &QOXTestMotionPlayerCommonInfo::getPrevControllerButton, 101, "previous controller"},
        {"next controller", &QOXTestMotionPlayerCommonInfo::getNextControllerButton, 102, "next controller"},
        {"controller 1", &QOXTestMotionPlayerCommonInfo::getController01Button, 103, "controller 0"},
        {"controller 2", &QOXTestMotionPlayerCommonInfo::getController02Button, 104, "controller 1"},
        {"controller 3", &QOXTestMotionPlayerCommonInfo::getController03Button, 105, "controller 2"},
        {"controller 4", &QOXTestMotionPlayerCommonInfo::getController04Button, 106, "controller 3"},
        {"controller 5", &QOXTestMotionPlayerCommonInfo::getController05Button, 107, "controller 4"},
        {"previous unit", &QOXTestMotionPlayerCommonInfo::getPrevUnitButton, 108, "previous unit"},
        {"next unit", &QOXTestMotionPlayerCommonInfo::getNextUnitButton, 109, "next unit"},
    };
    return cases;
}

// Finds a button by its exact title for panels where the test has no getter to use. Hidden buttons
// are passed over, so the result is one that can be tapped, and null means that no visible button
// has the title.
engine::ControlButton* buttonTitled(engine::Node* root, const std::string& title)
{
    return dynamic_cast<engine::ControlButton*>(testsupport::findNode(root, [&](engine::Node* node) {
        auto* found = dynamic_cast<engine::ControlButton*>(node);
        return found != nullptr && found->isVisible() && found->getCurrentTitle() == title;
    }));
}

class QOXTestMotionPlayerPanelsTest : public MotionPlayerPanelFixture {
protected:
    // A bar that failed to load is returned as null, so that the ASSERT_NE in the test reports it.
    QOXTestMotionPlayerCommonInfo* loadBar()
    {
        QOXTestMotionPlayerCommonInfo* bar = show(QOXTestMotionPlayerCommonInfo::createFromCcbi());
        if (bar != nullptr) {
            bar->setObserver(&_recorder);
        }
        return bar;
    }
    PlayerRecorder _recorder;
};

TEST_F(QOXTestMotionPlayerPanelsTest, TheBarShowsFiveControllerButtonsInOneRowTheSecondMadeInCode)
{
    QOXTestMotionPlayerCommonInfo* bar = loadBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getDumpClassName(), "QOXTestMotionPlayerCommonInfo");
    const engine::ControlButton* controllers[] = {bar->getController01Button(), bar->getController02Button(),
                                                  bar->getController03Button(), bar->getController04Button(),
                                                  bar->getController05Button()};
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(controllers[i], nullptr) << i;
        // The centres lie at 64, 192, 320, 448 and 576. At a width of 122 the buttons leave gaps
        // of 6, and five steps of 128 fill a width of 640.
        EXPECT_EQ(controllers[i]->getPosition(), engine::Vec2(64.0f + 128.0f * static_cast<float>(i), 40.0f)) << i;
        EXPECT_EQ(controllers[i]->getPreferredSize(), engine::Size(122.0f, 60.0f)) << i;
        EXPECT_TRUE(controllers[i]->isVisible()) << i;
    }
    // Five different buttons: the made one is no layout button.
    for (int i = 0; i < 5; ++i) {
        // Starting j at i + 1 compares each of the ten pairs once and never a button with itself.
        // Two getters that returned the same button would fail here.
        for (int j = i + 1; j < 5; ++j) {
            EXPECT_NE(controllers[i], controllers[j]) << i << " and " << j;
        }
    }
    EXPECT_EQ(controllers[1]->getParent(), bar);
    EXPECT_EQ(controllers[1]->getCurrentTitle(), "All\nモーション");
    EXPECT_EQ(controllers[4]->getCurrentTitle(), "ID検索");
    // The fifth button needs a background both at rest and while pressed.
    EXPECT_NE(controllers[4]->getBackgroundSpriteForState(engine::Control::State::NORMAL), nullptr);
    EXPECT_NE(controllers[4]->getBackgroundSpriteForState(engine::Control::State::HIGH_LIGHTED), nullptr);
}

TEST_F(QOXTestMotionPlayerPanelsTest, EveryButtonOfTheBarIsTaggedAndTellsTheTestObserver)
{
    QOXTestMotionPlayerCommonInfo* bar = loadBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getObserver(), &_recorder);
    // The row of five lies over the collection layout's other buttons, so the tags are pressed
    // directly; the two controller buttons the layout does not place are tapped below.
    for (const ButtonCase& c : buttonCases()) {
        engine::ControlButton* button = c.button(bar);
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_EQ(button->getTag(), c.tag) << c.name;
        // Cleared for each button, so that the comparison with a one-line list catches a wrong
        // report as well as a second one.
        _recorder.heard.clear();
        bar->actionOfButton(button, engine::Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(_recorder.heard, (std::vector<std::string>{c.heard})) << c.name;
    }
    _recorder.heard.clear();
    // These two go through real touches, which shows that the buttons are reachable on screen and
    // not merely wired to the right tag.
    _touch.tap(centreOf(bar->getController02Button()));
    _touch.tap(centreOf(bar->getController05Button()));
    EXPECT_EQ(_recorder.heard, (std::vector<std::string>{"controller 1", "controller 4"}));
    // Without an observer a press must pass quietly. The button is the one that was just heard, so
    // the silence can't come from a missed tap.
    bar->setObserver(nullptr);
    _recorder.heard.clear();
    _touch.tap(centreOf(bar->getController05Button()));
    EXPECT_TRUE(_recorder.heard.empty());
}

TEST_F(QOXTestMotionPlayerPanelsTest, NextUnitWhileThePreviousUnitButtonIsHeldDoesNothing)
{
    QOXTestMotionPlayerCommonInfo* bar = loadBar();
    ASSERT_NE(bar, nullptr);
    // The upper outer corners of the unit buttons, clear of the controller row.
    const engine::Vec2 previous = bar->convertToWorldSpace(engine::Vec2(118.0f, 100.0f));
    const engine::Vec2 next = bar->convertToWorldSpace(engine::Vec2(522.0f, 100.0f));
    _touch.began(previous, 1);
    // Makes sure that the first finger really holds the button. Had it missed, the rest of the
    // test would say nothing about two buttons pressed together.
    ASSERT_TRUE(bar->getPrevUnitButton()->isHighlighted());
    // A second touch id stands for another finger, while touch 1 is still down.
    _touch.tap(next, 2);
    EXPECT_TRUE(_recorder.heard.empty());
    // The held button keeps its press: lifting the first finger reports the previous unit as
    // usual.
    _touch.ended(previous, 1);
    EXPECT_EQ(_recorder.heard, (std::vector<std::string>{"previous unit"}));
    // The same point works once nothing is held. This proves that the earlier tap was ignored and
    // did not simply fall beside the button.
    _touch.tap(next, 3);
    EXPECT_EQ(_recorder.heard, (std::vector<std::string>{"previous unit", "next unit"}));
}

TEST_F(QOXTestMotionPlayerPanelsTest, HidingTheControllerButtonsHidesTheMadeOneToo)
{
    QOXTestMotionPlayerCommonInfo* bar = loadBar();
    ASSERT_NE(bar, nullptr);
    bar->hideControllerButtons();
    for (const ButtonCase& c : buttonCases()) {
        // Back is the one button that stays. The two unit buttons go together with the controller
        // buttons, although the method names only the latter. Hidden means both invisible and
        // scaled to 0.
        const bool kept = c.tag == QOXTestMotionPlayerCommonInfo::kTagBack;
        EXPECT_EQ(c.button(bar)->isVisible(), kept) << c.name;
        EXPECT_FLOAT_EQ(c.button(bar)->getScale(), kept ? 1.0f : 0.0f) << c.name;
    }
}

TEST_F(QOXTestMotionPlayerPanelsTest, TheCollectionsPanelsReadTheirLayoutsAsTestPanelsAndReportToTheTestPlayer)
{
    QOXTestMotionPlayerMotionChanger* motions = show(QOXTestMotionPlayerMotionChanger::createFromCcbi());
    QOXTestMotionPlayerConfigChanger* config = show(QOXTestMotionPlayerConfigChanger::createFromCcbi());
    ASSERT_NE(motions, nullptr);
    ASSERT_NE(config, nullptr);
    motions->setObserver(&_recorder);
    config->setObserver(&_recorder);
    EXPECT_EQ(motions->getObserver(), &_recorder);
    EXPECT_EQ(config->getObserver(), &_recorder);

    ASSERT_FALSE(motions->getButtons().empty());
    // The tag of a motion button is the motion id it reports, so the expected text is built from
    // the tag and does not depend on the layout's first id.
    engine::ControlButton* first = motions->getButtons().front();
    _touch.tap(centreOf(first));
    ASSERT_NE(config->getLoopOffButton(), nullptr);
    _touch.tap(centreOf(config->getLoopOffButton()));
    engine::ControlButton* turn = buttonTitled(config, "Turn");
    ASSERT_NE(turn, nullptr);
    _touch.tap(centreOf(turn));
    // One list holds the reports of both panels, so their order is checked too: motion, loop,
    // direction.
    EXPECT_EQ(_recorder.heard,
              (std::vector<std::string>{"QOXTestMotionPlayerMotionChanger motion " + std::to_string(first->getTag()),
                                        "QOXTestMotionPlayerConfigChanger loop off",
                                        "QOXTestMotionPlayerConfigChanger direction"}));
    EXPECT_TRUE(motions->getHighLight()->isVisible()) << "the collection panel's highlight follows the press";

    // A collection observer set through the collection face is no test observer.
    class CollectionOnly : public QOXMotionPlayerConfigChangerObserver {
    public:
        void changedLoopModeAtChanger(QOXMotionPlayerConfigChanger*) override {}
        void changedSpeedAtChanger(QOXMotionPlayerConfigChanger*) override {}
        void changedDirectionAtChanger(QOXMotionPlayerConfigChanger*) override {}
    } collectionOnly;
    // The cast picks the setter of the collection class, which accepts an observer without the
    // test interface. The test panel's getter must then answer null instead of passing the object
    // off as a test observer.
    static_cast<QOXMotionPlayerConfigChanger*>(config)->setObserver(&collectionOnly);
    EXPECT_EQ(config->getObserver(), nullptr);
}

TEST_F(QOXTestMotionPlayerPanelsTest, TheBackgroundChangersSwatchesAreTestSwatchesAndATapReachesTheTestPlayer)
{
    QOXTestMotionPlayerBGChanger* changer = show(QOXTestMotionPlayerBGChanger::createFromCcbi());
    ASSERT_NE(changer, nullptr);
    changer->setObserver(&_recorder);
    ASSERT_NE(changer->getColors(), nullptr);
    // More than one swatch is needed, because the one tapped below is at index 1.
    ASSERT_GT(changer->getColors()->count(), 1u);
    for (engine::Ref* entry : *changer->getColors()) {
        EXPECT_NE(dynamic_cast<QOXTestMotionPlayerBGLayerColor*>(entry), nullptr);
    }
    auto* second = dynamic_cast<QOXTestMotionPlayerBGLayerColor*>(changer->getColors()->getObjectAtIndex(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getDumpClassName(), "QOXTestMotionPlayerBGLayerColor");
    _touch.tap(centreOf(second));
    EXPECT_EQ(_recorder.heard, (std::vector<std::string>{"QOXTestMotionPlayerBGChanger colour"}));
    // The tap has to do two things: report to the observer and make the swatch's colour the
    // selected one, which the observer can then read from the changer.
    EXPECT_EQ(changer->getSelectedColor(), second->getColor());

    QOXTestMotionPlayerBG* background = QOXTestMotionPlayerBG::create();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getDumpClassName(), "QOXTestMotionPlayerBG");
    // The sub layers are set up before the colour is given. setColor() on the background must
    // reach the layer that getColorLayer() returns, which is what the last line checks.
    background->setupSubLayers(engine::Size(640.0f, 960.0f));
    background->setColor(second->getColor());
    EXPECT_EQ(background->getColorLayer()->getColor(), second->getColor());
}

TEST_F(QOXTestMotionPlayerPanelsTest, TheAllInOneControllerKeepsItsTestBackgroundChangerAndGivesItThePlayer)
{
    QOXTestMotionPlayerControllerAllInOne* controller = show(QOXTestMotionPlayerControllerAllInOne::createFromCcbi());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->getDumpClassName(), "QOXTestMotionPlayerControllerAllInOne");
    ASSERT_NE(controller->getBGChanger(), nullptr);
    EXPECT_EQ(controller->getBGChanger()->getParent(), controller);
    ASSERT_NE(controller->getBGChanger()->getColors(), nullptr);
    // A single call hands the player to the controller and to the background changer inside it.
    // The recorder can stand in for the player because it has the observer interfaces of both.
    controller->setPreview(&_recorder);
    EXPECT_EQ(controller->getObserver(), &_recorder);
    EXPECT_EQ(controller->getBGChanger()->getObserver(), &_recorder);
    // The array holds plain Ref entries, so the swatch is cast to a node before its place on the
    // screen can be worked out.
    auto* swatch = dynamic_cast<engine::Node*>(controller->getBGChanger()->getColors()->getObjectAtIndex(0));
    ASSERT_NE(swatch, nullptr);
    _touch.tap(centreOf(swatch));
    EXPECT_EQ(_recorder.heard, (std::vector<std::string>{"QOXTestMotionPlayerBGChanger colour"}));
}

} // namespace
