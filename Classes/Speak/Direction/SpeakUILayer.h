#pragma once

#include "Core/Scene/KWLayer.h"
#include "Speak/Direction/SpeakData.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The story's frame: title, back button, and the anchors of the name plate and the text window.
// Its members are held (retained) from the read of its layout until the layer goes.
class SpeakUILayer : public KWLayer, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLoaderName = "SpeakUILayer";
    static constexpr const char* kLayoutFile = "ccbi/speak/SpeakUILayer.ccbi";

    ENGINE_CREATE_FUNC(SpeakUILayer)

    ~SpeakUILayer() override;

    // The layer read from "ccbi/speak/SpeakUILayer.ccbi"; null when it cannot be read.
    static SpeakUILayer* createFromCcbi();

    // "titleLabel", "textLayerNode", "nameLayerNode" and "ccbBackButton", for this layer only. A
    // name that arrives without a node is reported and leaves the member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Accepts the message's text record; the frame does not change with it.
    void setupWithData(const SpeakData::textData& data);
    // Show or hide the back button; nothing when the layout gave none.
    void enableBackButton();
    void disableBackButton();

    engine::Label* getTitleLabel() const { return _titleLabel.get(); }
    void setTitleLabel(engine::Label* label);
    engine::Node* getTextLayerNode() const { return _textLayerNode.get(); }
    void setTextLayerNode(engine::Node* node);
    engine::Node* getNameLayerNode() const { return _nameLayerNode.get(); }
    void setNameLayerNode(engine::Node* node);
    engine::Sprite* getCCCBBackButton() const { return _ccbBackButton.get(); }

    std::string getDumpClassName() const override { return "SpeakUILayer"; }

private:
    engine::RefPtr<engine::Label> _titleLabel;
    engine::RefPtr<engine::Node> _textLayerNode;
    engine::RefPtr<engine::Node> _nameLayerNode;
    engine::RefPtr<engine::Sprite> _ccbBackButton;
};
