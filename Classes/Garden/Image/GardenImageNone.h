#pragma once

#include "Garden/Image/GardenImage.h"

#include "engine/scene/Layer.h"

#include <string>

// The invisible picture of a no-entry frame: a layer as large as the frame, drawing nothing.
class GardenImageNone : public engine::Layer, public GardenImage {
public:
    ENGINE_CREATE_FUNC(GardenImageNone)

    // A picture of the frame's size.
    static GardenImageNone* create(const engine::Size& frameSize);

    void updateScale(float scale) override;
    // Both are the frame's size, unscaled.
    engine::Size getTouchAreaSize() const override;
    engine::Size getCollisionAreaSize() const override;

    std::string getDumpClassName() const override { return "GardenImageNone"; }
};
