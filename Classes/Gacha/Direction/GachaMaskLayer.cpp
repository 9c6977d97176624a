/*
 * Reads the mask layer from its layout with a fresh loader, passing along the text for a failed
 * load.
 */
#include "Gacha/Direction/GachaMaskLayer.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Gacha/Direction/GachaMaskLayerLoader.h"

GachaMaskLayer* GachaMaskLayer::createFromCcbi()
{
    return LayoutFileReader::readAs<GachaMaskLayer>(kLayoutFile, kLoaderName, GachaMaskLayerLoader::create(),
                                                    kLoaderName, "createFromCcbi: no layer from ");
}
