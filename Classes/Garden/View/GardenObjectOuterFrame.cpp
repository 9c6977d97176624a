/*
 * Creates the frame with its own type through the shared helper.
 */
#include "Garden/View/GardenObjectOuterFrame.h"

GardenObjectOuterFrame* GardenObjectOuterFrame::create()
{
    return engine::createWithInit<GardenObjectOuterFrame>(TypeOuterFrame);
}
