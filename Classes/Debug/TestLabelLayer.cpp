#include "Debug/TestLabelLayer.h"

#include "Core/Widget/KWLabel.h"
#include "Core/Widget/KWLabelActionSwell.h"
#include "Core/Widget/KWLabelActionTypewriter.h"
#include "Debug/Menu/MenuHeader.h"
#include "Debug/Scene.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ControlButton.h"

#include <array>

namespace {

constexpr int kTestMenuPage = 15;
constexpr int kLabelSize = 30;
constexpr float kButtonFontSize = 26.0f;
constexpr float kBackFontSize = 40.0f;

} // namespace

TestLabelLayer::~TestLabelLayer() = default;

void TestLabelLayer::onEnter()
{
    KWLayer::onEnter();
    if (_built) {
        return;
    }
    _built = true;
    buildScreen();
    changeAanimationOfLabel(kTypewriter);
}

void TestLabelLayer::buildScreen()
{
    const engine::Size size = getContentSize();
    if (engine::ControlButton* back = engine::ControlButton::create("Back", "Helvetica-Bold", kBackFontSize)) {
        back->setTitleColorForState(engine::Color3B::BLACK, engine::Control::State::HIGH_LIGHTED);
        back->setZoomOnTouchDown(false);
        back->setAnchorPoint(engine::Vec2::ZERO);
        back->setPosition(engine::Vec2(30.0f, 30.0f));
        back->addTargetWithActionForControlEvents(this, ENGINE_CONTROL_SELECTOR(TestLabelLayer::touchUpBackButton),
                                                  engine::Control::EventType::TOUCH_UP_INSIDE);
        addChild(back);
    }
    const std::array<std::pair<const char*, float>, 2> buttons = {{{"Typewriter", 200.0f}, {"Swell", 250.0f}}};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int tag = static_cast<int>(i) + kTypewriter;
        engine::ControlButton* button = ResourcesManager::createButton(buttons[i].first, tag, kButtonFontSize);
        if (button == nullptr) {
            continue;
        }
        button->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f - buttons[i].second));
        button->addTargetWithActionForControlEvents(this,
                                                    ENGINE_CONTROL_SELECTOR(TestLabelLayer::touchUpAnimationButton),
                                                    engine::Control::EventType::TOUCH_UP_INSIDE);
        addChild(button);
    }
    addLetterLabel();
    addAnimatedLabel();
}

void TestLabelLayer::addLetterLabel()
{
    const engine::Size size = getContentSize();
    const engine::Size box(size.width - 40.0f, 140.0f);
    engine::LayerColor* grey = engine::LayerColor::create(engine::Color4B(128, 128, 128, 255), box.width, box.height);
    if (grey == nullptr) {
        return;
    }
    grey->setIgnoreAnchorPointForPosition(false);
    grey->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    grey->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f + 400.0f));
    addChild(grey);
    _letterLabel = KWLabel::createWithBMFont(kLetterText, kLetterFont, kLabelSize);
    if (_letterLabel == nullptr) {
        return;
    }
    _letterLabel->setDimensions(box.width - 10.0f, box.height - 10.0f);
    _letterLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _letterLabel->setPosition(engine::Vec2(box.width / 2.0f, box.height / 2.0f));
    grey->addChild(_letterLabel);
    for (int i = 2; i <= 5; ++i) {
        _letterLabel->setLetterColor(i, engine::Color3B::RED);
    }
    for (int i = 10; i <= 18; ++i) {
        _letterLabel->setLetterOpacity(i, static_cast<std::uint8_t>(100 + 10 * (i - 10)));
    }
    _letterLabel->setLetterScale(10, 1.6f);
    const std::array<float, 4> rotations = {30.0f, 45.0f, 60.0f, 90.0f};
    for (std::size_t i = 0; i < rotations.size(); ++i) {
        _letterLabel->setLetterRotation(20 + static_cast<int>(i), rotations[i]);
    }
}

void TestLabelLayer::addAnimatedLabel()
{
    const engine::Size size = getContentSize();
    _animatedLabel =
        KWLabel::createWithTTFFont("Anime is Japanese for `Animation` or Cartoon.", kAnimatedFont, kLabelSize);
    if (_animatedLabel == nullptr) {
        return;
    }
    _animatedLabel->setDimensions(size.width - 40.0f, 100.0f);
    _animatedLabel->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f + 80.0f));
    addChild(_animatedLabel);
}

void TestLabelLayer::changeAanimationOfLabel(int type)
{
    _actionType = type;
    runAnimationOfLabel();
}

void TestLabelLayer::runAnimationOfLabel()
{
    if (_animatedLabel == nullptr) {
        return;
    }
    // The label is a child: the callback cannot outlive the layer's letters.
    engine::CallFunc* again = engine::CallFunc::create([this] { runAnimationOfLabel(); });
    KWLabelAction* action = nullptr;
    if (_actionType == kSwell) {
        action = KWLabelActionSwell::create(kSwellInterval, kSwellScale, again);
    } else if (_actionType == kTypewriter) {
        action = KWLabelActionTypewriter::create(kTypewriterInterval, again);
    }
    _animatedLabel->stopActionOfLetters();
    if (action != nullptr) {
        _animatedLabel->runActionOfLetters(action);
    }
}

void TestLabelLayer::touchUpAnimationButton(engine::Ref* sender, engine::Control::EventType)
{
    if (auto* node = dynamic_cast<engine::Node*>(sender)) {
        changeAanimationOfLabel(node->getTag());
    }
}

void TestLabelLayer::touchUpBackButton(engine::Ref*, engine::Control::EventType)
{
    Debug::Scene::changePageById(kTestMenuPage);
}
