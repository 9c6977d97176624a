/*
 * Turns the JSON members of one node's description into typed engine values. The getters look a
 * key up and pass it to a static converter, which only answers with a value or nothing. An absent
 * key returns nothing silently; a malformed one also returns nothing, but goes through fail, which
 * marks these properties as failed and tells the reader. Percentages and corners are worked out
 * against the parent size given at construction, and image paths are put after the reader's root
 * path.
 */
#include "engine/layout/LayoutProperties.h"

#include "engine/layout/LayoutReader.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <climits>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Accepts null, so the result of a member or item lookup can be passed straight in.
bool isNumber(const JsonNode* value)
{
    return value != nullptr && value->kind() == JsonNode::Kind::Number;
}

// The two numbers of a [a, b] array.
std::optional<Vec2> numberPair(const JsonNode* value)
{
    if (value == nullptr || value->kind() != JsonNode::Kind::Array || value->size() != 2) {
        return std::nullopt;
    }
    const JsonNode* first = value->getItemAt(0);
    const JsonNode* second = value->getItemAt(1);
    if (!isNumber(first) || !isNumber(second)) {
        return std::nullopt;
    }
    return Vec2(first->floatValue(), second->floatValue());
}

// Names are case-sensitive; an unknown one gives nothing, and toPositionType then refuses the
// whole position.
std::optional<LayoutProperties::Corner> toCorner(std::string_view name)
{
    if (name == "bottomLeft") {
        return LayoutProperties::Corner::BottomLeft;
    }
    if (name == "topLeft") {
        return LayoutProperties::Corner::TopLeft;
    }
    if (name == "topRight") {
        return LayoutProperties::Corner::TopRight;
    }
    if (name == "bottomRight") {
        return LayoutProperties::Corner::BottomRight;
    }
    return std::nullopt;
}

// A unit member of an object: points when absent, nothing for an unknown name.
std::optional<LayoutProperties::Unit> unitOf(const JsonNode& object, std::string_view key)
{
    const JsonNode* unit = object.getItem(key);
    if (unit == nullptr) {
        return LayoutProperties::Unit::Points;
    }
    if (unit->kind() != JsonNode::Kind::String) {
        return std::nullopt;
    }
    if (unit->text() == "points") {
        return LayoutProperties::Unit::Points;
    }
    if (unit->text() == "percent") {
        return LayoutProperties::Unit::Percent;
    }
    return std::nullopt;
}

// Percent is taken of the parent's length on the same axis: 50 percent of 320 is 160. Points pass
// through unchanged.
float inUnit(float value, LayoutProperties::Unit unit, float parentLength)
{
    return unit == LayoutProperties::Unit::Percent ? value * parentLength / 100.0f : value;
}

// The shared path of most getters. The converter is never called with null, and both an absent and
// a malformed key come back empty; only the latter calls fail, so the return value alone does not
// tell them apart.
template <typename T, typename Convert>
std::optional<T> readKey(LayoutProperties& properties, std::string_view key, Convert convert, std::string_view expected)
{
    const JsonNode* value = properties.get(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    std::optional<T> converted = convert(value);
    if (!converted) {
        properties.fail(key, expected);
    }
    return converted;
}

} // namespace

// Units are resolved before the corner, and offsets run from the named corner into the parent. In
// a 320 x 480 parent, (10, 25) from topLeft with y in percent gives y = 120 and so the point (10,
// 360); (10, 20) in points from topRight gives (310, 460).
Vec2 LayoutProperties::PositionType::toPoints(const Vec2& value, const Size& parentSize) const
{
    const float x = inUnit(value.x, xUnit, parentSize.width);
    const float y = inUnit(value.y, yUnit, parentSize.height);
    switch (corner) {
    case Corner::BottomLeft:
        return Vec2(x, y);
    case Corner::TopLeft:
        return Vec2(x, parentSize.height - y);
    case Corner::TopRight:
        return Vec2(parentSize.width - x, parentSize.height - y);
    case Corner::BottomRight:
        return Vec2(parentSize.width - x, y);
    }
    // Reached only if the corner holds a value outside the enumeration; it is then treated as
    // bottomLeft.
    return Vec2(x, y);
}

// A file takes precedence and becomes one frame covering the entire texture. Otherwise the frame
// is looked up by name in the shared cache. A texture or sheet that does not load gives an empty
// pointer, which callers treat as a missing picture.
RefPtr<SpriteFrame> LayoutProperties::Image::loadFrame() const
{
    if (!file.empty()) {
        Texture2D* texture = TextureCache::getInstance()->addImage(file);
        if (texture == nullptr) {
            return {};
        }
        return RefPtr<SpriteFrame>(
            SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize())));
    }
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // The sheet has to be added before the lookup, since it brings the frame into the cache.
    // Without a sheet the frame must already be there.
    if (!sheet.empty() && !cache->addSpriteFramesWithFile(sheet)) {
        return {};
    }
    return RefPtr<SpriteFrame>(cache->getSpriteFrameByName(frame));
}

// The parent size is the base for percentages and for positions measured from the top or right
// edge.
LayoutProperties::LayoutProperties(const JsonNode& description, LayoutReader& reader, const Size& parentSize)
    : _description(description), _reader(reader), _parentSize(parentSize)
{
}

// The raw lookup: null means the key is absent, and nothing is reported.
const JsonNode* LayoutProperties::get(std::string_view key) const
{
    return _description.getItem(key);
}

std::optional<float> LayoutProperties::getFloat(std::string_view key)
{
    return readKey<float>(*this, key, toFloat, "a number");
}

std::optional<int> LayoutProperties::getInt(std::string_view key)
{
    return readKey<int>(*this, key, toInt, "a whole number");
}

std::optional<bool> LayoutProperties::getBool(std::string_view key)
{
    return readKey<bool>(*this, key, toBool, "true or false");
}

std::optional<std::string> LayoutProperties::getString(std::string_view key)
{
    return readKey<std::string>(*this, key, toString, "a text");
}

std::optional<Vec2> LayoutProperties::getVec2(std::string_view key)
{
    return readKey<Vec2>(*this, key, toVec2, "[x, y]");
}

std::optional<Vec2> LayoutProperties::getScale(std::string_view key)
{
    return readKey<Vec2>(*this, key, toScale, "a number or [x, y]");
}

std::optional<Color3B> LayoutProperties::getColor(std::string_view key)
{
    return readKey<Color3B>(*this, key, toColor, "[red, green, blue] of 0..255");
}

std::optional<std::uint8_t> LayoutProperties::getOpacity(std::string_view key)
{
    return readKey<std::uint8_t>(*this, key, toOpacity, "a number 0..255");
}

// Type and value are converted separately, because a position is usable only when both succeed.
// toPositionType accepts an array of any length, so it is toPositionValue that refuses [1, 2, 3].
// The result is in points from the parent's bottom left.
std::optional<Vec2> LayoutProperties::getPosition(std::string_view key)
{
    const JsonNode* value = get(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    std::optional<PositionType> type = toPositionType(value);
    std::optional<Vec2> position = toPositionValue(value);
    if (!type || !position) {
        fail(key, "[x, y] or {\"x\", \"y\", \"corner\", \"xUnit\", \"yUnit\"}");
        return std::nullopt;
    }
    return type->toPoints(*position, _parentSize);
}

// An array is always in points. The object form needs both lengths and may give each its own unit:
// width 50 in percent and height 40 in points, within a parent 320 wide, make 160 x 40.
std::optional<Size> LayoutProperties::getSize(std::string_view key)
{
    const JsonNode* value = get(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (std::optional<Vec2> pair = numberPair(value)) {
        return Size(pair->x, pair->y);
    }
    // An array that is not a pair, or an object with a missing length or unknown unit, falls
    // through to the one failure below.
    if (value->kind() == JsonNode::Kind::Object) {
        const JsonNode* width = value->getItem("width");
        const JsonNode* height = value->getItem("height");
        std::optional<Unit> widthUnit = unitOf(*value, "widthUnit");
        std::optional<Unit> heightUnit = unitOf(*value, "heightUnit");
        if (isNumber(width) && isNumber(height) && widthUnit && heightUnit) {
            return Size(inUnit(width->floatValue(), *widthUnit, _parentSize.width),
                        inUnit(height->floatValue(), *heightUnit, _parentSize.height));
        }
    }
    fail(key, "[width, height] or {\"width\", \"height\", \"widthUnit\", \"heightUnit\"}");
    return std::nullopt;
}

std::optional<BlendFunc> LayoutProperties::getBlendFunc(std::string_view key)
{
    return readKey<BlendFunc>(
        *this, key,
        [](const JsonNode* value) -> std::optional<BlendFunc> {
            // readKey has already ruled out null, so the value can be used directly.
            if (value->kind() != JsonNode::Kind::Object) {
                return std::nullopt;
            }
            std::optional<int> src = toInt(value->getItem("src"));
            std::optional<int> dst = toInt(value->getItem("dst"));
            // Negative factors are refused before the cast, which would turn -1 into a huge
            // unsigned number.
            if (!src || !dst || *src < 0 || *dst < 0) {
                return std::nullopt;
            }
            return BlendFunc{static_cast<unsigned int>(*src), static_cast<unsigned int>(*dst)};
        },
        "{\"src\": factor, \"dst\": factor}");
}

std::optional<TextHAlignment> LayoutProperties::getHAlignment(std::string_view key)
{
    return readKey<TextHAlignment>(
        *this, key,
        [](const JsonNode* value) -> std::optional<TextHAlignment> {
            std::optional<std::string> name = toString(value);
            // An empty optional equals no text, so a value that is not a string passes through the
            // comparisons and ends as malformed.
            if (name == "left") {
                return TextHAlignment::LEFT;
            }
            if (name == "center") {
                return TextHAlignment::CENTER;
            }
            if (name == "right") {
                return TextHAlignment::RIGHT;
            }
            return std::nullopt;
        },
        "\"left\", \"center\" or \"right\"");
}

std::optional<TextVAlignment> LayoutProperties::getVAlignment(std::string_view key)
{
    return readKey<TextVAlignment>(
        *this, key,
        [](const JsonNode* value) -> std::optional<TextVAlignment> {
            std::optional<std::string> name = toString(value);
            if (name == "top") {
                return TextVAlignment::TOP;
            }
            if (name == "center") {
                return TextVAlignment::CENTER;
            }
            if (name == "bottom") {
                return TextVAlignment::BOTTOM;
            }
            return std::nullopt;
        },
        "\"top\", \"center\" or \"bottom\"");
}

std::optional<LayoutProperties::Selector> LayoutProperties::getSelector(std::string_view key)
{
    return readKey<Selector>(*this, key, toSelector, "a selector name or {\"name\", \"target\"}");
}

std::optional<LayoutProperties::Image> LayoutProperties::getImage(std::string_view key)
{
    // The converter is static and cannot see the reader, so the root path is captured for it; the
    // reference is used only during this call.
    const std::string& rootPath = _reader.getRootPath();
    return readKey<Image>(
        *this, key, [&rootPath](const JsonNode* value) { return toImage(value, rootPath); },
        "an image file, {\"file\"} or {\"frame\", \"sheet\"}");
}

// Puts the key and the expected form into one sentence, such as 'fontSize' must be above 0.
bool LayoutProperties::fail(std::string_view key, std::string_view expected)
{
    return failWith("'" + std::string(key) + "' must be " + std::string(expected));
}

// Each failure recorded by this class ends here. The flag is only ever lowered, so a later good
// value does not hide an earlier bad one. The reader's result is passed back to let a loader
// report and return in one statement.
bool LayoutProperties::failWith(const std::string& message)
{
    _ok = false;
    return _reader.fail(message);
}

// Infinite and NaN values are refused, so they do not reach a node through the getters built on
// this.
std::optional<float> LayoutProperties::toFloat(const JsonNode* value)
{
    if (!isNumber(value) || !std::isfinite(value->floatValue())) {
        return std::nullopt;
    }
    return value->floatValue();
}

std::optional<int> LayoutProperties::toInt(const JsonNode* value)
{
    if (!isNumber(value)) {
        return std::nullopt;
    }
    const double number = value->doubleValue();
    // 3.0 passes and 3.5 does not. NaN differs from itself and fails the first test, infinity
    // fails the range. The range must be checked before the cast, which is undefined for a double
    // that does not fit an int.
    if (number != std::trunc(number) || number < INT_MIN || number > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

// Only the JSON literals count; the numbers 0 and 1 and the text "true" are refused.
std::optional<bool> LayoutProperties::toBool(const JsonNode* value)
{
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->kind() == JsonNode::Kind::True) {
        return true;
    }
    if (value->kind() == JsonNode::Kind::False) {
        return false;
    }
    return std::nullopt;
}

std::optional<std::string> LayoutProperties::toString(const JsonNode* value)
{
    if (value == nullptr || value->kind() != JsonNode::Kind::String) {
        return std::nullopt;
    }
    return value->text();
}

std::optional<Vec2> LayoutProperties::toVec2(const JsonNode* value)
{
    std::optional<Vec2> pair = numberPair(value);
    if (!pair || !std::isfinite(pair->x) || !std::isfinite(pair->y)) {
        return std::nullopt;
    }
    return pair;
}

// A single number scales both axes, so 2 reads as (2, 2); anything else has to be a valid pair.
std::optional<Vec2> LayoutProperties::toScale(const JsonNode* value)
{
    if (std::optional<float> both = toFloat(value)) {
        return Vec2(*both, *both);
    }
    return toVec2(value);
}

std::optional<Color3B> LayoutProperties::toColor(const JsonNode* value)
{
    if (value == nullptr || value->kind() != JsonNode::Kind::Array || value->size() != 3) {
        return std::nullopt;
    }
    std::uint8_t channels[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        std::optional<int> channel = toInt(value->getItemAt(i));
        // Out-of-range channels are refused, not clamped: 256 makes the whole colour malformed
        // instead of wrapping to 0 in the byte.
        if (!channel || *channel < 0 || *channel > 255) {
            return std::nullopt;
        }
        channels[i] = static_cast<std::uint8_t>(*channel);
    }
    return Color3B(channels[0], channels[1], channels[2]);
}

// Fractions are allowed and rounded, halves upwards: 127.5 becomes 128. The range is tested first,
// so the rounded number fits the byte.
std::optional<std::uint8_t> LayoutProperties::toOpacity(const JsonNode* value)
{
    std::optional<float> opacity = toFloat(value);
    if (!opacity || *opacity < 0.0f || *opacity > 255.0f) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(std::lround(*opacity));
}

// Reads how a position is measured, not the position itself. An array means the default corner and
// units; an object may name its own, and one unknown name refuses the whole type.
std::optional<LayoutProperties::PositionType> LayoutProperties::toPositionType(const JsonNode* value)
{
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->kind() == JsonNode::Kind::Array) {
        return PositionType{};
    }
    if (value->kind() != JsonNode::Kind::Object) {
        return std::nullopt;
    }
    PositionType type;
    if (const JsonNode* corner = value->getItem("corner")) {
        std::optional<Corner> named =
            corner->kind() == JsonNode::Kind::String ? toCorner(corner->text()) : std::nullopt;
        if (!named) {
            return std::nullopt;
        }
        type.corner = *named;
    }
    std::optional<Unit> xUnit = unitOf(*value, "xUnit");
    std::optional<Unit> yUnit = unitOf(*value, "yUnit");
    if (!xUnit || !yUnit) {
        return std::nullopt;
    }
    type.xUnit = *xUnit;
    type.yUnit = *yUnit;
    return type;
}

// The numbers as written, before unit and corner are applied; PositionType::toPoints does that. An
// object needs both "x" and "y".
std::optional<Vec2> LayoutProperties::toPositionValue(const JsonNode* value)
{
    if (value != nullptr && value->kind() == JsonNode::Kind::Object) {
        std::optional<float> x = toFloat(value->getItem("x"));
        std::optional<float> y = toFloat(value->getItem("y"));
        if (!x || !y) {
            return std::nullopt;
        }
        return Vec2(*x, *y);
    }
    return toVec2(value);
}

// A plain string is the name, with the default target. A value of another kind sets no name and is
// caught by the empty test at the end, as is an object without "name".
std::optional<LayoutProperties::Selector> LayoutProperties::toSelector(const JsonNode* value)
{
    if (value == nullptr) {
        return std::nullopt;
    }
    Selector selector;
    if (value->kind() == JsonNode::Kind::String) {
        selector.name = value->text();
    } else if (value->kind() == JsonNode::Kind::Object) {
        selector.name = value->getString("name", "");
        if (const JsonNode* target = value->getItem("target")) {
            std::optional<BindingTarget> named = toBindingTarget(target);
            // A target that is present but unknown is an error; it does not fall back to the
            // default.
            if (!named) {
                return std::nullopt;
            }
            selector.target = *named;
        }
    }
    if (selector.name.empty()) {
        return std::nullopt;
    }
    return selector;
}

// An absent member and a value that is not a string both compare unequal to the names and give
// nothing.
std::optional<BindingTarget> LayoutProperties::toBindingTarget(const JsonNode* value)
{
    std::optional<std::string> name = toString(value);
    if (name == "owner") {
        return BindingTarget::Owner;
    }
    if (name == "root") {
        return BindingTarget::DocumentRoot;
    }
    return std::nullopt;
}

// A result has either a file or a frame filled in, which is what loadFrame chooses by. Paths are
// joined by plain concatenation, so "ui/" and "a.png" give "ui/a.png" and the separator must come
// from one of the two. Frame names get no root path, as they are cache keys.
std::optional<LayoutProperties::Image> LayoutProperties::toImage(const JsonNode* value, const std::string& rootPath)
{
    if (value == nullptr) {
        return std::nullopt;
    }
    Image image;
    if (value->kind() == JsonNode::Kind::String) {
        if (value->text().empty()) {
            return std::nullopt;
        }
        image.file = rootPath + std::string(value->text());
        return image;
    }
    if (value->kind() != JsonNode::Kind::Object) {
        return std::nullopt;
    }
    std::optional<std::string> file = toString(value->getItem("file"));
    std::optional<std::string> frame = toString(value->getItem("frame"));
    // The raw member is kept beside its text so that a "sheet" of the wrong kind is refused and
    // not mistaken for an absent one.
    const JsonNode* sheetValue = value->getItem("sheet");
    std::optional<std::string> sheet = toString(sheetValue);
    // Exactly one of a file and a frame; a sheet only with a frame.
    if (file.has_value() == frame.has_value() || (sheetValue != nullptr && (!frame || !sheet || sheet->empty()))) {
        return std::nullopt;
    }
    if (file) {
        if (file->empty()) {
            return std::nullopt;
        }
        image.file = rootPath + *file;
        return image;
    }
    if (frame->empty()) {
        return std::nullopt;
    }
    image.frame = *frame;
    if (sheet) {
        image.sheet = rootPath + *sheet;
    }
    return image;
}

} // namespace engine
