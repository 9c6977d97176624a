#include "Debug/DebugDataVersionDown/Layer.h"

#include "Debug/TestBattleEditBox.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Color.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"

namespace DebugDataVersionDown {

namespace {

constexpr const char* kTag = "DebugDataVersionDown";
constexpr float kDesignWidth = 640.0f;
constexpr int kBoxFontSize = 24;
constexpr float kBoxSideMargin = 50.0f;
constexpr float kBoxHeight = 60.0f;
constexpr float kButtonsBelow = 70.0f;
constexpr float kButtonFontSize = 32.0f;
constexpr float kBackFontSize = 40.0f;

} // namespace

Layer::~Layer() = default;

bool Layer::init()
{
    return engine::Layer::init();
}

void Layer::onEnter()
{
    engine::Layer::onEnter();
    initUI();
}

bool Layer::getSet(Set& set, int id) const
{
    for (const Set& candidate : _sets) {
        if (candidate.id == id) {
            set = candidate;
            return true;
        }
    }
    return false;
}

std::string Layer::makeResetValue(const std::string& value, const std::string& suffix)
{
    const std::size_t dot = value.rfind('.');
    return dot == std::string::npos ? suffix : value.substr(0, dot + 1) + suffix;
}

TestBattleEditBox* Layer::createEditBox(const engine::Rect& rect, int tag, const std::string& title)
{
    TestBattleEditBox* box = TestBattleEditBox::create();
    if (box == nullptr) {
        return nullptr;
    }
    const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / kDesignWidth;
    const int fontSize = static_cast<int>(static_cast<float>(kBoxFontSize) * scale);
    box->setup(rect.size, fontSize, fontSize, tag, "input version", this, engine::EditBox::InputMode::NUMERIC,
               engine::EditBox::KeyboardReturnType::DONE);
    box->setPosition(rect.origin);
    box->setTitle(title);
    return box;
}

void Layer::createUIBySet(Set& set)
{
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float top = window.height + set.yOffset;
    set.editBox =
        createEditBox(engine::Rect(set.xOffset + kBoxSideMargin, top, window.width - 2.0f * kBoxSideMargin, kBoxHeight),
                      set.id, set.title);
    if (set.editBox != nullptr) {
        set.editBox->setBoxString(set.currentValue);
        if (engine::EditBox* field = set.editBox->getEditBox()) {
            field->setMaxLength(kMaxLength);
        }
        addChild(set.editBox);
    }
    set.resetValue = makeResetValue(set.currentValue, set.resetSuffix);

    auto addButton = [&](const std::string& title, float x, engine::Control::SEL_ControlHandler handler) {
        engine::ControlButton* button = ResourcesManager::createButton(title.c_str(), set.id, kButtonFontSize);
        if (button == nullptr) {
            engine::Log::writef(engine::LogLevel::Warning, kTag, "no button \"%s\"", title.c_str());
            return;
        }
        button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        button->setPosition(engine::Vec2(x, top - kButtonsBelow));
        button->addTargetWithActionForControlEvents(this, handler, engine::Control::EventType::TOUCH_UP_INSIDE);
        addChild(button);
    };
    addButton(set.initialValue, set.xOffset + 0.7f * window.width, ENGINE_CONTROL_SELECTOR(Layer::onInitButton));
    addButton(set.resetValue, set.xOffset + 0.3f * window.width, ENGINE_CONTROL_SELECTOR(Layer::onResetButton));
}

void Layer::initUI()
{
    // Entering again rebuilds the rows from the stored values rather than adding a second set.
    removeAllChildren();
    _sets.clear();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (engine::LayerColor* black = engine::LayerColor::create(engine::Color4B::BLACK, window.width, window.height)) {
        black->setPosition(engine::Vec2(0.0f, 0.0f));
        addChild(black);
    }

    Set resource;
    resource.id = kResourceId;
    resource.title = "RESOURCE (m_vers)";
    resource.initialValue = "0.0.0";
    resource.resetSuffix = "00";
    resource.currentValue = engine::UserDefault::getInstance()->getStringForKey(kDataVersionKey);
    resource.yOffset = -100.0f;
    Set master;
    master.id = kMasterId;
    master.title = "MASTER (m_mst_vers)";
    master.initialValue = "0000.0000";
    master.resetSuffix = "0000";
    master.currentValue = ResourcesManager::sharedManager()->getMasterVersion();
    master.yOffset = -300.0f;
    for (Set set : {resource, master}) {
        createUIBySet(set);
        _sets.push_back(set);
    }

    engine::ControlButton* back = engine::ControlButton::create("Back", "Helvetica-Bold", kBackFontSize);
    if (back == nullptr) {
        return;
    }
    back->setTitleColorForState(engine::Color3B::BLACK, engine::Control::State::HIGH_LIGHTED);
    back->setZoomOnTouchDown(false);
    back->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    back->setPosition(engine::Vec2(320.0f, 60.0f));
    back->addTargetWithActionForControlEvents(this, ENGINE_CONTROL_SELECTOR(Layer::onBackButton),
                                              engine::Control::EventType::TOUCH_UP_INSIDE);
    addChild(back);
}

void Layer::putValue(engine::Ref* sender, bool initial)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    Set set;
    if (node == nullptr || !getSet(set, node->getTag()) || set.editBox == nullptr) {
        engine::Log::warning(kTag, "a button of no version row; ignored");
        return;
    }
    set.editBox->setBoxString(initial ? set.initialValue : set.resetValue);
    if (engine::EditBox* field = set.editBox->getEditBox()) {
        editBoxEditingDidEnd(field);
    }
}

void Layer::onInitButton(engine::Ref* sender, engine::Control::EventType /*event*/)
{
    putValue(sender, true);
}

void Layer::onResetButton(engine::Ref* sender, engine::Control::EventType /*event*/)
{
    putValue(sender, false);
}

void Layer::onBackButton(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    // The parent may hold the last reference, and the pressed button is still handling its touch:
    // the layer lives to the end of the frame.
    retain();
    autorelease();
    removeFromParent();
}

void Layer::editBoxEditingDidEnd(engine::EditBox* editBox)
{
    if (editBox == nullptr) {
        return;
    }
    switch (editBox->getTag()) {
    case kResourceId: {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setStringForKey(kDataVersionKey, editBox->getText());
        store->flush();
        break;
    }
    case kMasterId:
        ResourcesManager::sharedManager()->setMasterVersion(editBox->getText());
        break;
    default:
        break;
    }
}

} // namespace DebugDataVersionDown
