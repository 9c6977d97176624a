#pragma once

#include "Core/Scene/KWLayer.h"
#include "Speak/Direction/SpeakData.h"

// The story's text window: it remembers which window shows on which side and opens, slides or closes it through its layout's timelines.
class SpeakTextLayer : public KWLayer {
public:
    ENGINE_CREATE_FUNC(SpeakTextLayer)

    ~SpeakTextLayer() override;

    // The layer read from "ccbi/speak/SpeakTextLayer.ccbi"; null when it cannot be read.
    static SpeakTextLayer* createFromCcbi();

    void setupWithData(const SpeakData::textData& data);

    std::string getDumpClassName() const override { return "SpeakTextLayer"; }
};
