#pragma once

#include "UnitMenu/Mix/Direction/UnitMixMaterialLayer.h"

class UnitEvolutionData;

// The first half of an evolution's direction: the base unit and the materials used, read from
// the layout made for that many materials, which plays its own "start" when it is read. It is
// the training's material layer without a background; it stays under the result.
class UnitEvolutionMaterialLayer : public UnitMixMaterialLayer {
public:
    static constexpr const char* kLoaderName = "UnitEvolutionMaterialLayer";
    static constexpr const char* kLayoutFormat = "ccbi/unitevolution/UnitEvolutionMaterialLayer_%d.ccbi";

    ENGINE_CREATE_FUNC(UnitEvolutionMaterialLayer)

    // The layout of the data's material count ("MATE_CNT"); null (with a log line) for a count
    // without a layout or a file that does not load as this class.
    static UnitEvolutionMaterialLayer* createFromCcbiWithData(const UnitEvolutionData* data);
};
