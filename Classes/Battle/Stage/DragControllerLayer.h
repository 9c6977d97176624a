#pragma once

#include "engine/scene/Layer.h"

#include <string>

#include <vector>

class DragItem;

// The layer over the party status area that takes the touches of the command buttons. This form
// only keeps the items registered with it (each has given up its own touch handling); it routes no
// touches yet.
class DragControllerLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(DragControllerLayer)

    std::string getDumpClassName() const override { return "DragControllerLayer"; }

    // The item gives up its own touch handling and is kept, not counted, after the others.
    // Nothing for null.
    void addDragItem(DragItem* item);
    // In registration order.
    const std::vector<DragItem*>& getDragItemList() const { return _dragItems; }

private:
    std::vector<DragItem*> _dragItems;
};
