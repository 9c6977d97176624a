#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Event;
class Touch;
} // namespace engine

// The strip behind the attribute picker's tabs. It accepts the touches that reach it without
// keeping them, so they still reach the nodes below.
class QOXUnitPickerByAttributeSelect : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(QOXUnitPickerByAttributeSelect)

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    std::string getDumpClassName() const override { return "QOXUnitPickerByAttributeSelect"; }
};
