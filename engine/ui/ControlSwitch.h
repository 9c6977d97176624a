#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"

#include <string>

namespace engine {

class Event;
class Touch;

// A two-state switch. Its content size is the mask picture's. Inside a clipping node whose stencil
// is the mask slides a strip: the on picture ending at the thumb's middle, the off picture starting
// there, and the on and off labels (either may be absent) painted on them, each centred on the part
// of the strip it shows in its own state; the thumb lies over the strip, outside the mask. The
// slider position is the thumb's middle on the x axis, from half the thumb's width (off) to the
// width less that (on); a renderer draws the strip where needsLayout puts it and clips it to the
// mask's opaque pixels (alpha above one half).
//
// Touches: a finger that goes down on an enabled, visible switch (and, in a scroll view, inside the
// view's window) is claimed and the switch is
// highlighted (the thumb turns grey). A finger that moves more than DRAG_THRESHOLD points along x
// drags the thumb, keeping the distance it had from the thumb's middle when it went down; when it
// lifts, the switch is on if the thumb's middle is right of the switch's middle, off if left of it,
// and as it was when exactly on it. A finger that lifts without dragging toggles the switch. Either
// way the thumb slides to its place over SLIDE_DURATION; a cancelled touch slides it back.
//
// VALUE_CHANGED is sent whenever the on state changes, by a finger or by setOn, and only then.
class ControlSwitch : public Control {
public:
    static constexpr float DRAG_THRESHOLD = 7.0f;
    static constexpr float SLIDE_DURATION = 0.2f;
    static constexpr const char* SLIDE_KEY = "ControlSwitch.slide";
    // The stencil's alpha test: the mask's shape is its opaque part.
    static constexpr float MASK_ALPHA_THRESHOLD = 0.5f;

    // nullptr (with a log line) when one of the four sprites is null, or when any sprite or label
    // already has a parent. The labels may be null. The switch starts off.
    static ControlSwitch* create(Sprite* mask, Sprite* onSprite, Sprite* offSprite, Sprite* thumb,
                                 Label* onLabel = nullptr, Label* offLabel = nullptr);
    ControlSwitch() = default;
    ~ControlSwitch() override;

    virtual bool initWithMaskSprite(Sprite* mask, Sprite* onSprite, Sprite* offSprite, Sprite* thumb, Label* onLabel,
                                    Label* offLabel);

    // Sets the state at once: the thumb jumps to its place.
    virtual void setOn(bool on);
    // Animated, the thumb slides to its place over SLIDE_DURATION of scheduler time.
    virtual void setOn(bool on, bool animated);
    bool isOn() const { return _on; }
    // A finger is down on the switch and has dragged the thumb.
    bool hasMoved() const { return _moved; }

    // Moves the thumb (clamped into its range) without changing the state, as a finger does.
    void setSliderPosition(float x);
    float getSliderPosition() const { return _sliderPosition; }
    float getOnPosition() const;
    float getOffPosition() const;

    Sprite* getMaskSprite() const { return _mask; }
    Sprite* getOnSprite() const { return _onSprite; }
    Sprite* getOffSprite() const { return _offSprite; }
    Sprite* getThumbSprite() const { return _thumb; }
    Label* getOnLabel() const { return _onLabel; }
    Label* getOffLabel() const { return _offLabel; }
    ClippingNode* getClipper() const { return _clipper; }

    void setEnabled(bool enabled) override;
    void needsLayout() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    std::string getDumpClassName() const override { return "ControlSwitch"; }
    // " on=0|1 slider=x" after the control's fields.
    std::string getDumpExtra() const override;

private:
    // Ends a touch in progress: the highlight goes and the thumb slides to the state's place.
    void releaseTouch();
    void slideTo(float target);
    void slide(float dt);

    Sprite* _mask = nullptr;
    Sprite* _onSprite = nullptr;
    Sprite* _offSprite = nullptr;
    Sprite* _thumb = nullptr;
    Label* _onLabel = nullptr;
    Label* _offLabel = nullptr;
    ClippingNode* _clipper = nullptr;
    bool _on = false;
    float _sliderPosition = 0.0f;
    float _slideTarget = 0.0f;
    float _slideSpeed = 0.0f;

    bool _tracking = false;
    bool _moved = false;
    float _touchStartX = 0.0f;
    // The finger's distance from the thumb's middle when it went down.
    float _grabOffset = 0.0f;
};

} // namespace engine
