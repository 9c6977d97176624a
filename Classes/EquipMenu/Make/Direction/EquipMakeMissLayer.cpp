/*
 * Builds the failure ending from its layout; picture and skip handling are inherited from
 * EquipMakeResultLayer.
 */
#include "EquipMenu/Make/Direction/EquipMakeMissLayer.h"

#include "EquipMenu/Make/Direction/EquipMakeMissLayerLoader.h"

EquipMakeMissLayer* EquipMakeMissLayer::createFromCcbi()
{
    return readFromCcbi<EquipMakeMissLayer>(kLayoutFile, kLoaderName, EquipMakeMissLayerLoader::create());
}
