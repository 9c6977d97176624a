/*
 * Paints one icon's record with engine nodes, placing each part from the icon's content size and
 * showing or hiding it by the record's fields. Every update runs through all the parts; a part's
 * node is made on first need and then reused, so an update must set everything that can differ
 * between two records. When a direct part cannot be made, the failure is logged, the other parts
 * still go ahead and the next update tries again. The plates carry children of their own, found by
 * name.
 */
#include "Garden/Edit/GardenEditMenuIconLayout.h"

#include "Garden/Edit/GardenEditMenuIcon.h"

#include "engine/base/Color.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

#include <cstdio>

namespace {

constexpr const char* kTag = "GardenEditMenuIconLayout";

constexpr float kSelectedMarkScale = 0.9f;
constexpr float kTitleFontSize = 24.0f;
constexpr float kPriceFontSize = 22.0f;
constexpr float kCountFontSize = 17.0f;
constexpr float kTopTextFontSize = 18.0f;
constexpr float kBottomTextFontSize = 16.0f;
constexpr int kOutlineWidth = 1;
constexpr std::uint8_t kPricePlateOpacity = 160;
constexpr std::uint8_t kCountPlateOpacity = 180;
constexpr float kCountPlateHeight = 30.0f;
constexpr float kCoinMarkScale = 0.24f;
// The coin and the price sit side by side on a line just under the plate's top.
constexpr float kCoinMarkLeftOfCentre = 16.0f;
constexpr float kPriceLabelLeftOfCentre = 6.0f;
constexpr float kPriceLineBelowTop = 10.0f;
constexpr float kTopLineBelowTop = 16.0f;
constexpr float kBottomLineAboveBottom = 18.0f;

// Font sizes are made for a 640-point-wide design.
float fontSize(float designSize)
{
    // At a design width of 640 the size is unchanged; at 960 a 24-point title becomes 24 * 960 /
    // 640 = 36.
    return designSize * engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
}

engine::Label* makeLabel(float designSize, bool outlined)
{
    engine::Label* label = engine::Label::createWithTTF("", GardenEditMenuIconLayout::kFont, fontSize(designSize),
                                                        engine::Size::ZERO, engine::TextHAlignment::CENTER,
                                                        engine::TextVAlignment::CENTER);
    if (label != nullptr && outlined) {
        label->enableOutline(engine::Color4B::BLACK, kOutlineWidth);
    }
    return label;
}

// Makes the node once, as a child of the parent; false (with a log line) when it cannot be made.
template <typename T, typename Make> bool ensure(engine::RefPtr<T>& held, engine::Node* parent, Make make)
{
    // An existing node is returned to use without calling make, so sizes captured by make count
    // only the first time. Callers must set changing values themselves after this succeeds.
    if (held) {
        return true;
    }
    T* node = make();
    if (node == nullptr) {
        engine::Log::error(kTag, "a part of the icon cannot be made");
        return false;
    }
    // The layout holds its own reference besides the parent's, so the node stays valid for later
    // updates.
    held = node;
    parent->addChild(node);
    return true;
}

engine::LayerColor* makePlate(float width, float height, std::uint8_t opacity)
{
    engine::LayerColor* plate = engine::LayerColor::create(engine::Color4B(0, 0, 0, opacity), width, height);
    if (plate != nullptr) {
        // A layer ignores its anchor when positioned unless told otherwise; with this off, the
        // anchor points the callers set take effect.
        plate->setIgnoreAnchorPointForPosition(false);
    }
    return plate;
}

} // namespace

GardenEditMenuIconLayout::~GardenEditMenuIconLayout() = default;

bool GardenEditMenuIconLayout::init()
{
    return engine::Layer::init();
}

void GardenEditMenuIconLayout::update(GardenEditMenuIcon* icon)
{
    if (icon == nullptr) {
        return;
    }
    setContentSize(icon->getContentSize());
    // No part is skipped for a record that does not use it, because a recycled icon may still show
    // that part from the record before.
    updateSelectedMark(icon);
    updatePicture(icon);
    updateTitle(icon);
    updatePrice(icon);
    updateCount(icon);
    updatePeriodMark(icon);
    updateTopText(icon);
    updateBottomText(icon);
}

void GardenEditMenuIconLayout::updateSelectedMark(GardenEditMenuIcon* icon)
{
    if (!ensure(_selectedMark, this, [] { return engine::Sprite::create(kSelectedMarkFile); })) {
        return;
    }
    const engine::Size size = icon->getContentSize();
    _selectedMark->setScale(kSelectedMarkScale);
    _selectedMark->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    // The mark is made for unselected icons as well and merely hidden, so a change of selection
    // only flips its visibility.
    _selectedMark->setVisible(icon->getParameter().selected);
}

void GardenEditMenuIconLayout::updatePicture(GardenEditMenuIcon* icon)
{
    const GardenEditMenuIcon::Parameter& parameter = icon->getParameter();
    // An empty path gets the undefined picture silently, while a path whose file is missing gets
    // it with a warning.
    const bool found = !parameter.iconPath.empty() && engine::FileUtils::getInstance()->isFileExist(parameter.iconPath);
    if (!found && !parameter.iconPath.empty()) {
        engine::Log::warning(kTag, "no picture " + parameter.iconPath + ", the undefined one is shown");
    }
    const std::string file = found ? parameter.iconPath : std::string(kUndefinedPictureFile);
    // An existing sprite only changes its texture, so the node keeps its place among the layout's
    // children.
    if (_picture) {
        _picture->setTexture(file);
    } else if (!ensure(_picture, this, [&file] { return engine::Sprite::create(file); })) {
        return;
    }
    const engine::Size size = icon->getContentSize();
    _picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    // A wide picture is fitted into the icon area; a narrow one is never enlarged.
    const float width = _picture->getContentSize().width;
    // With an iconWidth of 100, a picture 200 wide gets scale 0.5 and one 80 wide gets 1. Only the
    // width is compared, and the height shrinks by the same factor. Setting 1 also undoes the
    // shrink left by an earlier wide picture.
    _picture->setScale(width > parameter.iconWidth ? parameter.iconWidth / width : 1.0f);
}

void GardenEditMenuIconLayout::updateTitle(GardenEditMenuIcon* icon)
{
    if (!ensure(_titleLabel, this, [] { return makeLabel(kTitleFontSize, false); })) {
        return;
    }
    const engine::Size size = icon->getContentSize();
    _titleLabel->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    _titleLabel->setString(icon->getParameter().title);
}

void GardenEditMenuIconLayout::updatePrice(GardenEditMenuIcon* icon)
{
    const GardenEditMenuIcon::Parameter& parameter = icon->getParameter();
    const float iw = parameter.iconWidth;
    const float ih = parameter.iconHeight;
    const bool made = ensure(_pricePlate, this, [iw, ih] { return makePlate(iw, ih, kPricePlateOpacity); });
    if (!made) {
        return;
    }
    const engine::Size size = icon->getContentSize();
    // A reused plate still has the size of an earlier record, so it is resized here each time.
    _pricePlate->setContentSize(engine::Size(iw, ih));
    _pricePlate->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _pricePlate->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    // Shown only for an item that is not bought and has a price: purchased 0 with price 300 shows
    // it, price 0 or purchased 1 hides it. The coin, the number and the mark are its children and
    // disappear with it.
    _pricePlate->setVisible(parameter.purchased != 1 && parameter.price != 0);

    // The plate's children are looked up by name instead of being held in members. One that is
    // absent is made now, and if that fails the plate goes without it.
    auto* coin = _pricePlate->getChildByName<engine::Sprite>(kCoinMarkName);
    if (coin == nullptr && (coin = engine::Sprite::create(kCoinMarkFile)) != nullptr) {
        coin->setName(kCoinMarkName);
        coin->setScale(kCoinMarkScale);
        _pricePlate->addChild(coin);
    }
    if (coin != nullptr) {
        // Positions inside the plate count from its lower left corner: on a 100 by 100 plate the
        // coin is centred at (34, 90) and the price begins at (44, 90).
        coin->setPosition(engine::Vec2(iw / 2 - kCoinMarkLeftOfCentre, ih - kPriceLineBelowTop));
    }

    auto* price = _pricePlate->getChildByName<engine::Label>(kPriceLabelName);
    if (price == nullptr && (price = makeLabel(kPriceFontSize, true)) != nullptr) {
        price->setName(kPriceLabelName);
        // Anchored at its left edge, so a longer price grows to the right, away from the coin.
        price->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        _pricePlate->addChild(price);
    }
    if (price != nullptr) {
        price->setPosition(engine::Vec2(iw / 2 - kPriceLabelLeftOfCentre, ih - kPriceLineBelowTop));
        price->setString(std::to_string(parameter.price));
    }

    auto* mark = _pricePlate->getChildByName<engine::Sprite>(kPriceMarkName);
    if (mark == nullptr && (mark = engine::Sprite::create(kPriceMarkFile)) != nullptr) {
        mark->setName(kPriceMarkName);
        // The lower right anchor pins the mark into the plate's corner whatever the size of its
        // picture.
        mark->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
        _pricePlate->addChild(mark);
    }
    if (mark != nullptr) {
        mark->setPosition(engine::Vec2(iw, 0.0f));
    }
}

void GardenEditMenuIconLayout::updateCount(GardenEditMenuIcon* icon)
{
    const GardenEditMenuIcon::Parameter& parameter = icon->getParameter();
    const float iw = parameter.iconWidth;
    const bool made = ensure(_countPlate, this, [iw] { return makePlate(iw, kCountPlateHeight, kCountPlateOpacity); });
    if (!made) {
        return;
    }
    const engine::Size size = icon->getContentSize();
    _countPlate->setContentSize(engine::Size(iw, kCountPlateHeight));
    // Anchored at the middle of its lower edge, so the y position set next is that of the plate's
    // bottom.
    _countPlate->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    // The plate's bottom follows half the width, which is the icon area's bottom on square icons.
    _countPlate->setPosition(engine::Vec2(size.width / 2, size.width / 2 - parameter.iconHeight / 2));
    // ownedCount is 0 by default, so a record that leaves it unset shows no count.
    _countPlate->setVisible(parameter.ownedCount != 0);

    auto* count = _countPlate->getChildByName<engine::Label>(kNumLabelName);
    if (count == nullptr && (count = makeLabel(kCountFontSize, false)) != nullptr) {
        count->setName(kNumLabelName);
        _countPlate->addChild(count);
    }
    if (count == nullptr) {
        return;
    }
    // The first number is the copies still free: 5 owned with 2 on slots reads "Held: 3/5". Two
    // ints of any value fit in 64 characters.
    char text[64];
    std::snprintf(text, sizeof text, "Held: %d/%d", parameter.ownedCount - parameter.copiesOnSlots,
                  parameter.ownedCount);
    count->setPosition(engine::Vec2(iw / 2, kCountPlateHeight / 2));
    count->setString(text);
}

void GardenEditMenuIconLayout::updatePeriodMark(GardenEditMenuIcon* icon)
{
    if (!ensure(_periodMark, this, [] { return engine::Sprite::create(kLimitedMarkFile); })) {
        return;
    }
    const engine::Size size = icon->getContentSize();
    // The same spot as the top text, 16 below the upper edge: y is 104 on an icon 120 high.
    _periodMark->setPosition(engine::Vec2(size.width / 2, size.height - kTopLineBelowTop));
    _periodMark->setVisible(icon->getParameter().limited);
}

void GardenEditMenuIconLayout::updateTopText(GardenEditMenuIcon* icon)
{
    const GardenEditMenuIcon::Parameter& parameter = icon->getParameter();
    const engine::Size size = icon->getContentSize();
    showText(_topLabel, kTopTextFontSize, engine::Vec2(size.width / 2, size.height - kTopLineBelowTop),
             parameter.topText, parameter.topTextColor);
}

void GardenEditMenuIconLayout::updateBottomText(GardenEditMenuIcon* icon)
{
    const GardenEditMenuIcon::Parameter& parameter = icon->getParameter();
    const engine::Size size = icon->getContentSize();
    // Measured up from the lower edge, while the top text is measured down from the upper one, so
    // each keeps its distance at any icon height.
    showText(_bottomLabel, kBottomTextFontSize, engine::Vec2(size.width / 2, kBottomLineAboveBottom),
             parameter.bottomText, parameter.bottomTextColor);
}

void GardenEditMenuIconLayout::showText(engine::RefPtr<engine::Label>& label, float designSize,
                                        const engine::Vec2& position, const std::string& text,
                                        const engine::Color3B& colour)
{
    // The label parameter refers to the layout's own member, so a node made here is found again on
    // the next call. The font size is fixed at that first making.
    if (!ensure(label, this, [designSize] { return makeLabel(designSize, true); })) {
        return;
    }
    label->setPosition(position);
    label->setTextColor(engine::Color4B(colour));
    label->setString(text);
    // An empty text hides the label but keeps the node, ready for a later record with text.
    label->setVisible(!text.empty());
}
