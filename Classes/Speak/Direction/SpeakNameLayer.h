#pragma once

#include "Core/Scene/KWLayer.h"
#include "Speak/Direction/SpeakData.h"

// The name plate of the speaker, placed by side.
class SpeakNameLayer : public KWLayer {
public:
    ENGINE_CREATE_FUNC(SpeakNameLayer)

    ~SpeakNameLayer() override;

    // The layer read from "ccbi/speak/SpeakNameLayer.ccbi"; null when it cannot be read.
    static SpeakNameLayer* createFromCcbi();

    void setupWithData(const SpeakData::nameData& data);

    std::string getDumpClassName() const override { return "SpeakNameLayer"; }
};
