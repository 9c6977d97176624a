#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Event;
class Touch;
} // namespace engine

// A layer placed in a page's layout behind its buttons and icons: it takes every touch that no
// node above it took, so touches never fall through to what lies below the page.
class QOXUnitPickerByUnitListSelect : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(QOXUnitPickerByUnitListSelect)

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Lets the layer accept every touch that reaches it, through its own onTouchBegan; with
    // `swallow` the touch goes no further down. The strips behind buttons and tabs use it.
    static void acceptTouches(engine::Layer* layer, bool swallow);

    std::string getDumpClassName() const override { return "QOXUnitPickerByUnitListSelect"; }
};
