#pragma once

#include "Core/Scene/KWLayer.h"
#include "Speak/Direction/SpeakData.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The story's frame: title, back button, and the anchors of the name plate and the text window.
class SpeakUILayer : public KWLayer {
public:
    ENGINE_CREATE_FUNC(SpeakUILayer)

    ~SpeakUILayer() override;

    // The layer read from "ccbi/speak/SpeakUILayer.ccbi"; null when it cannot be read.
    static SpeakUILayer* createFromCcbi();

    // Accepts the message's text record; the frame does not change with it.
    void setupWithData(const SpeakData::textData& data);
    void enableBackButton();
    void disableBackButton();

    engine::Label* getTitleLabel() const { return nullptr; }
    engine::Node* getTextLayerNode() const { return nullptr; }
    engine::Node* getNameLayerNode() const { return nullptr; }
    engine::Sprite* getCCCBBackButton() const { return nullptr; }

    std::string getDumpClassName() const override { return "SpeakUILayer"; }
};
