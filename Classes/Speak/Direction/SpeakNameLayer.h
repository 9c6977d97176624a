#pragma once

#include "Speak/Direction/SpeakData.h"
#include "Speak/Direction/SpeakTimelineLayer.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"

#include <string>

namespace engine {
class Label;
} // namespace engine

// The name plate of the speaker, placed by side through its layout's timelines "left", "right"
// and "center"; the ends of those timelines need nothing, not even whoever holds the plate.
class SpeakNameLayer : public SpeakTimelineLayer, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLoaderName = "SpeakNameLayer";
    static constexpr const char* kLayoutFile = "ccbi/speak/SpeakNameLayer.ccbi";

    ENGINE_CREATE_FUNC(SpeakNameLayer)

    // The layer read from "ccbi/speak/SpeakNameLayer.ccbi"; null when it cannot be read.
    static SpeakNameLayer* createFromCcbi();
    // The plate's timeline for a speaking side: "left" for 1, "right" for 2, "center" for any other.
    static const char* timelineForSide(int side);

    // "nameLabel", for this layer only; a name that arrives without a node is reported.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Shows the name and moves the plate to the speaker's side.
    void setupWithData(const SpeakData::nameData& data);

    using SpeakTimelineLayer::completedAnimationSequenceNamed;
    void completedAnimationSequenceNamed(const char* name, engine::Node* node) override;

    engine::Label* getNameLabel() const { return _nameLabel.get(); }
    void setNameLabel(engine::Label* label);

    std::string getDumpClassName() const override { return "SpeakNameLayer"; }

private:
    engine::RefPtr<engine::Label> _nameLabel;
};
