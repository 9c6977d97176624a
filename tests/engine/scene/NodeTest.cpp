/*
 * Checks the scene graph's tree rules from outside: child order, lookup, reference counts,
 * life-cycle hooks, pausing, cascading opacity and colour, and components. Tests that need time to
 * pass start a scene through the director and then step frames with the driver, so actions and
 * scheduled callbacks advance by a known amount. Others build detached nodes and read them back
 * without stepping a frame. Hook order is observed through nodes that write into a log owned by
 * the fixture. The director is shared between tests, so it is reset around each one.
 */
#include "engine/scene/Node.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/FrameDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Color3B;
using engine::Director;
using engine::Layer;
using engine::Node;
using engine::Scene;
using engine::Vec2;

namespace {

class NodeTreeTest : public ::testing::Test {
protected:
    // The director is reached through a single instance, so a scene left running by one test would
    // still be there in the next. Resetting before as well as after also covers state left by
    // tests outside this fixture.
    void SetUp() override { Director::resetForTests(); }
    void TearDown() override { Director::resetForTests(); }

    // A scene that is running, as the director makes it after one frame.
    Scene* runScene()
    {
        // Handing the scene to the director is not enough: the stepped frame is what leaves it
        // running. Tests rely on this to have children enter as soon as they are added.
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        driver.stepFrames(1);
        return scene;
    }

    testsupport::FrameDriver driver;
    // Outlives the scenes torn down in TearDown, which still log their exits.
    std::vector<std::string> log;
};

// Records its life-cycle calls into a shared log, prefixed by its name.
class RecordingNode : public Node {
public:
    // The log is borrowed and must outlive the node. It is set only after init has finished, and
    // the hooks use it without a null check, so the node must not enter a scene before this
    // returns.
    static RecordingNode* create(const std::string& name, std::vector<std::string>* log)
    {
        auto* node = engine::createWithInit<RecordingNode>();
        node->setName(name);
        node->_log = log;
        return node;
    }
    // The base call comes first because it enters the children. A child's line therefore lands
    // before its parent's, as in "c.enter", "p.enter".
    void onEnter() override
    {
        Node::onEnter();
        _log->push_back(getName() + ".enter");
    }
    void onEnterTransitionDidFinish() override
    {
        Node::onEnterTransitionDidFinish();
        _log->push_back(getName() + ".enterFinished");
    }
    // Here the line is written before the base call, which passes the event on to the children.
    // The parent is thus logged first, as in "p.exitStart", "c.exitStart"; swapping the two
    // statements would reverse the expected order. The exit and cleanup hooks follow the same
    // pattern.
    void onExitTransitionDidStart() override
    {
        _log->push_back(getName() + ".exitStart");
        Node::onExitTransitionDidStart();
    }
    void onExit() override
    {
        _log->push_back(getName() + ".exit");
        Node::onExit();
    }
    void cleanup() override
    {
        _log->push_back(getName() + ".cleanup");
        Node::cleanup();
    }

private:
    // Not owned; points at the fixture's log, which is destroyed only after TearDown has reset the
    // director.
    std::vector<std::string>* _log = nullptr;
};

// Turns the child list into names in its stored order, so a failed comparison prints readable
// names instead of pointers.
std::vector<std::string> childNames(const Node* parent)
{
    std::vector<std::string> names;
    for (const Node* child : parent->getChildren()) {
        names.push_back(child->getName());
    }
    return names;
}

// The returned node belongs to the autorelease pool until a parent or the test retains it.
Node* named(const std::string& name)
{
    Node* node = Node::create();
    node->setName(name);
    return node;
}

// One row of the ordering table. For zOrders {0, -1, 2, 0, -1} the two children at -1 come first
// in the order they were added (c1, c4), then those at 0 (c0, c3), then c2.
struct ZOrderCase {
    const char* label;
    std::vector<int> zOrders; // child i is named "c<i>"
    std::vector<std::string> expected;
};

class NodeZOrderTest : public NodeTreeTest, public ::testing::WithParamInterface<ZOrderCase> {};

TEST_P(NodeZOrderTest, ChildrenAreInZOrderThenInsertionOrder)
{
    Node* parent = Node::create();
    const ZOrderCase& c = GetParam();
    // The index gives both the name and the insertion order, so the expected list shows directly
    // whether equal z values kept their order.
    for (std::size_t i = 0; i < c.zOrders.size(); ++i) {
        parent->addChild(named("c" + std::to_string(i)), c.zOrders[i]);
    }
    EXPECT_EQ(childNames(parent), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, NodeZOrderTest,
    ::testing::Values(ZOrderCase{"all equal", {0, 0, 0}, {"c0", "c1", "c2"}},
                      ZOrderCase{"descending", {3, 2, 1}, {"c2", "c1", "c0"}},
                      ZOrderCase{"mixed with negatives", {0, -1, 2, 0, -1}, {"c1", "c4", "c0", "c3", "c2"}},
                      ZOrderCase{"large values", {100, -100, 0}, {"c1", "c2", "c0"}}),
    [](const auto& info) {
        // GoogleTest does not accept spaces in parameterised test names, so "all equal" becomes
        // "all_equal". Labels must also stay unique within the suite.
        std::string name = info.param.label;
        for (char& ch : name) {
            if (ch == ' ') {
                ch = '_';
            }
        }
        return name;
    });

TEST_F(NodeTreeTest, ReorderedChildGoesAfterTheChildrenAlreadyAtThatZ)
{
    Node* parent = Node::create();
    Node* a = named("a");
    parent->addChild(a, 0);
    parent->addChild(named("b"), 0);
    parent->addChild(named("c"), 1);
    // c already sits at 1, so a goes behind it although it was added to the parent earlier. A sort
    // that fell back on the original insertion order would give b, a, c instead.
    a->setLocalZOrder(1);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "c", "a"}));
    parent->reorderChild(a, -5);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(a->getLocalZOrder(), -5);
}

TEST_F(NodeTreeTest, TagsNamesAndParent)
{
    Node* parent = Node::create();
    Node* tagged = Node::create();
    // The two addChild overloads differ in the third argument: an int is a tag, a string is a
    // name. The explicit std::string picks the second one.
    parent->addChild(tagged, 0, 7);
    parent->addChild(Node::create(), 0, std::string("byName"));
    EXPECT_EQ(parent->getChildByTag(7), tagged);
    EXPECT_EQ(tagged->getParent(), parent);
    EXPECT_EQ(tagged->getTag(), 7);
    EXPECT_NE(parent->getChildByName("byName"), nullptr);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    // The second child was added without a tag, yet asking for the invalid tag must not return it.
    EXPECT_EQ(parent->getChildByTag(Node::INVALID_TAG), nullptr);
    EXPECT_EQ(parent->getChildByName("missing"), nullptr);
    // The typed lookup also checks the dynamic type: tag 7 exists but belongs to a plain Node, so
    // asking for a Layer gives null.
    EXPECT_EQ(parent->getChildByTag<Layer>(7), nullptr);
    EXPECT_EQ(parent->getChildByTag<Node>(7), tagged);

    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    parent->removeChildByName("byName");
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTreeTest, ParentHoldsOneReferencePerChild)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    // Both nodes are retained before the pool is cleared, since the pool holds the only reference
    // to a new node. The count goes 1 on creation, 2 after retain, and back to 1 after the clear,
    // so later changes come from the parent alone.
    parent->retain();
    child->retain();
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(child->getReferenceCount(), 1u);
    parent->addChild(child);
    EXPECT_EQ(child->getReferenceCount(), 2u);
    // Removal must drop the parent's reference and also reset the back pointer. The test's own
    // reference keeps the child alive for these checks.
    parent->removeAllChildren();
    EXPECT_EQ(child->getReferenceCount(), 1u);
    EXPECT_EQ(child->getParent(), nullptr);
    child->release();
    parent->release();
}

// Each refused call must leave both sides of the tree untouched, so the counts and the parent
// pointer are checked once all of them have been made.
TEST_F(NodeTreeTest, BadAdditionsAreRefused)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* other = Node::create();
    parent->addChild(child);
    parent->addChild(nullptr);
    parent->addChild(parent);
    other->addChild(child);  // already has a parent
    child->addChild(parent); // would make a cycle
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_EQ(child->getChildrenCount(), 0u);
}

TEST_F(NodeTreeTest, RemovingWithCleanupStopsActionsAndSchedulesForGood)
{
    Scene* scene = runScene();
    Node* child = Node::create();
    scene->addChild(child);
    // Sixty units in one second is one unit per frame at 1/60 s, so the x position doubles as a
    // count of the frames in which the action ran.
    child->runAction(engine::MoveBy::create(1.0f, Vec2(60.0f, 0.0f)));
    int ticks = 0;
    child->schedule([&ticks](float) { ++ticks; }, "tick");
    driver.stepFrames(10);
    EXPECT_EQ(ticks, 10);
    EXPECT_NEAR(child->getPositionX(), 10.0f, 1e-3f);

    // The scene holds the lasting reference to the child, so it is retained across the removal and
    // released once the scene holds it again.
    child->retain();
    child->removeFromParentAndCleanup(true);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("tick"));
    // Going back into a running scene must not revive what the cleanup ended: after ten more
    // frames the ticks and the position still read 10.
    scene->addChild(child);
    child->release();
    driver.stepFrames(10);
    EXPECT_EQ(ticks, 10);
    EXPECT_NEAR(child->getPositionX(), 10.0f, 1e-3f);
}

TEST_F(NodeTreeTest, RemovingWithoutCleanupPausesAndReaddingResumes)
{
    Scene* scene = runScene();
    Node* child = Node::create();
    scene->addChild(child);
    child->runAction(engine::MoveBy::create(1.0f, Vec2(60.0f, 0.0f)));
    int ticks = 0;
    child->schedule([&ticks](float) { ++ticks; }, "tick");
    driver.stepFrames(10);

    child->retain();
    // Without cleanup the action and the schedule stay registered but stand still while the node
    // is outside the scene, so these ten frames add nothing and one action is still counted.
    child->removeFromParentAndCleanup(false);
    driver.stepFrames(10);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
    EXPECT_NEAR(child->getPositionX(), 10.0f, 1e-3f);

    // Adding the child again is enough to resume it, with no call to resume. The ten frames before
    // removal and the ten after it make 20 ticks and 20 units; the ten in between are not caught
    // up.
    scene->addChild(child);
    child->release();
    driver.stepFrames(10);
    EXPECT_EQ(ticks, 20);
    EXPECT_NEAR(child->getPositionX(), 20.0f, 1e-3f);
}

TEST_F(NodeTreeTest, LifeCycleHooksRunInOrderThroughTheTree)
{
    Scene* scene = Scene::create();
    // The child is attached before the scene runs, so the whole subtree enters in one pass and the
    // log shows the order across levels.
    Node* parent = RecordingNode::create("p", &log);
    parent->addChild(RecordingNode::create("c", &log));
    scene->addChild(parent);
    Director::getInstance()->runWithScene(scene);
    driver.stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"c.enter", "p.enter", "c.enterFinished", "p.enterFinished"}));
    EXPECT_TRUE(parent->isRunning());

    log.clear();
    // The swap is carried out in the next stepped frame. The old scene gets all its exit calls and
    // is then cleaned up, parent before child in each phase.
    Director::getInstance()->replaceScene(Scene::create());
    driver.stepFrames(1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"p.exitStart", "c.exitStart", "p.exit", "c.exit", "p.cleanup", "c.cleanup"}));
}

TEST_F(NodeTreeTest, ChildAddedToARunningParentEntersAtOnce)
{
    Scene* scene = runScene();
    Node* child = RecordingNode::create("late", &log);
    // No frame is stepped after this: both enter hooks run inside addChild because the parent is
    // already running.
    scene->addChild(child);
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"late.enter", "late.enterFinished"}));
    EXPECT_EQ(child->getScene(), scene);
    EXPECT_EQ(Node::create()->getScene(), nullptr);
}

TEST_F(NodeTreeTest, PauseStopsActionsAndSchedulesUntilResume)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(engine::MoveBy::create(1.0f, Vec2(60.0f, 0.0f)));
    int ticks = 0;
    node->schedule([&ticks](float) { ++ticks; }, "tick");
    driver.stepFrames(5);
    node->pause();
    driver.stepFrames(5);
    EXPECT_EQ(ticks, 5);
    EXPECT_NEAR(node->getPositionX(), 5.0f, 1e-3f);
    // Something scheduled while paused waits too.
    int late = 0;
    node->schedule([&late](float) { ++late; }, "late");
    driver.stepFrames(2);
    EXPECT_EQ(late, 0);
    // Ticks ran in 5 frames before the pause and 5 after the resume, giving 10. The second
    // callback missed the 2 paused frames and counts only the last 5. The move likewise stands at
    // 10 units, not 17.
    node->resume();
    driver.stepFrames(5);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(late, 5);
    EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-3f);
}

// One row of the cascade table. A cascading parent scales the child's value by its own over 255:
// opacity 100 under 51 shows as 100 * 51 / 255 = 20, and colour 200 under 128 as 100 after the
// fraction is dropped. With the flag off the child shows its own value.
struct CascadeCase {
    const char* label;
    bool cascadeOpacity;
    bool cascadeColor;
    std::uint8_t parentOpacity;
    Color3B parentColor;
    std::uint8_t childOpacity;
    Color3B childColor;
    std::uint8_t displayedOpacity;
    Color3B displayedColor;
};

class NodeCascadeTest : public NodeTreeTest, public ::testing::WithParamInterface<CascadeCase> {};

TEST_P(NodeCascadeTest, DisplayedValuesFollowTheParentWhenItCascades)
{
    const CascadeCase& c = GetParam();
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    // The parent is set up before the child's values change, so the child's setters must take the
    // parent's displayed values into account and not just store their own.
    parent->setCascadeOpacityEnabled(c.cascadeOpacity);
    parent->setCascadeColorEnabled(c.cascadeColor);
    parent->setOpacity(c.parentOpacity);
    parent->setColor(c.parentColor);
    child->setOpacity(c.childOpacity);
    child->setColor(c.childColor);
    EXPECT_EQ(child->getDisplayedOpacity(), c.displayedOpacity);
    EXPECT_EQ(child->getDisplayedColor(), c.displayedColor);
    // Cascading affects only the displayed values; what was set on the child has to read back
    // unchanged.
    EXPECT_EQ(child->getOpacity(), c.childOpacity);
    EXPECT_EQ(child->getColor(), c.childColor);
    // The child does not cascade itself, so its own child keeps full values.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
}

INSTANTIATE_TEST_SUITE_P(Cascades, NodeCascadeTest,
                         ::testing::Values(CascadeCase{"none", false, false, 100, Color3B(0, 0, 0), 200,
                                                       Color3B(10, 20, 30), 200, Color3B(10, 20, 30)},
                                           CascadeCase{"opacity", true, false, 128, Color3B(0, 0, 0), 255,
                                                       Color3B(10, 20, 30), 128, Color3B(10, 20, 30)},
                                           CascadeCase{"both", true, true, 51, Color3B(255, 0, 128), 100,
                                                       Color3B(200, 200, 200), 20, Color3B(200, 0, 100)}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(NodeTreeTest, CascadeUpdatesWhenAChildIsAddedOrRemoved)
{
    Node* parent = Node::create();
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(0);
    Node* child = Node::create();
    // The parent is already transparent, so the child must pick up the 0 on being added, without a
    // further setter call.
    parent->addChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);
    parent->setOpacity(255);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setOpacity(0);
    child->retain();
    // Once detached the child has no parent to scale it, so it shows its own 255 again even though
    // the parent stays at 0.
    parent->removeChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    child->release();
}

// Counts its attach and detach calls and sums the frame times it is given, so a test can tell how
// often and for how long it was driven.
class CountingComponent : public engine::Component {
public:
    static CountingComponent* create(const std::string& name)
    {
        auto* component = engine::createWithInit<CountingComponent>();
        component->setName(name);
        return component;
    }
    void onAdd() override { ++added; }
    void onRemove() override { ++removed; }
    void update(float dt) override { total += dt; }
    int added = 0;
    int removed = 0;
    float total = 0.0f;
};

TEST_F(NodeTreeTest, ComponentsByName)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    CountingComponent* task = CountingComponent::create("task");
    EXPECT_TRUE(node->addComponent(task));
    EXPECT_EQ(task->getOwner(), node);
    EXPECT_EQ(task->added, 1);
    EXPECT_EQ(node->getComponent("task"), task);
    EXPECT_EQ(node->getComponent("other"), nullptr);
    // Four refusals: a name already used on this node, an empty name, a null component, and a
    // component that already has another owner.
    EXPECT_FALSE(node->addComponent(CountingComponent::create("task")));
    EXPECT_FALSE(node->addComponent(CountingComponent::create("")));
    EXPECT_FALSE(node->addComponent(nullptr));
    EXPECT_FALSE(Node::create()->addComponent(task));

    // The component gets its time through the node's own update, which has to be scheduled first.
    // Six frames of 1/60 s add up to 0.1 s.
    node->scheduleUpdate();
    driver.stepFrames(6);
    EXPECT_NEAR(task->total, 0.1f, 1e-5f);

    // Keeps the component alive after the node lets go of it, so its counters and owner can still
    // be read.
    task->retain();
    EXPECT_TRUE(node->removeComponent("task"));
    EXPECT_EQ(task->removed, 1);
    EXPECT_EQ(task->getOwner(), nullptr);
    EXPECT_FALSE(node->removeComponent("task"));
    task->release();
}

TEST_F(NodeTreeTest, DynamicTypeTest)
{
    Node* layer = Layer::create();
    Node* scene = Scene::create();
    EXPECT_TRUE(layer->isKindOf<Layer>());
    EXPECT_TRUE(layer->isKindOf<Node>());
    EXPECT_FALSE(layer->isKindOf<Scene>());
    // The cast gives back the same object when the dynamic type matches and null when it does not.
    EXPECT_EQ(scene->as<Scene>(), scene);
    EXPECT_EQ(scene->as<Layer>(), nullptr);
}

TEST_F(NodeTreeTest, LayersAndScenesFillTheVisibleArea)
{
    // With a fixed design height of 640 on a frame 640 high the scale is 1, so the visible width
    // is the frame's 1136 and not the design's 960. This is set before the nodes are made because
    // they take their size at creation.
    Director::getInstance()->setFrameSize(engine::Size(1136.0f, 640.0f));
    Director::getInstance()->setDesignResolutionSize(960.0f, 640.0f, engine::ResolutionPolicy::FixedHeight);
    Layer* layer = Layer::create();
    Scene* scene = Scene::create();
    EXPECT_EQ(layer->getContentSize(), engine::Size(1136.0f, 640.0f));
    EXPECT_EQ(scene->getContentSize(), engine::Size(1136.0f, 640.0f));
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    // A layer ignores its anchor when placed, so the position names its lower left corner and
    // becomes the box origin directly.
    layer->setPosition(Vec2(10.0f, 20.0f));
    EXPECT_EQ(layer->getBoundingBox().origin, Vec2(10.0f, 20.0f));
}

TEST_F(NodeTreeTest, UserObjectIsRetained)
{
    Node* node = Node::create();
    Node* object = Node::create();
    node->setUserObject(object);
    // One reference belongs to the autorelease pool and one to the node. Setting null gives back
    // only the node's, and the object lives on through the pool.
    EXPECT_EQ(object->getReferenceCount(), 2u);
    node->setUserObject(nullptr);
    EXPECT_EQ(object->getReferenceCount(), 1u);
    int value = 3;
    // User data, unlike the user object, is a bare pointer with no reference count, so even the
    // address of a local variable will do.
    node->setUserData(&value);
    EXPECT_EQ(node->getUserData(), &value);
}

} // namespace
