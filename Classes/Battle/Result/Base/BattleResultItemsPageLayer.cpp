/*
 * Lays out two lists of item nodes as grids and opens the nodes one by one, with a single cursor
 * that runs through both lists. The page's own "start" opens the first node; later steps come back
 * into openNextItem through onNextOpen or handleCompletion. Once the cursor has passed the last
 * node, taskWait runs and enables taskEnd, which blocks further opening.
 */
#include "Battle/Result/Base/BattleResultItemsPageLayer.h"

#include "Battle/Result/Base/BRDetailLayer.h"
#include "Battle/Result/Base/BRNode.h"
#include "Battle/Result/Base/BattleResultData.h"
#include "Core/Timer/TaskComponentHelper.h"

bool BattleResultItemsPageLayer::init()
{
    return BattleResultPageLayer::init() && addTask(kTaskWait, [this] { taskWait(); });
}

void BattleResultItemsPageLayer::buildItems(engine::Node* firstContainer, int firstKind, engine::Node* secondContainer,
                                            int secondKind)
{
    _firstItems.clear();
    _secondItems.clear();
    _cursor = 0;
    buildList(_firstItems, firstContainer, firstKind);
    buildList(_secondItems, secondContainer, secondKind);
}

void BattleResultItemsPageLayer::buildList(Items& items, engine::Node* container, int kind)
{
    const BattleResultData* data = runningResultData();
    if (data == nullptr || container == nullptr) {
        return;
    }
    for (const BattleResultData::getItemData& item : data->getItemDatasWithType(kind)) {
        BRNode* node = BRNode::createForItem(item);
        if (node == nullptr) {
            continue;
        }
        // The index is the list size, not the loop position, so a node that cannot be made leaves
        // no gap in the grid. Index 7 lands in column 2 of row 1, at (240, -120).
        const int i = static_cast<int>(items.size());
        node->setPosition(engine::Vec2(kItemSpacing * static_cast<float>(i % kItemsPerRow),
                                       -kItemSpacing * static_cast<float>(i / kItemsPerRow)));
        node->setIndex(static_cast<std::uint32_t>(i));
        container->addChild(node);
        items.emplace_back(node);
    }
}

void BattleResultItemsPageLayer::openNextItem()
{
    // Items still on their way after the button ended the page open nothing more: "wait" would cut
    // "end" short and the page would never go.
    if (_ending) {
        return;
    }
    beforeOpening(_cursor);
    if (BRNode* item = getNextOpenItem()) {
        // The cursor moves before the animation starts, so that getCurrentOpenItem already names
        // this node in whatever the animation sets off.
        ++_cursor;
        item->runAnimationsForOpen();
        return;
    }
    TaskComponentHelper::doTask(this, kTaskWait, true);
}

void BattleResultItemsPageLayer::onNextOpen(engine::Node*)
{
    openNextItem();
}

BRNode* BattleResultItemsPageLayer::getItem(int index) const
{
    if (index < 0) {
        return nullptr;
    }
    if (index < getFirstCount()) {
        return _firstItems[static_cast<std::size_t>(index)].get();
    }
    // With 3 first and 2 second items, index 4 becomes 1, the last second item, and index 5
    // becomes 2, which gives null.
    index -= getFirstCount();
    return index < getSecondCount() ? _secondItems[static_cast<std::size_t>(index)].get() : nullptr;
}

void BattleResultItemsPageLayer::taskEnd()
{
    _ending = true;
    BattleResultPageLayer::taskEnd();
}

void BattleResultItemsPageLayer::taskWait()
{
    runTimeline("wait");
    TaskComponentHelper::enabledTask(this, kTaskEnd);
}

void BattleResultItemsPageLayer::onExit()
{
    BattleResultPageLayer::onExit();
    _firstItems.clear();
    _secondItems.clear();
}

void BattleResultItemsPageLayer::beforeOpening(int)
{
}

void BattleResultItemsPageLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    if (node == this) {
        if (name == "start") {
            openNextItem();
        }
        return;
    }
    if (node == nullptr || name != "end") {
        return;
    }
    if (auto* detail = dynamic_cast<BRDetailLayer*>(node)) {
        // The pop-up is still telling its notice; it goes once that is done.
        engine::RefPtr<engine::Node> keep(detail);
        detail->removeFromParent();
        if (BRNode* item = getCurrentOpenItem()) {
            item->runAnimationsForClose();
        }
        return;
    }
    auto* item = dynamic_cast<BRNode*>(node);
    // Only a new item goes on from its "end". The others have already handed over at their
    // onNextOpen keyframe, and a second call would open one item too many.
    if (item != nullptr && item->getNewFlg()) {
        openNextItem();
    }
}
