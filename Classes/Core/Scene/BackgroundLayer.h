#pragma once

#include "engine/scene/Layer.h"

#include <string>

// The frame's bottom layer. Scenes fill it with the common background picture or, until they
// have one, with a dark placeholder gradient.
class BackgroundLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BackgroundLayer)

    bool init() override;

    // Adds the common background picture, centred; nothing when it cannot be made.
    void setupDefault();
    // Adds the placeholder: a gradient from (76, 76, 76) to (10, 10, 10) along (1, 1), layer-sized.
    void setupDemo();

    std::string getDumpClassName() const override { return "BackgroundLayer"; }
};
