/*
 * Holds the waiting actions in a reference-counted array, adding at the end and taking from index
 * 0. init has to succeed before any other method, since they use the list unchecked.
 */
#include "Battle/BattleActionQueue.h"

#include "Battle/BattleActionData.h"
#include "engine/base/Array.h"

BattleActionQueue::~BattleActionQueue() = default;

bool BattleActionQueue::init()
{
    _actions = engine::Array::create();
    return static_cast<bool>(_actions);
}

void BattleActionQueue::enqueue(BattleActionData* action)
{
    _actions->addObject(action);
}

bool BattleActionQueue::isKeepingData() const
{
    return _actions->count() > 0;
}

BattleActionData* BattleActionQueue::dequeue()
{
    auto* first = static_cast<BattleActionData*>(_actions->getObjectAtIndex(0));
    if (!first) {
        return nullptr;
    }
    // The queue's reference goes to the frame's pool, so the caller may keep or drop the action.
    first->retain();
    // Removal drops the list's reference; the retain before it keeps the action alive until the
    // pool takes over.
    _actions->removeObjectAtIndex(0);
    first->autorelease();
    return first;
}

BattleActionData* BattleActionQueue::getCurrentQueue() const
{
    return static_cast<BattleActionData*>(_actions->getObjectAtIndex(0));
}

void BattleActionQueue::reset()
{
    _actions->removeAllObjects();
}
