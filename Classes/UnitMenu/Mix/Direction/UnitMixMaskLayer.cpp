/*
 * Hands the layout path, the class name and a fresh loader to LayoutFileReader, which does the
 * reading for this class.
 */
#include "UnitMenu/Mix/Direction/UnitMixMaskLayer.h"

#include "Core/Layout/LayoutFileReader.h"
#include "UnitMenu/Mix/Direction/UnitMixMaskLayerLoader.h"

UnitMixMaskLayer* UnitMixMaskLayer::createFromCcbi()
{
    return LayoutFileReader::readAs<UnitMixMaskLayer>(kLayoutFile, kLoaderName, UnitMixMaskLayerLoader::create(), kLoaderName,
                                          "createFromCcbi: no layer from ");
}
