#pragma once

#include "engine/scene/Layer.h"

// The fixed layer the equipment make scene puts into its footer frame; what it shows is its layout's.
class EquipMakeMaskLayer : public engine::Layer {
public:
    static constexpr const char* kLoaderName = "EquipMakeMaskLayer";
    static constexpr const char* kLayoutFile = "ccbi/equipmake/EquipMakeMaskLayer.ccbi";

    ENGINE_CREATE_FUNC(EquipMakeMaskLayer)

    // The layer read from its layout; null (with a log line) when the file does not load as this class.
    static EquipMakeMaskLayer* createFromCcbi();

    std::string getDumpClassName() const override { return "EquipMakeMaskLayer"; }
};
