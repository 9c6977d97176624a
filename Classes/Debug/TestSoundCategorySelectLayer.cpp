/*
 * Puts three buttons in a column and turns a tap into a change of screen. Each button carries a
 * tag, which buttonOfAction reads from the sender: SE and BGM ask the managing scene for the
 * matching layer state, while BACK goes through the debug page change and needs no scene.
 */
#include "Debug/TestSoundCategorySelectLayer.h"

#include "Core/Scene/KWScene.h"
#include "Debug/Scene.h"
#include "Debug/TestSoundScene.h"
#include "Resource/ResourcesManager.h"

#include "engine/platform/Log.h"
#include "engine/ui/ControlButton.h"

#include <array>
#include <utility>

namespace {
constexpr const char* kTag = "TestSoundCategorySelectLayer";
} // namespace

TestSoundCategorySelectLayer::~TestSoundCategorySelectLayer() = default;

bool TestSoundCategorySelectLayer::init()
{
    if (!KWLayer::init()) {
        return false;
    }
    setContentSize(KWScene::getVisibleSize());
    setPosition(engine::Vec2(0.0f, 0.0f));
    // The buttons are placed from the content size, so it has to be set before this call.
    initSubLayers();
    return true;
}

void TestSoundCategorySelectLayer::initSubLayers()
{
    const engine::Size size = getContentSize();
    const std::array<std::pair<const char*, int>, 3> buttons = {{{"SE", kTagSE}, {"BGM", kTagBGM}, {"BACK", kTagBack}}};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::ControlButton* button = createButton(buttons[i].first, buttons[i].second);
        if (button == nullptr) {
            continue;
        }
        // The pitch is counted down from the top edge: with a height of 960 the buttons stand at y
        // 860, 760 and 660, and one that could not be made leaves its gap.
        button->setPosition(engine::Vec2(size.width / 2.0f, size.height - kButtonPitch * static_cast<float>(i + 1)));
        addChild(button);
    }
}

engine::ControlButton* TestSoundCategorySelectLayer::createButton(const std::string& title, int tag)
{
    engine::ControlButton* button = ResourcesManager::createButton(title.c_str(), tag, kTitleSize);
    if (button == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no \"%s\" button", title.c_str());
        return nullptr;
    }
    button->addTargetWithActionForControlEvents(
        this, [this](engine::Ref* sender, engine::Control::EventType) { buttonOfAction(sender); },
        engine::Control::EventType::TOUCH_UP_INSIDE);
    return button;
}

void TestSoundCategorySelectLayer::buttonOfAction(engine::Ref* sender)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    KWScene* scene = managedScene();
    // A sender that is no node counts as tag 0, which matches no case, so nothing happens.
    switch (node != nullptr ? node->getTag() : 0) {
    case kTagSE:
        if (scene != nullptr) {
            scene->changeRunningLayerId(TestSoundScene::kStateShowSE);
        }
        break;
    case kTagBGM:
        if (scene != nullptr) {
            scene->changeRunningLayerId(TestSoundScene::kStateShowBGM);
        }
        break;
    case kTagBack:
        Debug::Scene::changePageById(kTestMenuPageId);
        break;
    default:
        break;
    }
}
