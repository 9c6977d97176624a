/*
 * Plays a story: it builds the stage of background, characters, effect, frame, name plate and text
 * window, then walks the script one message per tap. Taps and the back key move _talkIndex, and
 * setupTalkWithSceneDataAndIndex hands the parts of that message to the layers and the sound.
 * _beforeTalkIndex holds the index moved away from, so both must be up to date before a message is
 * set up. After the last message the end menu opens if there is one; otherwise leaveFor follows
 * the script's result URL. A stage layer that could not be read stays null and is skipped
 * throughout.
 */
#include "Speak/Direction/SpeakLayer.h"

#include "Battle/Result/Base/BattleResultLinks.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Scene/KWScene.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "Resource/ResourcesManager.h"
#include "Speak/Direction/SpeakBackgroundLayer.h"
#include "Speak/Direction/SpeakCharactorLayer.h"
#include "Speak/Direction/SpeakData.h"
#include "Speak/Direction/SpeakEffectLayer.h"
#include "Speak/Direction/SpeakEndLayer.h"
#include "Speak/Direction/SpeakNameLayer.h"
#include "Speak/Direction/SpeakScene.h"
#include "Speak/Direction/SpeakTextLayer.h"
#include "Speak/Direction/SpeakUILayer.h"

#include "engine/base/Color.h"
#include "engine/base/ValueObjects.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr const char* kTag = "SpeakLayer";

// Puts the layer on the anchor; a layout without the anchor gets the layer on the fallback node
// instead, so the layer still shows and stays alive while the player holds it.
void addToAnchor(engine::Node* layer, engine::Node* anchor, engine::Node* fallback, const char* anchorName)
{
    if (layer == nullptr) {
        return;
    }
    if (anchor == nullptr) {
        engine::Log::warning(kTag,
                             std::string("the stage has no ") + anchorName + " anchor; its layer stands on its parent");
        anchor = fallback;
    }
    if (anchor != nullptr) {
        anchor->addChild(layer);
    }
}

// Works for any layer class with a static createFromCcbi. A failed read is logged but not fatal:
// the null goes into the stage's member, and the code that uses the member tests it.
template <typename Layer> Layer* created(const char* name)
{
    Layer* layer = Layer::createFromCcbi();
    if (layer == nullptr) {
        engine::Log::warning(kTag,
                             std::string("the story's ") + name + " could not be read; the stage goes without it");
    }
    return layer;
}

void setDepth(engine::Node* node, int zOrder)
{
    if (node != nullptr) {
        node->setLocalZOrder(zOrder);
    }
}

} // namespace

SpeakLayer::~SpeakLayer() = default;

bool SpeakLayer::init()
{
    return KWLayer::init();
}

// The script belongs to the running scene and is asked for anew at each use instead of being kept
// here. The result is null when no story scene runs, and callers then do nothing.
SpeakData* SpeakLayer::runningData()
{
    SpeakScene* scene = SpeakScene::running();
    return scene != nullptr ? scene->getSpeakData() : nullptr;
}

// ---- the stage ---------------------------------------------------------------------------------

void SpeakLayer::onEnter()
{
    KWLayer::onEnter();
    // A scene covered and shown again enters its layers again; the stage is built once.
    const bool firstEntry = !_stageBuilt;
    if (firstEntry) {
        // The stage has to exist before the first message is set up, because the setup fills only
        // the layers it finds.
        buildStage();
        if (SpeakData* data = runningData()) {
            setupTalkWithSceneDataAndIndex(data, _talkIndex);
        }
    }
    if (auto* listener = engine::EventListenerTouchOneByOne::create()) {
        // Since onTouchBegan claims every touch, swallowing keeps them all from listeners behind
        // the player.
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
            return onTouchBegan(touch, event);
        };
        listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }
    if (firstEntry) {
        // Comes after buildStage because the button is placed by the frame's size.
        addSkipSprite();
        SpeakData* data = runningData();
        // The end menu is made only for a script that asks for it. Without it _speakEndLayer stays
        // null, which nextTalk and the skip read as leaving the story directly.
        if (data != nullptr && data->getDispEndFlg()) {
            addSpeakEndLayer(data);
        }
    }
    // The scene that manages this layer is preferred as the source of back key events, with the
    // running story scene as the second choice. The key layer is remembered so that onExit
    // unregisters from the same one.
    KWScene* scene = managedScene() != nullptr ? managedScene() : SpeakScene::running();
    _keyLayer = scene != nullptr ? scene->getHandleLayer() : nullptr;
    if (_keyLayer) {
        _keyLayer->addObserver(this);
    }
    scheduleUpdate();
}

// Creates the layers, gives them their depths and then their parents. The characters hang on
// anchors inside the background, the name plate and the text window on nodes inside the frame, so
// they belong to those layers' subtrees and not directly to the player.
void SpeakLayer::buildStage()
{
    _stageBuilt = true;
    _speakBackgroundLayer = created<SpeakBackgroundLayer>("background");
    _speakCharactorLayerLeft = created<SpeakCharactorLayer>("left character");
    _speakCharactorLayerCenter = created<SpeakCharactorLayer>("centre character");
    _speakCharactorLayerRight = created<SpeakCharactorLayer>("right character");
    _speakEffectLayer = created<SpeakEffectLayer>("screen effect");
    _speakUILayer = created<SpeakUILayer>("frame");
    _speakNameLayer = created<SpeakNameLayer>("name plate");
    _speakTextLayer = created<SpeakTextLayer>("text window");

    // The depth is set on each layer before it has a parent, because the addChild calls that
    // follow pass no order of their own.
    setDepth(_speakBackgroundLayer, kZOrderBackground);
    setDepth(_speakCharactorLayerLeft, kZOrderCharactorLeft);
    setDepth(_speakCharactorLayerCenter, kZOrderCharactorCenter);
    setDepth(_speakCharactorLayerRight, kZOrderCharactorRight);
    setDepth(_speakEffectLayer, kZOrderEffect);
    setDepth(_speakUILayer, kZOrderUI);
    setDepth(_speakNameLayer, kZOrderUI);
    setDepth(_speakTextLayer, kZOrderUI);

    // Without a background the characters stand on the player itself; without a frame the name
    // plate and the text window do.
    engine::Node* stage = _speakBackgroundLayer != nullptr ? static_cast<engine::Node*>(_speakBackgroundLayer) : this;
    engine::Node* frame = _speakUILayer != nullptr ? static_cast<engine::Node*>(_speakUILayer) : this;
    auto anchorOf = [this](int position) {
        return _speakBackgroundLayer != nullptr ? _speakBackgroundLayer->getCharactorPositionNode(position) : nullptr;
    };
    addToAnchor(_speakCharactorLayerLeft, anchorOf(kPositionLeft), stage, "left");
    addToAnchor(_speakCharactorLayerCenter, anchorOf(kPositionCenter), stage, "centre");
    addToAnchor(_speakCharactorLayerRight, anchorOf(kPositionRight), stage, "right");
    addToAnchor(_speakNameLayer, _speakUILayer != nullptr ? _speakUILayer->getNameLayerNode() : nullptr, frame,
                "name plate");
    addToAnchor(_speakTextLayer, _speakUILayer != nullptr ? _speakUILayer->getTextLayerNode() : nullptr, frame,
                "text window");

    // The other five layers got their parents through addToAnchor; adding them here too would give
    // them a second parent.
    for (engine::Node* layer :
         {static_cast<engine::Node*>(_speakBackgroundLayer), static_cast<engine::Node*>(_speakEffectLayer),
          static_cast<engine::Node*>(_speakUILayer)}) {
        if (layer != nullptr) {
            addChild(layer);
        }
    }
}

void SpeakLayer::addSkipSprite()
{
    engine::String* path = ResourcesManager::makeFileUrl(kSkipFolder, kSkipFile);
    engine::Sprite* skip = path != nullptr ? engine::Sprite::create(path->getString()) : nullptr;
    if (skip == nullptr) {
        engine::Log::warning(kTag, "the skip button's picture could not be read; the story cannot be skipped");
        return;
    }
    skip->setScale(kSkipScale);
    // With the anchor in the middle, the position computed below is that of the picture's centre.
    skip->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The corner is the frame's; the inset is the picture's unscaled size, so any picture sits
    // fully inside the corner.
    const engine::Size frame = _speakUILayer != nullptr ? _speakUILayer->getContentSize() : getContentSize();
    const engine::Size size = skip->getContentSize();
    skip->setPosition(engine::Vec2(frame.width - size.width * kSkipInset, frame.height - size.height * kSkipInset));
    addChild(skip, kZOrderSkip);
    // Kept for the hit test in onTouchEnded. The picture is a plain sprite with no handler of its
    // own, so if it is missing, no tap can reach the skip.
    _skipSprite = skip;
}

void SpeakLayer::addSpeakEndLayer(SpeakData* data)
{
    SpeakEndLayer* endLayer = SpeakEndLayer::createFromCcbi();
    if (endLayer == nullptr) {
        engine::Log::warning(kTag, "the end menu could not be read; the story ends after its last message");
        return;
    }
    endLayer->setup(data);
    endLayer->setObserver(this);
    endLayer->setLocalZOrder(kZOrderEnd);
    addChild(endLayer);
    _speakEndLayer = endLayer;
    // The menu is ready from the start but hidden until nextTalk or the skip runs past the
    // script's last message.
    hideSpeakEndLayer();
}

// Undoes the registrations of onEnter, which makes them again on the next entry. The stage and the
// talk index stay, so a story covered by another scene goes on at the same message.
void SpeakLayer::onExit()
{
    getEventDispatcher()->removeEventListenersForTarget(this);
    unscheduleUpdate();
    if (_keyLayer) {
        _keyLayer->removeObserver(this);
        _keyLayer = nullptr;
    }
    KWLayer::onExit();
}

void SpeakLayer::update(float dt)
{
    KWLayer::update(dt);
    // Allows one more step forward. nextTalk uses the permission up, so two taps within one frame
    // advance the script by one message, not two.
    _nextTalkFlg = true;
}

// ---- one message -------------------------------------------------------------------------------

void SpeakLayer::setupTalkWithSceneDataAndIndex(SpeakData* data, int index)
{
    if (data == nullptr) {
        return;
    }
    // A message reached backwards (a step back, a skip, a replay) rebuilds the window's and the
    // effect's state instead of carrying on from the message before.
    const bool jump = _talkIndex < _beforeTalkIndex;
    if (_speakBackgroundLayer != nullptr) {
        _speakBackgroundLayer->setupWithData(data->getBackgroundDataWithIndex(index));
    }
    // The getter returns a copy, so the jump flag set on it reaches the text window without being
    // written into the script.
    SpeakData::textData text = data->getTextDataWithIndex(index);
    // Going from message 4 to 5 leaves before 4 and talk 5, which is no jump; stepping back from 5
    // to 4 leaves before 5 and talk 4, which is one.
    text.jumpFlg = jump;
    if (_speakTextLayer != nullptr) {
        _speakTextLayer->setupWithData(text);
    }
    if (_speakNameLayer != nullptr) {
        _speakNameLayer->setupWithData(data->getNameDataWithIndex(index));
    }
    if (_speakCharactorLayerLeft != nullptr) {
        _speakCharactorLayerLeft->setupWithData(data->getCharacterDataWithIndex(index, kPositionLeft));
    }
    if (_speakCharactorLayerRight != nullptr) {
        _speakCharactorLayerRight->setupWithData(data->getCharacterDataWithIndex(index, kPositionRight));
    }
    // The centre has one layer for the script's two centre entries; the data getter chooses which
    // of them it shows.
    if (_speakCharactorLayerCenter != nullptr) {
        _speakCharactorLayerCenter->setupWithData(data->getCharacterDataWithIndex(index, kPositionCenter));
    }
    SpeakData::effectData effect = data->getEffectDataWithIndex(index);
    effect.jumpFlg = jump;
    if (_speakEffectLayer != nullptr) {
        _speakEffectLayer->setupWithData(effect);
    }
    if (_speakUILayer != nullptr) {
        _speakUILayer->setupWithData(data->getTextDataWithIndex(index));
        if (engine::Label* title = _speakUILayer->getTitleLabel()) {
            title->setString(data->getTitleText());
            title->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(2.0f, -2.0f), 0);
        }
    }
    playSound(data, index);
}

// A story's first theme and the event's fall-back are the same music.
static_assert(SpeakLayer::kDefaultBgmNo == ScriptDirectionScene::kFallbackBgmNo);

// Music number 0 keeps what is playing, except on message 0, where the default theme starts so
// that a story does not open with the music of the screen before. A negative number other than the
// stop value changes nothing.
void SpeakLayer::playSound(const SpeakData* data, int index)
{
    const SpeakData::soundData sound = data->getSoundDataWithIndex(index);
    AudioManager* audio = AudioManager::sharedManager();
    if (sound.bgmNo == kBgmStop) {
        audio->stopBgm();
    } else if (sound.bgmNo > 0 || (sound.bgmNo == 0 && _talkIndex == 0)) {
        const int number = ScriptDirectionScene::playableBgmNo(sound.bgmNo > 0 ? sound.bgmNo : kDefaultBgmNo);
        KWAudioEngine* engine = KWAudioEngine::sharedInstance();
        engine->setBgmChangeFilePath(audio->getFilenameWithMappingNo(number));
        engine->playSetBgm();
    }
    if (sound.seNo > 0) {
        const std::string file = audio->getFilenameWithMappingNo(sound.seNo);
        // Only the sound effect is dropped here; the music was already handled above.
        if (file.empty()) {
            engine::Log::warning(kTag,
                                 "sound " + std::to_string(sound.seNo) + " has no file; the message plays without it");
            return;
        }
        KWAudioEngine::sharedInstance()->playEffect(file);
    }
}

// ---- walking the script ------------------------------------------------------------------------

void SpeakLayer::nextTalk()
{
    SpeakData* data = runningData();
    // Besides a missing script, this turns away a second step before update has run again.
    if (!_nextTalkFlg || data == nullptr) {
        return;
    }
    _nextTalkFlg = false;
    // The old index must be saved before the increment, as the jump test compares the two.
    _beforeTalkIndex = _talkIndex;
    ++_talkIndex;
    // With three messages the valid indices are 0 to 2: a tap on message 2 makes the index 3,
    // which is the end, and message 2 stays on the stage behind the menu.
    if (!data->isTalkEnd(_talkIndex)) {
        setupTalkWithSceneDataAndIndex(data, _talkIndex);
        return;
    }
    if (_speakEndLayer != nullptr) {
        dispSpeakEndLayer();
        return;
    }
    talkEnd();
}

// Does not check the lower bound itself: the caller has to make sure that the index is at least 1,
// as onPressButtonToBack does.
void SpeakLayer::backTalk()
{
    SpeakData* data = runningData();
    if (data == nullptr) {
        return;
    }
    _beforeTalkIndex = _talkIndex;
    --_talkIndex;
    setupTalkWithSceneDataAndIndex(data, _talkIndex);
}

void SpeakLayer::onPressButtonToBack(engine::Ref* sender)
{
    (void)sender;
    if (runningData() == nullptr) {
        return;
    }
    // While the end menu shows, back means leaving the story and not returning to its last
    // message.
    if (_speakEndLayer != nullptr && _speakEndLayer->isVisible()) {
        talkEnd();
        return;
    }
    // On the first message back does nothing; it does not leave the story.
    if (_talkIndex >= 1) {
        backTalk();
    }
}

void SpeakLayer::onPressButtonToSkip(engine::Ref* sender)
{
    (void)sender;
    SpeakData* data = runningData();
    if (data == nullptr) {
        return;
    }
    // Without an end menu there is nothing to stop at, so a skip leaves for the result at once.
    if (_speakEndLayer == nullptr) {
        talkEnd();
        return;
    }
    // The last message the script holds, never a negative index for a script without messages.
    _beforeTalkIndex = data->getSpeakNum();
    // For 30 messages before is 30 and the index 29, so the setup sees a jump and the text window
    // and the effect are rebuilt instead of carried on from the message skipped from.
    _talkIndex = data->getSkipIndex();
    setupTalkWithSceneDataAndIndex(data, _talkIndex);
    dispSpeakEndLayer();
}

void SpeakLayer::keyClick(int key)
{
    if (key == KEY_BACK) {
        onPressButtonToBack(nullptr);
    }
}

bool SpeakLayer::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    (void)touch;
    (void)event;
    // A touch has to be claimed here for its end to be reported to onTouchEnded, where the tap is
    // acted on.
    return true;
}

void SpeakLayer::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    (void)event;
    if (touch == nullptr) {
        return;
    }
    // The place where the finger lifts decides. The buttons are tested before the general case,
    // since a tap that hits neither of them moves the story forward.
    if (isInside(_skipSprite, touch)) {
        onPressButtonToSkip(nullptr);
        return;
    }
    if (_speakUILayer != nullptr && isInside(_speakUILayer->getCCCBBackButton(), touch)) {
        onPressButtonToBack(nullptr);
        return;
    }
    nextTalk();
}

// A node's box is in its parent's space, so the touch is converted there first: with an unscaled
// parent standing at (100, 0), a touch at (150, 20) is tested as (50, 20). A null node contains
// nothing, which lets callers pass a button that may be missing.
bool SpeakLayer::isInside(const engine::Node* node, engine::Touch* touch)
{
    if (node == nullptr) {
        return false;
    }
    const engine::Node* parent = node->getParent();
    const engine::Vec2 point =
        parent != nullptr ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return node->getBoundingBox().containsPoint(point);
}

// ---- the end menu ------------------------------------------------------------------------------

void SpeakLayer::dispSpeakEndLayer()
{
    if (_speakEndLayer != nullptr) {
        _speakEndLayer->setVisible(true);
        _speakEndLayer->setScale(1.0f);
    }
}

// The menu's own touch test looks at its box and not at its visibility, so the scale of 0 shrinks
// that box too. dispSpeakEndLayer has to restore both.
void SpeakLayer::hideSpeakEndLayer()
{
    if (_speakEndLayer != nullptr) {
        _speakEndLayer->setVisible(false);
        _speakEndLayer->setScale(0.0f);
    }
}

void SpeakLayer::again()
{
    SpeakData* data = runningData();
    if (data == nullptr) {
        return;
    }
    // _beforeTalkIndex is left alone: after a skip through 30 messages it is 30, so 0 < 30 marks
    // the replay as a jump and the first message clears what the last one left on the stage.
    _talkIndex = 0;
    setupTalkWithSceneDataAndIndex(data, _talkIndex);
    hideSpeakEndLayer();
}

void SpeakLayer::end()
{
    talkEnd();
}

// ---- leaving -----------------------------------------------------------------------------------

void SpeakLayer::talkEnd()
{
    SpeakData* data = runningData();
    if (data != nullptr) {
        // Unlike in prev and next, an empty URL is passed on as well, and leaveFor settles what
        // happens with it.
        leaveFor(data->getResultUrl());
    }
}

void SpeakLayer::prev()
{
    SpeakData* data = runningData();
    // An item without a URL leads nowhere: the story stays.
    if (data != nullptr && !data->getPrevUrl().empty()) {
        leaveFor(data->getPrevUrl());
    }
}

void SpeakLayer::next()
{
    SpeakData* data = runningData();
    if (data != nullptr && !data->getNextUrl().empty()) {
        leaveFor(data->getNextUrl());
    }
}

// The single way out of the story for the result, previous and next URLs. Only the first call
// acts; without a running story scene nothing is marked, so a later call can still leave.
void SpeakLayer::leaveFor(const std::string& url)
{
    SpeakScene* scene = SpeakScene::running();
    if (scene == nullptr || _left) {
        return;
    }
    // Set before the URL is followed, and the touch listeners go with it, so that a further tap or
    // back key cannot start a second departure.
    _left = true;
    getEventDispatcher()->removeEventListenersForTarget(this);
    // The script comes from the server: a URL that may not be followed ends the story in the
    // contact alert instead of reaching an action a story may not start.
    if (!BattleResultLinks::follow(url, BattleResultLinks::Source::ResultPage)) {
        scene->showContactAlert();
    }
}
