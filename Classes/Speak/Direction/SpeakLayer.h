#pragma once

#include "Core/Scene/KWLayer.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "Speak/Direction/SpeakEndLayerObserver.h"

#include "engine/base/Ref.h"

#include <string>

class SpeakBackgroundLayer;
class SpeakCharactorLayer;
class SpeakData;
class SpeakEffectLayer;
class SpeakEndLayer;
class SpeakNameLayer;
class SpeakTextLayer;
class SpeakUILayer;

namespace engine {
class Event;
class Sprite;
class Touch;
} // namespace engine

// The story player: the story scene's one contents layer. It builds the stage when it enters and
// walks the script one message per tap: a tap advances, the frame's back button or the back key
// steps back, the skip button jumps to the last message (or leaves). When the story is over it
// hands the script's URL on and the web scene opens it. It reads the script through the running
// story scene and does nothing while another scene runs.
class SpeakLayer : public KWLayer, public KeyEventHandleLayerObserver, public SpeakEndLayerObserver {
public:
    static constexpr int kZOrderBackground = 0;
    static constexpr int kZOrderCharactorLeft = 1100;
    static constexpr int kZOrderCharactorCenter = 1000;
    static constexpr int kZOrderCharactorRight = 1200;
    static constexpr int kZOrderEffect = 2000;
    static constexpr int kZOrderUI = 3000;
    static constexpr int kZOrderSkip = 10000;
    static constexpr int kZOrderEnd = 11000;

    // The anchors of the background the character slots stand on.
    static constexpr int kPositionLeft = 1;
    static constexpr int kPositionRight = 2;
    static constexpr int kPositionCenter = 3;

    static constexpr const char* kSkipFolder = "phtml/img/swf/common";
    static constexpr const char* kSkipFile = "skip.png";
    static constexpr float kSkipScale = 0.8f;
    // How far inside the frame's top right corner the skip button's centre sits, in its own sizes.
    static constexpr float kSkipInset = 0.6f;

    // The music a story starts with when its first message names none, and the one played in
    // place of a number whose file does not exist.
    static constexpr int kDefaultBgmNo = 7;
    static constexpr int kBgmStop = -1;

    ENGINE_CREATE_FUNC(SpeakLayer)

    SpeakLayer() = default;
    ~SpeakLayer() override;

    bool init() override;
    // Builds the stage, shows the message of the talk index and starts listening.
    void onEnter() override;
    // Stops listening to touches, frames and keys.
    void onExit() override;
    // Allows the next advance: taps advance at most once per frame.
    void update(float dt) override;
    // Claims every touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Skip on the skip button, a step back on the frame's back button, else an advance.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The back key steps back; other keys are ignored.
    void keyClick(int key) override;
    // The end menu's choices.
    void again() override;
    void end() override;
    void prev() override;
    void next() override;
    // Leaves for the script's result URL.
    virtual void talkEnd();

    // Shows message `index` of the script on the stage; nothing for null.
    void setupTalkWithSceneDataAndIndex(SpeakData* data, int index);
    void nextTalk();
    void backTalk();
    void onPressButtonToSkip(engine::Ref* sender);
    void onPressButtonToBack(engine::Ref* sender);
    void dispSpeakEndLayer();
    void hideSpeakEndLayer();

    // The stage; each layer is a child of the tree, not retained here.
    virtual SpeakBackgroundLayer* getSpeakBackgroundLayer() const { return _speakBackgroundLayer; }
    virtual void setSpeakBackgroundLayer(SpeakBackgroundLayer* layer) { _speakBackgroundLayer = layer; }
    virtual SpeakCharactorLayer* getSpeakCharactorLayerLeft() const { return _speakCharactorLayerLeft; }
    virtual void setSpeakCharactorLayerLeft(SpeakCharactorLayer* layer) { _speakCharactorLayerLeft = layer; }
    virtual SpeakCharactorLayer* getSpeakCharactorLayerCenter() const { return _speakCharactorLayerCenter; }
    virtual void setSpeakCharactorLayerCenter(SpeakCharactorLayer* layer) { _speakCharactorLayerCenter = layer; }
    virtual SpeakCharactorLayer* getSpeakCharactorLayerRight() const { return _speakCharactorLayerRight; }
    virtual void setSpeakCharactorLayerRight(SpeakCharactorLayer* layer) { _speakCharactorLayerRight = layer; }
    virtual SpeakEffectLayer* getSpeakEffectLayer() const { return _speakEffectLayer; }
    virtual void setSpeakEffectLayer(SpeakEffectLayer* layer) { _speakEffectLayer = layer; }
    virtual SpeakUILayer* getSpeakUILayer() const { return _speakUILayer; }
    virtual void setSpeakUILayer(SpeakUILayer* layer) { _speakUILayer = layer; }
    virtual SpeakNameLayer* getSpeakNameLayer() const { return _speakNameLayer; }
    virtual void setSpeakNameLayer(SpeakNameLayer* layer) { _speakNameLayer = layer; }
    virtual SpeakTextLayer* getSpeakTextLayer() const { return _speakTextLayer; }
    virtual void setSpeakTextLayer(SpeakTextLayer* layer) { _speakTextLayer = layer; }
    // Null unless the script asks for the end menu.
    virtual SpeakEndLayer* getSpeakEndLayer() const { return _speakEndLayer; }
    virtual void setSpeakEndLayer(SpeakEndLayer* layer) { _speakEndLayer = layer; }
    virtual engine::Sprite* getSkipSprite() const { return _skipSprite; }
    virtual void setSkipSprite(engine::Sprite* sprite) { _skipSprite = sprite; }
    // The index shown before the last change, and the index of the message on show.
    virtual int getBeforeTalkIndex() const { return _beforeTalkIndex; }
    virtual void setBeforeTalkIndex(int index) { _beforeTalkIndex = index; }
    virtual int getTalkIndex() const { return _talkIndex; }
    virtual void setTalkIndex(int index) { _talkIndex = index; }
    virtual bool getNextTalkFlg() const { return _nextTalkFlg; }

    std::string getDumpClassName() const override { return "SpeakLayer"; }

private:
    // The running story scene's script; null while another scene runs.
    static SpeakData* runningData();
    void buildStage();
    void addSkipSprite();
    void addSpeakEndLayer(SpeakData* data);
    void playSound(const SpeakData* data, int index);
    // Hands the URL over to the web scene; a URL that may not be followed gets the story scene's
    // contact alert. Once handed over, later calls do nothing.
    void leaveFor(const std::string& url);
    // The touch point in the space the node's box is measured in (its parent's).
    static bool isInside(const engine::Node* node, engine::Touch* touch);

    SpeakBackgroundLayer* _speakBackgroundLayer = nullptr;
    SpeakCharactorLayer* _speakCharactorLayerLeft = nullptr;
    SpeakCharactorLayer* _speakCharactorLayerCenter = nullptr;
    SpeakCharactorLayer* _speakCharactorLayerRight = nullptr;
    SpeakEffectLayer* _speakEffectLayer = nullptr;
    SpeakUILayer* _speakUILayer = nullptr;
    SpeakNameLayer* _speakNameLayer = nullptr;
    SpeakTextLayer* _speakTextLayer = nullptr;
    SpeakEndLayer* _speakEndLayer = nullptr;
    engine::Sprite* _skipSprite = nullptr;
    // Retained from entry to exit, so the player leaves the same key layer it joined.
    engine::RefPtr<KeyEventHandleLayer> _keyLayer;
    int _beforeTalkIndex = 0;
    int _talkIndex = 0;
    bool _nextTalkFlg = true;
    bool _stageBuilt = false;
    bool _left = false;
};
