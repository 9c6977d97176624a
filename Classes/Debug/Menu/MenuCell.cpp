#include "Debug/Menu/MenuCell.h"

#include "Debug/Menu/MenuHeader.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Color.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

namespace Debug {

namespace {
constexpr const char* kTag = "Debug::MenuCell";
constexpr engine::Color3B kOddRowColor{0, 127, 255};
constexpr engine::Color3B kEvenRowColor{40, 147, 255};
constexpr engine::Color4B kMarkColor{255, 140, 25, 255};
constexpr float kHideEaseRate = 2.0f;
} // namespace

MenuCell::~MenuCell() = default;

bool MenuCell::init()
{
    if (!CustomTableViewCell::init()) {
        return false;
    }
    initBG(this);
    initTitle(this);
    return true;
}

void MenuCell::initBG(engine::Node* parent)
{
    _background = engine::LayerColor::create(engine::Color4B::WHITE);
    if (_background == nullptr || parent == nullptr) {
        engine::Log::error(kTag, "the row's band cannot be made; the row shows without it");
        _background = nullptr;
        return;
    }
    parent->addChild(_background);
}

void MenuCell::initTitle(engine::Node* parent)
{
    _title = engine::Label::createWithSystemFont("", kTitleFont, MenuHeader::scaledFontSize(kInitialFontSize),
                                                 engine::Size::ZERO, engine::TextHAlignment::LEFT,
                                                 engine::TextVAlignment::CENTER);
    if (_title == nullptr || parent == nullptr) {
        engine::Log::error(kTag, "the row's caption cannot be made; the row shows without it");
        _title = nullptr;
        return;
    }
    _title->setAnchorPoint(engine::Vec2::ZERO);
    _title->ignoreAnchorPointForPosition(false);
    _title->setColor(engine::Color3B::WHITE);
    parent->addChild(_title);
}

void MenuCell::setup(Parameter& parameter)
{
    _parameter = parameter;
    setupBG(_parameter);
    setupTitle(_parameter);
    hideHighlight(false);
}

void MenuCell::setupBG(const Parameter& parameter)
{
    if (_background == nullptr) {
        return;
    }
    const engine::Size& size = parameter.size;
    _background->setContentSize(engine::Size(size.width, size.height * kInsetRatio));
    _background->setPosition(engine::Vec2(0.0f, (size.height - size.height * kInsetRatio) / 2.0f));
    _background->setOpacity(255);
    // Row 0, the top row, has the lighter band.
    _background->setColor(parameter.index % 2 != 0 ? kOddRowColor : kEvenRowColor);
}

void MenuCell::setupTitle(const Parameter& parameter)
{
    if (_title == nullptr) {
        return;
    }
    const engine::Size& size = parameter.size;
    const engine::Size inset(size.width * kInsetRatio, size.height * kInsetRatio);
    _title->setString(parameter.title);
    _title->setSystemFontSize(parameter.fontSize);
    _title->setDimensions(inset.width, inset.height);
    _title->setContentSize(inset);
    _title->setPosition(engine::Vec2((size.width - inset.width) / 2.0f, (size.height - inset.height) / 2.0f));
}

void MenuCell::select()
{
    showHighlight(_parameter);
}

void MenuCell::unSelect()
{
    hideHighlight(true);
}

engine::Node* MenuCell::getHighlight() const
{
    return _background != nullptr ? _background->getChildByTag(kHighlightTag) : nullptr;
}

void MenuCell::showHighlight(const Parameter& parameter)
{
    if (_background == nullptr || getHighlight() != nullptr) {
        return;
    }
    const engine::Size band = _background->getContentSize();
    engine::LayerColor* mark = engine::LayerColor::create(kMarkColor, kHighlightWidth, band.height);
    engine::Label* text = engine::Label::createWithTTF(
        "OK ?", kMarkFont, MenuHeader::scaledFontSize(parameter.fontSize), engine::Size(kHighlightWidth, band.height),
        engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    if (mark == nullptr || text == nullptr) {
        engine::Log::error(kTag, "the \"OK ?\" mark cannot be made; the row cannot be confirmed");
        return;
    }
    mark->ignoreAnchorPointForPosition(false);
    mark->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    mark->setPosition(engine::Vec2(band.width, 0.0f));
    mark->setTag(kHighlightTag);
    text->setContentSize(engine::Size(kHighlightWidth, band.height));
    text->setAnchorPoint(engine::Vec2::ZERO);
    text->setPosition(engine::Vec2::ZERO);
    text->setColor(_background->getColor());
    mark->addChild(text);
    mark->setScaleX(0.0f);
    _background->addChild(mark);
    // The row counts as confirmed only when the mark has fully grown: a second tap before that is
    // taken as a change of mind, not as the confirmation.
    mark->runAction(engine::Sequence::create(
        engine::EaseBackOut::create(engine::ScaleTo::create(kShowDuration, 1.0f, 1.0f)),
        engine::CallFunc::create(this, ENGINE_CALLFUNCO_SELECTOR(MenuCell::setSelected), engine::Bool::create(true))));
}

void MenuCell::hideHighlight(bool animated)
{
    engine::Node* mark = getHighlight();
    if (mark == nullptr) {
        return;
    }
    mark->stopAllActions();
    _selected = false;
    if (!animated) {
        mark->removeFromParent();
        return;
    }
    mark->runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::ScaleTo::create(kHideDuration, 0.0f, 1.0f), kHideEaseRate),
        engine::RemoveSelf::create()));
}

void MenuCell::setSelected(engine::Ref* value)
{
    if (auto* flag = dynamic_cast<engine::Bool*>(value)) {
        _selected = flag->getValue();
    }
}

} // namespace Debug
