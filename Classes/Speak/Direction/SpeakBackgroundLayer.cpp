/*
 * Shows the story's background picture and lends the character slots their anchors. Reading the
 * layout binds the sprite and the anchors by name through onAssignMember(); setupWithData() then
 * applies one message at a time. Members the layout did not supply stay empty and are passed over,
 * so the rest still takes effect.
 */
#include "Speak/Direction/SpeakBackgroundLayer.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Speak/Direction/SpeakBackgroundLayerLoader.h"
#include "Speak/Direction/SpeakLayoutMember.h"

#include "engine/scene/TextureCache.h"

#include <map>

SpeakBackgroundLayer::~SpeakBackgroundLayer() = default;

SpeakBackgroundLayer* SpeakBackgroundLayer::createFromCcbi()
{
    return LayoutFileReader::readAs<SpeakBackgroundLayer>(
        kLayoutFile, kLoaderName, SpeakBackgroundLayerLoader::create(), kLoaderName, "createFromCcbi: no layer from ");
}

bool SpeakBackgroundLayer::init()
{
    if (!KWLayer::init()) {
        return false;
    }
    _backgroundNo = kNoBackground;
    return true;
}

std::string SpeakBackgroundLayer::picturePathOf(int backgroundNo)
{
    return std::string(kPictureFolder) + std::to_string(backgroundNo) + ".png";
}

void SpeakBackgroundLayer::setupWithData(const SpeakData::backgroundData& data)
{
    // The number is stored whether or not its picture loads, so a missing picture is not asked for
    // again until another number has come between.
    if (data.backgroundNo != _backgroundNo) {
        _backgroundNo = data.backgroundNo;
        // A background has no fall-back: the sprite gets whatever the cache has for the path (no
        // picture when it is missing), as the server's story asked for that picture.
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(picturePathOf(_backgroundNo));
        if (_bgSprite) {
            _bgSprite->setTexture(texture);
        }
    }
    // Orders belong to the message, not to the picture, so they are applied even when the
    // background stays. Orders of 0, 0 and 1 draw the right anchor, with the slot on it, over the
    // other two.
    if (_charaPositionLeft) {
        _charaPositionLeft->setLocalZOrder(data.zOrderLeft);
    }
    if (_charaPositionCenter) {
        _charaPositionCenter->setLocalZOrder(data.zOrderCenter);
    }
    if (_charaPositionRight) {
        _charaPositionRight->setLocalZOrder(data.zOrderRight);
    }
}

engine::Node* SpeakBackgroundLayer::getCharactorPositionNode(int position) const
{
    switch (position) {
    case kPositionLeft:
        return _charaPositionLeft.get();
    case kPositionRight:
        return _charaPositionRight.get();
    case kPositionCenter:
        return _charaPositionCenter.get();
    default:
        return nullptr;
    }
}

bool SpeakBackgroundLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Names meant for another target are declined, so they cannot overwrite this layer's members.
    if (target != this) {
        return false;
    }
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {{"bgSprite", &_bgSprite}};
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {{"charaPositionLeft", &_charaPositionLeft},
                                                                        {"charaPositionCenter", &_charaPositionCenter},
                                                                        {"charaPositionRight", &_charaPositionRight}};
    return SpeakLayoutMember::bind(kLoaderName, memberName, node, sprites, nodes);
}
