#pragma once

#include "Core/Touch/TouchUtils.h"
#include "Core/Widget/QOXIcon.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListenerTouchOneByOne.h"

#include <string>

namespace engine {
class Event;
class Touch;
} // namespace engine

// An icon that takes its own touches: a finger held inside it swells it a little, a short press
// that stays put is a tap, a press held for the long-touch time is a long tap (and its release is
// no tap), and a finger that leaves the icon cancels the press. Kinds of icons say when they take
// a touch at all and whom they tell of taps; the gesture itself is decided here, once.
class QOXPressIcon : public QOXIcon {
public:
    static constexpr float kPressScale = 1.1f;
    // The wobble of a picked icon: two degrees either way, each step this long.
    static constexpr float kWobbleStepSeconds = 0.06f;
    static constexpr float kWobbleDegrees = 2.0f;

    QOXPressIcon() = default;
    ~QOXPressIcon() override;

    // Set or clear the pressed state and swell or shrink back; nothing when it is unchanged.
    virtual void selected();
    virtual void unselected();
    // The swell to 1.1 times the original scale, and back to it, each in two frames.
    virtual void executeAnimationOfSelected();
    virtual void executeAnimationOfUnSelected();

    virtual TouchUtils* getTouchUtils() const { return _touchUtils.get(); }
    virtual bool getSwallowTouch() const { return _swallowTouch; }
    // Also applied to the listener when it exists already.
    virtual void setSwallowTouch(bool swallow);
    virtual bool getSelectionFlag() const { return _selectionFlag; }
    virtual const engine::Vec2& getOriginalScale() const { return _originalScale; }
    virtual void setOriginalScale(const engine::Vec2& scale) { _originalScale = scale; }

    // The first enabling makes the icon's one-by-one listener (scene-graph priority, swallowing as
    // the swallow flag says); later calls turn it on or off.
    void setTouchListenerEnabled(bool enabled);

    // A touch is taken when the icon takes touches now, it and its ancestors are visible and the
    // touch begins inside it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    std::string getDumpClassName() const override { return "QOXPressIcon"; }

protected:
    // The touch utility with the icon's tap tolerance and long-touch time; false when it cannot be
    // made.
    bool initTouchUtils(float tapTolerance, double longTouchSeconds);
    // The tag of the swell's action.
    virtual int pressActionTag() const = 0;
    // Whether the icon answers touches in its present state (an empty place does not).
    virtual bool takesTouches() const { return true; }
    // Whether someone hears of taps; a long tap with nobody to hear it is not checked.
    virtual bool hasTapObserver() const = 0;
    virtual void reportTap() = 0;
    virtual void reportLongTap() = 0;

    // The endless wobble under the tag, from rotation 0; stopWobble stops it and puts the rotation
    // back to 0.
    void runWobble(int actionTag);
    void stopWobble(int actionTag);

    bool containsTouch(const engine::Touch* touch) const;
    void onLongTap(float dt);

    engine::RefPtr<TouchUtils> _touchUtils;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
    bool _swallowTouch = false;
    bool _selectionFlag = false;
    engine::Vec2 _originalScale{1.0f, 1.0f};
};
