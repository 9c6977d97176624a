#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Array;
}

class BattleActionData;

// The actions waiting to be played, first in first out.
class BattleActionQueue : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(BattleActionQueue)

    ~BattleActionQueue() override;

    // Makes the list; false when it cannot be made.
    virtual bool init();

    // Null is ignored.
    void enqueue(BattleActionData* action);
    bool isKeepingData() const;
    // Takes the first action off the queue (autoreleased); null when the queue is empty.
    BattleActionData* dequeue();
    // The first action, left in the queue; null when the queue is empty.
    BattleActionData* getCurrentQueue() const;
    void reset();

private:
    engine::RefPtr<engine::Array> _actions;
};
