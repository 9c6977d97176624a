#pragma once

#include "engine/scene/Layer.h"

#include <string>

// The frame's header strip at the top of the screen. Scenes decorate it or replace its fill.
class HeaderLayer : public engine::Layer {
public:
    // The scale of a shown header.
    static constexpr float DEFAULT_SCALE = 1.0f;

    ENGINE_CREATE_FUNC(HeaderLayer)

    bool init() override;

    // Adds the placeholder fill: grey (100, 100, 100) at alpha 200, header-sized.
    void setupDemo();

    std::string getDumpClassName() const override { return "HeaderLayer"; }
};
