/*
 * Draws a still object from an image file and uses its scaled size for both touch and collision.
 */
#include "Garden/Image/GardenImageSprite.h"

#include <cmath>

void GardenImageSprite::setup(const std::string& path)
{
    if (path.empty()) {
        return;
    }
    initWithFile(path);
    setAnchorPoint(engine::Vec2(0.5f, 0.0f));
}

void GardenImageSprite::updateScale(float scale)
{
    setScale(scale);
}

engine::Size GardenImageSprite::getTouchAreaSize() const
{
    const engine::Size& size = getContentSize();
    // Mirroring gives a negative scale: 100 by 80 at (-0.5, 0.5) becomes 50 by 40.
    return {std::fabs(size.width * getScaleX()), std::fabs(size.height * getScaleY())};
}

engine::Size GardenImageSprite::getCollisionAreaSize() const
{
    return getTouchAreaSize();
}
