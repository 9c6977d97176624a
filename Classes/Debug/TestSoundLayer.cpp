/*
 * Lays out the sound test's scrolling tile grid and, above it, the sliders and reset button for
 * pitch, pan and gain. setupWithData fills the layer and calls addControls last; init alone adds
 * no tiles or controls. The values live in the TestSoundScene, not here: sliders and reset write
 * them there, new controls start from them, and a tile reads them when it plays an effect. The
 * layer's update also drives the audio manager.
 */
#include "Debug/TestSoundLayer.h"

#include "Core/Audio/AudioManager.h"
#include "Core/Scene/KWScene.h"
#include "Debug/TestSoundItem.h"
#include "Debug/TestSoundScene.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Color.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/ScrollView.h"

#include <cstdio>

namespace {

constexpr const char* kTag = "TestSoundLayer";
constexpr const char* kControlFont = "Helvetica-Bold";
constexpr float kControlFontSize = 24.0f;
constexpr float kSliderWidth = 240.0f;
constexpr float kSliderHeight = 60.0f;
constexpr float kLeftColumn = 130.0f;
constexpr float kRightColumn = 460.0f;
constexpr const char* kPitchFormat = "Pitch:%f";
constexpr const char* kPanFormat = "Pan:%f";
constexpr const char* kGainFormat = "Gain:%f";
// These defaults serve both as starting values when no sound scene is found and as the values
// reset goes back to.
constexpr float kDefaultPitch = 1.0f;
constexpr float kDefaultPan = 0.0f;
constexpr float kDefaultGain = 1.0f;

// One slider with the label that shows its value.
struct SliderSpec {
    int sliderTag;
    int labelTag;
    const char* format;
    float minimum;
    float maximum;
    float x;
    // Above the grid's top.
    float sliderY;
    float labelY;
};

// The order is pitch, pan, gain, and the values arrays in addControls and actionOfButton are
// matched to it by index, so all three must change together.
constexpr SliderSpec kSliders[] = {
    {TestSoundLayer::kPitchSliderTag, TestSoundLayer::kPitchLabelTag, kPitchFormat, 0.0f, 3.0f, kLeftColumn, 150.0f,
     170.0f},
    {TestSoundLayer::kPanSliderTag, TestSoundLayer::kPanLabelTag, kPanFormat, -1.0f, 1.0f, kLeftColumn, 50.0f, 70.0f},
    {TestSoundLayer::kGainSliderTag, TestSoundLayer::kGainLabelTag, kGainFormat, 0.0f, 1.0f, kRightColumn, 150.0f,
     170.0f},
};

} // namespace

TestSoundLayer::~TestSoundLayer() = default;

bool TestSoundLayer::init()
{
    return KWLayer::init();
}

// Null when neither the managing scene nor the running one is a TestSoundScene, so callers check
// the result.
TestSoundScene* TestSoundLayer::soundScene() const
{
    if (auto* managed = dynamic_cast<TestSoundScene*>(managedScene())) {
        return managed;
    }
    // A grid is set up before its scene pushes it.
    return dynamic_cast<TestSoundScene*>(engine::Director::getInstance()->getRunningScene());
}

void TestSoundLayer::setupWithData(const std::vector<TestSoundData>& list)
{
    // An empty list leaves the present contents as they are.
    if (list.empty()) {
        return;
    }
    removeAllChildren();
    // These pointers refer to tiles of the grid just removed, so they are dropped along with it.
    _items.clear();
    _scrollView = nullptr;

    const engine::Size visible = KWScene::getVisibleSize();
    const float gridHeight = visible.height - kControlsHeight;
    setContentSize(engine::Size(visible.width, gridHeight));
    setPosition(engine::Vec2(0.0f, 0.0f));

    // The gap is taken off each tile's width but columns follow at tileWidth, so the spare space
    // gathers at the right edge: with a width of 640, 4 per row and a gap of 2, say, tiles are 158
    // wide and 8 units stay free.
    const float tileWidth = visible.width / static_cast<float>(kPerRow) - kTileGap;
    // Integer division plus one makes room for a part-filled last row: at 4 per row, say, 9 tiles
    // make 3 rows. A list that fills its rows exactly gets one empty row below.
    const int rows = static_cast<int>(list.size()) / kPerRow + 1;
    const float containerHeight = static_cast<float>(rows) * kTileHeight;
    engine::LayerColor* container =
        engine::LayerColor::create(engine::Color4B(0, 255, 0, kContainerOpacity), tileWidth * kPerRow, containerHeight);
    if (container == nullptr) {
        engine::Log::warning(kTag, "no tile area; the sounds are not shown");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto column = static_cast<float>(i % kPerRow);
        const auto row = static_cast<float>(i / kPerRow);
        // The origin is the tile's top left corner and y grows upwards, so row 0 starts at
        // containerHeight and each further row lies kTileHeight lower.
        const engine::Rect rect(tileWidth * column, containerHeight - kTileHeight * row, tileWidth, kTileHeight);
        if (TestSoundItem* item = createItem(list[i], rect)) {
            container->addChild(item);
            _items.push_back(item);
        }
    }
    _scrollView = engine::ScrollView::create(engine::Size(visible.width, gridHeight), container);
    if (_scrollView == nullptr) {
        engine::Log::warning(kTag, "no scroll view; the sounds are not shown");
        // The tiles hang on a container that was not added to the layer, so their pointers must
        // not be kept. The controls are still added.
        _items.clear();
    } else {
        _scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
        _scrollView->setPosition(engine::Vec2(0.0f, 0.0f));
        _scrollView->setContentOffset(engine::Vec2(0.0f, 0.0f));
        addChild(_scrollView);
    }
    addControls(gridHeight);
}

TestSoundItem* TestSoundLayer::createItem(const TestSoundData& data, const engine::Rect& rect)
{
    TestSoundItem* item = TestSoundItem::create();
    if (item == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no tile for sound %d", data.mapNumber);
        return nullptr;
    }
    item->setupWithData(data, rect);
    return item;
}

void TestSoundLayer::addControls(float gridHeight)
{
    TestSoundScene* scene = soundScene();
    const float values[] = {
        scene != nullptr ? scene->getPitch() : kDefaultPitch,
        scene != nullptr ? scene->getPan() : kDefaultPan,
        scene != nullptr ? scene->getGain() : kDefaultGain,
    };
    for (std::size_t i = 0; i < std::size(kSliders); ++i) {
        const SliderSpec& spec = kSliders[i];
        if (engine::Label* label = engine::Label::createWithSystemFont("", kControlFont, kControlFontSize)) {
            label->setTag(spec.labelTag);
            label->setPosition(engine::Vec2(spec.x, gridHeight + spec.labelY));
            addChild(label);
        }
        // The label shows the value the scene keeps, which a grid opened again takes over.
        writeLabel(spec.labelTag, spec.format, values[i]);
        engine::ControlSlider* slider = ResourcesManager::createSlider(spec.minimum, spec.maximum, spec.sliderTag);
        if (slider == nullptr) {
            engine::Log::writef(engine::LogLevel::Warning, kTag, "no slider %d", spec.sliderTag);
            continue;
        }
        slider->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        slider->setContentSize(engine::Size(kSliderWidth, kSliderHeight));
        // With gridHeight at 700, the pitch slider is centred at y 850 and its label stands at
        // 870.
        slider->setPosition(engine::Vec2(spec.x, gridHeight + spec.sliderY));
        // The value goes in before the target is registered, so setting it does not call
        // actionOfSlider.
        slider->setValue(values[i]);
        slider->addTargetWithActionForControlEvents(this, ENGINE_CONTROL_SELECTOR(TestSoundLayer::actionOfSlider),
                                                    engine::Control::EventType::VALUE_CHANGED);
        addChild(slider);
    }
    engine::ControlButton* reset = ResourcesManager::createButton("reset", kResetTag, kControlFontSize);
    if (reset == nullptr) {
        engine::Log::warning(kTag, "no reset button");
        return;
    }
    reset->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    reset->setPreferredSize(engine::Size(140.0f, 70.0f));
    reset->setPosition(engine::Vec2(kRightColumn, gridHeight + 60.0f));
    reset->addTargetWithActionForControlEvents(this, ENGINE_CONTROL_SELECTOR(TestSoundLayer::actionOfButton),
                                               engine::Control::EventType::TOUCH_DOWN);
    addChild(reset);
}

void TestSoundLayer::onEnter()
{
    KWLayer::onEnter();
    // Scheduling is what gets update called each frame, and with it the audio manager. The stops
    // below then silence whatever was playing when the grid opens.
    scheduleUpdate();
    AudioManager* audio = AudioManager::sharedManager();
    audio->stopEffect();
    audio->stopBgm();
}

void TestSoundLayer::update(float dt)
{
    AudioManager::sharedManager()->update(dt);
}

void TestSoundLayer::writeLabel(int tag, const char* format, float value)
{
    // The label is found by tag among the children, so it must be added before this call; a
    // missing one is skipped.
    auto* label = dynamic_cast<engine::Label*>(getChildByTag(tag));
    if (label == nullptr) {
        return;
    }
    char text[64];
    // The format must hold exactly one %f; a pitch of 1 gives "Pitch:1.000000".
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    label->setString(text);
}

void TestSoundLayer::actionOfSlider(engine::Ref* sender, engine::Control::EventType /*event*/)
{
    auto* slider = dynamic_cast<engine::ControlSlider*>(sender);
    TestSoundScene* scene = soundScene();
    if (slider == nullptr || scene == nullptr) {
        return;
    }
    const float value = slider->getValue();
    switch (slider->getTag()) {
    case kPitchSliderTag:
        // The next effect tile touched picks the value up in TestSoundItem::playSE.
        scene->setPitch(value);
        writeLabel(kPitchLabelTag, kPitchFormat, value);
        break;
    case kPanSliderTag:
        scene->setPan(value);
        writeLabel(kPanLabelTag, kPanFormat, value);
        break;
    case kGainSliderTag:
        scene->setGain(value);
        writeLabel(kGainLabelTag, kGainFormat, value);
        break;
    default:
        break;
    }
}

void TestSoundLayer::actionOfButton(engine::Ref* sender, engine::Control::EventType event)
{
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (event != engine::Control::EventType::TOUCH_DOWN || button == nullptr || button->getTag() != kResetTag) {
        return;
    }
    if (TestSoundScene* scene = soundScene()) {
        // The scene is reset before the sliders, so if moving a slider calls actionOfSlider, that
        // writes the same defaults again.
        scene->setPitch(kDefaultPitch);
        scene->setPan(kDefaultPan);
        scene->setGain(kDefaultGain);
    }
    const float values[] = {kDefaultPitch, kDefaultPan, kDefaultGain};
    for (std::size_t i = 0; i < std::size(kSliders); ++i) {
        if (auto* slider = dynamic_cast<engine::ControlSlider*>(getChildByTag(kSliders[i].sliderTag))) {
            slider->setValue(values[i]);
        }
        // Written directly as well, so the label is right even when its slider is missing.
        writeLabel(kSliders[i].labelTag, kSliders[i].format, values[i]);
    }
}
