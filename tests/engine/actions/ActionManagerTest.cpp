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
#include <ostream>
#include <string>

using engine::Director;
using engine::Node;
using engine::Vec2;

namespace {

class ActionManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::resetForTests();
        scene = engine::Scene::create();
        Director::getInstance()->runWithScene(scene);
        driver.stepFrames(1);
        node = Node::create();
        scene->addChild(node);
    }
    void TearDown() override { Director::resetForTests(); }

    testsupport::FrameDriver driver;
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
    spinToo->setTag(4);
    EXPECT_EQ(node->runAction(move), move);
    node->runAction(spin);
    node->runAction(spinToo);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    EXPECT_EQ(node->getActionByTag(3), move);
    EXPECT_EQ(node->getActionByTag(4), spin);
    EXPECT_EQ(node->getActionByTag(9), nullptr);
    EXPECT_EQ(Director::getInstance()->getActionManager()->getActionTagsInTarget(node), (std::vector<int>{3, 4, 4}));

    node->stopActionByTag(4);
    EXPECT_EQ(node->getActionByTag(4), spinToo);
    node->stopAllActionsByTag(4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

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
    driver.stepFrames(5);
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
    EXPECT_EQ(node->getRotation(), 0.0f);
}

TEST_F(ActionManagerTest, AnActionMayStopEveryActionOfItsTargetIncludingItself)
{
    node->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                             engine::CallFunc::create([this] { node->stopAllActions(); }),
                                             engine::MoveBy::create(1.0f, Vec2(100, 0))));
    node->runAction(engine::MoveBy::create(1.0f, Vec2(0, 60)));
    driver.stepFrames(30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    // The call ran in the sixth frame, before the second move's sixth step.
    EXPECT_NEAR(node->getPositionY(), 5.0f, 1e-3f);
}

struct StopperCase {
    const char* label;
    std::function<engine::Action*(engine::ActionInterval* round)> wrap;
};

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
    auto* round = engine::Spawn::create(
        engine::MoveBy::create(0.25f, Vec2(10, 0)),
        engine::Sequence::create(engine::DelayTime::create(0.25f), engine::CallFunc::create([this, &calls] {
                                     ++calls;
                                     node->stopAllActions();
                                 })));
    node->runAction(GetParam().wrap(round));
    driver.stepFrames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-3f);
}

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
    node->runAction(engine::Sequence::create(engine::DelayTime::create(0.05f), engine::RemoveSelf::create()));
    node->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    other->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    node = nullptr;
    driver.stepFrames(10);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NEAR(other->getPositionX(), 10.0f, 1e-3f);
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionManagerTest, ANodeThatDiesTakesItsActionsWithIt)
{
    Node* loose = Node::create();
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
    other->runAction(move);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

} // namespace
