#pragma once

#include "engine/scene/Layer.h"

// The fixed layer the result scene puts into its footer frame.
class BRMaskLayer : public engine::Layer {
public:
    static constexpr const char* kLoaderName = "BRMaskLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BRMaskLayer.ccbi";

    ENGINE_CREATE_FUNC(BRMaskLayer)

    // The layer read from its layout; null (with a log line) when the file cannot be read.
    static BRMaskLayer* createFromCcbi();
};
