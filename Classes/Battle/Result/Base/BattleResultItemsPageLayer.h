#pragma once

#include "Battle/Result/Base/BRNode.h"
#include "Battle/Result/Base/BattleResultPageLayer.h"

#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

// A quest result page that reveals its items one after another, in two lists (units then mates,
// or equipment then recipes), each in rows of five nodes 120 points apart in its own container.
// When "start" has ended the first item opens; each item asks for the next at its "onNextOpen"
// keyframe, a new unit or equipment only after its detail pop-up's "end" and then its own "end".
// After the last item the page runs "taskWait": "wait" plays and "taskEnd" is armed for the
// button or the auto cycle.
class BattleResultItemsPageLayer : public BattleResultPageLayer {
public:
    static constexpr const char* kTaskWait = "taskWait";
    static constexpr int kItemsPerRow = 5;
    static constexpr float kItemSpacing = 120.0f;

    // The shared page init, with "taskWait" beside "taskEnd", both disabled.
    bool init() override;

    // Opens the item at the cursor and moves the cursor on; after the last item runs "taskWait".
    void openNextItem();
    // An item's hand-over keyframe.
    void onNextOpen(engine::Node* node);

    // The item of the joined order (first list, then second); null outside it.
    BRNode* getItem(int index) const;
    BRNode* getNextOpenItem() const { return getItem(_cursor); }
    BRNode* getCurrentOpenItem() const { return getItem(_cursor - 1); }
    int getCursor() const { return _cursor; }
    int getFirstCount() const { return static_cast<int>(_firstItems.size()); }
    int getSecondCount() const { return static_cast<int>(_secondItems.size()); }

    // Plays "wait" and arms "taskEnd".
    virtual void taskWait();
    // Plays "end"; from then on no item opens.
    void taskEnd() override;

    void onExit() override;

protected:
    // Fills both lists from the running result: the items of each kind, in reply order, in their
    // container. Containers the layout lacks take no nodes.
    void buildItems(engine::Node* firstContainer, int firstKind, engine::Node* secondContainer, int secondKind);
    // Just before the item at `cursor` opens, or before "taskWait" when none is left; nothing here.
    virtual void beforeOpening(int cursor);

    // Its own "start" opens the first item; a pop-up's "end" takes the pop-up away and closes the
    // item that opened it; a new item's "end" opens the next one.
    void handleCompletion(const std::string& name, engine::Node* node) override;

private:
    using Items = std::vector<engine::RefPtr<BRNode>>;
    static void buildList(Items& items, engine::Node* container, int kind);

    Items _firstItems;
    Items _secondItems;
    int _cursor = 0;
    bool _ending = false;
};
