#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/json/JsonNode.h"
#include "engine/layout/BindingTarget.h"
#include "engine/scene/BlendFunc.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/text/TextAlignment.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class LayoutReader;

// The description of one node of a layout file as its loader reads it (the value forms are in
// engine/layout/FORMAT.md). Each getter gives nothing for a key the description lacks; for a
// value of the wrong form it gives nothing too and records the fault with the reader, which
// then fails the whole read. So a loader reads what it knows and returns ok() at the end.
class LayoutProperties {
public:
    // Where a position is measured from, and the unit of each axis.
    enum class Corner { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Unit { Points, Percent };

    struct PositionType {
        Corner corner = Corner::BottomLeft;
        Unit xUnit = Unit::Points;
        Unit yUnit = Unit::Points;

        // The point, in the parent's space, that a value of this type names.
        Vec2 toPoints(const Vec2& value, const Size& parentSize) const;
    };

    struct Selector {
        std::string name;
        BindingTarget target = BindingTarget::DocumentRoot;
    };

    // A picture: a whole image file, or a frame of the sprite-frame cache, optionally from a sheet
    // that is loaded into the cache first. Paths carry the reader's root path already.
    struct Image {
        std::string file;
        std::string frame;
        std::string sheet;

        // The frame of the picture; null when it is missing (the image caches log that).
        RefPtr<SpriteFrame> loadFrame() const;
    };

    LayoutProperties(const JsonNode& description, LayoutReader& reader, const Size& parentSize);

    const JsonNode& getDescription() const { return _description; }
    LayoutReader& getReader() const { return _reader; }
    // What percentages and corners refer to: the parent's content size, or for a document's root
    // the size the reader was given.
    const Size& getParentSize() const { return _parentSize; }
    // The raw value of a key (keys are matched without regard to ASCII case), or null.
    const JsonNode* get(std::string_view key) const;

    std::optional<float> getFloat(std::string_view key);
    std::optional<int> getInt(std::string_view key);
    std::optional<bool> getBool(std::string_view key);
    std::optional<std::string> getString(std::string_view key);
    std::optional<Vec2> getVec2(std::string_view key);
    // A number for both axes, or [x, y].
    std::optional<Vec2> getScale(std::string_view key);
    std::optional<Color3B> getColor(std::string_view key);
    std::optional<std::uint8_t> getOpacity(std::string_view key);
    // In points of the parent's space.
    std::optional<Vec2> getPosition(std::string_view key);
    // In points.
    std::optional<Size> getSize(std::string_view key);
    std::optional<BlendFunc> getBlendFunc(std::string_view key);
    std::optional<TextHAlignment> getHAlignment(std::string_view key);
    std::optional<TextVAlignment> getVAlignment(std::string_view key);
    std::optional<Selector> getSelector(std::string_view key);
    // With the reader's root path before the file and sheet names.
    std::optional<Image> getImage(std::string_view key);

    // Records that the value of `key` is not what was expected; returns false.
    bool fail(std::string_view key, std::string_view expected);
    // Records any other fault of the node; returns false.
    bool failWith(const std::string& message);
    bool ok() const { return _ok; }

    // Converters of single values, shared with the timelines' keyframes. Each gives nothing for
    // a value of another form (and for no value).
    static std::optional<float> toFloat(const JsonNode* value);
    // A number without a fraction, within the int range.
    static std::optional<int> toInt(const JsonNode* value);
    static std::optional<bool> toBool(const JsonNode* value);
    static std::optional<std::string> toString(const JsonNode* value);
    // [x, y].
    static std::optional<Vec2> toVec2(const JsonNode* value);
    static std::optional<Vec2> toScale(const JsonNode* value);
    // [red, green, blue], each 0..255.
    static std::optional<Color3B> toColor(const JsonNode* value);
    // A number 0..255, rounded.
    static std::optional<std::uint8_t> toOpacity(const JsonNode* value);
    // The corner and units of a position value ([x, y] is points from the bottom-left corner).
    static std::optional<PositionType> toPositionType(const JsonNode* value);
    // The two numbers of a position value, in its own units.
    static std::optional<Vec2> toPositionValue(const JsonNode* value);
    static std::optional<Selector> toSelector(const JsonNode* value);
    static std::optional<BindingTarget> toBindingTarget(const JsonNode* value);
    // The image forms: "file" or {"file": f} for a whole picture, {"frame": n} or
    // {"frame": n, "sheet": s} for a frame of the sprite-frame cache.
    static std::optional<Image> toImage(const JsonNode* value, const std::string& rootPath);

private:
    const JsonNode& _description;
    LayoutReader& _reader;
    Size _parentSize;
    bool _ok = true;
};

} // namespace engine
