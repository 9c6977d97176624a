#pragma once

#include "Garden/Image/GardenImage.h"

#include "engine/scene/Sprite.h"

#include <string>

// A still object's picture, standing on the object's position. It neither turns nor moves.
class GardenImageSprite : public engine::Sprite, public GardenImage {
public:
    ENGINE_CREATE_FUNC(GardenImageSprite)

    // The picture of the file, anchored at the middle of its bottom edge; an empty path keeps the
    // current picture and anchor.
    void setup(const std::string& path);

    void updateScale(float scale) override;
    engine::Size getTouchAreaSize() const override;
    engine::Size getCollisionAreaSize() const override;

    std::string getDumpClassName() const override { return "GardenImageSprite"; }
};
