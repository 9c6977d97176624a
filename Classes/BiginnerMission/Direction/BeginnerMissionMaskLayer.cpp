/*
 * Reads the footer's mask layer from its layout through the shared reader, with a loader made for
 * this call, and passes on the reader's result, null included.
 */
#include "BiginnerMission/Direction/BeginnerMissionMaskLayer.h"

#include "BiginnerMission/Direction/BeginnerMissionMaskLayerLoader.h"
#include "Core/Layout/LayoutFileReader.h"

BeginnerMissionMaskLayer* BeginnerMissionMaskLayer::createFromCcbi()
{
    return LayoutFileReader::readAs<BeginnerMissionMaskLayer>(kLayoutFile, kLoaderName,
                                                              BeginnerMissionMaskLayerLoader::create(), kLoaderName,
                                                              "createFromCcbi: no layer from ");
}
