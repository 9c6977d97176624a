#pragma once

#include "Core/Widget/KWSpriteGaugeOfTesselBuilder.h"
#include "Core/Widget/KWSpriteGaugeOfTesselBuilderDelegate.h"

#include <string>

class KWSpriteGaugeOfCocosBuilderDelegate;

// The gauge of the layouts made with the other layout tool: it fills, pauses or wraps and ends
// exactly as KWSpriteGaugeOfTesselBuilder does, and only tells its delegate without naming itself.
class KWSpriteGaugeOfCocosBuilder : public KWSpriteGaugeOfTesselBuilder, private KWSpriteGaugeOfTesselBuilderDelegate {
public:
    ENGINE_CREATE_FUNC(KWSpriteGaugeOfCocosBuilder)

    bool init() override;

    // Not retained; null stops the notices.
    void setDelegate(KWSpriteGaugeOfCocosBuilderDelegate* delegate) { _cocosDelegate = delegate; }

    std::string getDumpClassName() const override { return "KWSpriteGaugeOfCocosBuilder"; }

private:
    void onGaugeMax(KWSpriteGaugeOfTesselBuilder* gauge) override;
    void onGaugeAnimationEnd(KWSpriteGaugeOfTesselBuilder* gauge) override;

    KWSpriteGaugeOfCocosBuilderDelegate* _cocosDelegate = nullptr;
};
