/*
 * Turns an evolution's data into the unit and material ids that the shared material layout reader
 * works from.
 */
#include "UnitMenu/Evolution/Direction/UnitEvolutionMaterialLayer.h"

#include "UnitMenu/Evolution/Direction/UnitEvolutionData.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionMaterialLayerLoader.h"

UnitEvolutionMaterialLayer* UnitEvolutionMaterialLayer::createFromCcbiWithData(const UnitEvolutionData* data)
{
    if (data == nullptr) {
        return nullptr;
    }
    Pictures pictures;
    pictures.unitId = data->getUnitBaseId();
    pictures.materialNum = data->getMaterialNum();
    // All kMaxMaterials slots are filled, not just the first materialNum, so the data is also
    // asked for slots past its count.
    for (int i = 0; i < kMaxMaterials; ++i) {
        pictures.materialIds[static_cast<std::size_t>(i)] = data->getMaterialId(i);
    }
    return readMaterialLayout<UnitEvolutionMaterialLayer>(kLayoutFormat, kLoaderName,
                                                          UnitEvolutionMaterialLayerLoader::create(), pictures);
}
