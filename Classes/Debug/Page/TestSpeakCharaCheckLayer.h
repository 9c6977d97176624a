#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"
#include "Speak/Direction/SpeakData.h"

#include "engine/ui/Control.h"
#include "engine/ui/EditBoxDelegate.h"

#include <string>

class SpeakBackgroundLayer;
class SpeakCharactorLayer;
class SpeakUILayer;
class TestBattleEditBox;

namespace engine {
class ControlButton;
class EditBox;
class Ref;
} // namespace engine

// Debug page 27, the story character check: one character slot on a story background inside the
// story frame, with a button for every character effect and face, one that flips the facing, and
// boxes for a character number or a unit id (whose picture number becomes the character).
class TestSpeakCharaCheckLayer : public QOXPageLayer, public engine::EditBoxDelegate {
public:
    static constexpr int kPageId = 27;
    static constexpr int kCharaIdBoxTag = 101;
    static constexpr int kUnitIdBoxTag = 102;
    static constexpr const char* kFirstUnitId = "20083";
    static constexpr int kBackgroundNo = 101;
    static constexpr int kSlotZOrder = 1000;
    static constexpr int kFrameZOrder = 2000;
    static constexpr int kButtonZOrder = 3000;
    static constexpr float kButtonTitleSize = 32.0f;

    ENGINE_CREATE_FUNC(TestSpeakCharaCheckLayer)

    ~TestSpeakCharaCheckLayer() override;

    // The page, the slot's first values (character 1, facing 1, effect 1, face -1) and the unit
    // master table loaded.
    bool init() override;
    // Builds the stage, the boxes and the buttons, shows background 101 and the slot.
    void onEnter() override;
    void onExit() override;

    // A test edit box of 380 x 40 with the title and text given, its inner box tagged `tag`.
    TestBattleEditBox* createEditBox(int tag, const std::string& initialText, const std::string& title);
    engine::ControlButton* createEffectButton(int tag, const std::string& title);
    engine::ControlButton* createFaceButton(int tag, const std::string& title);
    engine::ControlButton* createLookAtButton(int tag, const std::string& title);

    // The effect (or face) of the sender's tag; the facing flipped. Each sets the slot up again.
    void touchUpEffect(engine::Ref* sender, engine::Control::EventType event);
    void touchUpFace(engine::Ref* sender, engine::Control::EventType event);
    void touchUpLookAt(engine::Ref* sender, engine::Control::EventType event);

    // Box 101: its number becomes the character. Box 102: the unit id's picture number does, and is
    // written into box 101; an unknown unit, or one without a picture number, changes nothing.
    // Text that is not a number changes nothing either.
    void editBoxReturn(engine::EditBox* box) override;

    // The values of the slot on show.
    const SpeakData::characterData& getCharacter() const { return _character; }
    SpeakCharactorLayer* getCharactorLayer() const { return _charactorLayer; }
    TestBattleEditBox* getCharaIdBox() const { return _charaIdBox; }
    TestBattleEditBox* getUnitIdBox() const { return _unitIdBox; }

    std::string getDumpClassName() const override { return "TestSpeakCharaCheckLayer"; }

private:
    void buildPage();
    void setupSlot();
    engine::ControlButton* createButton(int tag, const std::string& title, engine::Control::SEL_ControlHandler action);
    // The node under the frame's text window anchor, or the page when the frame lacks it.
    engine::Node* textAnchor() const;

    // Children of the tree once built; not retained.
    SpeakCharactorLayer* _charactorLayer = nullptr;
    SpeakBackgroundLayer* _backgroundLayer = nullptr;
    SpeakUILayer* _frameLayer = nullptr;
    TestBattleEditBox* _charaIdBox = nullptr;
    TestBattleEditBox* _unitIdBox = nullptr;
    SpeakData::characterData _character;
    bool _built = false;
};
