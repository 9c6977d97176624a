/*
 * Builds the mask layer by reading its layout file, handing the reader the loader that makes the
 * layout's root.
 */
#include "Speak/Direction/EventSummaryMaskLayer.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Speak/Direction/EventSummaryMaskLayerLoader.h"

EventSummaryMaskLayer* EventSummaryMaskLayer::createFromCcbi()
{
    return LayoutFileReader::readAs<EventSummaryMaskLayer>(
        kLayoutFile, kLoaderName, EventSummaryMaskLayerLoader::create(), kLoaderName, "createFromCcbi: no layer from ");
}
