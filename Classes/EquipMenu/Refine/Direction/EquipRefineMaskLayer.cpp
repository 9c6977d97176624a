/*
 * Builds the footer's mask layer by reading its layout file with a loader made for the call, under
 * the class's loader name.
 */
#include "EquipMenu/Refine/Direction/EquipRefineMaskLayer.h"

#include "Core/Layout/LayoutFileReader.h"
#include "EquipMenu/Refine/Direction/EquipRefineMaskLayerLoader.h"

EquipRefineMaskLayer* EquipRefineMaskLayer::createFromCcbi()
{
    return LayoutFileReader::readAs<EquipRefineMaskLayer>(kLayoutFile, kLoaderName, EquipRefineMaskLayerLoader::create(),
                                                          kLoaderName, "createFromCcbi: no layer from ");
}
