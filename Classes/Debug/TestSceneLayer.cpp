/*
 * Shows one level of the scene stack on a randomly coloured screen, with buttons that change the
 * stack. init builds the background, the level label and a menu whose items carry consecutive
 * tags; a tap reaches callbackMenuAction, which picks the action by that tag. Push and replace
 * also hand a level to the new scene, which passes it to its own layer, so the number shown
 * travels from scene to scene and is not read from the director.
 */
#include "Debug/TestSceneLayer.h"

#include "Core/Scene/SceneManager.h"
#include "Debug/Menu/MenuHeader.h"
#include "Debug/Scene.h"
#include "Debug/TestScene.h"

#include "engine/director/Director.h"
#include "engine/platform/Random.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr float kFontSize = 24.0f;
constexpr int kTestMenuPage = 15;

// Each hue a draw of [0, 2^31) scaled to [0, 256), the fraction dropped.
std::uint8_t randomHue()
{
    return static_cast<std::uint8_t>(255.0 * engine::Random::lrand48Fraction());
}

} // namespace

TestSceneLayer::~TestSceneLayer() = default;

engine::Color4B TestSceneLayer::randomColor()
{
    // The draws are separate statements because C++ leaves the order of argument evaluation open;
    // this way red takes the first draw, green the second and blue the third.
    const std::uint8_t red = randomHue();
    const std::uint8_t green = randomHue();
    const std::uint8_t blue = randomHue();
    return engine::Color4B(red, green, blue, 255);
}

bool TestSceneLayer::init()
{
    if (!KWLayer::init()) {
        return false;
    }
    _stackLevel = -1;
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const float fontSize = Debug::MenuHeader::scaledFontSize(kFontSize);

    if (engine::LayerColor* colour = engine::LayerColor::create(randomColor(), visible.width, visible.height)) {
        colour->setPosition(engine::Vec2::ZERO);
        addChild(colour);
    }

    if (engine::Label* label = engine::Label::createWithTTF("Stack Level", kFont, fontSize)) {
        label->setColor(engine::Color3B::BLACK);
        label->setTag(kLevelLabelTag);
        const float height = label->getContentSize().height;
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(engine::Vec2((visible.width - height) / 2.0f, visible.height - height - 10.0f));
        addChild(label);
    }

    // The order must follow the tags from kPushTag up, since an item's tag is kPushTag plus its
    // index: index 2, "Pop Scene", gets 1002, which is kPopTag.
    static constexpr std::array<const char*, 6> kCaptions = {
        "Push Scene", "Replace Scene", "Pop Scene", "Pop to Root Scene", "Pop to StackLevel:3 Scene", "[Back]",
    };
    std::vector<engine::MenuItem*> items;
    float firstItemTop = 0.0f;
    for (std::size_t i = 0; i < kCaptions.size(); ++i) {
        engine::Label* label = engine::Label::createWithTTF(kCaptions[i], kFont, fontSize);
        engine::MenuItemLabel* item =
            label != nullptr
                ? engine::MenuItemLabel::create(label, [this](engine::Ref* sender) { callbackMenuAction(sender); })
                : nullptr;
        if (item == nullptr) {
            continue;
        }
        const float height = item->getContentSize().height;
        // Items stand two heights apart, the first at the top: at a height of 30 they get y 360,
        // 300, 240, 180, 120 and 60, and firstItemTop becomes 390. On a visible height of 960 the
        // menu then starts at (960 - 390) / 2 = 285, which puts the first item at 645.
        const float y = height * 2.0f * static_cast<float>(kCaptions.size() - i);
        item->setTag(kPushTag + static_cast<int>(i));
        item->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        item->setPosition(engine::Vec2(origin.x + visible.width / 2.0f, y));
        if (i == 0) {
            firstItemTop = y + height;
        }
        items.push_back(item);
    }
    if (engine::Menu* menu = engine::Menu::createWithArray(items)) {
        menu->setContentSize(engine::Size(visible.width, firstItemTop));
        menu->setPosition(engine::Vec2(0.0f, (visible.height - firstItemTop) / 2.0f));
        addChild(menu);
    }
    return true;
}

void TestSceneLayer::setStackLevel(int level)
{
    // The number is kept even when the label is missing, so the next push still counts from it.
    _stackLevel = level;
    if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(kLevelLabelTag))) {
        label->setString("Stack Level - " + std::to_string(level));
    }
}

void TestSceneLayer::callbackMenuAction(engine::Ref* sender)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) {
        return;
    }
    SceneManager* scenes = SceneManager::sharedManager();
    switch (node->getTag()) {
    case kPushTag:
        // The cast gives null when no scene came back or it is of another type, and no level is
        // passed on. From level 3 the pushed scene shows 4, while this layer keeps its own 3.
        if (auto* scene = dynamic_cast<TestScene*>(
                scenes->push(scene_def::SCENE_TEST, scene_def::TRANSITION_SLIDE_IN_RIGHT, kTransitionSeconds))) {
            scene->setStackLevel(_stackLevel + 1);
        }
        break;
    case kReplaceTag:
        if (auto* scene = dynamic_cast<TestScene*>(
                scenes->replace(scene_def::SCENE_TEST, scene_def::TRANSITION_FADE_WHITE, kTransitionSeconds))) {
            scene->setStackLevel(_stackLevel);
        }
        break;
    case kPopTag:
        // The director ends with its last scene: the bottom scene stays.
        if (engine::Director::getInstance()->getSceneStackSize() > 1) {
            scenes->pop();
        }
        break;
    case kPopToRootTag:
        scenes->popToRoot();
        break;
    case kPopToLevel3Tag:
        scenes->popToStackLevel(kPopTargetLevel);
        break;
    case kBackTag:
        Debug::Scene::changePageById(kTestMenuPage);
        break;
    default:
        break;
    }
}
