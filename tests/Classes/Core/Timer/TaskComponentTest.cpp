/*
 * Checks a node component that holds named callbacks, and the helper that reaches it through a
 * node. A task is added disabled, has to be enabled by name, and is removed when it runs, so it
 * runs once at most. The helper looks the component up under the name "task" and does nothing when
 * the node has none. Callbacks write to a shared list, which shows what ran and in which order.
 */
#include "Core/Timer/TaskComponent.h"
#include "Core/Timer/TaskComponentHelper.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TaskComponentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _node = engine::Node::create();
        _tasks = TaskComponent::create();
        ASSERT_TRUE(_node->addComponent(_tasks));
    }
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }

    // The callback captures the fixture itself, so it must not be run after the test has ended.
    std::function<void()> record(const std::string& what)
    {
        return [this, what] { _ran.push_back(what); };
    }

    engine::RefPtr<engine::Node> _node;
    // A plain pointer that holds no reference; the component is kept alive from elsewhere, such as
    // by the node it was added to.
    TaskComponent* _tasks = nullptr;
    std::vector<std::string> _ran;
};

TEST_F(TaskComponentTest, IsTheNodesTaskComponent)
{
    EXPECT_EQ(_tasks->getName(), "task");
    EXPECT_EQ(_node->getComponent("task"), _tasks);
}

TEST_F(TaskComponentTest, RunsOnlyEnabledTasksOnce)
{
    _tasks->addTask(record("end"), "taskEnd");
    // Asking for a disabled task neither runs nor removes it: it can still be enabled and run
    // below.
    _tasks->doTask("taskEnd");
    EXPECT_TRUE(_ran.empty());
    EXPECT_EQ(_tasks->getNameOfEnabledTask(), "");

    _tasks->setEnabledTask("taskEnd", true);
    EXPECT_EQ(_tasks->getNameOfEnabledTask(), "taskEnd");
    _tasks->doTask("taskEnd");
    _tasks->doTask("taskEnd");
    EXPECT_EQ(_ran, (std::vector<std::string>{"end"}));
    EXPECT_EQ(_tasks->getNameOfEnabledTask(), "");
}

TEST_F(TaskComponentTest, OfTwoTasksNamedAlikeRunsAndRemovesTheFirstOnly)
{
    _tasks->addTask(record("first"), "wait");
    _tasks->addTask(record("second"), "wait");
    // Enabling by name reaches just the first match. Once that one has run and is gone, the second
    // becomes the first match and needs enabling for itself.
    _tasks->setEnabledTask("wait", true);
    _tasks->doTask("wait");
    EXPECT_EQ(_ran, (std::vector<std::string>{"first"}));
    // The second one is still there, not enabled.
    EXPECT_EQ(_tasks->getNameOfEnabledTask(), "");
    _tasks->setEnabledTask("wait", true);
    _tasks->doTask("wait");
    EXPECT_EQ(_ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TaskComponentTest, NamesTheFirstEnabledTask)
{
    _tasks->addTask(record("a"), "a");
    _tasks->addTask(record("b"), "b");
    _tasks->setEnabledTask("b", true);
    EXPECT_EQ(_tasks->getNameOfEnabledTask(), "b");
    // The order of adding decides, not the order of enabling: a was enabled later but is named
    // first.
    _tasks->setEnabledTask("a", true);
    EXPECT_EQ(_tasks->getNameOfEnabledTask(), "a");
    _tasks->setEnabledTask("a", false);
    EXPECT_EQ(_tasks->getNameOfEnabledTask(), "b");
}

TEST_F(TaskComponentTest, ACallbackMayRemoveTheComponentOrAskAgain)
{
    _tasks->addTask(
        [this] {
            // The task must be off the list, or disabled, before its callback runs; otherwise this
            // nested call would start it again without end.
            _tasks->doTask("self");
            _node->removeComponent("task");
            // This still uses the captured pointer after the component has left the node, so the
            // running callback must not depend on the component's list.
            _ran.push_back("ran");
        },
        "self");
    _tasks->setEnabledTask("self", true);
    _tasks->doTask("self");
    EXPECT_EQ(_ran, (std::vector<std::string>{"ran"}));
    EXPECT_EQ(_node->getComponent("task"), nullptr);
}

TEST_F(TaskComponentTest, HelperEnablesDisablesAndRuns)
{
    _tasks->addTask(record("end"), "taskEnd");
    TaskComponentHelper::enabledTask(_node.get(), "taskEnd");
    EXPECT_EQ(_tasks->getNameOfEnabledTask(), "taskEnd");
    TaskComponentHelper::disabledTask(_node.get(), "taskEnd");
    // The last argument says whether to enable the task first. With false the disabled task stays
    // put; with true it runs, and the repeat finds nothing left.
    TaskComponentHelper::doTask(_node.get(), "taskEnd", false);
    EXPECT_TRUE(_ran.empty());
    TaskComponentHelper::doTask(_node.get(), "taskEnd", true);
    TaskComponentHelper::doTask(_node.get(), "taskEnd", true);
    EXPECT_EQ(_ran, (std::vector<std::string>{"end"}));
}

TEST_F(TaskComponentTest, HelperIgnoresNodesWithoutTheComponent)
{
    engine::Node* bare = engine::Node::create();
    TaskComponentHelper::enabledTask(bare, "x");
    TaskComponentHelper::disabledTask(bare, "x");
    TaskComponentHelper::doTask(bare, "x", true);
    // A null node is accepted in the same way as one without the component.
    TaskComponentHelper::doTask(nullptr, "x", true);
    // A component of another kind under the same name is not taken for one.
    auto* other = engine::Component::create();
    other->setName("task");
    ASSERT_TRUE(bare->addComponent(other));
    TaskComponentHelper::doTask(bare, "x", true);
    EXPECT_TRUE(_ran.empty());
}

} // namespace
