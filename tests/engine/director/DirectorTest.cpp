/*
 * Drives the director frame by frame and checks scene switching, the order of work inside a frame,
 * resolution policies, purge hooks and reset. Scene calls only record a request; the next stepped
 * frame carries it out, which is why nearly every test calls stepFrames before it looks at the
 * result. Scenes write their enter, exit and cleanup events to a shared log, so the expected
 * vectors state both which events happen and in what order. The director is a singleton, so the
 * fixture resets it around each test.
 */
#include "engine/director/Director.h"
#include "engine/actions/MoveBy.h"
#include "engine/director/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/platform/MainThread.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "support/FrameDriver.h"
#include "support/LoggedScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using engine::Director;
using engine::ResolutionPolicy;
using engine::Scene;
using engine::Size;
using engine::Vec2;
using testsupport::LoggedScene;

namespace {

// The reset on both sides keeps scenes, listeners and settings from passing between tests, even
// when an earlier test stopped half way.
class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override { Director::resetForTests(); }
    void TearDown() override { Director::resetForTests(); }

    testsupport::FrameDriver driver;
    // Scenes hold a pointer to this vector. It lives until the fixture is destroyed, which is
    // after TearDown, so events logged during the reset still have somewhere to go.
    std::vector<std::string> log;
};

// One scenario for the scene stack: the operations to perform, then the running scene, stack size
// and log expected after the last of them.
struct StackCase {
    const char* label;
    // Operations on scenes named A..E: "run A", "push B", "replace C", "pop", "root", "level 2".
    std::vector<std::string> operations;
    std::string running;
    std::size_t stackSize;
    // The log of the last operation's switch.
    std::vector<std::string> lastSwitch;
};

class DirectorStackTest : public DirectorTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(DirectorStackTest, OperationsEndOnTheRightScene)
{
    const StackCase& c = GetParam();
    std::map<std::string, LoggedScene*> scenes;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        scenes[name] = LoggedScene::create(name, &log);
        // The test's own reference keeps a scene usable after the director has dropped it, and
        // keeps those that a case never mentions alive until the end.
        scenes[name]->retain();
    }
    Director* director = Director::getInstance();
    for (const std::string& op : c.operations) {
        // Cleared before each operation, so that only the events of the last one remain for the
        // comparison.
        log.clear();
        // For "pop" find returns npos, so substr takes the whole string as the verb; the next line
        // must then leave the argument empty, since npos + 1 wraps to 0 and would return the verb
        // again.
        std::string verb = op.substr(0, op.find(' '));
        std::string arg = op.find(' ') == std::string::npos ? "" : op.substr(op.find(' ') + 1);
        if (verb == "run") {
            director->runWithScene(scenes[arg]);
        } else if (verb == "push") {
            director->pushScene(scenes[arg]);
        } else if (verb == "replace") {
            director->replaceScene(scenes[arg]);
        } else if (verb == "pop") {
            director->popScene();
        } else if (verb == "root") {
            director->popToRootScene();
        } else if (verb == "level") {
            director->popToSceneStackLevel(std::stoi(arg));
        }
        // Carries out the recorded request. Without a frame after each operation, several requests
        // would merge into one switch, which is a different case tested separately below.
        driver.stepFrames(1);
    }
    ASSERT_NE(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getRunningScene()->getName(), c.running);
    EXPECT_EQ(director->getSceneStackSize(), c.stackSize);
    EXPECT_EQ(log, c.lastSwitch);
    // The director lets go of its scenes while the test still holds a reference to each of them.
    Director::resetForTests();
    for (auto& [name, scene] : scenes) {
        scene->release();
    }
}

// A scene that is covered by a push gets exit but no cleanup; one that leaves the stack gets
// cleanup as well. In PopToRoot, C and B were covered earlier and have already had their exit, so
// they log cleanup alone, from the top down. D was running, so it logs exit and then cleanup, and
// A enters last. PopToLevel keeps the given number of scenes: level 2 of A, B, C, D leaves A and
// B.
INSTANTIATE_TEST_SUITE_P(
    Stacks, DirectorStackTest,
    ::testing::Values(
        StackCase{"Run", {"run A"}, "A", 1, {"A.enter"}},
        StackCase{"ReplaceCleansUpTheOldScene", {"run A", "replace B"}, "B", 1, {"A.exit", "A.cleanup", "B.enter"}},
        StackCase{"PushKeepsTheOldScene", {"run A", "push B"}, "B", 2, {"A.exit", "B.enter"}},
        StackCase{"PopReturnsToTheSceneBelow", {"run A", "push B", "pop"}, "A", 1, {"B.exit", "B.cleanup", "A.enter"}},
        StackCase{"PopToRoot",
                  {"run A", "push B", "push C", "push D", "root"},
                  "A",
                  1,
                  {"C.cleanup", "B.cleanup", "D.exit", "D.cleanup", "A.enter"}},
        StackCase{"PopToLevel",
                  {"run A", "push B", "push C", "push D", "level 2"},
                  "B",
                  2,
                  {"C.cleanup", "D.exit", "D.cleanup", "B.enter"}},
        StackCase{"LevelAtStackSizeDoesNothing", {"run A", "push B", "level 2"}, "B", 2, {}},
        StackCase{"ReplaceOnAPushedStack",
                  {"run A", "push B", "replace C", "pop"},
                  "A",
                  1,
                  {"C.exit", "C.cleanup", "A.enter"}},
        StackCase{"RunWithSceneAgainReplaces", {"run A", "run B"}, "B", 1, {"A.exit", "A.cleanup", "B.enter"}}),
    [](const auto& info) { return std::string(info.param.label); });

// Replaces the scene from inside a scheduled callback, the case where an immediate switch would
// pull the running scene out from under its own code.
TEST_F(DirectorTest, ThePendingSceneSwitchesAfterTheSchedulerAndBeforeTheVisit)
{
    Director* director = Director::getInstance();
    LoggedScene* first = LoggedScene::create("first", &log);
    director->runWithScene(first);
    driver.stepFrames(1);
    LoggedScene* second = LoggedScene::create("second", &log);
    // Keeps the pointer good for the callback and for the comparisons after the switch.
    second->retain();
    std::string runningDuringUpdate;
    first->schedule(
        [&](float) {
            director->replaceScene(second);
            // The running scene does not change under a running callback.
            runningDuringUpdate = director->getRunningScene()->getName();
            log.push_back("update");
        },
        "switch");
    log.clear();
    // Taken just before the step, so the later check proves that a switching frame draws exactly
    // once.
    std::size_t framesBefore = director->getRenderer()->getFrameCount();
    driver.stepFrames(1);
    EXPECT_EQ(runningDuringUpdate, "first");
    EXPECT_EQ(log, (std::vector<std::string>{"update", "first.exit", "first.cleanup", "second.enter"}));
    EXPECT_EQ(director->getRunningScene(), second);
    // The same frame drew the new scene.
    EXPECT_EQ(director->getRenderer()->getFrameCount(), framesBefore + 1);
    EXPECT_EQ(director->getRenderer()->getLastDrawn(), second);
    second->release();
}

// A node that logs its draws.
class DrawLogger : public engine::Node {
public:
    // The log pointer is set after createWithInit returns, so init itself can't use it.
    static DrawLogger* create(std::vector<std::string>* log)
    {
        auto* node = engine::createWithInit<DrawLogger>();
        node->_log = log;
        return node;
    }
    void draw(engine::NullRenderer& renderer, const engine::AffineTransform& transform) override
    {
        // The base class draws first, so an entry in the log means that the node's normal drawing
        // has already been done.
        Node::draw(renderer, transform);
        _log->push_back("draw");
    }

private:
    std::vector<std::string>* _log = nullptr;
};

// Puts one piece of work into each phase of a single frame and reads the phase order from the log:
// posted tasks, touches, scheduled updates, the scene switch, then drawing.
TEST_F(DirectorTest, OneFrameRunsItsPhasesInOrder)
{
    Director* director = Director::getInstance();
    LoggedScene* first = LoggedScene::create("first", &log);
    director->runWithScene(first);
    driver.stepFrames(1);
    LoggedScene* next = LoggedScene::create("next", &log);
    // Belongs to the incoming scene, so a "draw" entry can appear only if that scene is visited in
    // the same frame in which it enters.
    next->addChild(DrawLogger::create(&log));
    next->retain();

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        log.push_back("touch");
        // Declines the touch, so the listener is not tracked for its later moves and end.
        return false;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, first);
    first->schedule(
        [&](float) {
            log.push_back("update");
            director->replaceScene(next);
        },
        "u");
    // The update was registered before this task and the touch, yet both are expected to run ahead
    // of it: the phase decides, not the order of registration.
    engine::MainThread::post([this] { log.push_back("posted"); });
    director->getEventDispatcher()->queueTouch(engine::EventTouch::EventCode::Began, 1, Vec2(5, 5));
    // Drops the "first.enter" entry left by the opening frame.
    log.clear();
    driver.stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"posted", "touch", "update", "first.exit", "first.cleanup", "next.enter",
                                             "draw"}));
    next->release();
}

TEST_F(DirectorTest, PushThenReplaceInOneFrameKeepsTheSceneBelow)
{
    Director* director = Director::getInstance();
    LoggedScene* a = LoggedScene::create("A", &log);
    director->runWithScene(a);
    driver.stepFrames(1);
    log.clear();
    // The push makes the stack A, B. The replace then acts on the pending B, not on the running A,
    // so the stack becomes A, C and its size stays 2.
    director->pushScene(LoggedScene::create("B", &log));
    director->replaceScene(LoggedScene::create("C", &log));
    driver.stepFrames(1);
    // B never ran; A is only covered, so it keeps its actions for the pop.
    EXPECT_EQ(log, (std::vector<std::string>{"B.cleanup", "A.exit", "C.enter"}));
    EXPECT_EQ(director->getSceneStackSize(), 2u);
    log.clear();
    // A was never cleaned up, so the pop needs only to make it enter again.
    director->popScene();
    driver.stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"C.exit", "C.cleanup", "A.enter"}));
}

TEST_F(DirectorTest, PoppingTheLastSceneEndsTheRun)
{
    Director* director = Director::getInstance();
    director->runWithScene(LoggedScene::create("only", &log));
    driver.stepFrames(1);
    director->popScene();
    // Emptying the stack is also a deferred request: the run ends in the next frame, not inside
    // popScene.
    EXPECT_FALSE(director->hasEnded());
    driver.stepFrames(1);
    EXPECT_TRUE(director->hasEnded());
    EXPECT_EQ(director->getRunningScene(), nullptr);
    // The log was not cleared, so it holds the scene's whole life, from enter to cleanup.
    EXPECT_EQ(log, (std::vector<std::string>{"only.enter", "only.exit", "only.cleanup"}));
    // Frames stepped after the end must add no events; the log keeps its three entries.
    driver.stepFrames(3);
    EXPECT_EQ(log.size(), 3u);
}

// Null scenes and a pop from an empty stack are ignored. In particular, popping when nothing was
// ever run must not end the run, unlike popping the last scene.
TEST_F(DirectorTest, BadSceneCallsChangeNothing)
{
    Director* director = Director::getInstance();
    director->runWithScene(nullptr);
    director->replaceScene(nullptr);
    director->pushScene(nullptr);
    director->popScene();
    driver.stepFrames(1);
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_FALSE(director->hasEnded());
    director->runWithScene(LoggedScene::create("A", &log));
    // A negative level is ignored, so the scene that is still waiting for its first frame goes on
    // to run.
    director->popToSceneStackLevel(-1);
    driver.stepFrames(1);
    EXPECT_EQ(director->getRunningScene()->getName(), "A");
}

// Stopping the animation and pausing both hold back scheduled callbacks, and neither makes up for
// lost frames: five stopped frames followed by five normal ones give 5 ticks, not 10.
TEST_F(DirectorTest, StoppedAnimationRunsNoScheduler)
{
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    driver.stepFrames(1);
    int ticks = 0;
    scene->schedule([&ticks](float) { ++ticks; }, "t");
    director->stopAnimation();
    EXPECT_FALSE(director->isAnimating());
    driver.stepFrames(5);
    EXPECT_EQ(ticks, 0);
    director->startAnimation();
    driver.stepFrames(5);
    EXPECT_EQ(ticks, 5);
    director->pause();
    driver.stepFrames(5);
    EXPECT_EQ(ticks, 5);
    director->resume();
    // The first frame after resume ticks again at once, taking the count from 5 to 6.
    driver.stepFrames(1);
    EXPECT_EQ(ticks, 6);
}

// One resolution set-up with its expected result. The frame is in window pixels; the visible size,
// origin and corners are in design points.
struct ResolutionCase {
    const char* label;
    Size frame;
    Size design;
    // Kept as an int because the setter is called with the plain number; the table uses 0 to 4 in
    // the order of its labels.
    int policy;
    Size visible;
    Vec2 origin;
    // Where the frame's top-left corner (0, 0) and bottom-right corner (its size) lie in design
    // coordinates.
    Vec2 topLeft;
    Vec2 bottomRight;
};

// GoogleTest finds this by argument-dependent lookup and prints the label in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const ResolutionCase& c, std::ostream* out)
{
    *out << c.label;
}

class DirectorResolutionTest : public DirectorTest, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(DirectorResolutionTest, VisibleAreaFollowsThePolicy)
{
    const ResolutionCase& c = GetParam();
    Director* director = Director::getInstance();
    director->setFrameSize(c.frame);
    director->setDesignResolutionSize(c.design.width, c.design.height, c.policy);
    EXPECT_EQ(static_cast<int>(director->getResolutionPolicy()), c.policy);
    EXPECT_NEAR(director->getVisibleSize().width, c.visible.width, 0.01f);
    EXPECT_NEAR(director->getVisibleSize().height, c.visible.height, 0.01f);
    EXPECT_NEAR(director->getVisibleOrigin().x, c.origin.x, 0.01f);
    EXPECT_NEAR(director->getVisibleOrigin().y, c.origin.y, 0.01f);
    EXPECT_EQ(director->getFrameSize(), c.frame);
    // A frame point in the centre is the centre of the design area.
    Vec2 centre = director->convertToGL(Vec2(c.frame.width / 2, c.frame.height / 2));
    // Holds for every policy in the table, since each of them either fills the design area or
    // centres it in the frame.
    EXPECT_NEAR(centre.x, director->getWinSize().width / 2, 0.01f);
    EXPECT_NEAR(centre.y, director->getWinSize().height / 2, 0.01f);
}

// The frame's corners (y down from the top) land on the design area's corners (y up), and back.
TEST_P(DirectorResolutionTest, FrameCornersMapBothWays)
{
    const ResolutionCase& c = GetParam();
    Director* director = Director::getInstance();
    director->setFrameSize(c.frame);
    director->setDesignResolutionSize(c.design.width, c.design.height, c.policy);
    // The table gives two opposite corners. The other two follow from them, because x and y are
    // converted independently.
    const std::pair<Vec2, Vec2> corners[] = {
        {Vec2(0, 0), c.topLeft},
        {Vec2(c.frame.width, c.frame.height), c.bottomRight},
        {Vec2(0, c.frame.height), Vec2(c.topLeft.x, c.bottomRight.y)},
        {Vec2(c.frame.width, 0), Vec2(c.bottomRight.x, c.topLeft.y)},
    };
    for (const auto& [frame, design] : corners) {
        SCOPED_TRACE(testing::Message() << "frame (" << frame.x << ", " << frame.y << ")");
        Vec2 gl = director->convertToGL(frame);
        EXPECT_NEAR(gl.x, design.x, 0.01f);
        EXPECT_NEAR(gl.y, design.y, 0.01f);
        Vec2 ui = director->convertToUI(design);
        EXPECT_NEAR(ui.x, frame.x, 0.01f);
        EXPECT_NEAR(ui.y, frame.y, 0.01f);
    }
}

// The axis scales are 1136 / 960 = 1.1833 and 640 / 640 = 1. ExactFit uses each on its own axis.
// NoBorder takes the larger for both, so 640 / 1.1833 = 540.85 points of height are visible,
// starting at (640 - 540.85) / 2 = 49.58. ShowAll takes the smaller, which leaves (1136 - 960) / 2
// = 88 on either side. FixedHeight and FixedWidth keep one design dimension and stretch the other
// to match the frame.
INSTANTIATE_TEST_SUITE_P(
    Policies, DirectorResolutionTest,
    ::testing::Values(
        ResolutionCase{"ExactFit", {1136, 640}, {960, 640}, 0, {960, 640}, {0, 0}, {0, 640}, {960, 0}},
        // The design area is cut at the top and bottom: the frame shows its middle band.
        ResolutionCase{
            "NoBorder", {1136, 640}, {960, 640}, 1, {960, 540.85f}, {0, 49.58f}, {0, 590.42f}, {960, 49.58f}},
        // Borders of 88 pixels left and right lie outside the design area.
        ResolutionCase{"ShowAll", {1136, 640}, {960, 640}, 2, {960, 640}, {0, 0}, {-88, 640}, {1048, 0}},
        ResolutionCase{"FixedHeight", {1136, 640}, {960, 640}, 3, {1136, 640}, {0, 0}, {0, 640}, {1136, 0}},
        // 540.85 points of height rounded up to 541, centred: a twelfth of a point over each edge.
        ResolutionCase{"FixedWidth", {1136, 640}, {960, 640}, 4, {960, 541}, {0, 0}, {0, 540.92f}, {960, 0.08f}},
        ResolutionCase{"FixedWidthTallFrame", {640, 1136}, {640, 960}, 4, {640, 1136}, {0, 0}, {0, 1136}, {640, 0}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(DirectorTest, BadGeometryIsRefused)
{
    Director* director = Director::getInstance();
    director->setFrameSize(Size(800, 600));
    // The valid baseline: 800 / 400 and 600 / 300 both give a scale of 2. The five calls after it
    // must leave this baseline and the default scale factor and interval untouched.
    director->setDesignResolutionSize(400, 300, 2);
    director->setDesignResolutionSize(400, 300, 7);
    director->setDesignResolutionSize(0, 300, 2);
    director->setFrameSize(Size(-1, 5));
    director->setContentScaleFactor(0.0f);
    director->setAnimationInterval(-1.0);
    EXPECT_EQ(director->getResolutionPolicy(), ResolutionPolicy::ShowAll);
    EXPECT_EQ(director->getDesignResolutionSize(), Size(400, 300));
    EXPECT_EQ(director->getFrameSize(), Size(800, 600));
    EXPECT_FLOAT_EQ(director->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 1.0f);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
    // Valid values are accepted afterwards, so the earlier calls were refused for their arguments
    // and not because the setters do nothing.
    director->setContentScaleFactor(2.0f);
    director->setAnimationInterval(1.0 / 30.0);
    EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 2.0f);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 30.0);
}

// Hooks run in the order they were added, and they stay registered, with their ids still valid,
// when the director is reset.
TEST_F(DirectorTest, PurgeHooksRunInOrderAndSurviveAReset)
{
    Director* director = Director::getInstance();
    int first = director->addPurgeHook([this] { log.push_back("textures"); });
    director->addPurgeHook([this] { log.push_back("frames"); });
    // An empty function is not registered; the returned 0 marks the refusal.
    EXPECT_EQ(director->addPurgeHook({}), 0);
    director->purgeCachedData();
    EXPECT_EQ(log, (std::vector<std::string>{"textures", "frames"}));
    Director::resetForTests();
    log.clear();
    // Uses the id handed out before the reset, and only the second hook is left to run.
    Director::getInstance()->removePurgeHook(first);
    Director::getInstance()->purgeCachedData();
    EXPECT_EQ(log, (std::vector<std::string>{"frames"}));
}

TEST_F(DirectorTest, ResetGivesFreshServices)
{
    Director* director = Director::getInstance();
    director->runWithScene(Scene::create());
    driver.stepFrames(1);
    director->getScheduler()->setTimeScale(3.0f);
    Director::resetForTests();
    // Fetched again, since the pointer taken before the reset must not be relied on.
    director = Director::getInstance();
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_FLOAT_EQ(director->getScheduler()->getTimeScale(), 1.0f);
    EXPECT_EQ(director->getEventDispatcher()->getListenerCount(), 0u);
}

} // namespace
