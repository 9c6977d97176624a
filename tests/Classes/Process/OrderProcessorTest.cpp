/*
 * Exercises a step queue that is filled by name and worked off one step per execute call. The base
 * class keeps the list, finds the next step on standby and tells whether the work is completed; a
 * small subclass supplies execute and records the names it ran. A queue counts as completed when
 * no step is left to run, so one that never held a step is completed from the start.
 */
#include "Process/OrderProcessor.h"

#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A processor of the usual shape: one known step per call, unknown names finished unrun.
class RecordingProcessor : public OrderProcessor {
public:
    static RecordingProcessor* create() { return engine::createWithInit<RecordingProcessor>(); }

    void execute() override
    {
        Process* process = getProcessOfStandBy();
        if (!process) {
            return;
        }
        if (process->name == "a" || process->name == "b" || process->name == "c") {
            ran.push_back(process->name);
        }
        // The pointer leads to the stored step, so this write is what moves the queue on. Without
        // it the next call would find the same step again.
        process->status = PROCESS_STATUS_FINISHED;
    }

    std::vector<std::string> ran;
};

class OrderProcessorTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }
};

TEST_F(OrderProcessorTest, EmptyKeysAreSkipped)
{
    OrderProcessor* processor = OrderProcessor::create();
    ASSERT_NE(processor, nullptr);
    EXPECT_TRUE(processor->isCompleted());
    processor->addWithKeys({"a", "", "b"});
    std::vector<OrderProcessor::Process> processes = processor->getProcesses();
    ASSERT_EQ(processes.size(), 2u);
    EXPECT_EQ(processes[0].name, "a");
    EXPECT_EQ(processes[1].name, "b");
    EXPECT_EQ(processes[0].status, OrderProcessor::PROCESS_STATUS_STANDBY);

    OrderProcessor::Process manual;
    manual.name = "m";
    // The step is handed over with its status untouched, so add must leave it on standby without
    // help from the caller.
    EXPECT_EQ(manual.status, 0);
    processor->add(manual);
    EXPECT_EQ(processor->getProcesses().back().status, OrderProcessor::PROCESS_STATUS_STANDBY);
    // The base runs nothing.
    processor->execute();
    EXPECT_FALSE(processor->isCompleted());
}

TEST_F(OrderProcessorTest, RunsOneStepPerCallInKeyOrder)
{
    RecordingProcessor* processor = RecordingProcessor::create();
    ASSERT_NE(processor, nullptr);
    processor->addWithKeys({"c", "unknown", "a", "b"});
    const std::vector<std::string> standBy = {"c", "unknown", "a", "b"};
    for (std::size_t call = 0; call < standBy.size(); ++call) {
        ASSERT_FALSE(processor->isCompleted()) << call;
        EXPECT_EQ(processor->getProcessOfStandBy()->name, standBy[call]);
        processor->execute();
    }
    EXPECT_TRUE(processor->isCompleted());
    EXPECT_EQ(processor->getProcessOfStandBy(), nullptr);
    // Four calls leave three names: "unknown" used up the second call but was finished without
    // being recorded.
    EXPECT_EQ(processor->ran, (std::vector<std::string>{"c", "a", "b"}));
    // With nothing on standby, execute takes its early return and ran stays at three.
    processor->execute();
    EXPECT_EQ(processor->ran.size(), 3u);
    for (const auto& process : processor->getProcesses()) {
        EXPECT_EQ(process.status, OrderProcessor::PROCESS_STATUS_FINISHED);
    }
}

TEST_F(OrderProcessorTest, ClearAllCompletesAtOnce)
{
    RecordingProcessor* processor = RecordingProcessor::create();
    processor->addWithKeys({"a", "b"});
    processor->execute();
    EXPECT_EQ(processor->getProcessOfStandBy()->name, "b");
    EXPECT_FALSE(processor->isCompleted());
    // One step is finished and one is waiting here, so the clear has to drop both kinds.
    processor->clearAll();
    EXPECT_TRUE(processor->isCompleted());
    EXPECT_TRUE(processor->getProcesses().empty());
}

} // namespace
