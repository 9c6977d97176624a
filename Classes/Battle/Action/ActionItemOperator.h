#pragma once

#include "Battle/Action/ActionItem.h"

#include "engine/base/Ref.h"

#include <vector>

// The runner of the action items that play an action on the battle screen, stepped by the battle
// layer after the battle's step machine. Finished items stay until clearAll, so the director can
// ask once per frame whether the whole command has played.
class ActionItemOperator : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(ActionItemOperator)

    ~ActionItemOperator() override;

    virtual bool init() { return true; }
    // Keeps the item (retained) to step it; nothing for null.
    void add(ActionItem* item);
    // Steps every item with the frame time, in the order they were added.
    void update(float dt);
    // True when every task of every item has finished (always, for no items).
    bool isFinished() const;
    // Closes and drops every item.
    void clearAll();
    std::size_t getItemCount() const { return _items.size(); }

private:
    std::vector<engine::RefPtr<ActionItem>> _items;
};
