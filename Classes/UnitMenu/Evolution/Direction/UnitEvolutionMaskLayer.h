#pragma once

#include "engine/scene/Layer.h"

// The fixed layer the evolution result scene puts into its footer frame; what it shows is its layout's.
class UnitEvolutionMaskLayer : public engine::Layer {
public:
    static constexpr const char* kLoaderName = "UnitEvolutionMaskLayer";
    static constexpr const char* kLayoutFile = "ccbi/unitevolution/UnitEvolutionMaskLayer.ccbi";

    ENGINE_CREATE_FUNC(UnitEvolutionMaskLayer)

    // The layer read from its layout; null (with a log line) when the file does not load as this class.
    static UnitEvolutionMaskLayer* createFromCcbi();

    std::string getDumpClassName() const override { return "UnitEvolutionMaskLayer"; }
};
