#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace engine {
class Event;
class Touch;
} // namespace engine

// The talk shown before and after a wave: a balloon at the top of the screen with one line of
// black text at a time. Each line stays kLineSeconds or until a tap; a message of several lines
// (split at "\r\n") scrolls up line by line, then the next message follows. The talk steps pass it
// the frame time and remove it once its end flag is set; an empty talk ends at once.
class BattleTalkLayer : public engine::Layer {
public:
    static constexpr float kFontSize = 24.0f;
    static constexpr float kLineSeconds = 3.0f;
    static constexpr float kBalloonWidth = 400.0f;
    static constexpr const char* kLineSeparator = "\r\n";

    ENGINE_CREATE_FUNC(BattleTalkLayer)

    ~BattleTalkLayer() override;

    // The talk before wave `wave` and the one after it.
    static BattleTalkLayer* createStartTalkWithStageIndex(int wave);
    static BattleTalkLayer* createEndTalkWithStageIndex(int wave);
    // A talk of the given messages (engine strings; null for none), started.
    static BattleTalkLayer* createWithTalkList(engine::Array* talks);

    // A tap goes on to the next line (the touch is not swallowed).
    void onEnter() override;
    void onExit() override;
    // The line's time goes by; at its end the next line.
    void update(float dt) override;
    // The balloon, its clipped label, the layer as large as the scene's contents.
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    // Shows the message at the talk index from its first line; past the last one the talk ends,
    // hidden.
    virtual void setup();

    virtual float getFontSize() const { return _fontSize; }
    virtual float getTalkRowHeight() const { return _talkRowHeight; }
    virtual engine::Array* getTalkList() const { return _talkList.get(); }
    virtual bool getEndTalkFlg() const { return _endTalkFlg; }
    virtual int getMaxTalkRow() const { return _maxTalkRow; }
    virtual int getCountTalkRow() const { return _countTalkRow; }
    virtual int getCountTalkIndex() const { return _countTalkIndex; }
    virtual float getDuration() const { return _duration; }
    virtual engine::Scale9Sprite* getTalkBgSprite() const { return _talkBgSprite.get(); }
    virtual engine::Label* getTalkLabel() const { return _talkLabel.get(); }
    virtual engine::Sprite* getTalkSprite() const { return nullptr; }
    virtual engine::ClippingNode* getTalkClippingNode() const { return _talkClippingNode.get(); }
    virtual engine::ClippingNode* getTalkClippingNodeDebug() const { return nullptr; }

    // The line of the row counter shows, for a full line time.
    void updateTalkRow();
    // The next line, else the next message, else the end.
    void nextTalk();
    void endTalk();

    std::string getDumpClassName() const override { return "BattleTalkLayer"; }

private:
    float _fontSize = kFontSize;
    float _talkRowHeight = 0.0f;
    // Held: the wave data may be let go of while the talk shows.
    engine::RefPtr<engine::Array> _talkList;
    bool _endTalkFlg = false;
    int _maxTalkRow = 0;
    int _countTalkRow = 0;
    int _countTalkIndex = 0;
    float _duration = 0.0f;
    engine::RefPtr<engine::Scale9Sprite> _talkBgSprite;
    engine::RefPtr<engine::Label> _talkLabel;
    engine::RefPtr<engine::ClippingNode> _talkClippingNode;
};
