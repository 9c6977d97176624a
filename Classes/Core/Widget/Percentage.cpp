#include "Core/Widget/Percentage.h"

#include <algorithm>

void Percentage::setupValues(float a, float b, float current)
{
    _maxValue = std::max(a, b);
    _minValue = b;
    updateCurrentValue(current);
}

void Percentage::updateCurrentValue(float value)
{
    // The value itself is kept, not its distance from the minimum: a gauge reads it back as the
    // value it shows, and the rate is measured from the minimum below.
    if (!(value >= _minValue)) {
        value = _minValue;
    } else if (value > _maxValue) {
        value = _maxValue;
    }
    _currentValue = value;
    updateRate();
}

void Percentage::updateRate()
{
    const float span = _maxValue - _minValue;
    _rate = span > 0.0f ? (_currentValue - _minValue) / span : 0.0f;
}

int Percentage::getPercentValue() const
{
    const float percent = _rate * 100.0f;
    if (!(percent > 0.0f)) {
        return 0;
    }
    if (percent >= 100.0f) {
        return 100;
    }
    return static_cast<int>(percent);
}
