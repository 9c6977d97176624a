#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

#include <string>

namespace engine {

class Event;
class Touch;

// A horizontal slider: a track picture, a progress picture that fills the track from the left up
// to the value, and a thumb at the value. Its content size is the track's. The value runs from the
// minimum to the maximum (0 and 1 unless set); setting it clamps it into that range and sends
// VALUE_CHANGED every time. A finger that goes down on the slider (the thumb's overhang counts) is
// claimed and moves the value to where it is, as every move does; the slider is highlighted while
// the finger is down.
class ControlSlider : public Control {
public:
    // nullptr when one of the pictures does not load (the texture cache logs which).
    static ControlSlider* create(const std::string& trackFile, const std::string& progressFile,
                                 const std::string& thumbFile);
    // nullptr (with a log line) when a sprite is null or already has a parent.
    static ControlSlider* create(Sprite* track, Sprite* progress, Sprite* thumb);
    ControlSlider() = default;
    ~ControlSlider() override;

    virtual bool initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb);

    virtual void setValue(float value);
    float getValue() const { return _value; }
    // A minimum at or above the maximum moves the maximum to the minimum + 1 (and a maximum at or
    // below the minimum moves the minimum to the maximum - 1); the value is set again, clamped.
    virtual void setMinimumValue(float minimum);
    float getMinimumValue() const { return _minimum; }
    virtual void setMaximumValue(float maximum);
    float getMaximumValue() const { return _maximum; }

    // The value a point of the slider's own space stands for.
    float valueForLocation(const Vec2& local) const;

    Sprite* getTrackSprite() const { return _track; }
    Sprite* getProgressSprite() const { return _progress; }
    Sprite* getThumbSprite() const { return _thumb; }

    void needsLayout() override;
    bool isTouchInside(const Touch* touch) const override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    std::string getDumpClassName() const override { return "ControlSlider"; }
    // " value=v range=(min,max)" after the control's fields.
    std::string getDumpExtra() const override;

private:
    Sprite* _track = nullptr;
    Sprite* _progress = nullptr;
    Sprite* _thumb = nullptr;
    Rect _progressFullRect;
    float _value = 0.0f;
    float _minimum = 0.0f;
    float _maximum = 1.0f;
    bool _tracking = false;
};

} // namespace engine
