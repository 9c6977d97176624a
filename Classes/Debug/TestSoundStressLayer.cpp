/*
 * Loads the device with three timers that can be tuned while they run. tickSound and tickSprite
 * start and stop together with the play button, while tickCpuStress runs from init onwards and
 * does nothing at a load of zero. The sliders and buttons only change _playCount, _interval and
 * _cpuStress; updateCaptions then writes the values to labels found by tag. Whether tickSound is
 * scheduled is itself the playing state, so no flag has to be kept in step with it.
 */
#include "Debug/TestSoundStressLayer.h"

#include "Core/Audio/KWAudioEngine.h"
#include "Core/File/KWFileUtils.h"
#include "Debug/Menu/MenuHeader.h"
#include "Debug/Scene.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr const char* kButtonFont = "Helvetica-Bold";
constexpr const char* kCaptionFont = "fonts/mplus-1c-bold.ttf";
constexpr int kTestMenuPage = 15;
const engine::Size kSliderSize(250.0f, 40.0f);

std::string formatted(const char* format, double value)
{
    char text[64];
    // snprintf keeps within the buffer and ends the text with a null; anything beyond 63 bytes is
    // cut off.
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

TestSoundStressLayer::~TestSoundStressLayer() = default;

bool TestSoundStressLayer::init()
{
    if (!KWLayer::init()) {
        return false;
    }
    // The list is read once here, so later changes to the mapping do not reach a screen that is
    // already open.
    loadSeList();
    const engine::Size size = getContentSize();
    const float w = size.width;
    const float h = size.height;
    // Tag 0 means "no tag" to makeButton: nothing looks this button up later.
    makeButton("Back", 0, 36.0f, engine::Vec2(w - 80.0f, 80.0f),
               ENGINE_CONTROL_SELECTOR(TestSoundStressLayer::touchUpBackButton));
    makeButton(kPlayCaption, kPlayButtonTag, 30.0f, engine::Vec2(w / 2.0f, h / 2.0f - 280.0f),
               ENGINE_CONTROL_SELECTOR(TestSoundStressLayer::touchUpPlayButton));
    addPlayCountSlider();
    addIntervalSlider();
    addCpuStress();
    // Comes after the controls, because it fills in labels that must already be children; until
    // then the two slider captions carry no number.
    updateCaptions();
    schedule(ENGINE_SCHEDULE_SELECTOR(TestSoundStressLayer::tickCpuStress), kCpuStressInterval);
    return true;
}

void TestSoundStressLayer::loadSeList()
{
    _seList.clear();
    const std::string file = ResourcesManager::makeFileUrl("sounds", "mapping.plist")->getString();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(file);
    // On this and the next early return the list stays empty, and tickSound then plays nothing
    // while the sprites still flash.
    if (path.empty() || !KWFileUtils::isValidFileAsDictionary(path.c_str())) {
        return;
    }
    engine::Dictionary* mapping = engine::PropertyList::readDictionaryFromFile(path);
    if (mapping == nullptr) {
        return;
    }
    std::vector<std::string> keys = mapping->keys();
    // Sorting fixes the index of each effect, so equal random numbers pick equal effects in every
    // run with the same mapping.
    std::sort(keys.begin(), keys.end());
    for (const std::string& key : keys) {
        auto* value = dynamic_cast<const engine::String*>(mapping->objectForKey(key));
        // Entries without a file are left out here, so that a random pick does not land on an
        // effect that cannot be played.
        if (value == nullptr || value->getString().find("/se/") == std::string::npos ||
            !files->isFileExist(value->getString())) {
            continue;
        }
        _seList.push_back(value->getString());
    }
}

engine::ControlButton* TestSoundStressLayer::makeButton(const char* title, int tag, float fontSize,
                                                        const engine::Vec2& position,
                                                        engine::Control::SEL_ControlHandler action)
{
    engine::ControlButton* button =
        engine::ControlButton::create(title, kButtonFont, Debug::MenuHeader::scaledFontSize(fontSize));
    // A button that cannot be made is left out, and init still succeeds; callers that style the
    // result test it for null.
    if (button == nullptr) {
        return nullptr;
    }
    if (tag != 0) {
        button->setTag(tag);
    }
    button->setPosition(position);
    button->addTargetWithActionForControlEvents(this, action, engine::Control::EventType::TOUCH_UP_INSIDE);
    addChild(button, 1);
    return button;
}

namespace {

engine::Label* addCaption(engine::Node* parent, const char* text, float fontSize, int tag, const engine::Vec2& at)
{
    engine::Label* label =
        engine::Label::createWithTTF(text, kCaptionFont, Debug::MenuHeader::scaledFontSize(fontSize));
    if (label == nullptr) {
        return nullptr;
    }
    if (tag != 0) {
        label->setTag(tag);
    }
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

engine::ControlSlider* addSlider(engine::Node* parent, float minimum, float maximum, int tag, const engine::Vec2& at,
                                 float value)
{
    // The range is given at creation, before setValue below, so the starting value is set against
    // the right limits.
    engine::ControlSlider* slider = ResourcesManager::createSlider(minimum, maximum, tag);
    if (slider == nullptr) {
        return nullptr;
    }
    slider->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    slider->setPosition(at);
    slider->setContentSize(kSliderSize);
    slider->setValue(value);
    parent->addChild(slider);
    return slider;
}

} // namespace

void TestSoundStressLayer::addPlayCountSlider()
{
    const engine::Vec2 at(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    // The handler is attached only after addSlider has set the starting value, so building the
    // screen does not run valueChangedPlayCount.
    if (engine::ControlSlider* slider =
            addSlider(this, 1.0f, 8.0f, kPlayCountSliderTag, at, static_cast<float>(_playCount))) {
        slider->addTargetWithActionForControlEvents(
            this, ENGINE_CONTROL_SELECTOR(TestSoundStressLayer::valueChangedPlayCount),
            engine::Control::EventType::VALUE_CHANGED);
    }
    addCaption(this, "再生数", 20.0f, kPlayCountCaptionTag, engine::Vec2(at.x, at.y + 30.0f));
}

void TestSoundStressLayer::addIntervalSlider()
{
    const engine::Vec2 at(getContentSize().width / 2.0f, getContentSize().height / 2.0f - 120.0f);
    // The lower end of 0.1 keeps the timer interval above zero, where it would mean a tick on
    // every frame.
    if (engine::ControlSlider* slider = addSlider(this, 0.1f, 2.0f, kIntervalSliderTag, at, _interval)) {
        slider->addTargetWithActionForControlEvents(this,
                                                    ENGINE_CONTROL_SELECTOR(TestSoundStressLayer::valueChangedInterval),
                                                    engine::Control::EventType::VALUE_CHANGED);
    }
    addCaption(this, "再生間隔", 20.0f, kIntervalCaptionTag, engine::Vec2(at.x, at.y + 30.0f));
}

void TestSoundStressLayer::addCpuStress()
{
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    addCaption(this, "現在のCPU負荷", 20.0f, 0, engine::Vec2(w / 2.0f, h / 2.0f + 250.0f));
    addCaption(this, "0", 26.0f, kCpuStressValueTag, engine::Vec2(w / 2.0f, h / 2.0f + 200.0f));
    if (engine::ControlButton* up =
            makeButton("↑", kCpuStressUpTag, 36.0f, engine::Vec2(w / 2.0f + 40.0f, h / 2.0f + 150.0f),
                       ENGINE_CONTROL_SELECTOR(TestSoundStressLayer::touchUpCpuStressUp))) {
        up->setTitleColorForState(engine::Color3B::BLUE, engine::Control::State::NORMAL);
        up->setTitleColorForState(engine::Color3B::BLUE, engine::Control::State::HIGH_LIGHTED);
    }
    if (engine::ControlButton* down =
            makeButton("↓", kCpuStressDownTag, 36.0f, engine::Vec2(w / 2.0f - 40.0f, h / 2.0f + 150.0f),
                       ENGINE_CONTROL_SELECTOR(TestSoundStressLayer::touchUpCpuStressDown))) {
        down->setTitleColorForState(engine::Color3B::RED, engine::Control::State::NORMAL);
        down->setTitleColorForState(engine::Color3B::RED, engine::Control::State::HIGH_LIGHTED);
    }
}

void TestSoundStressLayer::updateCaptions()
{
    // A label that could not be made gives null here and is passed over. All three texts are
    // rewritten whichever value changed, so callers need not say which.
    if (auto* count = dynamic_cast<engine::Label*>(getChildByTag(kPlayCountCaptionTag))) {
        count->setString("再生数(" + std::to_string(_playCount) + ")");
    }
    if (auto* interval = dynamic_cast<engine::Label*>(getChildByTag(kIntervalCaptionTag))) {
        interval->setString(formatted("再生間隔(%0.2f)", _interval));
    }
    if (auto* stress = dynamic_cast<engine::Label*>(getChildByTag(kCpuStressValueTag))) {
        stress->setString(std::to_string(_cpuStress));
    }
}

bool TestSoundStressLayer::isPlaying() const
{
    return isScheduled(ENGINE_SCHEDULE_SELECTOR(TestSoundStressLayer::tickSound));
}

void TestSoundStressLayer::touchUpPlayButton(engine::Ref*, engine::Control::EventType)
{
    if (isPlaying()) {
        stopPlayback();
    } else {
        startPlayback();
    }
}

void TestSoundStressLayer::startPlayback()
{
    // The running timers hold the interval they were scheduled with, so they are dropped first and
    // made again with the current one. This is what lets valueChangedInterval call this method
    // during playback. The button's caption goes to "play" and back to "stop" within the same
    // call.
    stopPlayback();
    schedule(ENGINE_SCHEDULE_SELECTOR(TestSoundStressLayer::tickSound), _interval);
    if (auto* button = dynamic_cast<engine::ControlButton*>(getChildByTag(kPlayButtonTag))) {
        button->setTitleForState(kStopCaption, engine::Control::State::NORMAL);
        button->setTitleForState(kStopCaption, engine::Control::State::SELECTED);
    }
    unschedule(ENGINE_SCHEDULE_SELECTOR(TestSoundStressLayer::tickSprite));
    // The sprites take the same interval as the sound, so each flash goes with a burst of effects.
    schedule(ENGINE_SCHEDULE_SELECTOR(TestSoundStressLayer::tickSprite), _interval);
}

void TestSoundStressLayer::stopPlayback()
{
    unschedule(ENGINE_SCHEDULE_SELECTOR(TestSoundStressLayer::tickSound));
    if (auto* button = dynamic_cast<engine::ControlButton*>(getChildByTag(kPlayButtonTag))) {
        button->setTitleForState(kPlayCaption, engine::Control::State::NORMAL);
        button->setTitleForState(kPlayCaption, engine::Control::State::SELECTED);
    }
    unschedule(ENGINE_SCHEDULE_SELECTOR(TestSoundStressLayer::tickSprite));
}

void TestSoundStressLayer::valueChangedPlayCount(engine::Ref* sender, engine::Control::EventType)
{
    if (auto* slider = dynamic_cast<engine::ControlSlider*>(sender)) {
        // The fraction is cut off, not rounded: 2.9 gives 2, and 8 is reached only at the far
        // right end. No restart is needed, since tickSound reads the count on each tick.
        _playCount = static_cast<int>(slider->getValue());
        updateCaptions();
    }
}

void TestSoundStressLayer::valueChangedInterval(engine::Ref* sender, engine::Control::EventType)
{
    auto* slider = dynamic_cast<engine::ControlSlider*>(sender);
    if (slider == nullptr) {
        return;
    }
    _interval = slider->getValue();
    updateCaptions();
    // _interval must be stored before this, because startPlayback reads it. When stopped, the new
    // value simply waits for the next start.
    if (isPlaying()) {
        startPlayback();
    }
}

void TestSoundStressLayer::changeCpuStress(int by)
{
    // Stepping down from 0 gives max(0, -10) = 0, so the read loop's count cannot turn negative.
    // There is no upper limit. The new load applies from the next tickCpuStress.
    _cpuStress = std::max(0, _cpuStress + by);
    updateCaptions();
}

void TestSoundStressLayer::touchUpCpuStressUp(engine::Ref*, engine::Control::EventType)
{
    changeCpuStress(kCpuStressStep);
}

void TestSoundStressLayer::touchUpCpuStressDown(engine::Ref*, engine::Control::EventType)
{
    changeCpuStress(-kCpuStressStep);
}

void TestSoundStressLayer::touchUpBackButton(engine::Ref*, engine::Control::EventType)
{
    Debug::Scene::changePageById(kTestMenuPage);
}

void TestSoundStressLayer::tickSound(float)
{
    // Besides having nothing to play, an empty list would make the remainder below a division by
    // zero.
    if (_seList.empty()) {
        return;
    }
    KWAudioEngine* audio = KWAudioEngine::sharedInstance();
    for (int i = 0; i < _playCount; ++i) {
        // Each pick is independent, so one tick may start the same effect more than once.
        const auto pick = static_cast<std::size_t>(engine::Random::lrand48()) % _seList.size();
        audio->playEffect(_seList[pick]);
    }
}

// The time since the last tick, dt, sets the length of the flash, so a shorter interval also gives
// shorter flashes.
void TestSoundStressLayer::tickSprite(float dt)
{
    engine::Sprite* sprite = engine::Sprite::create(kSpriteFile);
    if (sprite == nullptr) {
        return;
    }
    static const std::array<engine::Color3B, 6> kTints = {
        engine::Color3B::WHITE, engine::Color3B::YELLOW, engine::Color3B::BLUE,
        engine::Color3B::GREEN, engine::Color3B::ORANGE, engine::Color3B::MAGENTA,
    };
    const engine::Size size = getContentSize();
    const auto r1 = static_cast<float>(engine::Random::lrand48Fraction());
    const auto r2 = static_cast<float>(engine::Random::lrand48Fraction());
    const auto r3 = static_cast<float>(engine::Random::lrand48Fraction());
    // Keeps the sprite 100 units from each edge: with a width of 640 and r1 = 0.5, x is 100 + 0.5
    // * 440 = 320.
    sprite->setPosition(engine::Vec2(100.0f + r1 * (size.width - 200.0f), 100.0f + r2 * (size.height - 200.0f)));
    // The index is capped at 5 because narrowing to float can round a fraction just below 1 up to
    // 1.0, which would give 6, one past the last tint.
    sprite->setColor(kTints[static_cast<std::size_t>(std::min(static_cast<int>(r3 * 6.0f), 5))]);
    addChild(sprite);
    // Both branches last 2 * dt: the scaling takes 1.2 + 0.8 of it, the wait and the fade 1 + 1.
    // At an interval of 0.5 s a sprite lives about a second, so roughly two are on screen at once.
    engine::Spawn* flash = engine::Spawn::create(
        engine::Sequence::create(engine::ScaleTo::create(1.2f * dt, 1.4f), engine::ScaleTo::create(0.8f * dt, 1.5f)),
        engine::Sequence::create(engine::DelayTime::create(dt), engine::FadeOut::create(dt)));
    // Removal follows the flash, so sprites do not pile up during a long run.
    sprite->runAction(engine::Sequence::create(flash, engine::RemoveSelf::create()));
}

void TestSoundStressLayer::tickCpuStress(float)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // All the reads happen within this one call: a load of 30 means 30 reads in a row in a single
    // frame, not spread over the second.
    for (int i = 0; i < _cpuStress; ++i) {
        // Read whole and dropped: only the work counts.
        (void)files->getDataFromFile(kStressFile);
    }
}
