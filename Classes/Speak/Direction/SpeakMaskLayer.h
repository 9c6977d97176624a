#pragma once

#include "Core/Scene/KWLayer.h"
#include "Speak/Direction/SpeakData.h"

// The layer the story scene lays over its footer frame; what it shows is its layout's.
class SpeakMaskLayer : public KWLayer {
public:
    ENGINE_CREATE_FUNC(SpeakMaskLayer)

    ~SpeakMaskLayer() override;

    // The layer read from "ccbi/speak/SpeakMaskLayer.ccbi"; null when it cannot be read.
    static SpeakMaskLayer* createFromCcbi();

    std::string getDumpClassName() const override { return "SpeakMaskLayer"; }
};
