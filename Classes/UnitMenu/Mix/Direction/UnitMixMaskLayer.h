#pragma once

#include "engine/scene/Layer.h"

// The fixed layer the training result scene puts into its footer frame; what it shows is its layout's.
class UnitMixMaskLayer : public engine::Layer {
public:
    static constexpr const char* kLoaderName = "UnitMixMaskLayer";
    static constexpr const char* kLayoutFile = "ccbi/unitmix/UnitMixMaskLayer.ccbi";

    ENGINE_CREATE_FUNC(UnitMixMaskLayer)

    // The layer read from its layout; null (with a log line) when the file does not load as this class.
    static UnitMixMaskLayer* createFromCcbi();

    std::string getDumpClassName() const override { return "UnitMixMaskLayer"; }
};
