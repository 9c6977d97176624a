/*
 * Turns one character entry of a story message into what a slot shows. setupWithData() first
 * decides whether the pictures must be loaded again, then applies the message's own face, the
 * effect timeline and the facing. It works against the character, effect and facing remembered
 * from earlier messages, so the result depends on their order and not only on the latest entry.
 * Faces go through showFace(), which falls back on the empty picture.
 */
#include "Speak/Direction/SpeakCharactorLayer.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Speak/Direction/SpeakCharactorLayerLoader.h"
#include "Speak/Direction/SpeakLayoutMember.h"

#include "engine/base/Geometry.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <cstdio>
#include <initializer_list>
#include <map>

SpeakCharactorLayer::~SpeakCharactorLayer() = default;

SpeakCharactorLayer* SpeakCharactorLayer::createFromCcbi()
{
    auto* layer = LayoutFileReader::readAs<SpeakCharactorLayer>(
        kLayoutFile, kLoaderName, SpeakCharactorLayerLoader::create(), kLoaderName, "createFromCcbi: no layer from ");
    if (layer != nullptr) {
        layer->keepAnimationManager();
    }
    return layer;
}

bool SpeakCharactorLayer::init()
{
    if (!SpeakTimelineLayer::init()) {
        return false;
    }
    _characterNo = kNone;
    _effectNo = kNone;
    return true;
}

void SpeakCharactorLayer::onEnter()
{
    SpeakTimelineLayer::onEnter();
    _heldAnimationManager = getAnimationManager();
}

void SpeakCharactorLayer::onExit()
{
    // The manager is let go only after the base's exit, so it stays alive through that call.
    SpeakTimelineLayer::onExit();
    _heldAnimationManager.reset();
}

std::string SpeakCharactorLayer::bodyPathOf(int characterNo)
{
    return std::string(kBodyFolder) + std::to_string(characterNo) + ".png";
}

std::string SpeakCharactorLayer::facePathOf(int characterNo, int faceNo)
{
    // The face number follows the character number directly, padded to three digits: character
    // 12 with face 5 is "12005".
    char digits[32];
    std::snprintf(digits, sizeof digits, "%d%03d", characterNo, faceNo);
    return std::string(kFaceFolder) + digits + ".png";
}

void SpeakCharactorLayer::setupWithData(const SpeakData::characterData& data)
{
    // The comparison needs the effect of the earlier messages, so _effectNo must not be updated
    // before this test.
    if (data.characterNo != _characterNo || isChangeFace(_effectNo, data.effectNo)) {
        _characterNo = data.characterNo;
        if (_characterNo == kNoCharacter) {
            // The pictures stay loaded: the same character coming back is dressed anew anyway.
            setVisible(false);
        } else {
            setVisible(true);
            dress(data.faceNo, data.effectNo);
        }
    }
    // A named face is applied on every message, even when the pictures were kept. With -1 the face
    // is the one dress() chose, or stays as it was.
    if (data.faceNo != kFaceFromEffect) {
        showFace(facePathOf(_characterNo, data.faceNo));
    }
    // Effect 0 leaves _effectNo alone, so the next comparison is with the last effect that was not
    // 0: for one character, effects 7, 0, 10 keep the pictures, because 7 and 10 share a group.
    if (data.effectNo != 0) {
        _effectNo = data.effectNo;
        // An effect number the layout has no timeline for plays nothing.
        runTimelineIfPresent(std::to_string(_effectNo));
    }
    setLookAt(data.facing);
}

void SpeakCharactorLayer::dress(int faceNo, int effectNo)
{
    // A body picture has no fall-back: the sprite gets whatever the cache has for the path.
    engine::Texture2D* body = engine::TextureCache::getInstance()->addImage(bodyPathOf(_characterNo));
    if (_characterSprite) {
        _characterSprite->setTexture(body);
    }
    // A face the message names is shown by setupWithData() after this returns, so only an unnamed
    // one is chosen here.
    if (faceNo != kFaceFromEffect) {
        return;
    }
    // Character 12 with effect 8 gets face 5, the picture "12005.png". Without a positive effect
    // the empty picture replaces the face left from before.
    showFace(effectNo > 0 ? facePathOf(_characterNo, getFaceNumber(effectNo)) : std::string(kEmptyPicture));
}

void SpeakCharactorLayer::showFace(const std::string& path)
{
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    engine::Texture2D* face = cache->addImage(path);
    if (face == nullptr && path != kEmptyPicture) {
        face = cache->addImage(kEmptyPicture);
    }
    if (face == nullptr || !_characterFaceSprite) {
        return;
    }
    _characterFaceSprite->setTexture(face);
    // The rect follows the new picture's size, so a face of another size is not cut to the
    // previous one's.
    _characterFaceSprite->setTextureRect(engine::Rect(engine::Vec2::ZERO, face->getContentSize()));
}

void SpeakCharactorLayer::setLookAt(int facing)
{
    if ((facing != kFacingMirrored && facing != kFacingAsDrawn) || facing == _lookAt) {
        return;
    }
    // Horizontal scale is overwritten, not multiplied, so a value set on this layer by other means
    // is lost at the first facing.
    setScaleX(facing == kFacingAsDrawn ? 1.0f : -1.0f);
    _lookAt = facing;
}

int SpeakCharactorLayer::getFaceNumber(int effect)
{
    // Effects 5 to 15 in order; every other effect shows the plain face.
    static constexpr int kFaces[] = {1, 6, 2, 5, 3, 2, 0, 4, 0, 0, 5};
    constexpr int kFirst = 5;
    // The end follows the table's length: 11 entries starting at effect 5 end at 15.
    constexpr int kLast = kFirst + static_cast<int>(sizeof kFaces / sizeof kFaces[0]) - 1;
    // Effect 6 reads kFaces[1], which is face 6; effects 4 and 16 fall outside the table and give
    // face 0.
    return effect >= kFirst && effect <= kLast ? kFaces[effect - kFirst] : 0;
}

bool SpeakCharactorLayer::isChangeFace(int currentEffect, int newEffect)
{
    // Effects of one group share a face: moving inside a group keeps the pictures.
    const auto outside = [currentEffect](std::initializer_list<int> group) {
        for (int effect : group) {
            if (effect == currentEffect) {
                return false;
            }
        }
        return true;
    };
    switch (newEffect) {
    // These effects never ask for new pictures, so the same character keeps its face unless the
    // message names one.
    case 0:
    case 2:
    case 3:
    case 4:
        return false;
    case 5:
    case 6:
    case 9:
        // Each of these has a face no other effect uses (1, 6 and 3), so only a repeat of the same
        // effect keeps the pictures.
        return outside({newEffect});
    case 7:
    case 10:
        return outside({7, 10});
    case 8:
    case 15:
        return outside({8, 15});
    case 12:
    case 13:
        return outside({12, 13});
    case 1:
    case 11:
    case 14:
    case 16:
        return outside({1, 11, 14});
    default:
        // Below 0 or above 16.
        return true;
    }
}

bool SpeakCharactorLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {
        {"characterSprite", &_characterSprite}, {"characterFaceSprite", &_characterFaceSprite}};
    return SpeakLayoutMember::bind(kLoaderName, memberName, node, sprites);
}
