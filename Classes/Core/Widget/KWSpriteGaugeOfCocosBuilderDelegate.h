#pragma once

// Hears a layout-built gauge's animated gain: each time the bar becomes full, and once when the
// gain is complete.
class KWSpriteGaugeOfCocosBuilderDelegate {
public:
    virtual ~KWSpriteGaugeOfCocosBuilderDelegate() = default;

    virtual void onGaugeMax() = 0;
    virtual void onGaugeAnimationEnd() = 0;
};
