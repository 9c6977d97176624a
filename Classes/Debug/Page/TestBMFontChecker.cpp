#include "Debug/Page/TestBMFontChecker.h"

#include "Debug/Scene.h"
#include "Debug/TestBattleEditBox.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Color.h"
#include "engine/platform/Log.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"

namespace Debug {

namespace {

constexpr const char* kTag = "Debug::TestBMFontChecker";
constexpr float kButtonFontSize = 40.0f;
constexpr float kInputWidthShare = 0.9f;
constexpr float kInputHeight = 150.0f;
constexpr float kInputBottom = 250.0f;
constexpr int kInputFontSize = 32;
constexpr float kOutputWidthShare = 0.9f;
constexpr float kOutputHeight = 300.0f;
constexpr float kOutputFromTop = 320.0f;
constexpr float kOutputTextShare = 0.9f;

} // namespace

TestBMFontChecker::~TestBMFontChecker() = default;

bool TestBMFontChecker::init()
{
    if (!QOXPageLayer::init()) {
        return false;
    }
    initBackUI(this);
    initInputUI(this);
    initOutput(this);
    return true;
}

void TestBMFontChecker::onEnter()
{
    QOXPageLayer::onEnter();
    reset();
}

void TestBMFontChecker::addButton(engine::Node* node, const char* title, int tag, bool atRight)
{
    if (node == nullptr) {
        return;
    }
    engine::ControlButton* button = ResourcesManager::createButton(title, tag, kButtonFontSize);
    if (button == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no \"%s\" button", title);
        return;
    }
    const engine::Size own = button->getContentSize();
    const float x = atRight ? node->getContentSize().width - 0.8f * own.width : 0.8f * own.width;
    button->setPosition(engine::Vec2(x, 0.6f * own.height));
    button->addTargetWithActionForControlEvents(
        this, [this](engine::Ref* sender, engine::Control::EventType) { onTouchUpButton(sender); },
        engine::Control::EventType::TOUCH_UP_INSIDE);
    node->addChild(button);
}

void TestBMFontChecker::initBackUI(engine::Node* node)
{
    addButton(node, "Back", kBackTag, false);
}

void TestBMFontChecker::initInputUI(engine::Node* node)
{
    if (node == nullptr) {
        return;
    }
    const engine::Size size = node->getContentSize();
    const float width = kInputWidthShare * size.width;
    const engine::Rect rect((size.width - width) / 2.0f, kInputBottom, width, kInputHeight);
    if (TestBattleEditBox* box = createEditBox(rect, kInputTag, kInputTitle)) {
        node->addChild(box);
        _inputBox = box;
    }
    addButton(node, "Reset", kResetTag, true);
}

TestBattleEditBox* TestBMFontChecker::createEditBox(const engine::Rect& rect, int tag, const std::string& title)
{
    TestBattleEditBox* box = TestBattleEditBox::create();
    if (box == nullptr) {
        engine::Log::warning(kTag, "no input box; typed text cannot be checked");
        return nullptr;
    }
    box->setup(rect.size, kInputFontSize, kInputFontSize, tag, kPlaceholder, this, engine::EditBox::InputMode::ANY,
               engine::EditBox::KeyboardReturnType::DONE);
    box->setPosition(rect.origin);
    box->setTag(tag);
    box->setTitle(title);
    return box;
}

void TestBMFontChecker::initOutput(engine::Node* node)
{
    if (node == nullptr) {
        return;
    }
    const engine::Size size = node->getContentSize();
    const float width = kOutputWidthShare * size.width;
    engine::LayerColor* area = engine::LayerColor::create(engine::Color4B::BLUE, width, kOutputHeight);
    if (area == nullptr) {
        engine::Log::warning(kTag, "no output area; the text is not shown");
        return;
    }
    area->ignoreAnchorPointForPosition(false);
    area->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    area->setPosition(engine::Vec2(size.width / 2.0f, size.height - kOutputFromTop));
    node->addChild(area);

    engine::Label* label = engine::Label::createWithBMFont(kFontFile, kFirstOutput);
    if (label == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "the bitmap font \"%s\" did not load", kFontFile);
        return;
    }
    label->setDimensions(kOutputTextShare * width, kOutputTextShare * kOutputHeight);
    label->setAlignment(engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    label->setPosition(engine::Vec2(width / 2.0f, kOutputHeight / 2.0f));
    area->addChild(label);
    _outputLabel = label;
}

void TestBMFontChecker::editBoxReturn(engine::EditBox* editBox)
{
    if (editBox != nullptr) {
        updateOutput(editBox->getText());
    }
}

void TestBMFontChecker::updateOutput(const std::string& text)
{
    if (_outputLabel != nullptr) {
        _outputLabel->setString(text);
    }
}

void TestBMFontChecker::reset()
{
    if (_inputBox != nullptr) {
        _inputBox->setBoxString("");
    }
    updateOutput("");
}

void TestBMFontChecker::onTouchUpButton(engine::Ref* sender)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    switch (node != nullptr ? node->getTag() : 0) {
    case kBackTag:
        Scene::changePageById(kFontMenuPageId);
        break;
    case kResetTag:
        reset();
        break;
    default:
        break;
    }
}

} // namespace Debug
