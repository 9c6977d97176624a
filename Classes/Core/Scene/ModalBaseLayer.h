#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Event;
class Touch;
} // namespace engine

// A bare layer that takes only the touches that start inside its own rectangle; the ones outside
// reach the layers below. Base of the banner list.
class ModalBaseLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ModalBaseLayer)

    // Registers a one-by-one touch listener (not swallowing).
    void onEnter() override;
    // Removes this layer's listeners.
    void onExit() override;
    // Claims the touch when it lies in (0, 0, content width, content height) of this layer.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    std::string getDumpClassName() const override;
};
