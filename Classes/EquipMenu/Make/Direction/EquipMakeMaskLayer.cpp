/*
 * Builds the mask layer by handing its layout file, a new loader and the loader's name to the
 * shared layout reader.
 */
#include "EquipMenu/Make/Direction/EquipMakeMaskLayer.h"

#include "Core/Layout/LayoutFileReader.h"
#include "EquipMenu/Make/Direction/EquipMakeMaskLayerLoader.h"

EquipMakeMaskLayer* EquipMakeMaskLayer::createFromCcbi()
{
    return LayoutFileReader::readAs<EquipMakeMaskLayer>(kLayoutFile, kLoaderName, EquipMakeMaskLayerLoader::create(),
                                                        kLoaderName, "createFromCcbi: no layer from ");
}
