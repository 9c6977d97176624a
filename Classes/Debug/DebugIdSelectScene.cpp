#include "Debug/DebugIdSelectScene.h"

#include "Debug/DebugSpeakIdEditBoxTest.h"
#include "Debug/Scene.h"

#include "engine/base/Color.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ControlButton.h"

#include <algorithm>
#include <charconv>
#include <limits>

DebugIdSelectScene::~DebugIdSelectScene() = default;

std::string DebugIdSelectScene::storedId()
{
    return engine::UserDefault::getInstance()->getStringForKey(kStoredIdKey, "");
}

std::optional<int> DebugIdSelectScene::idNumberOf(const std::string& text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes a minus sign but not a plus one; a stepped id never has one, a typed one may.
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-') {
            return std::nullopt;
        }
    }
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (first == last || error != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}

std::string DebugIdSelectScene::stepStoredId(int step)
{
    const long long sum = static_cast<long long>(storedIdNumber().value_or(0)) + step;
    const long long bounded =
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    const std::string text = std::to_string(bounded);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(kStoredIdKey, text);
    store->flush();
    return text;
}

void DebugIdSelectScene::onEnter()
{
    if (_idEditor == nullptr) {
        buildScreen();
    }
    KWScene::onEnter();
}

void DebugIdSelectScene::buildScreen()
{
    if (DebugSpeakIdEditBoxTest* editor = createIdEditor()) {
        addChild(editor);
        _idEditor = editor;
    } else {
        engine::Log::error(logTag(), "the id editor could not be made");
    }

    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    const float stepY = origin.y + visible.height / 2.0f - 100.0f;
    addButton(playTitle(), kPlayTag, ENGINE_CONTROL_SELECTOR(DebugIdSelectScene::touchUpPlay),
              engine::Vec2(320.0f, 700.0f), true);
    addButton(kBackTitle, kBackTag, ENGINE_CONTROL_SELECTOR(DebugIdSelectScene::touchUpBack),
              engine::Vec2(320.0f, 60.0f), false);
    const struct {
        const char* title;
        int step;
        float x;
    } steps[] = {{"＋１", kStepPlusOne, 400.0f},
                 {"＋10", kStepPlusTen, 560.0f},
                 {"ー１", kStepMinusOne, 240.0f},
                 {"ー10", kStepMinusTen, 80.0f}};
    for (const auto& step : steps) {
        addButton(step.title, step.step, ENGINE_CONTROL_SELECTOR(DebugIdSelectScene::touchUpStep),
                  engine::Vec2(step.x, stepY), false);
    }
}

void DebugIdSelectScene::addButton(const char* title, int tag, engine::Control::SEL_ControlHandler action,
                                   const engine::Vec2& place, bool isPlay)
{
    engine::ControlButton* button = engine::ControlButton::create(title, kButtonFont, kButtonFontSize);
    if (button == nullptr) {
        engine::Log::error(logTag(), std::string("the button \"") + title + "\" could not be made");
        return;
    }
    button->setTag(tag);
    button->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    button->setTitleColorForState(isPlay ? engine::Color3B::RED : engine::Color3B::BLACK,
                                  engine::Control::State::HIGH_LIGHTED);
    button->setPosition(place);
    button->addTargetWithActionForControlEvents(this, action, engine::Control::EventType::TOUCH_UP_INSIDE);
    addChild(button);
}

void DebugIdSelectScene::touchUpStep(engine::Ref* sender, engine::Control::EventType)
{
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) {
        return;
    }
    const std::string text = stepStoredId(button->getTag());
    if (_idEditor != nullptr) {
        _idEditor->showId(text);
    }
}

void DebugIdSelectScene::touchUpPlay(engine::Ref*, engine::Control::EventType)
{
    const std::string text = storedId();
    const std::optional<int> id = idNumberOf(text);
    if (!id) {
        engine::Log::warning(logTag(), "the stored id \"" + text + "\" is not a number; nothing to play");
        return;
    }
    play(*id);
}

void DebugIdSelectScene::touchUpBack(engine::Ref*, engine::Control::EventType)
{
    Debug::Scene::changePageById(backPageId());
}
