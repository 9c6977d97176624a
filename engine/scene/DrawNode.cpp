/*
 * Appends one command per accepted shape to a list, which the dump reports only as a count.
 * Rectangles go through drawPolygon and are stored as polygons.
 */
#include "engine/scene/DrawNode.h"

#include "engine/platform/Log.h"

#include <new>

namespace engine {

DrawNode* DrawNode::create()
{
    return finishCreate(new (std::nothrow) DrawNode(), [&](DrawNode* node) { return node->init(); });
}

bool DrawNode::init()
{
    return Node::init();
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color)
{
    _commands.push_back(Command{Command::Kind::Dot, {position}, radius, color, color});
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color)
{
    _commands.push_back(Command{Command::Kind::Segment, {from, to}, radius, color, color});
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor)
{
    // A null array is logged as 0 corners, whatever count was passed.
    if (vertices == nullptr || count < 3) {
        Log::writef(LogLevel::Error, "DrawNode", "a polygon needs three corners, got %d", vertices ? count : 0);
        return;
    }
    // The corners are copied, so the caller's array need not outlive the call; drawSolidRect
    // relies on this for its local array.
    _commands.push_back(Command{Command::Kind::Polygon, std::vector<Vec2>(vertices, vertices + count), borderWidth,
                                fillColor, borderColor});
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    // Corners go round the outline, not across it: (0,0) and (10,5) give (0,0), (10,0), (10,5),
    // (0,5).
    const Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    drawPolygon(corners, 4, color, 0.0f, Color4F(0.0f, 0.0f, 0.0f, 0.0f));
}

std::string DrawNode::getDumpExtra() const
{
    return " shapes=" + std::to_string(_commands.size());
}

} // namespace engine
