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
    // A task may start a new item while it plays; that item is stepped from the next frame.
    const std::vector<engine::RefPtr<ActionItem>> items = _items;
    for (const auto& item : items) {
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
    const std::vector<engine::RefPtr<ActionItem>> items = std::move(_items);
    _items.clear();
    for (const auto& item : items) {
        item->close();
    }
}
