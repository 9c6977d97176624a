#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"

#include <string>

namespace engine {
class ScrollView;
}

// A thin scroll indicator beside a scroll view: a bar 4 points wide and `length` high whose
// pointer, a nine-slice dot, is as long as the bar's share of the content and stands where the
// view stands (ratio 0 at the bar's bottom, 1 at its top; past either end the pointer shrinks
// towards the dot's own size). After each update the pointer shows fully for a while, then fades
// out: a counter set to 500 drops by 10 a frame and is the pointer's opacity, at most 255.
//
// Without its picture the navigator has no pointer and every call about it does nothing.
class ScrollNavigator : public engine::Node {
public:
    static constexpr const char* kPointerImage = "phtml/img/qox/common/dot_32_white.png";
    static constexpr float kWidth = 4.0f;
    static constexpr int kFadeCounterFull = 500;
    static constexpr int kFadeStep = 10;

    // Null when the navigator cannot be made.
    static ScrollNavigator* create(float length);
    // A navigator of the length set up for the content (setup) and anchored at its bottom middle,
    // the anchor counting for its position, as it stands beside a vertical list; null when it
    // cannot be made.
    static ScrollNavigator* createForContent(float length, const engine::Vec2& scale, float contentLength);

    // Content size (4, length) and the pointer (see initPointer).
    virtual bool init(float length);
    // The fade runs while the navigator is on the stage.
    void onEnter() override;
    void onExit() override;

    // Replaces the pointer by a transparent nine-slice dot placed by its centre, added to the
    // parent. Without the picture (logged) or a parent there is no pointer.
    void initPointer(engine::Node* parent);
    // Sizes the pointer for the content length and multiplies its scales by the factors.
    void setup(const engine::Vec2& scale, float contentLength);
    void setup(float scaleX, float scaleY, float contentLength);
    // The pointer's preferred size becomes the size, its scales are multiplied by the factors and
    // the size is kept for the updates.
    void setupPointer(const engine::Size& size, const engine::Vec2& scale);
    // The pointer for a bar of length L over content of length K: the dot's width by L x L / K,
    // not below the dot's height, or L when the content is not longer than the bar; the preferred
    // size when L or K is 0; zero without pointer.
    engine::Size getPointerSize(const engine::Scale9Sprite* pointer, float length, float contentLength) const;
    // Resizes and places the pointer for the ratio and shows it fully. A ratio that is not a
    // number is refused with a log line.
    void updateScrolled(float ratio);
    // updateScrolled with the view's vertical offset ratio (offsetRatio); nothing for null.
    void updateScrolled(const engine::ScrollView* view);
    // A scroll view's content offset as a ratio on each axis: offset / (min + max) of the offsets'
    // range, so 1 at the minimum offset (a vertical list's top) and 0 at the maximum; 0 on an axis
    // whose offset or range is 0.
    static engine::Vec2 offsetRatio(const engine::Vec2& offset, const engine::Vec2& min, const engine::Vec2& max);
    // The size shrunk for a ratio past either end (by 1 - (ratio - 1) above 1, by ratio + 1
    // below 0), never below the dot's own size, as the pointer's preferred size.
    void updatePointerSize(engine::Scale9Sprite* pointer, const engine::Size& size, float ratio);
    // The pointer's y for the ratio clamped into [0, 1]: its centre from half its height above the
    // bottom to half its height below the top; its x stays.
    void setPointerPosition(float ratio);

    engine::Scale9Sprite* getPointer() const { return _pointer.get(); }
    const engine::Size& getPointerSize() const { return _pointerSize; }
    int getFadeCounter() const { return _fadeCounter; }

    std::string getDumpClassName() const override { return "ScrollNavigator"; }

protected:
    ScrollNavigator() = default;

private:
    // One frame of the fade.
    void fadeStep(float dt);

    engine::RefPtr<engine::Scale9Sprite> _pointer;
    engine::Size _pointerSize;
    int _fadeCounter = 0;
};
