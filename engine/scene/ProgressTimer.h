#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace engine {

// Shows part of a sprite by a percentage from 0 to 100: a radial timer uncovers it as a sweep
// about the midpoint (clockwise from twelve o'clock, counter-clockwise when reversed); a bar timer
// uncovers a rectangle that grows from the midpoint along the axes whose bar change rate is 1 (an
// axis with rate 0 is shown whole). Its content size is the sprite's.
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    // nullptr (with a log line) for a null sprite.
    static ProgressTimer* create(Sprite* sprite);
    virtual bool initWithSprite(Sprite* sprite);

    Sprite* getSprite() const { return _sprite.get(); }
    // Null is refused with a log line.
    virtual void setSprite(Sprite* sprite);

    Type getType() const { return _type; }
    void setType(Type type) { _type = type; }
    float getPercentage() const { return _percentage; }
    // Clamped to 0..100.
    virtual void setPercentage(float percentage);
    bool isReverseDirection() const { return _reverseDirection; }
    void setReverseDirection(bool reverse) { _reverseDirection = reverse; }
    // Normalised like an anchor point, each coordinate clamped to 0..1; (0.5, 0.5) at first.
    const Vec2& getMidpoint() const { return _midpoint; }
    void setMidpoint(const Vec2& midpoint);
    // Each coordinate clamped to 0..1; (1, 1) at first.
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    void setBarChangeRate(const Vec2& rate);

    // The part of the content a bar timer shows, in node space; the whole content for a radial one.
    Rect getBarRect() const;

    std::string getDumpClassName() const override { return "ProgressTimer"; }
    // " type=radial|bar percentage=<value>".
    std::string getDumpExtra() const override;

protected:
    ProgressTimer() = default;

private:
    RefPtr<Sprite> _sprite;
    Type _type = Type::RADIAL;
    float _percentage = 0.0f;
    bool _reverseDirection = false;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1.0f, 1.0f};
};

} // namespace engine
