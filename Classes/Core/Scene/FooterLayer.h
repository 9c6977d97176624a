#pragma once

#include "engine/scene/Layer.h"

#include <string>

// The frame's footer strip at the bottom of the screen. Scenes decorate it or replace its fill.
class FooterLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(FooterLayer)

    bool init() override;

    // Adds the placeholder fill: grey (150, 150, 150) at alpha 150, footer-sized.
    void setupDemo();

    std::string getDumpClassName() const override { return "FooterLayer"; }
};
