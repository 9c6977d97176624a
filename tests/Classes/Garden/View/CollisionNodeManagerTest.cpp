/*
 * Checks the collision pass over several frames: how contacts are sorted into entered, stayed and
 * exited, and how observers hear of them. The tests place rectangles on a scene, move them between
 * passes and compare the lists of each node with the lines written by its RecordingObserver. A
 * pass runs either directly through pass() or from PassingNode, which the stepped frames drive.
 * The lists depend on the pass before, so the order of moves and passes within a test matters.
 */
#include "Garden/View/CollisionNodeManager.h"

#include "CollisionScene.h"
#include "engine/actions/MoveBy.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

using collisiontest::CollisionScene;
using collisiontest::namesOf;
using collisiontest::RecordingObserver;
using engine::Rect;
using engine::Vec2;
using Names = std::vector<std::string>;

namespace {

// The lists of one node after a pass.
struct Lists {
    Names entered;
    Names stayed;
    Names exited;

    // Comparing memberwise lets one expectation check all three lists, so a contact that shows up
    // in a second list as well fails the test.
    bool operator==(const Lists&) const = default;
};

Lists listsOf(const CollisionNode* node)
{
    return {namesOf(node->getEntered()), namesOf(node->getStayed()), namesOf(node->getExited())};
}

// GoogleTest finds this function by argument-dependent lookup when a comparison fails, so it has
// to stay in the same namespace as Lists.
void PrintTo(const Lists& lists, std::ostream* out)
{
    auto print = [out](const char* what, const Names& names) {
        *out << what << "[";
        for (const std::string& name : names) {
            *out << " " << name;
        }
        *out << " ] ";
    };
    print("entered", lists.entered);
    print("stayed", lists.stayed);
    print("exited", lists.exited);
}

// A stand-in for the garden layer: it runs the pass in its per-frame update, as the garden does.
class PassingNode : public engine::Node {
public:
    // The manager is kept as a plain pointer without ownership; the fixture holds the reference
    // and must outlive the last stepped frame. Without scheduleUpdate the frames would not reach
    // update and no pass would run.
    static PassingNode* create(CollisionNodeManager* manager)
    {
        auto* node = engine::createWithInit<PassingNode>();
        node->_manager = manager;
        node->scheduleUpdate();
        return node;
    }
    void update(float) override { collisiontest::runPass(_manager); }

private:
    CollisionNodeManager* _manager = nullptr;
};

TEST_F(CollisionScene, TwoNodesMeetStayAndPartFrameByFrame)
{
    RecordingObserver observerOfA;
    RecordingObserver observerOfB;
    CollisionNode* a = place("a", {0, 0, 10, 10});
    CollisionNode* b = place("b", {30, 0, 10, 10});
    a->setObserver(&observerOfA);
    b->setObserver(&observerOfB);
    scene->addChild(PassingNode::create(manager.get()));

    driver.stepFrames(1);
    EXPECT_EQ(listsOf(a), Lists{});
    EXPECT_TRUE(observerOfA.reports.empty());

    // Only touching along an edge: both hear of it in the same pass.
    b->setPosition(Vec2(10, 0));
    driver.stepFrames(1);
    EXPECT_EQ(listsOf(a), (Lists{{"b"}, {}, {}}));
    EXPECT_EQ(listsOf(b), (Lists{{"a"}, {}, {}}));
    EXPECT_EQ(observerOfA.reports, Names{"a entered b"});
    EXPECT_EQ(observerOfB.reports, Names{"b entered a"});

    // Overlapping deeper is no second entry: a had b among its targets in the last pass, so b
    // moves from entered to stayed.
    b->setPosition(Vec2(5, 3));
    driver.stepFrames(1);
    EXPECT_EQ(listsOf(a), (Lists{{}, {"b"}, {}}));
    EXPECT_EQ(listsOf(b), (Lists{{}, {"a"}, {}}));

    b->setPosition(Vec2(30, 0));
    driver.stepFrames(1);
    EXPECT_EQ(listsOf(a), (Lists{{}, {}, {"b"}}));
    EXPECT_EQ(listsOf(b), (Lists{{}, {}, {"a"}}));

    // An exit lasts for one pass. With nothing in the lists the observers are not called, so the
    // reports remain at three lines each.
    driver.stepFrames(1);
    EXPECT_EQ(listsOf(a), Lists{});
    EXPECT_EQ(observerOfA.reports, (Names{"a entered b", "a stayed b", "a exited b"}));
    EXPECT_EQ(observerOfB.reports, (Names{"b entered a", "b stayed a", "b exited a"}));
}

TEST_F(CollisionScene, ANodeWalkingThroughAnotherEntersOnceStaysAndExitsOnce)
{
    // b walks right at 60 points a second, one point a frame, through a (x 100 to 110).
    RecordingObserver observer;
    CollisionNode* a = place("a", {100, 0, 10, 10});
    CollisionNode* b = place("b", {70, 0, 10, 10});
    a->setObserver(&observer);
    scene->addChild(PassingNode::create(manager.get()));
    b->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    // The walk itself takes one second and ends at x 130, well past the last contact at x 110, so
    // the exit falls inside the stepped time. The two extra frames leave room for the action's
    // start and end.
    driver.stepSeconds(1.0 + 2 * testsupport::FrameDriver::kDefaultStep);

    // Stops the test here if reports are missing, since the size minus 2 below is unsigned and
    // would wrap around to a huge number.
    ASSERT_GE(observer.reports.size(), 3u);
    EXPECT_EQ(observer.reports.front(), "a entered b");
    EXPECT_EQ(observer.reports.back(), "a exited b");
    for (std::size_t i = 1; i + 1 < observer.reports.size(); ++i) {
        EXPECT_EQ(observer.reports[i], "a stayed b") << "report " << i;
    }
    // b touches a from x 90 (its right edge on a's left) to x 110: 21 whole-point positions, one
    // of them the entry; a frame either side for when the move and the pass share a frame.
    const std::size_t stayed = observer.reports.size() - 2;
    // Of the 21 touching positions one is the entry, which leaves 20 stays, give or take one.
    EXPECT_GE(stayed, 19u);
    EXPECT_LE(stayed, 21u);
    EXPECT_EQ(listsOf(a), Lists{});
}

TEST_F(CollisionScene, OnePassReportsEnteredThenStayedThenExited)
{
    RecordingObserver observer;
    CollisionNode* hub = place("hub", {0, 0, 20, 20});
    place("staying", {15, 0, 10, 10});
    CollisionNode* leaving = place("leaving", {-5, 0, 10, 10});
    CollisionNode* coming = place("coming", {0, 50, 10, 10});
    hub->setObserver(&observer);
    // The hub spans x 0 to 20, so it meets "staying" (15 to 25) and "leaving" (-5 to 5), while
    // "coming" starts 30 points above its top edge. Two contacts of one kind give a single report
    // with both names.
    pass();
    EXPECT_EQ(listsOf(hub), (Lists{{"staying", "leaving"}, {}, {}}));

    leaving->setPosition(Vec2(-50, 0));
    coming->setPosition(Vec2(5, 15));
    pass();
    EXPECT_EQ(listsOf(hub), (Lists{{"coming"}, {"staying"}, {"leaving"}}));
    // The targets hold what touches now, stayed and entered together, in the order the nodes were
    // added to the manager; the node that left is no longer among them.
    EXPECT_EQ(namesOf(hub->getTargets()), (Names{"staying", "coming"}));
    EXPECT_EQ(observer.reports,
              (Names{"hub entered staying leaving", "hub entered coming", "hub stayed staying", "hub exited leaving"}));
}

TEST_F(CollisionScene, ANodeWithoutObserverTakesPartAndTellsNobody)
{
    RecordingObserver observer(2);
    CollisionNode* unit = place("unit", {0, 0, 10, 10});
    CollisionNode* loose = place("loose", {5, 5, 10, 10});
    unit->setObserver(&observer);
    pass();
    EXPECT_EQ(observer.reports, Names{"unit entered loose"});
    EXPECT_EQ(listsOf(loose), (Lists{{"unit"}, {}, {}}));
    EXPECT_EQ(loose->getType(), -1);
    // Telling without an observer must do nothing: the count below shows that the other node's
    // observer did not hear of it either.
    loose->notifyCollidedToObserver();
    EXPECT_EQ(observer.reports.size(), 1u);
}

TEST_F(CollisionScene, ARemovedNodeLeavesThePassesAndKeepsItsListsUntilItLeavesTheStage)
{
    CollisionNode* a = place("a", {0, 0, 10, 10});
    CollisionNode* b = place("b", {5, 0, 10, 10});
    pass();
    manager->remove(b);
    EXPECT_EQ(namesOf(manager->getNodes()), Names{"a"});

    // Only a takes part now. It no longer finds b and reports an exit although b has not moved,
    // while the lists of b are neither reset nor filled.
    pass();
    EXPECT_EQ(listsOf(a), (Lists{{}, {}, {"b"}}));
    EXPECT_EQ(listsOf(b), (Lists{{"a"}, {}, {}}));

    // Leaving the stage forgets every contact.
    b->removeFromParent();
    EXPECT_EQ(listsOf(b), Lists{});
    EXPECT_EQ(b->getTargets()->count(), 0u);

    // A removed node may be added again.
    a->setPosition(Vec2(100, 0));
    manager->add(b);
    // The exit was already listed in the pass before, and at x 100 node a is clear of b, so
    // nothing is left to list.
    pass();
    EXPECT_EQ(listsOf(a), Lists{});
}

TEST_F(CollisionScene, LeavingTheStageEmptiesAllFourLists)
{
    CollisionNode* a = place("a", {0, 0, 10, 10});
    place("b", {5, 0, 10, 10});
    pass();
    // The second pass turns the entry into a stay, so both the targets and the stayed list hold b
    // when a leaves the stage.
    pass();
    ASSERT_TRUE(a->hasStayedTarget());
    ASSERT_TRUE(a->hasCollidedTarget());
    a->removeFromParent();
    EXPECT_FALSE(a->hasCollidedTarget());
    EXPECT_FALSE(a->hasEnteredTarget());
    EXPECT_FALSE(a->hasStayedTarget());
    EXPECT_FALSE(a->hasExitedTarget());
}

TEST_F(CollisionScene, NodesAreManagedOnceInTheOrderAdded)
{
    CollisionNode* a = place("a", {0, 0, 10, 10});
    CollisionNode* b = place("b", {5, 0, 10, 10});
    // place() has already added a, so this is a duplicate and must not give it a second slot.
    manager->add(a);
    manager->add(nullptr);
    EXPECT_EQ(namesOf(manager->getNodes()), (Names{"a", "b"}));
    pass();
    EXPECT_EQ(namesOf(a->getTargets()), Names{"b"});
    EXPECT_EQ(namesOf(b->getTargets()), Names{"a"});
    // One per edge shows that b was counted once: the top, right and bottom edges of a lie within
    // b, its left edge at 0 does not. Counting b twice would give 2, 0, 2, 2.
    EXPECT_EQ(a->getSquare(), (CollisionNode::Square{1, 0, 1, 1}));

    manager->remove(nullptr);
    manager->removeAll();
    EXPECT_EQ(manager->getNodes()->count(), 0u);
    pass();
    // Outside the passes the lists stay as they were.
    EXPECT_EQ(listsOf(a), (Lists{{"b"}, {}, {}}));
}

TEST_F(CollisionScene, AnObserverMayTakeNodesAwayWhileItIsTold)
{
    // The first node told of the contact removes the other from the garden; the pass carries on
    // with the nodes it began with.
    RecordingObserver first;
    RecordingObserver second;
    CollisionNode* a = place("a", {0, 0, 10, 10});
    CollisionNode* b = place("b", {5, 0, 10, 10});
    a->setObserver(&first);
    b->setObserver(&second);
    // Node a was added first and is therefore told first, at a moment when b has its own entry
    // still waiting to be reported.
    first.onReport = [&](CollisionNode*) {
        manager->remove(b);
        b->removeFromParent();
    };
    pass();
    EXPECT_EQ(first.reports, Names{"a entered b"});
    // Leaving the stage emptied the lists of b, so nothing remains to tell its observer, even
    // though the pass had begun with b.
    EXPECT_TRUE(second.reports.empty());
    EXPECT_EQ(namesOf(manager->getNodes()), Names{"a"});

    // The exit in the next pass is a report too and would run the removal again on a node that is
    // already gone.
    first.onReport = nullptr;
    pass();
    EXPECT_EQ(first.reports, (Names{"a entered b", "a exited b"}));
}

} // namespace
