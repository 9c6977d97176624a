/*
 * Makes the gauge its own base-class delegate and passes both notices on without the gauge
 * argument.
 */
#include "Core/Widget/KWSpriteGaugeOfCocosBuilder.h"

#include "Core/Widget/KWSpriteGaugeOfCocosBuilderDelegate.h"

bool KWSpriteGaugeOfCocosBuilder::init()
{
    if (!KWSpriteGaugeOfTesselBuilder::init()) {
        return false;
    }
    // Qualified because this class's setDelegate hides the base one and takes another delegate
    // type.
    KWSpriteGaugeOfTesselBuilder::setDelegate(this);
    return true;
}

void KWSpriteGaugeOfCocosBuilder::onGaugeMax(KWSpriteGaugeOfTesselBuilder*)
{
    if (_cocosDelegate != nullptr) {
        _cocosDelegate->onGaugeMax();
    }
}

void KWSpriteGaugeOfCocosBuilder::onGaugeAnimationEnd(KWSpriteGaugeOfTesselBuilder*)
{
    if (_cocosDelegate != nullptr) {
        _cocosDelegate->onGaugeAnimationEnd();
    }
}
