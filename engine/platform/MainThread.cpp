#include "engine/platform/MainThread.h"

#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
    std::optional<std::thread::id> mainId;
};

Queue& queue()
{
    static Queue q;
    return q;
}

} // namespace

void MainThread::post(std::function<void()> task)
{
    if (!task) {
        return;
    }
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.tasks.push_back(std::move(task));
}

std::size_t MainThread::drain()
{
    Queue& q = queue();
    // Made only when there is work: the frame loop drains every frame, and an empty deque
    // already takes memory.
    std::optional<std::deque<std::function<void()>>> batch;
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        if (!q.mainId) {
            q.mainId = std::this_thread::get_id();
        }
        if (q.tasks.empty()) {
            return 0;
        }
        batch.emplace().swap(q.tasks);
    }
    for (auto& task : *batch) {
        task();
    }
    return batch->size();
}

std::size_t MainThread::pendingCount()
{
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    return q.tasks.size();
}

void MainThread::clear()
{
    Queue& q = queue();
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        dropped.swap(q.tasks);
    }
}

void MainThread::markCurrentAsMain()
{
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.mainId = std::this_thread::get_id();
}

bool MainThread::isMainThread()
{
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    return !q.mainId || *q.mainId == std::this_thread::get_id();
}

} // namespace engine
