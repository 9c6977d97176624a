/*
 * Builds the footer layer of the evolution result by giving its layout file and its own loader to
 * the shared layout reader.
 */
#include "UnitMenu/Evolution/Direction/UnitEvolutionMaskLayer.h"

#include "Core/Layout/LayoutFileReader.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionMaskLayerLoader.h"

UnitEvolutionMaskLayer* UnitEvolutionMaskLayer::createFromCcbi()
{
    return LayoutFileReader::readAs<UnitEvolutionMaskLayer>(kLayoutFile, kLoaderName, UnitEvolutionMaskLayerLoader::create(), kLoaderName,
                                          "createFromCcbi: no layer from ");
}
