/*
 * Plays the hint's two timelines and pairs them with one flag that starts out true, so an end is
 * played only after a start.
 */
#include "Garden/Edit/GardenEditGatherLayer.h"

#include "Garden/Edit/GardenEditGatherLayerLoader.h"
#include "QOX/Common/QOXDialogParts.h"

GardenEditGatherLayer* GardenEditGatherLayer::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<GardenEditGatherLayer>(kLayoutFile, kLoaderName,
                                                               GardenEditGatherLayerLoader::create(), false);
}

void GardenEditGatherLayer::runStartAnimation()
{
    if (getCCBAnimationManager() == nullptr) {
        return;
    }
    playTimeline(kTimelineStart);
    _ended = false;
}

void GardenEditGatherLayer::runEndAnimation()
{
    // Before the first start, and again after an end, the flag is true and the call stops here.
    if (getCCBAnimationManager() == nullptr || _ended) {
        return;
    }
    playTimeline(kTimelineEnd);
    _ended = true;
}
