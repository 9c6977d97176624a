#pragma once

#include "Core/Layout/KWCCBAnimationManagerDelegate.h"
#include "Core/Scene/KWLayer.h"
#include "Speak/Direction/SpeakData.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"

#include <string>

namespace engine {
class AnimationManager;
class Label;
} // namespace engine

// The name plate of the speaker, placed by side through its layout's timelines "left", "right"
// and "center". It keeps its layout's animation manager (not retained: it lives on the layer) and
// is its delegate until the layer leaves the stage; the ends of its timelines need nothing.
class SpeakNameLayer : public KWLayer, public engine::MemberVariableAssigner, public KWCCBAnimationManagerDelegate {
public:
    static constexpr const char* kLoaderName = "SpeakNameLayer";
    static constexpr const char* kLayoutFile = "ccbi/speak/SpeakNameLayer.ccbi";

    ENGINE_CREATE_FUNC(SpeakNameLayer)

    ~SpeakNameLayer() override;

    // The layer read from "ccbi/speak/SpeakNameLayer.ccbi"; null when it cannot be read.
    static SpeakNameLayer* createFromCcbi();
    // The plate's timeline for a speaking side: "left" for 1, "right" for 2, "center" for any other.
    static const char* timelineForSide(int side);

    // "nameLabel", for this layer only; a name that arrives without a node is reported.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Shows the name and moves the plate to the speaker's side.
    void setupWithData(const SpeakData::nameData& data);

    void completedAnimationSequenceNamed(const char* name) override;
    void completedAnimationSequenceNamed(const char* name, engine::Node* node) override;

    void onEnter() override;
    void onExit() override;

    engine::Label* getNameLabel() const { return _nameLabel.get(); }
    void setNameLabel(engine::Label* label);
    engine::AnimationManager* getAnimationManager() const { return _animationManager; }

    std::string getDumpClassName() const override { return "SpeakNameLayer"; }

private:
    engine::RefPtr<engine::Label> _nameLabel;
    engine::AnimationManager* _animationManager = nullptr;
};
