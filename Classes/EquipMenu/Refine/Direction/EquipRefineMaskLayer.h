#pragma once

#include "engine/scene/Layer.h"

// The fixed layer the refine result scene puts into its footer frame; what it shows is its layout's.
class EquipRefineMaskLayer : public engine::Layer {
public:
    static constexpr const char* kLoaderName = "EquipRefineMaskLayer";
    static constexpr const char* kLayoutFile = "ccbi/equiprefine/EquipRefineMaskLayer.ccbi";

    ENGINE_CREATE_FUNC(EquipRefineMaskLayer)

    // The layer read from its layout; null (with a log line) when the file does not load as this class.
    static EquipRefineMaskLayer* createFromCcbi();

    std::string getDumpClassName() const override { return "EquipRefineMaskLayer"; }
};
