#pragma once

#include "Core/Scene/KWLayer.h"
#include "Speak/Direction/SpeakData.h"

// One character slot of the story stage: body and face pictures, effect timelines, facing.
class SpeakCharactorLayer : public KWLayer {
public:
    ENGINE_CREATE_FUNC(SpeakCharactorLayer)

    ~SpeakCharactorLayer() override;

    // The layer read from "ccbi/speak/SpeakCharactorLayer.ccbi"; null when it cannot be read.
    static SpeakCharactorLayer* createFromCcbi();

    void setupWithData(const SpeakData::characterData& data);

    std::string getDumpClassName() const override { return "SpeakCharactorLayer"; }
};
