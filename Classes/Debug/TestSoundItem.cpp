/*
 * Draws one sound tile and starts its sound on touch. setupWithData stores the data and builds the
 * box and caption; a touch listener, added in onEnter and removed in onExit, feeds onTouchBegan,
 * which checks the hit and then goes back to the categories or calls playSE or playBGM. The file
 * to play is looked up by mapping number at that moment, not taken from the stored path, and the
 * effect settings are read from the running TestSoundScene.
 */
#include "Debug/TestSoundItem.h"

#include "Core/Audio/AudioManager.h"
#include "Debug/TestSoundScene.h"

#include "engine/base/Color.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

#include <cstdio>

namespace {

constexpr const char* kExtension = ".mp3";

TestSoundScene* runningSoundScene()
{
    return dynamic_cast<TestSoundScene*>(engine::Director::getInstance()->getRunningScene());
}

} // namespace

TestSoundItem::~TestSoundItem() = default;

bool TestSoundItem::init()
{
    return engine::Layer::init();
}

std::string TestSoundItem::titleOf(int mapNumber, const std::string& filePath)
{
    const std::size_t slash = filePath.rfind('/');
    std::string name = slash == std::string::npos ? filePath : filePath.substr(slash + 1);
    const std::size_t extension = name.rfind(kExtension);
    // Only an ending is cut: in "click.mp3" the match at 5 plus the length 4 equals the size 9, so
    // "click" is left, while "click.mp3.bak" stays whole.
    if (extension != std::string::npos && extension + std::char_traits<char>::length(kExtension) == name.size()) {
        name.erase(extension);
    }
    char number[32];
    std::snprintf(number, sizeof number, "[%d]\n", mapNumber);
    return number + name;
}

void TestSoundItem::setupWithData(const TestSoundData& data, const engine::Rect& rect)
{
    _data = data;
    // Old children go first, so a tile can be set up again without stacking a second box and
    // caption.
    removeAllChildren();
    setContentSize(rect.size);
    // The position must refer to the anchor, here the top left corner, because the grid passes
    // that corner as the origin.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    setPosition(rect.origin);

    const bool back = data.isBack();
    // The box is kBorder smaller each way and moved by half of it, which leaves a frame of 2
    // units: a 160 by 80 tile gets a 156 by 76 box at (2, 2).
    const engine::Size inner(rect.size.width - kBorder, rect.size.height - kBorder);
    engine::LayerColor* background =
        engine::LayerColor::create(back ? engine::Color4B::WHITE : engine::Color4B::BLACK, inner.width, inner.height);
    if (background != nullptr) {
        background->setPosition(engine::Vec2(kBorder / 2.0f, kBorder / 2.0f));
        addChild(background);
    }
    const std::string text = back ? kBackText : titleOf(data.mapNumber, data.filePath);
    if (engine::Label* label = engine::Label::createWithSystemFont(text, kFont, kFontSize)) {
        label->setDimensions(inner.width, inner.height);
        label->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
        label->setPosition(engine::Vec2(rect.size.width / 2.0f, rect.size.height / 2.0f));
        if (back) {
            label->setTextColor(engine::Color4B::BLACK);
        }
        addChild(label);
    }
}

void TestSoundItem::onEnter()
{
    engine::Layer::onEnter();
    // Added on each entry and taken off in onExit; without that pairing a tile entered twice would
    // answer one touch twice.
    if (auto* listener = engine::EventListenerTouchOneByOne::create()) {
        listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
            return onTouchBegan(touch, event);
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }
}

void TestSoundItem::onExit()
{
    engine::Layer::onExit();
    getEventDispatcher()->removeEventListenersForTarget(this);
}

bool TestSoundItem::isOnVisiblePart(const engine::Vec2& worldPoint) const
{
    // A tile scrolled out of the view lies under the sliders: a touch there is theirs.
    for (const engine::Node* node = getParent(); node != nullptr; node = node->getParent()) {
        // The nearest scroll view above the tile decides; with none, the whole tile counts as
        // visible.
        if (const auto* scroll = dynamic_cast<const engine::ScrollView*>(node)) {
            return scroll->getViewRect().containsPoint(worldPoint);
        }
    }
    return true;
}

bool TestSoundItem::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (touch == nullptr) {
        return false;
    }
    const engine::Size size = getContentSize();
    const engine::Rect box(0.0f, 0.0f, size.width, size.height);
    // The box test is in the tile's own coordinates, the scroll view test in world coordinates.
    if (!box.containsPoint(convertTouchToNodeSpace(touch)) || !isOnVisiblePart(touch->getLocation())) {
        return false;
    }
    if (_data.isBack()) {
        if (auto* scene = dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene())) {
            scene->changeRunningLayerId(TestSoundScene::kStateShowCategories);
        }
        return false;
    }
    // A category other than kCategorySE plays as music.
    if (_data.category == TestSoundData::kCategorySE) {
        playSE();
    } else {
        playBGM();
    }
    return true;
}

void TestSoundItem::playSE()
{
    AudioManager* audio = AudioManager::sharedManager();
    AUDIO_DATA data;
    data.filePath = audio->getFilenameWithMappingNo(_data.mapNumber);
    data.loop = false;
    // When the running scene is no TestSoundScene, pitch, pan and gain keep the values AUDIO_DATA
    // starts with.
    if (TestSoundScene* scene = runningSoundScene()) {
        data.pitch = scene->getPitch();
        data.pan = scene->getPan();
        data.gain = scene->getGain();
    }
    audio->pushEffectWithAudioData(data);
}

void TestSoundItem::playBGM()
{
    AudioManager* audio = AudioManager::sharedManager();
    AUDIO_DATA data;
    data.filePath = audio->getFilenameWithMappingNo(_data.mapNumber);
    data.loop = true;
    audio->pushBgmWithAudioData(data);
}
