#include "Debug/Menu/MenuHeader.h"

#include "Debug/Menu/MenuHeaderEventListener.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Color.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"

#include <cstdint>

namespace Debug {

namespace {
constexpr const char* kTag = "Debug::MenuHeader";
constexpr engine::Color4B kBarColor{220, 220, 220, 255};
constexpr engine::Color3B kTitleColor{0, 127, 255};
constexpr engine::Color3B kBackColor{255, 140, 25};
// The button is a little wider than its word, so a thumb that lands just beside it still counts.
constexpr float kBackWidthRatio = 1.2f;
constexpr float kEntryEaseRate = 2.0f;
constexpr int kEntryActionTag = 0x0E17;
} // namespace

MenuHeader* MenuHeader::create(const engine::Rect& rect, const std::string& title)
{
    return engine::createWithInit<MenuHeader>(rect, title);
}

float MenuHeader::scaledFontSize(float designSize)
{
    return designSize * engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
}

MenuHeader::~MenuHeader()
{
    _listener = nullptr;
}

bool MenuHeader::init(const engine::Rect& rect, const std::string& title)
{
    if (!engine::Node::init()) {
        return false;
    }
    setContentSize(rect.size);
    setPosition(rect.origin);
    initBG();
    initTitle(title);
    initBackButton();
    return true;
}

void MenuHeader::initBG()
{
    const engine::Size size = getContentSize();
    engine::LayerColor* background = engine::LayerColor::create(kBarColor, size.width, size.height);
    if (background == nullptr) {
        engine::Log::error(kTag, "the bar's background cannot be made; the bar shows without it");
        return;
    }
    background->setPosition(engine::Vec2::ZERO);
    addChild(background);
}

void MenuHeader::initTitle(const std::string& title)
{
    _titleLabel =
        engine::Label::createWithSystemFont(title, kTitleFont, scaledFontSize(kTitleFontSize), getContentSize(),
                                            engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    if (_titleLabel == nullptr) {
        engine::Log::error(kTag, "the title cannot be made; the bar shows without it");
        return;
    }
    _titleLabel->setAnchorPoint(engine::Vec2::ZERO);
    _titleLabel->setPosition(engine::Vec2::ZERO);
    _titleLabel->setColor(kTitleColor);
    addChild(_titleLabel);
}

void MenuHeader::initBackButton()
{
    const engine::Size size = getContentSize();
    engine::Label* label = engine::Label::createWithTTF("BACK", kBackFont, scaledFontSize(kBackFontSize));
    if (label == nullptr) {
        engine::Log::error(kTag, "the \"BACK\" label cannot be made; the bar has no way back");
        return;
    }
    label->setColor(kBackColor);
    engine::MenuItemLabel* item =
        engine::MenuItemLabel::create(label, [this](engine::Ref* sender) { actionOfButton(sender); });
    engine::Menu* menu = engine::Menu::create();
    if (item == nullptr || menu == nullptr) {
        engine::Log::error(kTag, "the \"BACK\" button cannot be made; the bar has no way back");
        return;
    }
    item->setAnchorPoint(engine::Vec2::ZERO);
    item->setPosition(engine::Vec2(kBackLeft, 0.0f));
    item->setContentSize(engine::Size(label->getContentSize().width * kBackWidthRatio, size.height));
    label->setPositionY((size.height - label->getContentSize().height) / 2.0f);
    menu->setContentSize(size);
    menu->setPosition(engine::Vec2::ZERO);
    menu->addChild(item);
    addChild(menu);
}

void MenuHeader::startEntry()
{
    if (_titleLabel == nullptr) {
        return;
    }
    // A bar that left the stage during its entry kept the title where the entry stopped; it starts
    // again from the title's resting state, so the title does not drift off the bar.
    if (_entering) {
        _titleLabel->stopActionByTag(kEntryActionTag);
        _titleLabel->setScale(_restScale.x, _restScale.y);
        _titleLabel->setPosition(_restPosition);
        _titleLabel->setOpacity(_restOpacity);
    }
    _restScale = engine::Vec2(_titleLabel->getScaleX(), _titleLabel->getScaleY());
    _restPosition = _titleLabel->getPosition();
    _restOpacity = _titleLabel->getOpacity();
    _titleLabel->setScaleY(0.0f);
    _titleLabel->setPosition(_restPosition + engine::Vec2(0.0f, kEntryRise));
    _titleLabel->setOpacity(0);
    engine::Spawn* back = engine::Spawn::create(engine::ScaleTo::create(kEntryDuration, _restScale.x, _restScale.y),
                                                engine::MoveTo::create(kEntryDuration, _restPosition),
                                                engine::FadeTo::create(kEntryDuration, _restOpacity));
    engine::Sequence* entry = engine::Sequence::create(engine::EaseOut::create(back, kEntryEaseRate),
                                                       engine::CallFunc::create([this] { _entering = false; }));
    if (entry != nullptr) {
        _entering = true;
        entry->setTag(kEntryActionTag);
        _titleLabel->runAction(entry);
        return;
    }
    // Without its animation the title must still be seen where it belongs.
    _titleLabel->setScale(_restScale.x, _restScale.y);
    _titleLabel->setPosition(_restPosition);
    _titleLabel->setOpacity(_restOpacity);
}

void MenuHeader::onEnter()
{
    engine::Node::onEnter();
    startEntry();
}

void MenuHeader::actionOfButton(engine::Ref* /*sender*/)
{
    if (_listener != nullptr) {
        _listener->back(this);
    }
}

} // namespace Debug
