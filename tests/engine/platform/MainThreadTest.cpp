/*
 * Checks a task queue that a worker thread can post to and that drain() empties on the main
 * thread, returning how many tasks ran. The queue is static state shared by the tests, so the
 * fixture clears it before and after each one and marks the thread running the test as main.
 */
#include "engine/platform/MainThread.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using engine::MainThread;

class MainThreadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MainThread::clear();
        MainThread::markCurrentAsMain();
    }
    void TearDown() override { MainThread::clear(); }
};

TEST_F(MainThreadTest, DrainRunsTasksInPostOrder)
{
    std::vector<int> ran;
    for (int i = 0; i < 5; ++i) {
        MainThread::post([&ran, i] { ran.push_back(i); });
    }
    EXPECT_EQ(MainThread::pendingCount(), 5u);
    EXPECT_EQ(MainThread::drain(), 5u);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(MainThread::drain(), 0u);
}

TEST_F(MainThreadTest, TasksPostedDuringADrainWaitForTheNextOne)
{
    std::vector<std::string> ran;
    MainThread::post([&] {
        ran.push_back("first");
        MainThread::post([&] { ran.push_back("posted while draining"); });
    });
    MainThread::post([&] { ran.push_back("second"); });

    // The batch is settled when the drain starts: two tasks run, the one posted by the first stays
    // queued, and the next drain runs it.
    EXPECT_EQ(MainThread::drain(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(MainThread::pendingCount(), 1u);
    EXPECT_EQ(MainThread::drain(), 1u);
    EXPECT_EQ(ran.back(), "posted while draining");
}

TEST_F(MainThreadTest, WorkerPostsRunOnTheMainThread)
{
    std::vector<bool> onMain;
    std::thread worker([&] {
        EXPECT_FALSE(MainThread::isMainThread());
        for (int i = 0; i < 3; ++i) {
            MainThread::post([&] { onMain.push_back(MainThread::isMainThread()); });
        }
        // A null task is not queued, so the drain below counts 3, not 4.
        MainThread::post(nullptr);
    });
    // Joining first guarantees that the worker's posts are queued before the drain.
    worker.join();
    EXPECT_EQ(MainThread::drain(), 3u);
    EXPECT_EQ(onMain, (std::vector<bool>{true, true, true}));
}

TEST_F(MainThreadTest, ClearDropsQueuedTasks)
{
    bool ran = false;
    MainThread::post([&] { ran = true; });
    MainThread::clear();
    EXPECT_EQ(MainThread::drain(), 0u);
    EXPECT_FALSE(ran);
}

} // namespace
