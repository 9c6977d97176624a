#pragma once

#include "Core/Scene/KWLayer.h"
#include "Speak/Direction/SpeakData.h"

#include <string>

// The layer the story scene lays over its footer frame; what it shows is its layout's.
class SpeakMaskLayer : public KWLayer {
public:
    static constexpr const char* kLoaderName = "SpeakMaskLayer";
    static constexpr const char* kLayoutFile = "ccbi/speak/SpeakMaskLayer.ccbi";

    ENGINE_CREATE_FUNC(SpeakMaskLayer)

    ~SpeakMaskLayer() override;

    // The layer read from "ccbi/speak/SpeakMaskLayer.ccbi"; null when it cannot be read.
    static SpeakMaskLayer* createFromCcbi();

    std::string getDumpClassName() const override { return "SpeakMaskLayer"; }
};
