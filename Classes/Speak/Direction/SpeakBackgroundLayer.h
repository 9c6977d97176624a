#pragma once

#include "Core/Scene/KWLayer.h"
#include "Speak/Direction/SpeakData.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <string>

// The story's background picture with the three anchors the character slots stand on. The slots
// are children of the anchors, so the anchors' drawing order decides which character is in front.
class SpeakBackgroundLayer : public KWLayer, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLoaderName = "SpeakBackgroundLayer";
    static constexpr const char* kLayoutFile = "ccbi/speak/SpeakBackgroundLayer.ccbi";
    static constexpr const char* kPictureFolder = "phtml/sp/image/story/bg/";
    static constexpr int kNoBackground = -1;
    // The slot positions of getCharactorPositionNode.
    static constexpr int kPositionLeft = 1;
    static constexpr int kPositionRight = 2;
    static constexpr int kPositionCenter = 3;

    ENGINE_CREATE_FUNC(SpeakBackgroundLayer)

    ~SpeakBackgroundLayer() override;

    // The layer read from "ccbi/speak/SpeakBackgroundLayer.ccbi"; null when it cannot be read.
    static SpeakBackgroundLayer* createFromCcbi();

    // No background shown yet.
    bool init() override;

    // Loads the picture only when the number differs from the one shown; the anchors' z-orders are
    // set on every call.
    void setupWithData(const SpeakData::backgroundData& data);
    // The anchor of a slot: 1 left, 2 right, 3 centre; null for any other position.
    engine::Node* getCharactorPositionNode(int position) const;

    // The picture path of a background number: "phtml/sp/image/story/bg/<number>.png".
    static std::string picturePathOf(int backgroundNo);
    int getBackgroundNo() const { return _backgroundNo; }

    // "bgSprite", "charaPositionLeft", "charaPositionCenter", "charaPositionRight"; a name that
    // comes without a node of its kind is logged and leaves the member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // The bound members, retained while the layer holds them.
    engine::Sprite* getBgSprite() const { return _bgSprite.get(); }
    void setBgSprite(engine::Sprite* sprite) { _bgSprite = sprite; }
    engine::Node* getCharaPositionLeft() const { return _charaPositionLeft.get(); }
    void setCharaPositionLeft(engine::Node* node) { _charaPositionLeft = node; }
    engine::Node* getCharaPositionCenter() const { return _charaPositionCenter.get(); }
    void setCharaPositionCenter(engine::Node* node) { _charaPositionCenter = node; }
    engine::Node* getCharaPositionRight() const { return _charaPositionRight.get(); }
    void setCharaPositionRight(engine::Node* node) { _charaPositionRight = node; }

    std::string getDumpClassName() const override { return "SpeakBackgroundLayer"; }

private:
    int _backgroundNo = kNoBackground;
    engine::RefPtr<engine::Sprite> _bgSprite;
    engine::RefPtr<engine::Node> _charaPositionLeft;
    engine::RefPtr<engine::Node> _charaPositionCenter;
    engine::RefPtr<engine::Node> _charaPositionRight;
};
