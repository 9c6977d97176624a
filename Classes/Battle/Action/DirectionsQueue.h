#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"

#include <vector>

// The batches of directions of one command, in order. Taking a batch only marks it: the queue
// keeps every batch until it is emptied, so the directions live while the command plays.
class DirectionsQueue : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(DirectionsQueue)

    ~DirectionsQueue() override;

    virtual bool init() { return true; }
    // Appends the batch (retained), not taken; null is ignored.
    void enqueue(engine::Array* batch);
    // True while some batch has not been taken.
    bool isKeepingData() const;
    // The first batch not yet taken, now marked taken; null when all are taken.
    engine::Array* dequeue();
    // Drops every batch.
    void removeAllItems();
    std::size_t getItemCount() const { return _entries.size(); }

private:
    struct Entry {
        engine::RefPtr<engine::Array> batch;
        bool taken = false;
    };

    std::vector<Entry> _entries;
};
