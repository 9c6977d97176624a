/*
 * Drives scene transitions frame by frame through the engine's director and checks where the
 * scenes stand part-way, which scene is running and the exact order of lifecycle calls. A shared
 * fixture starts an outgoing scene, and scenes made by createLogged write their calls under their
 * own names into the fixture's log. One table-driven suite puts each listed kind through a replace
 * and a push, a second follows the angle of the flips, and plain tests cover interrupted, dropped
 * and refused transitions. Frame counts carry the timing: a frame is 1/60 s, so 0.5 s takes 30
 * frames after the one that makes the switch.
 */
#include "engine/actions/GridEffect.h"
#include "engine/director/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/director/TransitionFlip.h"
#include "engine/director/TransitionScene.h"
#include "engine/director/TransitionSlideIn.h"
#include "engine/director/TransitionTurnOffTiles.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TreeDump.h"
#include "engine/scene/Scene.h"
#include "support/FrameDriver.h"
#include "support/LoggedScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using engine::Director;
using engine::Scene;
using engine::TransitionScene;
using testsupport::LoggedScene;

namespace {

// The scenes here also log when the transition bringing them in has finished.
LoggedScene* createLogged(const std::string& name, std::vector<std::string>* log)
{
    return LoggedScene::create(name, log, true);
}

using Factory = std::function<TransitionScene*(float, Scene*)>;

// One row of the table. The factory takes the duration in seconds and the incoming scene; anything
// else, such as a side or a colour, is already bound inside it, so one test body can drive each
// kind.
struct TransitionCase {
    const char* label;
    Factory make;
    // Checked half-way through, with the transition, the outgoing and the incoming scene.
    std::function<void(TransitionScene*, Scene*, Scene*)> halfWay;
};

using Side = engine::TransitionSlideIn::Side;
using Orientation = engine::TransitionFlip::Orientation;

Factory slide(Side side)
{
    // The side is captured by value because the factory is called long after this function has
    // returned.
    return [side](float t, Scene* s) { return engine::TransitionSlideIn::create(t, s, side); };
}

Factory flip(Orientation orientation)
{
    return [orientation](float t, Scene* s) { return engine::TransitionFlip::create(t, s, orientation); };
}

Factory fade(engine::Color3B color)
{
    return [color](float t, Scene* s) { return engine::TransitionFade::create(t, s, color); };
}

// The tolerance of half a unit absorbs rounding in the summed frame times.
void expectInAt(Scene* in, float x, float y)
{
    EXPECT_NEAR(in->getPositionX(), x, 0.5f);
    EXPECT_NEAR(in->getPositionY(), y, 0.5f);
}

// The ASSERT returns from this function only: a transition of the wrong type skips the opacity
// check, but the calling test carries on.
void expectCurtainCovers(TransitionScene* transition, Scene*, Scene*)
{
    auto* fadeScene = dynamic_cast<engine::TransitionFade*>(transition);
    ASSERT_NE(fadeScene, nullptr);
    EXPECT_GE(fadeScene->getCurtain()->getOpacity(), 245);
}

// Half-way the card has turned 90 degrees about its vertical axis, so its width is cos 90 = 0 and
// its height is untouched. The cosine of a right angle is not exactly zero in floats, hence the
// tolerance.
void expectEdgeOnX(TransitionScene*, Scene* out, Scene*)
{
    EXPECT_NEAR(out->getScaleX(), 0.0f, 1e-3f);
    EXPECT_NEAR(out->getScaleY(), 1.0f, 1e-3f);
}

// The same moment for a turn about the horizontal axis: the height vanishes and the width stays.
void expectEdgeOnY(TransitionScene*, Scene* out, Scene*)
{
    EXPECT_NEAR(out->getScaleY(), 0.0f, 1e-3f);
    EXPECT_NEAR(out->getScaleX(), 1.0f, 1e-3f);
}

// The slide rows depend on the fixture's 960 x 640 frame. Half-way, half of the distance is still
// to go: 320 vertically, 480 horizontally. A different frame size needs different numbers here.
std::vector<TransitionCase> allTransitions()
{
    return {
        {"SlideInTop", slide(Side::Top), [](TransitionScene*, Scene*, Scene* in) { expectInAt(in, 0, 320); }},
        {"SlideInBottom", slide(Side::Bottom), [](TransitionScene*, Scene*, Scene* in) { expectInAt(in, 0, -320); }},
        {"SlideInLeft", slide(Side::Left), [](TransitionScene*, Scene*, Scene* in) { expectInAt(in, -480, 0); }},
        {"SlideInRight", slide(Side::Right), [](TransitionScene*, Scene*, Scene* in) { expectInAt(in, 480, 0); }},
        {"FadeBlack", fade(engine::Color3B::BLACK), expectCurtainCovers},
        {"FadeWhite", fade(engine::Color3B::WHITE), expectCurtainCovers},
        {"FlipUpOver", flip(Orientation::UpOver), expectEdgeOnY},
        {"FlipDownOver", flip(Orientation::DownOver), expectEdgeOnY},
        {"FlipLeftOver", flip(Orientation::LeftOver), expectEdgeOnX},
        {"FlipRightOver", flip(Orientation::RightOver), expectEdgeOnX},
        {"TurnOffTiles", [](float t, Scene* s) { return engine::TransitionTurnOffTiles::create(t, s); },
         [](TransitionScene*, Scene* out, Scene*) {
             // The tiles effect runs on the outgoing scene for the whole transition.
             EXPECT_EQ(out->getNumberOfRunningActions(), 1u);
         }},
    };
}

// A 960 x 640 frame with a running outgoing scene, one frame in.
class TransitionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first so that no scene or dispatcher state of an earlier test leaks in.
        Director::resetForTests();
        Director::getInstance()->setFrameSize(engine::Size(960, 640));
        outgoing = createLogged("out", &log);
        Director::getInstance()->runWithScene(outgoing);
        driver.stepFrames(1);
        // Drops what the outgoing scene logged while starting, so the expected lists begin with
        // the transition itself.
        log.clear();
    }
    // TearDown runs before the fixture's members are destroyed, so a scene that logs while the
    // director is reset still has a vector to write to.
    void TearDown() override { Director::resetForTests(); }

    testsupport::FrameDriver driver;
    std::vector<std::string> log;
    LoggedScene* outgoing = nullptr;
};

// The parameter interface is mixed in here and not in the fixture, which lets the plain TEST_F
// tests share the same set-up.
class TransitionTest : public TransitionFixture, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(TransitionTest, ReplaceEndsOnTheIncomingSceneAfterTheDuration)
{
    Director* director = Director::getInstance();
    LoggedScene* incoming = createLogged("in", &log);
    TransitionScene* transition = GetParam().make(0.5f, incoming);
    ASSERT_NE(transition, nullptr);
    EXPECT_FLOAT_EQ(transition->getDuration(), 0.5f);
    director->replaceScene(transition);

    // Frame 1 switches to the transition: the incoming scene enters, touches go off.
    driver.stepFrames(1);
    EXPECT_EQ(director->getRunningScene(), transition);
    EXPECT_EQ(transition->getInScene(), incoming);
    EXPECT_EQ(transition->getOutScene(), outgoing);
    // There is no "out.exit" yet: the outgoing scene stays entered while the transition still
    // shows it.
    EXPECT_EQ(log, (std::vector<std::string>{"in.enter"}));
    EXPECT_FALSE(director->getEventDispatcher()->isEnabled());

    // 15 of the 30 frames, which is exactly half of 0.5 s.
    driver.stepFrames(15);
    GetParam().halfWay(transition, outgoing, incoming);

    // 0.5 s of frames after the switch the incoming scene takes over.
    driver.stepFrames(14);
    // 29 frames after the switch the transition must still be running; the 30th, stepped next,
    // hands over. The pair of checks pins the duration to a single frame.
    EXPECT_EQ(director->getRunningScene(), transition);
    driver.stepFrames(1);
    EXPECT_EQ(director->getRunningScene(), incoming);
    // The outgoing scene exits before the incoming one is told that its entry has finished, and is
    // cleaned up last, because a replace does not keep it.
    EXPECT_EQ(log, (std::vector<std::string>{"in.enter", "out.exit", "in.enterFinished", "out.cleanup"}));
    EXPECT_TRUE(director->getEventDispatcher()->isEnabled());
    EXPECT_TRUE(incoming->isVisible());
    // Slides move the incoming scene and flips scale it, so a transition has to leave it at rest:
    // at the origin, at full size and visible.
    EXPECT_EQ(incoming->getPosition(), engine::Vec2::ZERO);
    EXPECT_FLOAT_EQ(incoming->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(incoming->getScaleY(), 1.0f);
    EXPECT_EQ(director->getSceneStackSize(), 1u);
}

TEST_P(TransitionTest, PushKeepsTheOutgoingSceneForAPop)
{
    Director* director = Director::getInstance();
    LoggedScene* incoming = createLogged("in", &log);
    director->pushScene(GetParam().make(0.25f, incoming));
    // One frame for the switch and 15 for 0.25 s make 16; the 17th is slack.
    driver.stepFrames(17);
    EXPECT_EQ(director->getRunningScene(), incoming);
    EXPECT_EQ(director->getSceneStackSize(), 2u);
    // Unlike after a replace, "out.cleanup" is missing: the outgoing scene stays on the stack and
    // will be entered again.
    EXPECT_EQ(log, (std::vector<std::string>{"in.enter", "out.exit", "in.enterFinished"}));
    log.clear();
    director->popScene();
    driver.stepFrames(1);
    EXPECT_EQ(director->getRunningScene(), outgoing);
    // A flip hides the outgoing scene on its way, so this fails if the transition does not make it
    // visible again for the pop.
    EXPECT_TRUE(outgoing->isVisible());
    EXPECT_EQ(log, (std::vector<std::string>{"in.exit", "in.cleanup", "out.enter", "out.enterFinished"}));
}

// The label becomes part of the test name, so it has to be unique in the table and made of
// characters googletest accepts there.
INSTANTIATE_TEST_SUITE_P(Kinds, TransitionTest, ::testing::ValuesIn(allTransitions()),
                         [](const auto& info) { return std::string(info.param.label); });

struct TurnCase {
    const char* label;
    Orientation orientation;
    // Selects the scale that shrinks: scaleY for a turn about the horizontal axis, scaleX
    // otherwise.
    bool aboutHorizontalAxis;
    // The turn as the transition's dump line gives it, a quarter and three quarters of the way.
    const char* quarterTurn;
    const char* threeQuarterTurn;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// TurnCase. Without it, the parameter would be printed as raw bytes.
void PrintTo(const TurnCase& c, std::ostream* out)
{
    *out << c.label;
}

class FlipTurnTest : public TransitionFixture, public ::testing::WithParamInterface<TurnCase> {};

// Opposite orientations turn the card opposite ways; seen from the front, both show the same
// outline: the scene facing the viewer is cos(turn) across the axis.
TEST_P(FlipTurnTest, TheOrientationSaysWhichWayTheCardTurns)
{
    const TurnCase& c = GetParam();
    Director* director = Director::getInstance();
    LoggedScene* incoming = createLogged("in", &log);
    director->replaceScene(engine::TransitionFlip::create(1.0f, incoming, c.orientation));
    driver.stepFrames(1);
    auto across = [&c](Scene* scene) { return c.aboutHorizontalAxis ? scene->getScaleY() : scene->getScaleX(); };
    auto along = [&c](Scene* scene) { return c.aboutHorizontalAxis ? scene->getScaleX() : scene->getScaleY(); };

    // A quarter of the way the front still faces the viewer, three quarters of the way the back.
    struct Moment {
        // Counted from the previous moment, not from the start: 15 frames, then 30 more, reach
        // frames 15 and 45 of 60.
        int frames;
        const char* turn;
        Scene* shown;
        Scene* hidden;
    };
    for (const Moment& m :
         {Moment{15, c.quarterTurn, outgoing, incoming}, Moment{30, c.threeQuarterTurn, incoming, outgoing}}) {
        driver.stepFrames(m.frames);
        const std::string dump = engine::dumpTree(director->getRunningScene());
        // The leading space and the sign in the pattern matter: " turn=45" does not match "
        // turn=-45". It is a prefix match, so decimals after the number are accepted.
        EXPECT_NE(dump.find(m.turn), std::string::npos) << dump;
        EXPECT_TRUE(m.shown->isVisible());
        EXPECT_FALSE(m.hidden->isVisible());
        // 0.7071 is cos 45. At 135 degrees the cosine is -0.7071, yet the scene on the back must
        // have a positive scale, or it would appear mirrored.
        EXPECT_NEAR(across(m.shown), 0.7071f, 1e-3f);
        EXPECT_FLOAT_EQ(along(m.shown), 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Orientations, FlipTurnTest,
                         ::testing::Values(TurnCase{"UpOver", Orientation::UpOver, true, " turn=45", " turn=135"},
                                           TurnCase{"DownOver", Orientation::DownOver, true, " turn=-45", " turn=-135"},
                                           TurnCase{"LeftOver", Orientation::LeftOver, false, " turn=45", " turn=135"},
                                           TurnCase{"RightOver", Orientation::RightOver, false, " turn=-45",
                                                    " turn=-135"}),
                         [](const auto& info) { return std::string(info.param.label); });

class TransitionEdgeTest : public TransitionFixture {};

TEST_F(TransitionEdgeTest, ReplacedMidWayTheIncomingSceneNeverTakesOver)
{
    Director* director = Director::getInstance();
    LoggedScene* incoming = createLogged("in", &log);
    director->replaceScene(engine::TransitionFade::create(1.0f, incoming));
    // The switch and 9 of the 60 transition frames, so the fade is well short of its end.
    driver.stepFrames(10);
    director->replaceScene(createLogged("other", &log));
    driver.stepFrames(1);
    EXPECT_EQ(director->getRunningScene()->getName(), "other");
    // "in.enterFinished" is absent because the fade never completed. Both of its scenes are exited
    // and cleaned up before the new one enters.
    EXPECT_EQ(log, (std::vector<std::string>{"in.enter", "out.exit", "in.exit", "in.cleanup", "out.cleanup",
                                             "other.enter", "other.enterFinished"}));
    EXPECT_TRUE(director->getEventDispatcher()->isEnabled());
    // Runs past the moment the fade would have ended, to show that no late hand-over replaces the
    // new scene.
    driver.stepFrames(60);
    EXPECT_EQ(director->getRunningScene()->getName(), "other");
}

TEST_F(TransitionEdgeTest, ATransitionDroppedBeforeItStartsLeavesTheOutgoingSceneAlone)
{
    Director* director = Director::getInstance();
    // No frame is stepped between the push and the replace, so the transition is dropped while
    // still waiting to start.
    director->pushScene(engine::TransitionFade::create(0.5f, createLogged("in", &log)));
    director->replaceScene(createLogged("other", &log));
    driver.stepFrames(1);
    // Nothing from "in" appears, as it was never entered. "out" exits but is not cleaned up, since
    // it remains on the stack below "other".
    EXPECT_EQ(log, (std::vector<std::string>{"out.exit", "other.enter", "other.enterFinished"}));
    EXPECT_EQ(director->getSceneStackSize(), 2u);
}

TEST_F(TransitionEdgeTest, FirstSceneCanComeInThroughATransition)
{
    // Undoes the start made by SetUp so that there is no outgoing scene; the log is cleared
    // afterwards to drop whatever the reset caused.
    Director::resetForTests();
    log.clear();
    Director* director = Director::getInstance();
    LoggedScene* first = createLogged("first", &log);
    director->runWithScene(engine::TransitionFade::create(0.1f, first, engine::Color3B::WHITE));
    // 0.1 s is 6 frames; 8 leave room for the switch and one spare.
    driver.stepFrames(8);
    EXPECT_EQ(director->getRunningScene(), first);
    EXPECT_EQ(log, (std::vector<std::string>{"first.enter", "first.enterFinished"}));
}

TEST_F(TransitionEdgeTest, BadArgumentsGiveNoTransition)
{
    EXPECT_EQ(TransitionScene::create(1.0f, nullptr), nullptr);
    EXPECT_EQ(TransitionScene::create(-1.0f, Scene::create()), nullptr);
    // The outgoing scene is the one already running, so it cannot also be the scene coming in.
    EXPECT_EQ(TransitionScene::create(1.0f, outgoing), nullptr);
}

} // namespace
