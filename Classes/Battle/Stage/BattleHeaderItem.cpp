/*
 * Builds one header counter, with the icon and the number as children of its bar, and changes the
 * number at once or after a delay. init makes the bar first, because the other parts are placed by
 * its size; without a bar it fails, while a missing icon or label only leaves that part out. A
 * delayed text waits in _current until the callback scheduled under kUpdateKey hands it to
 * setString.
 */
#include "Battle/Stage/BattleHeaderItem.h"

#include "Battle/Stage/BattleHeaderSource.h"
#include "Core/Widget/KWLabel.h"
#include "Core/Widget/LabelUtils.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/TextAlignment.h"

namespace {

constexpr const char* kTag = "BattleHeaderItem";
constexpr const char* kUpdateKey = "upbycurrent";
constexpr const char* kFont = "fonts/gsan-serif2.fnt";
constexpr const char* kBar = "phtml/img/qox/common/line_bg.png";
// The auto battle's treasure-box bar is the narrow one, as its counters stand closer together.
constexpr const char* kAutoBattleBoxBar = "images/battle/line_bg2.png";
constexpr std::uint8_t kBarOpacity = 150;

// Values other than 0 and 1, negative ones included, fall to the right alignment.
engine::TextHAlignment alignmentOf(int alignment)
{
    switch (alignment) {
    case 0:
        return engine::TextHAlignment::LEFT;
    case 1:
        return engine::TextHAlignment::CENTER;
    default:
        return engine::TextHAlignment::RIGHT;
    }
}

} // namespace

BattleHeaderItem* BattleHeaderItem::create(int tag, const Config& config)
{
    return engine::finishCreate(new (std::nothrow) BattleHeaderItem(),
                                [&](BattleHeaderItem* item) { return item->init(tag, config); });
}

BattleHeaderItem::~BattleHeaderItem() = default;

bool BattleHeaderItem::init(int tag, const Config& config)
{
    if (!engine::Node::init()) {
        return false;
    }
    setTag(tag);
    _background = engine::Scale9Sprite::create(
        BattleHeaderSource::isAutoBattle() && tag == BattleHeaderSource::TAG_TRESURE_BOX ? kAutoBattleBoxBar : kBar);
    if (!_background) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no bar for the counter %d", tag);
        return false;
    }
    _background->setOpacity(kBarOpacity);
    const engine::Size barSize = _background->getOriginalSize();
    // The bar is stretched before its content size is read, so the children are laid out on the
    // enlarged bar: a picture of 100 by 20 gives 120 by 24.
    _background->setPreferredSize(engine::Size(barSize.width * 1.2f, barSize.height * 1.2f));
    addChild(_background.get());
    const engine::Size size = _background->getContentSize();

    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(config.iconPath)) {
        _icon = engine::Sprite::createWithTexture(texture);
    }
    if (_icon) {
        _icon->setScale(config.iconScale);
        // The x position uses the icon's unscaled width. An icon 50 wide at scale 0.6 is placed at
        // x 25, though it is drawn 30 wide.
        _icon->setPosition(engine::Vec2(_icon->getContentSize().width * 0.5f, size.height * 0.5f));
        _background->addChild(_icon.get());
    }

    _label = KWLabel::createWithBMFont("0", kFont, LabelUtils::frameFontSize(static_cast<float>(config.fontSize)));
    if (_label) {
        _label->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        _label->setPosition(engine::Vec2(size.width * 0.5f, 0.0f));
        // The text box takes the middle 80 percent of the bar. On a bar 120 wide it is 96 wide and
        // runs from 12 to 108, so a right-aligned number ends 12 short of the edge.
        _label->setDimensions(size.width * 0.8f, size.height);
        _label->setHorizontalAlignment(alignmentOf(config.alignment));
        _label->setVerticalAlignment(engine::TextVAlignment::CENTER);
        _background->addChild(_label.get());
    }
    return true;
}

// This leaves a pending delayed update in place, so the delayed text still replaces this one when
// its time comes.
void BattleHeaderItem::setString(const std::string& text)
{
    if (_label) {
        _label->setString(text);
    }
}

std::string BattleHeaderItem::getString() const
{
    return _label ? _label->getString() : std::string();
}

void BattleHeaderItem::updateStringAfterDelay(const std::string& text, float delay)
{
    // Dropping the pending callback restarts the wait. With a delay of 1 second, "5" followed half
    // a second later by "8" shows only "8", 1.5 seconds after the first call.
    unschedule(kUpdateKey);
    _current = text;
    scheduleOnce([this](float) { updateStringByCurrent(); }, delay, kUpdateKey);
}

void BattleHeaderItem::updateStringByCurrent()
{
    setString(_current);
}
