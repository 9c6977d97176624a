/*
 * Shows one story character on a background and lets a tester change its number, effect, face and
 * facing. The whole state sits in _character: a button or edit box changes one of its fields and
 * then calls setupSlot, which hands the full record to the character layer again. Page building
 * runs once, on the first enter, and puts the slot under the background's centre anchor and the
 * edit boxes under the story frame's text anchor. A unit id is turned into a character number
 * through the unit master table.
 */
#include "Debug/Page/TestSpeakCharaCheckLayer.h"

#include "Core/MasterData/UnitMasterData.h"
#include "Core/Platform/Loading.h"
#include "Debug/DebugIdSelectScene.h"
#include "Debug/TestBattleEditBox.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "Resource/ResourcesManager.h"
#include "Speak/Direction/SpeakBackgroundLayer.h"
#include "Speak/Direction/SpeakCharactorLayer.h"
#include "Speak/Direction/SpeakUILayer.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"

#include <optional>

namespace {

constexpr const char* kTag = "TestSpeakCharaCheckLayer";
constexpr float kBoxX = -190.0f;
constexpr float kButtonStep = 64.0f;

struct TitledTag {
    int tag;
    const char* title;
};

// Each tag becomes the button's tag and is written unchanged into effectNo, so a new entry needs
// the number the character layer expects. There is no button for 2 or 3.
constexpr TitledTag kEffects[] = {{1, "通常"}, {4, "暗転"}, {5, "汗"},  {6, "楽"},  {7, "ハッ"}, {8, "怒"},
                                  {9, "♡"},    {10, "！"},  {11, "？"}, {12, "悲"}, {13, "煙"},  {14, "？？"}};
// These tags go into faceNo the same way; -1 is a real choice here, titled as no face, and not an
// error value.
constexpr TitledTag kFaces[] = {{-1, "なし"}, {0, "通常"}, {1, "焦"}, {2, "驚"},
                                {3, "♡"},     {4, "悲"},   {5, "怒"}, {6, "楽"}};

} // namespace

TestSpeakCharaCheckLayer::~TestSpeakCharaCheckLayer() = default;

bool TestSpeakCharaCheckLayer::init()
{
    if (!QOXPageLayer::init()) {
        return false;
    }
    _character = SpeakData::characterData{1, 1, 1, -1};
    QOXStaticDataCollection::sharedInstance()->getUnitMaster();
    return true;
}

void TestSpeakCharaCheckLayer::onEnter()
{
    QOXPageLayer::onEnter();
    // A layer can be entered more than once. The flag keeps the children from being added twice
    // and leaves the tester's choices as they were.
    if (!_built) {
        _built = true;
        buildPage();
    }
    // Dismissed only after the build, so a loading display that is up stays until the page is
    // complete.
    if (Loading::isShow()) {
        Loading::dismiss();
    }
}

void TestSpeakCharaCheckLayer::onExit()
{
    QOXPageLayer::onExit();
}

void TestSpeakCharaCheckLayer::buildPage()
{
    _charactorLayer = SpeakCharactorLayer::createFromCcbi();
    _backgroundLayer = SpeakBackgroundLayer::createFromCcbi();
    _frameLayer = SpeakUILayer::createFromCcbi();
    // The character slot hangs from the background's centre anchor, so it can be shown only when
    // there is a background.
    if (_backgroundLayer != nullptr) {
        if (_charactorLayer != nullptr) {
            engine::Node* centre = _backgroundLayer->getCharaPositionCenter();
            if (centre == nullptr) {
                engine::Log::warning(kTag, "the background has no centre anchor; the slot stands on the background");
                centre = _backgroundLayer;
            }
            centre->addChild(_charactorLayer, kSlotZOrder);
        }
        addChild(_backgroundLayer, 0);
    } else {
        engine::Log::error(kTag, "no story background; the character slot is not shown");
        // The slot has found no parent to hold it; with the pointer cleared, setupSlot skips it
        // while the buttons and boxes go on working.
        _charactorLayer = nullptr;
    }
    if (_frameLayer != nullptr) {
        addChild(_frameLayer, kFrameZOrder);
    }

    // Used below without a null check, since textAnchor falls back to the page itself.
    engine::Node* anchor = textAnchor();
    _charaIdBox = createEditBox(kCharaIdBoxTag, "", "キャラID (m_speaks.char_id)");
    _unitIdBox = createEditBox(kUnitIdBoxTag, kFirstUnitId, "ユニットID (m_cards.id)");
    if (_charaIdBox != nullptr) {
        _charaIdBox->setPosition(engine::Vec2(kBoxX, 80.0f));
        anchor->addChild(_charaIdBox);
    }
    if (_unitIdBox != nullptr) {
        _unitIdBox->setPosition(engine::Vec2(kBoxX, -20.0f));
        anchor->addChild(_unitIdBox);
    }

    const float middle = getContentSize().height / 2.0f;
    // Twelve buttons, 64 points apart, run from 384 above the middle down to 320 below it. A
    // button that cannot be made leaves its gap, because y moves on either way.
    float y = middle + 384.0f;
    for (const TitledTag& effect : kEffects) {
        if (engine::ControlButton* button = createEffectButton(effect.tag, effect.title)) {
            button->setPosition(engine::Vec2(60.0f, y));
            addChild(button, kButtonZOrder);
        }
        y -= kButtonStep;
    }
    // The eight face buttons start lower and run from 256 above the middle to 192 below it.
    y = middle + 256.0f;
    for (const TitledTag& face : kFaces) {
        if (engine::ControlButton* button = createFaceButton(face.tag, face.title)) {
            button->setPosition(engine::Vec2(580.0f, y));
            addChild(button, kButtonZOrder);
        }
        y -= kButtonStep;
    }
    // The tag 0 carries no meaning: touchUpLookAt ignores its sender and just toggles the facing.
    if (engine::ControlButton* flip = createLookAtButton(0, "反転")) {
        flip->setPosition(engine::Vec2(0.0f, -110.0f));
        anchor->addChild(flip);
    }

    if (_backgroundLayer != nullptr) {
        _backgroundLayer->setupWithData(SpeakData::backgroundData{kBackgroundNo, 0, 0, 0});
    }
    // Shows the starting values from init; until this call the slot has been given no data by the
    // page.
    setupSlot();
}

engine::Node* TestSpeakCharaCheckLayer::textAnchor() const
{
    engine::Node* anchor = _frameLayer != nullptr ? _frameLayer->getTextLayerNode() : nullptr;
    if (anchor == nullptr) {
        engine::Log::warning(kTag, "the story frame has no text window anchor; its boxes stand on the page");
        // The cast is needed because this const method hands out the page itself as a parent that
        // callers add children to.
        return const_cast<TestSpeakCharaCheckLayer*>(this);
    }
    return anchor;
}

TestBattleEditBox* TestSpeakCharaCheckLayer::createEditBox(int tag, const std::string& initialText,
                                                           const std::string& title)
{
    TestBattleEditBox* box = TestBattleEditBox::create();
    if (box == nullptr) {
        return nullptr;
    }
    // Scales 24 points at a design width of 640 and cuts off the fraction: a width of 768 gives
    // 28.8, hence 28.
    const int fontSize =
        static_cast<int>(engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f * 24.0f);
    box->setup(engine::Size(380.0f, 40.0f), fontSize, fontSize, 0, "", this, engine::EditBox::InputMode::ANY,
               engine::EditBox::KeyboardReturnType::DONE);
    box->setTitle(title);
    box->setBoxString(initialText);
    if (engine::EditBox* inner = box->getEditBox()) {
        // The tag goes on the inner edit box, not on the wrapper, because editBoxReturn is handed
        // the inner one and tells the two boxes apart by it.
        inner->setTag(tag);
    }
    return box;
}

// Shared by the three button kinds, which differ only in their handler. Null when the button
// cannot be made, and buildPage then leaves it out.
engine::ControlButton* TestSpeakCharaCheckLayer::createButton(int tag, const std::string& title,
                                                              engine::Control::SEL_ControlHandler action)
{
    engine::ControlButton* button = ResourcesManager::createButton(title.c_str(), tag, kButtonTitleSize);
    if (button == nullptr) {
        engine::Log::error(kTag, "the button \"" + title + "\" could not be made");
        return nullptr;
    }
    button->addTargetWithActionForControlEvents(this, action, engine::Control::EventType::TOUCH_UP_INSIDE);
    button->setPreferredSize(engine::Size(100.0f, 60.0f));
    return button;
}

engine::ControlButton* TestSpeakCharaCheckLayer::createEffectButton(int tag, const std::string& title)
{
    return createButton(tag, title, ENGINE_CONTROL_SELECTOR(TestSpeakCharaCheckLayer::touchUpEffect));
}

engine::ControlButton* TestSpeakCharaCheckLayer::createFaceButton(int tag, const std::string& title)
{
    return createButton(tag, title, ENGINE_CONTROL_SELECTOR(TestSpeakCharaCheckLayer::touchUpFace));
}

engine::ControlButton* TestSpeakCharaCheckLayer::createLookAtButton(int tag, const std::string& title)
{
    return createButton(tag, title, ENGINE_CONTROL_SELECTOR(TestSpeakCharaCheckLayer::touchUpLookAt));
}

void TestSpeakCharaCheckLayer::touchUpEffect(engine::Ref* sender, engine::Control::EventType)
{
    // The button's tag is the effect number itself. A null sender or one that is no node fails the
    // cast, and the press changes nothing.
    if (auto* button = dynamic_cast<engine::Node*>(sender)) {
        _character.effectNo = button->getTag();
        setupSlot();
    }
}

void TestSpeakCharaCheckLayer::touchUpFace(engine::Ref* sender, engine::Control::EventType)
{
    if (auto* button = dynamic_cast<engine::Node*>(sender)) {
        _character.faceNo = button->getTag();
        setupSlot();
    }
}

void TestSpeakCharaCheckLayer::touchUpLookAt(engine::Ref*, engine::Control::EventType)
{
    // Turns 0 into 1 and any other value into 0, so the starting value needs no special care.
    _character.facing = _character.facing == 0 ? 1 : 0;
    setupSlot();
}

void TestSpeakCharaCheckLayer::setupSlot()
{
    if (_charactorLayer != nullptr) {
        // The full record is passed each time, so changing the face keeps the chosen character,
        // effect and facing.
        _charactorLayer->setupWithData(_character);
    }
}

void TestSpeakCharaCheckLayer::editBoxReturn(engine::EditBox* box)
{
    if (box == nullptr) {
        return;
    }
    const std::string text = box->getText();
    if (box->getTag() == kCharaIdBoxTag) {
        // An empty optional marks text that is not a number, which keeps it apart from a typed 0.
        // The slot then stays as it was.
        const std::optional<int> characterNo = DebugIdSelectScene::idNumberOf(text);
        if (!characterNo) {
            engine::Log::warning(kTag, "the character number \"" + text + "\" is not a number");
            return;
        }
        _character.characterNo = *characterNo;
        setupSlot();
        return;
    }
    if (box->getTag() != kUnitIdBoxTag) {
        return;
    }
    UnitMasterData* units = QOXStaticDataCollection::sharedInstance()->getUnitMaster();
    // The typed text is the lookup key as it stands, with no conversion to a number. A missing
    // table and an unknown id end the same way, with a log line and an unchanged slot.
    engine::Dictionary* record = units != nullptr ? units->getRecordByMasterId(text) : nullptr;
    if (record == nullptr) {
        engine::Log::info(kTag, "no unit master record for \"" + text + "\"");
        return;
    }
    const engine::String* column = record->valueForKey(UnitMasterData::KEY_PIC_ID);
    // A missing column and one that is not numeric both give an empty optional, so the single
    // check below covers the two.
    const std::optional<int> pictureNo =
        column != nullptr ? DebugIdSelectScene::idNumberOf(column->getString()) : std::nullopt;
    if (!pictureNo) {
        engine::Log::warning(kTag, "the unit \"" + text + "\" has no picture number");
        return;
    }
    _character.characterNo = *pictureNo;
    setupSlot();
    if (_charaIdBox != nullptr) {
        // Keeps the character box in step with the slot: a unit whose picture column holds "120"
        // sets characterNo to 120 and makes that box read "120".
        _charaIdBox->setBoxString(std::to_string(*pictureNo));
    }
}
