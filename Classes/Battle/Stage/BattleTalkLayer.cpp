/*
 * Plays a list of messages in a balloon, one text line at a time. The factories fetch a wave's
 * messages, hand over the list and call setup, which loads the message at the talk index into the
 * label. From there update (time) and onTouchBegan (a tap) both lead to nextTalk, which moves to
 * the next row, then to the next message. Once the index passes the list, setup hides the layer
 * and sets the end flag, which the owner has to poll.
 */
#include "Battle/Stage/BattleTalkLayer.h"

#include "Battle/BattleDataManager.h"
#include "Battle/Step/BattleStepContext.h"
#include "Core/Json/DataConverter.h"
#include "Core/Scene/KWScene.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/ValueObjects.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/LayerColor.h"

#include <string>
#include <vector>

BattleTalkLayer::~BattleTalkLayer() = default;

BattleTalkLayer* BattleTalkLayer::createStartTalkWithStageIndex(int wave)
{
    BattleDataManager* data = BattleStepContext::dataManager();
    // Without battle data the result is still a layer, one whose talk has already ended, so a
    // caller waiting for the end flag is not stuck.
    return createWithTalkList(data != nullptr ? data->getTalkListWithStageIndex(wave) : nullptr);
}

BattleTalkLayer* BattleTalkLayer::createEndTalkWithStageIndex(int wave)
{
    // The wave's own end talk ("speaks_end"); its start talk was shown before it.
    BattleDataManager* data = BattleStepContext::dataManager();
    return createWithTalkList(data != nullptr ? data->getEndTalkListWithStageIndex(wave) : nullptr);
}

BattleTalkLayer* BattleTalkLayer::createWithTalkList(engine::Array* talks)
{
    BattleTalkLayer* layer = create();
    if (layer == nullptr) {
        return nullptr;
    }
    // The list has to be in place before setup runs. Null becomes an empty array, for which setup
    // ends the talk at once.
    layer->_talkList = talks != nullptr ? talks : engine::Array::create();
    layer->setup();
    return layer;
}

bool BattleTalkLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    _fontSize = kFontSize;
    engine::String* balloonPath = ResourcesManager::makeFileUrl("images/common", "balloon.png");
    _talkBgSprite = engine::Scale9Sprite::create(engine::Rect(5.0f, 5.0f, 22.0f, 22.0f),
                                                 balloonPath != nullptr ? balloonPath->getCString() : "");
    // A missing balloon picture must not stop the talk, so a plain sprite carries the text
    // instead.
    if (!_talkBgSprite) {
        _talkBgSprite = engine::Scale9Sprite::create();
    }
    _talkLabel = engine::Label::createWithSystemFont("", "Helvetica", _fontSize);
    engine::LayerColor* stencil = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), kBalloonWidth, _fontSize);
    _talkClippingNode = engine::ClippingNode::create();
    if (!_talkBgSprite || !_talkLabel || stencil == nullptr || !_talkClippingNode) {
        return false;
    }
    _talkBgSprite->setContentSize(engine::Size(kBalloonWidth, _fontSize + 10.0f));
    _talkBgSprite->setPosition(engine::Vec2(320.0f, 880.0f));

    _talkLabel->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    _talkLabel->setIgnoreAnchorPointForPosition(false);
    _talkLabel->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    _talkLabel->setVerticalAlignment(engine::TextVAlignment::TOP);
    _talkLabel->setTextColor(engine::Color4B(0, 0, 0, 255));

    stencil->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    stencil->setIgnoreAnchorPointForPosition(false);
    _talkClippingNode->setStencil(stencil);
    _talkClippingNode->setContentSize(engine::Size::ZERO);
    // The stencil hangs down from this point by its anchor, so the window is one font size high:
    // with size 24 it covers 5 to 29 in a balloon 34 high, a margin of 5 above and below.
    _talkClippingNode->setPosition(engine::Vec2(0.0f, _fontSize + 5.0f));
    _talkClippingNode->addChild(_talkLabel.get());
    _talkBgSprite->addChild(_talkClippingNode.get());
    addChild(_talkBgSprite.get());

    setContentSize(KWScene::getContentsLayerRect().size);
    return true;
}

void BattleTalkLayer::onEnter()
{
    engine::Layer::onEnter();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    if (listener == nullptr) {
        return;
    }
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void BattleTalkLayer::onExit()
{
    engine::Layer::onExit();
    // The listener's callback holds this layer, and onEnter adds a new listener each time, so the
    // old one has to go here.
    getEventDispatcher()->removeEventListenersForTarget(this);
}

bool BattleTalkLayer::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    nextTalk();
    return true;
}

void BattleTalkLayer::onTouchMoved(engine::Touch*, engine::Event*)
{
}

void BattleTalkLayer::onTouchEnded(engine::Touch*, engine::Event*)
{
}

void BattleTalkLayer::onTouchCancelled(engine::Touch*, engine::Event*)
{
}

void BattleTalkLayer::setup()
{
    const int count = _talkList ? static_cast<int>(_talkList->count()) : 0;
    if (_countTalkIndex < 0 || _countTalkIndex >= count) {
        _duration = 0.0f;
        _endTalkFlg = true;
        setVisible(false);
        return;
    }
    const std::string message =
        DataConverter::toString(_talkList->getObjectAtIndex(static_cast<std::size_t>(_countTalkIndex)), "");
    std::vector<std::string> lines;
    DataConverter::splitString(lines, message, kLineSeparator);
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += (i == 0 ? "" : "\n") + lines[i];
    }
    _talkLabel->setString(text);
    _maxTalkRow = static_cast<int>(lines.size());
    // Measured after setString, and despite the name it is the height of the whole text;
    // updateTalkRow divides it by the row count.
    _talkRowHeight = _talkLabel->getContentSize().height;
    _countTalkRow = 0;
    updateTalkRow();
    _duration = kLineSeconds;
}

void BattleTalkLayer::updateTalkRow()
{
    // Raising the label brings a lower row into the fixed window: three rows 90 high give a step
    // of 30, so row 1 sits at y 30 and row 2 at y 60. A message without rows would otherwise
    // divide by zero.
    const float rowStep = _maxTalkRow > 0 ? _talkRowHeight / static_cast<float>(_maxTalkRow) : 0.0f;
    _talkLabel->setPosition(engine::Vec2(0.0f, rowStep * static_cast<float>(_countTalkRow)));
    _duration = kLineSeconds;
}

void BattleTalkLayer::nextTalk()
{
    ++_countTalkRow;
    // With two rows, the first call shows row 1; the second reaches 2, falls through and loads the
    // next message, where setup puts the row back to 0.
    if (_countTalkRow < _maxTalkRow) {
        updateTalkRow();
        return;
    }
    const int count = _talkList ? static_cast<int>(_talkList->count()) : 0;
    if (_countTalkIndex >= count) {
        endTalk();
        return;
    }
    ++_countTalkIndex;
    setup();
}

void BattleTalkLayer::endTalk()
{
    _endTalkFlg = true;
}

void BattleTalkLayer::update(float dt)
{
    // One call advances one line at most: the time left over is dropped, because showing a line
    // sets the full duration again.
    _duration -= dt;
    if (_duration <= 0.0f) {
        nextTalk();
    }
}
