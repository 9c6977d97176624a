#include "Battle/Action/ActionItemOperator.h"

#include "Battle/Action/ActionItem.h"

ActionItemOperator::~ActionItemOperator()
{
    clearAll();
}

void ActionItemOperator::add(ActionItem* item)
{
    if (item != nullptr) {
        _items.emplace_back(item);
    }
}

void ActionItemOperator::update(float dt)
{
    // By index and up to the count at the start: a task may add an item while it plays (stepped
    // from the next frame) or clear the operator, and a copy of the list would cost every frame.
    const std::size_t count = _items.size();
    for (std::size_t i = 0; i < count && i < _items.size(); ++i) {
        const engine::RefPtr<ActionItem> item = _items[i];
        item->update(dt);
    }
}

bool ActionItemOperator::isFinished() const
{
    for (const auto& item : _items) {
        if (!item->isFinishedAll()) {
            return false;
        }
    }
    return true;
}

void ActionItemOperator::clearAll()
{
    std::vector<engine::RefPtr<ActionItem>> items;
    items.swap(_items);
    for (const auto& item : items) {
        item->close();
    }
}
