#include "Battle/Stage/DragControllerLayer.h"

#include "Battle/Stage/DragItem.h"

void DragControllerLayer::addDragItem(DragItem* item)
{
    if (item == nullptr) {
        return;
    }
    item->dragItemInit();
    _dragItems.push_back(item);
}
