#pragma once

#include "Core/Scene/KWLayer.h"
#include "Speak/Direction/SpeakData.h"

// The story's screen effects, timelines of its layout named by number.
class SpeakEffectLayer : public KWLayer {
public:
    ENGINE_CREATE_FUNC(SpeakEffectLayer)

    ~SpeakEffectLayer() override;

    // The layer read from "ccbi/speak/SpeakEffectLayer.ccbi"; null when it cannot be read.
    static SpeakEffectLayer* createFromCcbi();

    void setupWithData(const SpeakData::effectData& data);

    std::string getDumpClassName() const override { return "SpeakEffectLayer"; }
};
