#pragma once

#include "engine/scene/Layer.h"

#include <string>

// The fixed layer the gacha draw puts into its footer frame; what it shows is its layout's.
class GachaMaskLayer : public engine::Layer {
public:
    static constexpr const char* kLoaderName = "GachaMaskLayer";
    static constexpr const char* kLayoutFile = "ccbi/gacha/GachaMaskLayer.ccbi";

    ENGINE_CREATE_FUNC(GachaMaskLayer)

    // The layer read from its layout; null (with a log line) when the file does not load as this class.
    static GachaMaskLayer* createFromCcbi();

    std::string getDumpClassName() const override { return "GachaMaskLayer"; }
};
