#pragma once

#include "Speak/Direction/SpeakData.h"
#include "Speak/Direction/SpeakTimelineLayer.h"

#include "engine/base/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/scene/Sprite.h"

#include <string>

// One character slot of the story stage: body and face pictures, effect timelines named by the
// effect's number, facing by the slot's horizontal scale. The slot holds its layout's animation
// manager (retained while it is on the stage) so the effect timelines outlive nothing they need.
class SpeakCharactorLayer : public SpeakTimelineLayer, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLoaderName = "SpeakCharactorLayer";
    static constexpr const char* kLayoutFile = "ccbi/speak/SpeakCharactorLayer.ccbi";
    static constexpr const char* kBodyFolder = "phtml/sp/image/char/flash/";
    static constexpr const char* kFaceFolder = "phtml/sp/image/char/face/";
    static constexpr const char* kEmptyPicture = "images/common/empty.png";
    static constexpr int kNone = -1;
    // The character number that empties the slot.
    static constexpr int kNoCharacter = 0;
    // The face number of a message that lets the effect choose the face.
    static constexpr int kFaceFromEffect = -1;
    static constexpr int kFacingMirrored = 0;
    static constexpr int kFacingAsDrawn = 1;

    ENGINE_CREATE_FUNC(SpeakCharactorLayer)

    ~SpeakCharactorLayer() override;

    // The layer read from "ccbi/speak/SpeakCharactorLayer.ccbi"; null when it cannot be read.
    static SpeakCharactorLayer* createFromCcbi();

    // No character and no effect shown yet.
    bool init() override;
    // Holds the layout's animation manager while on the stage.
    void onEnter() override;
    // Lets go of the manager (and of its notices).
    void onExit() override;

    // Shows one message's entry for this slot: pictures when the character or the effect's face
    // group changes, the face the message names, the effect timeline, the facing.
    void setupWithData(const SpeakData::characterData& data);

    // Facing 1 shows the picture as drawn, 0 mirrored; other values and the facing already shown
    // change nothing. -1 until a facing was set.
    void setLookAt(int facing);
    int getLookAt() const { return _lookAt; }
    // The face an effect shows when the message names none.
    static int getFaceNumber(int effect);
    // Whether a slot showing effect `currentEffect` must load its pictures again for `newEffect`
    // although its character is the same.
    static bool isChangeFace(int currentEffect, int newEffect);

    // "phtml/sp/image/char/flash/<character>.png".
    static std::string bodyPathOf(int characterNo);
    // "phtml/sp/image/char/face/<character><face, three digits>.png".
    static std::string facePathOf(int characterNo, int faceNo);

    int getCharacterNo() const { return _characterNo; }
    int getEffectNo() const { return _effectNo; }

    // "characterSprite", "characterFaceSprite"; a name that comes without a sprite is logged and
    // leaves the member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // The bound members, retained while the layer holds them.
    engine::Sprite* getCharacterSprite() const { return _characterSprite.get(); }
    void setCharacterSprite(engine::Sprite* sprite) { _characterSprite = sprite; }
    engine::Sprite* getCharacterFaceSprite() const { return _characterFaceSprite.get(); }
    void setCharacterFaceSprite(engine::Sprite* sprite) { _characterFaceSprite = sprite; }

    std::string getDumpClassName() const override { return "SpeakCharactorLayer"; }

private:
    // The body picture, and the face the effect chooses when the message names none.
    void dress(int faceNo, int effectNo);
    // Shows the face picture at the path, or the empty picture when it cannot be loaded; the face
    // stays as it was when even that cannot be loaded.
    void showFace(const std::string& path);

    int _characterNo = kNone;
    int _effectNo = kNone;
    int _lookAt = kNone;
    engine::RefPtr<engine::Sprite> _characterSprite;
    engine::RefPtr<engine::Sprite> _characterFaceSprite;
    engine::RefPtr<engine::AnimationManager> _heldAnimationManager;
};
