/*
 * Drives the action manager through nodes of a running scene, one frame of 1/60 second at a time,
 * and checks positions, counts and traces after each stage. The first tests use real moves and
 * rotations, whose distances tell how many steps ran: a move of 60 points in one second goes one
 * point a frame. The later ones use probes that write to a shared string, so that the order of
 * starts, stops and steps can be compared as text. Much of it concerns changes made from inside an
 * action, while the manager is in the middle of its pass.
 */
#include "engine/director/ActionManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/FrameDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <ostream>
#include <string>
#include <vector>

using engine::Director;
using engine::Node;
using engine::Vec2;

namespace {

class ActionManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first so that no scene or action of an earlier test is counted. The
        // frame is stepped before the node is added, so the tests begin with the scene already run
        // once.
        Director::resetForTests();
        scene = engine::Scene::create();
        Director::getInstance()->runWithScene(scene);
        driver.stepFrames(1);
        node = Node::create();
        scene->addChild(node);
    }
    void TearDown() override { Director::resetForTests(); }

    testsupport::FrameDriver driver;
    // Borrowed pointers: the engine owns both objects, so a test that lets the node die must not
    // use this pointer afterwards.
    engine::Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(ActionManagerTest, TagsRunStopGetAndCount)
{
    engine::Action* move = engine::MoveBy::create(1.0f, Vec2(60, 0));
    move->setTag(3);
    engine::Action* spin = engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360));
    spin->setTag(4);
    engine::Action* spinToo = engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360));
    // The same tag as spin, on purpose: a lookup by tag gives the action added first, and the list
    // of tags keeps the duplicate.
    spinToo->setTag(4);
    EXPECT_EQ(node->runAction(move), move);
    node->runAction(spin);
    node->runAction(spinToo);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    EXPECT_EQ(node->getActionByTag(3), move);
    EXPECT_EQ(node->getActionByTag(4), spin);
    EXPECT_EQ(node->getActionByTag(9), nullptr);
    EXPECT_EQ(Director::getInstance()->getActionManager()->getActionTagsInTarget(node), (std::vector<int>{3, 4, 4}));

    // Stops one match, the earliest, so spinToo is what the tag finds next.
    node->stopActionByTag(4);
    EXPECT_EQ(node->getActionByTag(4), spinToo);
    node->stopAllActionsByTag(4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    // Sixty frames make up the move's full second, so it ends exactly here.
    driver.stepFrames(60);
    // A finished action leaves the manager.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(node->getPositionX(), 60.0f, 1e-3f);
    EXPECT_EQ(node->runAction(nullptr), nullptr);
}

TEST_F(ActionManagerTest, StopAllAndStopOne)
{
    engine::Action* move = node->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    node->runAction(engine::RotateBy::create(1.0f, 90));
    node->stopAction(move);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // No frame passed between running and stopping, so any change of position or rotation would
    // come from an action that outlived its stop.
    driver.stepFrames(5);
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
    EXPECT_EQ(node->getRotation(), 0.0f);
}

TEST_F(ActionManagerTest, AnActionMayStopEveryActionOfItsTargetIncludingItself)
{
    // The delay of 0.1 seconds lasts six frames. The call then stops the sequence it is part of,
    // so the move after it never starts and x stays 0.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                             engine::CallFunc::create([this] { node->stopAllActions(); }),
                                             engine::MoveBy::create(1.0f, Vec2(100, 0))));
    node->runAction(engine::MoveBy::create(1.0f, Vec2(0, 60)));
    // The frames after the sixth give a surviving action time to show itself.
    driver.stepFrames(30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    // The call ran in the sixth frame, before the second move's sixth step.
    EXPECT_NEAR(node->getPositionY(), 5.0f, 1e-3f);
}

// One way of wrapping the round in an action that has more to run after it. The label names the
// case in test names and failure messages.
struct StopperCase {
    const char* label;
    std::function<engine::Action*(engine::ActionInterval* round)> wrap;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of StopperCase;
// without it a failure would print the parameter as raw bytes.
void PrintTo(const StopperCase& c, std::ostream* out)
{
    *out << c.label;
}

class StoppedFromInsideTest : public ActionManagerTest, public ::testing::WithParamInterface<StopperCase> {};

// A round of a quarter second moves the node 10 points and, at its end, calls something that
// stops every action of the node: whatever runs the round runs nothing more, on no target.
TEST_P(StoppedFromInsideTest, NothingMoreRunsOnceARoundStopsItsNode)
{
    int calls = 0;
    // Move and delay both last 15 frames, so the call comes in the frame in which the move reaches
    // 10 points.
    auto* round = engine::Spawn::create(
        engine::MoveBy::create(0.25f, Vec2(10, 0)),
        engine::Sequence::create(engine::DelayTime::create(0.25f), engine::CallFunc::create([this, &calls] {
                                     ++calls;
                                     node->stopAllActions();
                                 })));
    node->runAction(GetParam().wrap(round));
    // Long enough for further rounds: a second one would bring calls to 2 and x to 20.
    driver.stepFrames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-3f);
}

// Each wrapper has something left when the first round ends: Sequence its upward move, Repeat two
// more rounds, RepeatForever rounds without end.
INSTANTIATE_TEST_SUITE_P(
    Wrappers, StoppedFromInsideTest,
    ::testing::Values(StopperCase{"Sequence",
                                  [](engine::ActionInterval* round) {
                                      return engine::Sequence::create(round, engine::MoveBy::create(1.0f, Vec2(0, 60)));
                                  }},
                      StopperCase{"Repeat",
                                  [](engine::ActionInterval* round) { return engine::Repeat::create(round, 3); }},
                      StopperCase{"RepeatForever",
                                  [](engine::ActionInterval* round) { return engine::RepeatForever::create(round); }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ActionManagerTest, AnActionAddedByAnActionStartsNextFrame)
{
    // The call runs and finishes in the first frame, so the one action counted after it is the new
    // move, which has been started but not stepped.
    node->runAction(engine::CallFunc::create([this] { node->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0))); }));
    driver.stepFrames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    driver.stepFrames(1);
    EXPECT_NEAR(node->getPositionX(), 1.0f, 1e-3f);
}

TEST_F(ActionManagerTest, RemovingTheTargetFromInsideItsActionsIsSafe)
{
    Node* other = Node::create();
    scene->addChild(other);
    // 0.05 seconds are three frames, so the node leaves the scene in the third, with its second
    // action still under way.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(0.05f), engine::RemoveSelf::create()));
    node->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    other->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    // The removal may destroy the node, so the fixture's pointer is given up beforehand.
    node = nullptr;
    driver.stepFrames(10);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    // Ten full steps: losing a target in mid-pass must not make the manager skip the one behind
    // it.
    EXPECT_NEAR(other->getPositionX(), 10.0f, 1e-3f);
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionManagerTest, ANodeThatDiesTakesItsActionsWithIt)
{
    Node* loose = Node::create();
    // The node has no parent, and running an action on it must not keep it alive; otherwise the
    // count below would stay at 1.
    loose->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360)));
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 1u);
    driver.stepFrames(1); // the pool drops the only reference
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, AnActionRunsOnOneTargetAtATime)
{
    engine::Action* move = node->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    Node* other = Node::create();
    scene->addChild(other);
    // The move already belongs to node, so this call adds nothing to other and leaves the move
    // where it was.
    other->runAction(move);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// Writes its name to a shared trace at every step ("+name" when started, "-name" when stopped),
// never ends, and runs a hook once, right after the step given.
class ProbeAction : public engine::Action {
public:
    // The probe is autoreleased: once the pool is drained, it lives only as long as something such
    // as the manager holds it. The trace is borrowed and must outlive the probe.
    static ProbeAction* create(std::string name, std::string* trace)
    {
        auto* probe = new ProbeAction(std::move(name), trace);
        probe->autorelease();
        return probe;
    }

    // Steps are counted from 1 over the probe's whole life, and a stop or new start doesn't reset
    // the count. The step given must therefore still lie ahead, or the hook never runs.
    void hookAfterStep(int step, std::function<void()> hook)
    {
        _hookStep = step;
        _hook = std::move(hook);
    }
    void onStop(std::function<void()> hook) { _stopHook = std::move(hook); }

    // The copy shares the trace but starts with no steps counted and without the hooks.
    ProbeAction* clone() const override { return create(_name, _trace); }
    void startWithTarget(Node* target) override
    {
        engine::Action::startWithTarget(target);
        *_trace += "+" + _name;
    }
    void stop() override
    {
        engine::Action::stop();
        *_trace += "-" + _name;
        // The hook is taken out before it is called, so a stop that happens inside it can't run it
        // a second time. It comes after the "-name" entry, so what it starts is traced behind the
        // stop.
        if (auto hook = std::exchange(_stopHook, nullptr)) {
            hook();
        }
    }
    void step(float) override
    {
        *_trace += _name;
        // The name is already written at this point, so a probe that stops itself in its hook
        // leaves "b-b" and not "-bb".
        if (++_steps == _hookStep && _hook) {
            std::exchange(_hook, nullptr)();
        }
    }
    // The manager never drops a probe as finished, so a "-name" in a trace comes from a stop and
    // not from a natural end.
    bool isDone() const override { return false; }

private:
    ProbeAction(std::string name, std::string* trace) : _name(std::move(name)), _trace(trace) {}

    std::string _name;
    std::string* _trace;
    int _steps = 0;
    int _hookStep = 0;
    std::function<void()> _hook;
    std::function<void()> _stopHook;
};

// Three nodes a, b, c, each running a probe of its name, in that order.
class ProbedNodesTest : public ActionManagerTest {
protected:
    void SetUp() override
    {
        ActionManagerTest::SetUp();
        for (const char* name : {"a", "b", "c"}) {
            Node* target = Node::create();
            scene->addChild(target);
            nodes.push_back(target);
            probes.push_back(ProbeAction::create(name, &trace));
            // Starting happens inside this call and not in the next frame, so "+a" is written at
            // once.
            target->runAction(probes.back());
        }
        // Closes the starts, which gives the traces of these tests their common opening "+a+b+c|".
        trace += "|";
    }

    // Runs the frames, ending each one's trace with "|".
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            driver.stepFrames(1);
            trace += "|";
        }
    }

    std::string trace;
    // Indexes match in both lists: 0 is a, 1 is b, 2 is c. The pointers are borrowed, so a probe
    // or node may be gone once it has been stopped or removed.
    std::vector<Node*> nodes;
    std::vector<ProbeAction*> probes;
};

// Targets step in the order of their first action; one that loses its last action and gets a new
// one goes to the end, and a pause remembered without actions keeps its place until resumed.
TEST_F(ProbedNodesTest, TargetsStepInTheOrderOfTheirFirstActionAsTheyComeAndGo)
{
    Node* e = Node::create();
    scene->addChild(e);
    // Paused and resumed without an action, e keeps no place, so it steps last although it was
    // touched first.
    e->pause();
    e->resume();
    frames(1);
    Node* d = Node::create();
    scene->addChild(d);
    // The pause takes d's place in the order ahead of its first action. The action still starts,
    // giving "+d", but isn't stepped until the resume.
    d->pause();
    d->runAction(ProbeAction::create("d", &trace));
    nodes[1]->stopAllActions();
    frames(1);
    // With a, b and c all stopped, d holds the earliest place. The second node lines up behind it
    // with B, then the third with C.
    nodes[0]->stopAllActions();
    nodes[2]->stopAllActions();
    nodes[1]->runAction(ProbeAction::create("B", &trace));
    frames(1);
    nodes[2]->runAction(ProbeAction::create("C", &trace));
    d->resume();
    e->runAction(ProbeAction::create("e", &trace));
    frames(1);
    // In the last frame the order is d, B, C, e: the first two nodes to come back stand behind d,
    // and e comes last.
    EXPECT_EQ(trace, "+a+b+c|abc|+d-bac|-a-c+BB|+C+edBCe|");
}

struct InsideCase {
    const char* label;
    // Which node's probe runs the hook (after its second step), and what the hook does.
    int hookOwner;
    // Runs in the middle of the manager's pass, from inside the owner's step.
    std::function<void(std::vector<Node*>& nodes, std::vector<ProbeAction*>& probes)> hook;
    // The whole trace: the opening, one frame before the change, the frame in which it happens and
    // one after it.
    std::string expected;
};

void PrintTo(const InsideCase& c, std::ostream* out)
{
    *out << c.label;
}

class ChangedDuringAnUpdateTest : public ProbedNodesTest, public ::testing::WithParamInterface<InsideCase> {};

// What an action does to its own and other targets in the middle of the manager's pass takes hold
// at once for targets not stepped yet, and from the next frame for the others.
TEST_P(ChangedDuringAnUpdateTest, TakesHoldAsThePassGoesOn)
{
    const InsideCase& c = GetParam();
    // A probe steps once a frame, so the hook runs in the second of the three frames. The captured
    // case and lists outlive all of them.
    probes[static_cast<std::size_t>(c.hookOwner)]->hookAfterStep(2, [this, &c] { c.hook(nodes, probes); });
    frames(3);
    EXPECT_EQ(trace, c.expected);
}

using Nodes = std::vector<Node*>;
using Probes = std::vector<ProbeAction*>;

// In the second frame, pausing b from a gives "ac", as b hasn't stepped yet; pausing a from c
// still gives "abc", and a is missing only from the third. A removal without cleanup also shows
// "-b", since the scene held the node's last reference and its actions end with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedDuringAnUpdateTest,
    ::testing::Values(
        InsideCase{"PauseALaterTarget", 0, [](Nodes& n, Probes&) { n[1]->pause(); }, "+a+b+c|abc|ac|ac|"},
        InsideCase{"PauseAnEarlierTarget", 2, [](Nodes& n, Probes&) { n[0]->pause(); }, "+a+b+c|abc|abc|bc|"},
        InsideCase{"PauseAndResumeALaterTarget", 0,
                   [](Nodes& n, Probes&) {
                       // Both calls fall before b's turn, so b steps in this very frame as if
                       // nothing had happened.
                       n[1]->pause();
                       n[1]->resume();
                   },
                   "+a+b+c|abc|abc|abc|"},
        InsideCase{"StopALaterTarget", 0, [](Nodes& n, Probes&) { n[1]->stopAllActions(); }, "+a+b+c|abc|a-bc|ac|"},
        InsideCase{"StopItsOwnTarget", 1, [](Nodes& n, Probes&) { n[1]->stopAllActions(); }, "+a+b+c|abc|ab-bc|ac|"},
        InsideCase{"StopAndRunAgainOnTheSameTarget", 0,
                   [](Nodes& n, Probes& p) {
                       // The restarted probe waits for the next frame, so this one reads "a-b+bc".
                       // The node keeps its place during the pass, and the third frame is "abc"
                       // again and not "acb".
                       n[1]->stopAction(p[1]);
                       n[1]->runAction(p[1]);
                   },
                   "+a+b+c|abc|a-b+bc|abc|"},
        InsideCase{"StopAndRunOnAnotherTarget", 0,
                   [](Nodes& n, Probes& p) {
                       // Although c hasn't stepped yet, the probe it is given sits this pass out.
                       // In the next frame it runs behind c's own probe, giving "acb".
                       n[1]->stopAction(p[1]);
                       n[2]->runAction(p[1]);
                   },
                   "+a+b+c|abc|a-b+bc|acb|"},
        InsideCase{"RemoveALaterTargetFromTheTree", 0, [](Nodes& n, Probes&) { n[1]->removeFromParent(); },
                   "+a+b+c|abc|a-bc|ac|"},
        InsideCase{"RemoveAnEarlierTargetFromTheTree", 2, [](Nodes& n, Probes&) { n[0]->removeFromParent(); },
                   "+a+b+c|abc|abc-a|bc|"},
        InsideCase{"RemoveALaterTargetWithoutCleanup", 0,
                   [](Nodes& n, Probes&) { n[1]->removeFromParentAndCleanup(false); }, "+a+b+c|abc|a-bc|ac|"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ProbedNodesTest, AnActionStoppedWithItsTargetMayStartAnotherOnIt)
{
    // The hook adds B while stopAllActions is still at work on the same node, and that call must
    // not sweep B away. Having lost its last action, the node then steps behind a and c.
    probes[1]->onStop([this] { nodes[1]->runAction(ProbeAction::create("B", &trace)); });
    nodes[1]->stopAllActions();
    EXPECT_EQ(nodes[1]->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(trace, "+a+b+c|-b+BacB|");
}

// A whole layer of nodes with actions torn down, kept alive and put back: nothing of the old
// actions runs again, the counts are right at every point, and new actions start afresh.
TEST_F(ActionManagerTest, ALayerTornDownAndPutBackRunsOnlyNewActions)
{
    engine::ActionManager* manager = Director::getInstance()->getActionManager();
    Node* layer = Node::create();
    scene->addChild(layer);
    // These references keep the nodes alive through the removal, so the drop to 0 below comes from
    // leaving the tree and not from the nodes' deaths.
    std::vector<engine::RefPtr<Node>> kept;
    for (int i = 0; i < 50; ++i) {
        Node* child = Node::create();
        layer->addChild(child);
        child->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
        child->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360)));
        kept.emplace_back(child);
    }
    driver.stepFrames(1);
    EXPECT_EQ(manager->getNumberOfRunningActions(), 100u);

    layer->removeAllChildren();
    EXPECT_EQ(manager->getNumberOfRunningActions(), 0u);
    for (const engine::RefPtr<Node>& child : kept) {
        layer->addChild(child.get());
    }
    // One node out of fifty gets a new action, so an old one that came back to life would show in
    // the count.
    kept[7]->runAction(engine::MoveBy::create(1.0f, Vec2(0, 60)));
    driver.stepFrames(10);
    EXPECT_EQ(manager->getNumberOfRunningActions(), 1u);
    // Still the single point from the frame before the teardown; the ten frames since have added
    // nothing.
    EXPECT_NEAR(kept[0]->getPositionX(), 1.0f, 1e-3f);
    EXPECT_NEAR(kept[7]->getPositionY(), 10.0f, 1e-3f);

    // Leaves the layer's own hold on its children. The new move has 50 frames to go, so the count
    // reaches 0 only if removing the layer ends it.
    kept.clear();
    layer->removeFromParent();
    EXPECT_EQ(manager->getNumberOfRunningActions(), 0u);
}

// A node may have actions in a second manager too (stepped by whoever owns it): each manager keeps
// and drops only its own.
TEST_F(ProbedNodesTest, TwoManagersKeepTheirOwnActionsOfOneNode)
{
    engine::RefPtr<engine::ActionManager> second(new engine::ActionManager());
    // Gives up the reference that came with new, leaving the RefPtr as the owner.
    second->release();
    ProbeAction* extra = ProbeAction::create("x", &trace);
    second->addAction(extra, nodes[1], false);
    // This node has no actions in the second manager; the pause is remembered there and must not
    // stop c in the director's.
    second->pauseTarget(nodes[2]);
    frames(1);
    // The frames above step the director's manager alone, so x needs this call to step.
    second->update(1.0f / 60.0f);
    EXPECT_EQ(second->getNumberOfRunningActionsInTarget(nodes[1]), 1u);
    EXPECT_EQ(nodes[1]->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(second->isTargetPaused(nodes[2]));
    EXPECT_FALSE(Director::getInstance()->getActionManager()->isTargetPaused(nodes[2]));

    // Reaches the director's manager only: b stops, and the next update still steps x, which gives
    // "-bx".
    nodes[1]->stopAllActions();
    second->update(1.0f / 60.0f);
    // Ends x in its own manager. B is started afterwards in the other, where the node now comes
    // after a and c.
    second->removeAllActionsFromTarget(nodes[1]);
    nodes[1]->runAction(ProbeAction::create("B", &trace));
    frames(1);
    EXPECT_EQ(trace, "+a+b+c|+xabc|x-bx-x+BacB|");
    EXPECT_EQ(second->getNumberOfRunningActions(), 0u);
}

} // namespace
