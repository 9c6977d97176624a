/*
 * Reads the story's footer mask from its layout file through its own loader; the loader name also
 * serves as the log tag.
 */
#include "Speak/Direction/SpeakMaskLayer.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Speak/Direction/SpeakMaskLayerLoader.h"

SpeakMaskLayer::~SpeakMaskLayer() = default;

SpeakMaskLayer* SpeakMaskLayer::createFromCcbi()
{
    return LayoutFileReader::readAs<SpeakMaskLayer>(kLayoutFile, kLoaderName, SpeakMaskLayerLoader::create(),
                                                    kLoaderName, "createFromCcbi: no layer from ");
}
