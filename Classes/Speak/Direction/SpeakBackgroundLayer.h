#pragma once

#include "Core/Scene/KWLayer.h"
#include "Speak/Direction/SpeakData.h"

// The story's background picture with the three anchors the character slots stand on.
class SpeakBackgroundLayer : public KWLayer {
public:
    ENGINE_CREATE_FUNC(SpeakBackgroundLayer)

    ~SpeakBackgroundLayer() override;

    // The layer read from "ccbi/speak/SpeakBackgroundLayer.ccbi"; null when it cannot be read.
    static SpeakBackgroundLayer* createFromCcbi();

    void setupWithData(const SpeakData::backgroundData& data);
    // The anchor of a slot: 1 left, 2 right, 3 centre; null for any other position.
    engine::Node* getCharactorPositionNode(int position) const;

    std::string getDumpClassName() const override { return "SpeakBackgroundLayer"; }
};
