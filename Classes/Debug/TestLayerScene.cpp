#include "Debug/TestLayerScene.h"

#include "Debug/Menu/MenuHeader.h"
#include "Debug/Scene.h"
#include "Debug/TestLayerLayer.h"

#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kHeaderFont = "Helvetica-Bold";
constexpr const char* kFooterFont = "Helvetica";
constexpr float kHeaderFontSize = 32.0f;
constexpr float kButtonFontSize = 24.0f;
const engine::Color4B kGrey(128, 128, 128, 255);

} // namespace

TestLayerScene::~TestLayerScene() = default;

bool TestLayerScene::init()
{
    if (!KWScene::init()) {
        return false;
    }
    _layerCount = 0;
    // The header and footer hold the buttons: they must stand at their rectangles.
    initFrameLayers();
    const engine::Rect background = getBackgroundLayerRect();
    if (engine::LayerColor* white = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255),
                                                               background.size.width, background.size.height)) {
        addToBackgroundLayer(white);
    }
    initHeader();
    initFooter();
    touchUpPushButton(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    return true;
}

engine::ControlButton* TestLayerScene::makeButton(const char* title, const char* font, float size)
{
    engine::ControlButton* button = engine::ControlButton::create(title, font, Debug::MenuHeader::scaledFontSize(size));
    if (button == nullptr) {
        return nullptr;
    }
    button->setTitleColorForState(engine::Color3B::BLACK, engine::Control::State::HIGH_LIGHTED);
    button->setZoomOnTouchDown(false);
    button->setAnchorPoint(engine::Vec2::ZERO);
    return button;
}

void TestLayerScene::initHeader()
{
    const engine::Size size = getHeaderLayerRect().size;
    engine::LayerColor* header = engine::LayerColor::create(kGrey, size.width, size.height);
    if (header == nullptr) {
        return;
    }
    if (engine::Label* title = engine::Label::createWithSystemFont(
            "Header", kHeaderFont, Debug::MenuHeader::scaledFontSize(kHeaderFontSize), size,
            engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER)) {
        title->setAnchorPoint(engine::Vec2::ZERO);
        title->setPosition(engine::Vec2::ZERO);
        title->setColor(engine::Color3B::BLACK);
        title->enableOutline(engine::Color4B(255, 255, 255, 255), 2);
        header->addChild(title);
    }
    if (engine::ControlButton* back = makeButton("Back", kHeaderFont, kButtonFontSize)) {
        const engine::Size button = back->getContentSize();
        back->setPosition(engine::Vec2(size.width - button.width, size.height - button.height));
        back->addTargetWithActionForControlEvents(this, ENGINE_CONTROL_SELECTOR(TestLayerScene::touchUpBackButton),
                                                  engine::Control::EventType::TOUCH_UP_INSIDE);
        header->addChild(back);
    }
    addToHeaderLayer(header);
}

void TestLayerScene::initFooter()
{
    const engine::Size size = getFooterLayerRect().size;
    engine::LayerColor* footer = engine::LayerColor::create(kGrey, size.width, size.height);
    if (footer == nullptr) {
        return;
    }
    // Laid out from the right: "pop", then "replace" left of it, then "push".
    struct Button {
        const char* title;
        engine::Control::SEL_ControlHandler action;
    };
    const Button buttons[] = {
        {"pop", ENGINE_CONTROL_SELECTOR(TestLayerScene::touchUpPopButton)},
        {"replace", ENGINE_CONTROL_SELECTOR(TestLayerScene::touchUpReplaceButton)},
        {"push", ENGINE_CONTROL_SELECTOR(TestLayerScene::touchUpPushButton)},
    };
    float right = size.width - kPopRightMargin;
    for (const Button& entry : buttons) {
        engine::ControlButton* button = makeButton(entry.title, kFooterFont, kButtonFontSize);
        if (button == nullptr) {
            continue;
        }
        const engine::Size own = button->getContentSize();
        right -= own.width;
        button->setPosition(engine::Vec2(right, (size.height - own.height) / 2.0f));
        button->addTargetWithActionForControlEvents(this, entry.action, engine::Control::EventType::TOUCH_UP_INSIDE);
        footer->addChild(button);
    }
    addToFooterLayer(footer);
}

engine::Size TestLayerScene::newestLayerSize()
{
    engine::Layer* container = getContainerLayer();
    auto* newest =
        container != nullptr ? dynamic_cast<TestLayerLayer*>(container->getChildByTag(_layerCount)) : nullptr;
    return newest != nullptr ? newest->getContentSize() : getBackgroundLayerRect().size;
}

void TestLayerScene::touchUpPushButton(engine::Ref*, engine::Control::EventType)
{
    const engine::Size size = newestLayerSize();
    ++_layerCount;
    if (TestLayerLayer* layer = TestLayerLayer::create()) {
        layer->setup(_layerCount, engine::Size(size.width * kShrink, size.height * kShrink));
        pushContentsLayer(layer);
    }
}

void TestLayerScene::touchUpReplaceButton(engine::Ref*, engine::Control::EventType)
{
    const engine::Size size = newestLayerSize();
    if (TestLayerLayer* layer = TestLayerLayer::create()) {
        layer->setup(_layerCount, size);
        replaceCurrentContentsLayer(layer);
    }
}

void TestLayerScene::touchUpPopButton(engine::Ref*, engine::Control::EventType)
{
    if (_layerCount > 1) {
        --_layerCount;
    }
    popContentsLayer();
}

void TestLayerScene::touchUpBackButton(engine::Ref*, engine::Control::EventType)
{
    Debug::Scene::changePageById(kTestMenuPage);
}
