#pragma once

class KWSpriteGaugeOfTesselBuilder;

// Hears a gauge's animated gain: each time the bar becomes full, and once when the gain is
// complete.
class KWSpriteGaugeOfTesselBuilderDelegate {
public:
    virtual ~KWSpriteGaugeOfTesselBuilderDelegate() = default;

    virtual void onGaugeMax(KWSpriteGaugeOfTesselBuilder* gauge) = 0;
    virtual void onGaugeAnimationEnd(KWSpriteGaugeOfTesselBuilder* gauge) = 0;
};
