#pragma once

#include "engine/scene/Layer.h"

// A page of a sideways carousel. The carousel shows the first and the last page twice (as copies
// at both ends of the strip, for the endless wrap-around), so every page can make a fresh copy of
// itself.
class ScrollItem : public engine::Layer {
public:
    // A new, autoreleased copy of this page; null when it cannot be made.
    virtual ScrollItem* cloneLayer() = 0;
};
