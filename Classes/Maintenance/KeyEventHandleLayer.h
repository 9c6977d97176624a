#pragma once

#include "Core/Scene/KWLayer.h"

#include <string>

namespace engine {
class Array;
}

// The frame layer of every scene that will turn the platform's back and menu keys into calls on
// the screen registered last. For now it keeps the list of registered screens; the key dispatch
// comes with the request layer's screens.
class KeyEventHandleLayer : public KWLayer {
public:
    ENGINE_CREATE_FUNC(KeyEventHandleLayer)

    KeyEventHandleLayer() = default;
    ~KeyEventHandleLayer() override;

    // KWLayer's init, then the empty observer list.
    bool init() override;

    engine::Array* getObservers() const { return _observers; }

    std::string getDumpClassName() const override { return "KeyEventHandleLayer"; }

private:
    engine::Array* _observers = nullptr;
};
