/*
 * Reads the story's frame from its layout file and holds the parts other code asks it for. While
 * the layout is read, onAssignMember sends the named nodes into retained fields; three of them can
 * be replaced later through setters, and the back button methods work on whatever was bound.
 */
#include "Speak/Direction/SpeakUILayer.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Speak/Direction/SpeakLayoutMember.h"
#include "Speak/Direction/SpeakUILayerLoader.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr const char* kTag = "SpeakUILayer";

} // namespace

SpeakUILayer::~SpeakUILayer() = default;

SpeakUILayer* SpeakUILayer::createFromCcbi()
{
    return LayoutFileReader::readAs<SpeakUILayer>(kLayoutFile, kLoaderName, SpeakUILayerLoader::create(), kTag,
                                                  "createFromCcbi: no frame from ");
}

bool SpeakUILayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Names meant for another target are refused, so this layer does not take another object's
    // nodes.
    if (target != this) {
        return false;
    }
    // Each map pairs layout names with the address of the field to fill, grouped by node type; a
    // new member needs an entry under its exact layout name.
    return SpeakLayoutMember::bind(
        kTag, memberName, node, std::map<std::string, engine::RefPtr<engine::Label>*>{{"titleLabel", &_titleLabel}},
        std::map<std::string, engine::RefPtr<engine::Node>*>{{"textLayerNode", &_textLayerNode},
                                                             {"nameLayerNode", &_nameLayerNode}},
        std::map<std::string, engine::RefPtr<engine::Sprite>*>{{"ccbBackButton", &_ccbBackButton}});
}

void SpeakUILayer::setupWithData(const SpeakData::textData& /*data*/)
{
}

void SpeakUILayer::enableBackButton()
{
    if (_ccbBackButton) {
        _ccbBackButton->setVisible(true);
    }
}

void SpeakUILayer::disableBackButton()
{
    if (_ccbBackButton) {
        _ccbBackButton->setVisible(false);
    }
}

void SpeakUILayer::setTitleLabel(engine::Label* label)
{
    _titleLabel = label;
}

void SpeakUILayer::setTextLayerNode(engine::Node* node)
{
    _textLayerNode = node;
}

void SpeakUILayer::setNameLayerNode(engine::Node* node)
{
    _nameLayerNode = node;
}
