#include "Debug/TestCrashScene.h"

#include "Core/Platform/PlatformSupport.h"
#include "Core/Scene/SceneManager.h"

#include "engine/ui/ControlButton.h"

namespace {

constexpr float kButtonX = 320.0f;

} // namespace

TestCrashScene::~TestCrashScene() = default;

void TestCrashScene::onEnter()
{
    if (!_built) {
        _built = true;
        addButton("Back", 60.0f, ENGINE_CONTROL_SELECTOR(TestCrashScene::touchUpBackButton));
        addButton(kJavaCrashCaption, 450.0f, ENGINE_CONTROL_SELECTOR(TestCrashScene::touchUpJavaCrashButton));
        addButton(kNativeCrashCaption, 350.0f, ENGINE_CONTROL_SELECTOR(TestCrashScene::touchUpNativeCrashButton));
    }
    KWScene::onEnter();
}

void TestCrashScene::addButton(const char* title, float y, engine::Control::SEL_ControlHandler action)
{
    engine::ControlButton* button = engine::ControlButton::create(title, kFont, kFontSize);
    if (button == nullptr) {
        return;
    }
    button->setTitleColorForState(engine::Color3B::BLACK, engine::Control::State::HIGH_LIGHTED);
    button->setZoomOnTouchDown(false);
    button->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    button->setPosition(engine::Vec2(kButtonX, y));
    button->addTargetWithActionForControlEvents(this, action, engine::Control::EventType::TOUCH_UP_INSIDE);
    addChild(button);
}

void TestCrashScene::touchUpBackButton(engine::Ref*, engine::Control::EventType)
{
    SceneManager::sharedManager()->push(scene_def::SCENE_TITLE);
}

void TestCrashScene::touchUpJavaCrashButton(engine::Ref*, engine::Control::EventType)
{
    quorel::plugin::PlatformSupport::testCrashOfNative();
}

void TestCrashScene::touchUpNativeCrashButton(engine::Ref*, engine::Control::EventType)
{
    quorel::plugin::PlatformSupport::testCrashOfNativeCode();
}
