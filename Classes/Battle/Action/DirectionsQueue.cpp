/*
 * Scans from the front for the first batch not yet taken. With two batches, dequeue gives the
 * first, the second, then null, while getItemCount stays 2.
 */
#include "Battle/Action/DirectionsQueue.h"

DirectionsQueue::~DirectionsQueue()
{
    removeAllItems();
}

void DirectionsQueue::enqueue(engine::Array* batch)
{
    if (batch == nullptr) {
        return;
    }
    _entries.push_back(Entry{engine::RefPtr<engine::Array>(batch), false});
}

bool DirectionsQueue::isKeepingData() const
{
    for (const Entry& entry : _entries) {
        if (!entry.taken) {
            return true;
        }
    }
    return false;
}

engine::Array* DirectionsQueue::dequeue()
{
    for (Entry& entry : _entries) {
        if (!entry.taken) {
            entry.taken = true;
            return entry.batch.get();
        }
    }
    return nullptr;
}

// Gives up the queue's references, including those to batches already handed out by dequeue.
void DirectionsQueue::removeAllItems()
{
    _entries.clear();
}
