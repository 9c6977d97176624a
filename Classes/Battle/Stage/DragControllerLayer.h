#pragma once

#include "engine/scene/Layer.h"

// The layer over the party status area that takes the touches of the command buttons. This form
// takes no touches; the battle only shows and hides it.
class DragControllerLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(DragControllerLayer)
};
