/*
 * Puts the speaker's name on a plate and moves the plate by running one of three layout timelines.
 * The label is bound by name while the layout file is read, and the animation manager is kept
 * before a caller gets the layer.
 */
#include "Speak/Direction/SpeakNameLayer.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Speak/Direction/SpeakLayoutMember.h"
#include "Speak/Direction/SpeakNameLayerLoader.h"

#include "engine/text/Label.h"

namespace {

constexpr const char* kTag = "SpeakNameLayer";
constexpr int kSideLeft = 1;
constexpr int kSideRight = 2;

} // namespace

SpeakNameLayer* SpeakNameLayer::createFromCcbi()
{
    auto* layer = LayoutFileReader::readAs<SpeakNameLayer>(kLayoutFile, kLoaderName, SpeakNameLayerLoader::create(),
                                                           kTag, "createFromCcbi: no name plate from ");
    if (layer != nullptr) {
        layer->keepAnimationManager();
    }
    return layer;
}

const char* SpeakNameLayer::timelineForSide(int side)
{
    switch (side) {
    case kSideLeft:
        return "left";
    case kSideRight:
        return "right";
    default:
        return "center";
    }
}

bool SpeakNameLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Names meant for another target are refused before the table is searched, so a like-named
    // member elsewhere cannot replace this label.
    if (target != this) {
        return false;
    }
    return SpeakLayoutMember::bind(kTag, memberName, node,
                                   std::map<std::string, engine::RefPtr<engine::Label>*>{{"nameLabel", &_nameLabel}});
}

void SpeakNameLayer::setupWithData(const SpeakData::nameData& data)
{
    // The label is empty when the layout gave no node for it; the plate still moves.
    if (_nameLabel) {
        _nameLabel->setString(data.name);
    }
    runTimelineOrWarn(timelineForSide(data.side), kTag);
}

// Deliberately empty: the base class is not called, so the end of a plate timeline goes no
// further.
void SpeakNameLayer::completedAnimationSequenceNamed(const char* /*name*/, engine::Node* /*node*/)
{
}

void SpeakNameLayer::setNameLabel(engine::Label* label)
{
    _nameLabel = label;
}
