#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

class KWSpriteGaugeOfTesselBuilderDelegate;

// A sprite bar that shows a fraction of its full length, and can animate a gain that may be worth
// several full bars (the experience a battle brings): the bar fills, tells its delegate it is
// full, starts again from empty, and so on until the gain is spent.
//
// The full bar is the sprite as it enters the stage: a sprite stretched by an x scale above 1
// shows its fraction through its x scale, any other through its content width. Fractions are in
// full gauges; the animation runs on the per-frame update while the gauge is on the stage.
class KWSpriteGaugeOfTesselBuilder : public engine::Sprite {
public:
    static constexpr float MAX_PER_VALUE = 1.0f;

    ENGINE_CREATE_FUNC(KWSpriteGaugeOfTesselBuilder)

    KWSpriteGaugeOfTesselBuilder() = default;

    // Takes the full bar (content size and x scale) from the sprite as the layout left it.
    void onEnter() override;
    void onExit() override;

    // Shows the fraction and makes it the start of the next animation, whose gain then counts
    // from nothing again.
    void setGaugePerStart(float per);
    // The gain of the next animation, in full gauges (above 1 fills the bar several times).
    void setGaugePerAdd(float per) { _perAdd = per; }
    // Not retained.
    void setDelegate(KWSpriteGaugeOfTesselBuilderDelegate* delegate) { _delegate = delegate; }
    float getGaugePerNow() const { return _perNow; }
    // Seconds per full gauge; a value not above 0 keeps the previous one.
    void setAnimationSpeedPer(float seconds);
    // Whether the bar goes on from empty after filling up (else it stops full); ignored while
    // the animation runs.
    void setAnimationAutoLoopByMax(bool autoLoop);
    // Between runAnimation and the pause or the end.
    bool isAnimationRunning() const { return _running; }

    // Shows the fraction now: the x scale or the content width of the full bar times it.
    void updateGauge();
    // Starts (or goes on with) the gain; a full bar starts from empty. Nothing while running.
    void runAnimation();
    void pauseAnimation();
    // Jumps to the end of the gain and tells the delegate; nothing when the gain has already been
    // shown to its end and nothing runs.
    void finishAnimation();

    void update(float dt) override;

    std::string getDumpClassName() const override { return "KWSpriteGaugeOfTesselBuilder"; }

private:
    bool _scaleMode = false;
    engine::Size _fullSize;
    float _fullScale = 1.0f;
    float _perStart = 0.0f;
    float _perNow = 0.0f;
    float _perAdd = 0.0f;
    bool _running = false;
    bool _autoLoopByMax = true;
    float _animationSpeedPer = 1.0f;
    KWSpriteGaugeOfTesselBuilderDelegate* _delegate = nullptr;
    float _elapsed = 0.0f;
};
