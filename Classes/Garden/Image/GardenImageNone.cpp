/*
 * Stands in for a picture where nothing is drawn, reporting the layer's content size as the area.
 */
#include "Garden/Image/GardenImageNone.h"

#include <cmath>

GardenImageNone* GardenImageNone::create(const engine::Size& frameSize)
{
    GardenImageNone* image = create();
    if (image != nullptr) {
        image->setContentSize(frameSize);
    }
    return image;
}

void GardenImageNone::updateScale(float scale)
{
    setScale(scale);
}

engine::Size GardenImageNone::getTouchAreaSize() const
{
    const engine::Size& size = getContentSize();
    // Scale is left out: a 100 by 50 frame at scale 2 still gives 100 by 50.
    return {std::fabs(size.width), std::fabs(size.height)};
}

engine::Size GardenImageNone::getCollisionAreaSize() const
{
    return getTouchAreaSize();
}
