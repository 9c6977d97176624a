/*
 * Hands a gauge's range and value on to the Percentage that init makes, so init must succeed
 * before a range or value is set.
 */
#include "Core/Widget/BarLayer.h"

#include <algorithm>

bool BarLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    _percentage = Percentage::create();
    return static_cast<bool>(_percentage);
}

void BarLayer::setupValues(float maximum, float minimum, float current)
{
    _percentage->setupValues(maximum, minimum, current);
    updateCurrentValue(current);
}

void BarLayer::updateCurrentValue(float value)
{
    _percentage->updateCurrentValue(value);
}

void BarLayer::setBarSize(const engine::Size&)
{
}

float BarLayer::closeDamageGap(float& damage, float value)
{
    // With damage 50 and value 30 the gap is 20; after a gain to 60, damage becomes 60 and the gap
    // 0.
    damage = std::max(damage, value);
    const float gap = damage - value;
    return gap <= 0.1f ? 0.0f : gap;
}
