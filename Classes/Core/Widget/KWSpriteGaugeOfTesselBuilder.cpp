/*
 * Animates a bar from elapsed time rather than by adding small steps. Each update derives the
 * shown fraction from the start fraction and the time run so far, draws it, and reports a full bar
 * or the end of the gain. A pause keeps the elapsed time, so runAnimation continues the same gain.
 */
#include "Core/Widget/KWSpriteGaugeOfTesselBuilder.h"

#include "Core/Widget/KWSpriteGaugeOfTesselBuilderDelegate.h"

#include <cmath>

void KWSpriteGaugeOfTesselBuilder::onEnter()
{
    engine::Sprite::onEnter();
    _fullSize = getContentSize();
    _fullScale = getScaleX();
    // Chosen once on entry; updateGauge then changes only the x scale or only the width.
    _scaleMode = _fullScale > 1.0f;
}

void KWSpriteGaugeOfTesselBuilder::onExit()
{
    engine::Sprite::onExit();
    unscheduleUpdate();
}

void KWSpriteGaugeOfTesselBuilder::setGaugePerStart(float per)
{
    _perStart = per;
    _perNow = per;
    // Without this a gauge that already ran would see its old gain as spent and end at once.
    _elapsed = 0.0f;
    updateGauge();
}

void KWSpriteGaugeOfTesselBuilder::setAnimationSpeedPer(float seconds)
{
    if (seconds > 0.0f) {
        _animationSpeedPer = seconds;
    }
}

void KWSpriteGaugeOfTesselBuilder::setAnimationAutoLoopByMax(bool autoLoop)
{
    if (!_running) {
        _autoLoopByMax = autoLoop;
    }
}

void KWSpriteGaugeOfTesselBuilder::updateGauge()
{
    if (_scaleMode) {
        setScaleX(_fullScale * _perNow);
        return;
    }
    setContentSize(engine::Size(_fullSize.width * _perNow, _fullSize.height));
}

void KWSpriteGaugeOfTesselBuilder::runAnimation()
{
    if (_running) {
        return;
    }
    _running = true;
    if (_perNow >= MAX_PER_VALUE) {
        _perNow = 0.0f;
    }
    updateGauge();
    scheduleUpdate();
}

void KWSpriteGaugeOfTesselBuilder::pauseAnimation()
{
    unscheduleUpdate();
    _running = false;
}

void KWSpriteGaugeOfTesselBuilder::finishAnimation()
{
    if (!_running && _elapsed / _animationSpeedPer >= _perAdd) {
        return;
    }
    // Keeps the gauge alive should the delegate drop the last other reference during the notice.
    engine::RefPtr<KWSpriteGaugeOfTesselBuilder> keep(this);
    // Only the part beyond whole bars stays visible: start 0.5 plus gain 1.7 is 2.2, shown as 0.2.
    _perNow = std::fmod(_perStart + _perAdd, MAX_PER_VALUE);
    _elapsed = _perAdd * _animationSpeedPer;
    updateGauge();
    unscheduleUpdate();
    // Stopped before the delegate hears of it, so the delegate may start the next gain at once.
    _running = false;
    if (_delegate) {
        _delegate->onGaugeAnimationEnd(this);
    }
}

void KWSpriteGaugeOfTesselBuilder::update(float dt)
{
    const float speed = _animationSpeedPer;
    _elapsed += dt;
    if (_elapsed / speed >= _perAdd) {
        _elapsed = _perAdd * speed;
    }
    // With 2 seconds per bar and a start of 0.5, 0.4 seconds give 0.7; at 1.1 seconds the result
    // is 0.05, below 0.7, so the bar is shown full for that frame.
    float fraction = std::fmod(_elapsed + speed * _perStart, speed) / speed;
    // A fraction below the one shown means the bar wrapped past full during this frame.
    if (fraction < _perNow) {
        fraction = MAX_PER_VALUE;
    }
    _perNow = fraction;
    updateGauge();

    if (_perNow >= MAX_PER_VALUE) {
        engine::RefPtr<KWSpriteGaugeOfTesselBuilder> keep(this);
        if (_delegate) {
            _delegate->onGaugeMax(this);
        }
        if (!_autoLoopByMax) {
            pauseAnimation();
        } else {
            // Emptied so that the next fraction is not below the shown one and the same wrap is
            // not reported twice.
            _perNow = 0.0f;
        }
        return;
    }
    if (_elapsed / speed >= _perAdd) {
        finishAnimation();
    }
}
