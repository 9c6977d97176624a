#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/BlendFunc.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {

// A node that draws simple shapes in its own space. Nothing is rasterised here: each call is
// recorded, in order, until clear().
class DrawNode : public Node {
public:
    struct Command {
        enum class Kind { Dot, Segment, Polygon };
        Kind kind = Kind::Dot;
        // The dot's centre, the segment's two ends, or the polygon's corners.
        std::vector<Vec2> points;
        // The dot's radius, the segment's half width, or the polygon's border width.
        float radius = 0.0f;
        // The dot's, segment's or polygon's fill colour.
        Color4F color;
        Color4F borderColor;
    };

    static DrawNode* create();

    bool init() override;

    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    // Fewer than three corners (or none) is refused with a log line.
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    // A filled, borderless four-corner polygon with the two points as opposite corners.
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void clear() { _commands.clear(); }

    const std::vector<Command>& getCommands() const { return _commands; }

    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    std::string getDumpClassName() const override { return "DrawNode"; }
    // " shapes=<count>".
    std::string getDumpExtra() const override;

protected:
    DrawNode() = default;

private:
    std::vector<Command> _commands;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
