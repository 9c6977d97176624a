#pragma once

#include "engine/base/Ref.h"

// The value model behind a gauge: a range, the current value inside it and the share of the range
// the value has reached (the rate, 0 to 1).
class Percentage : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(Percentage)

    // Use create(); public for createWithInit<T>().
    Percentage() = default;
    ~Percentage() override = default;

    virtual bool init() { return true; }
    virtual float getMaxValue() const { return _maxValue; }
    // The setters store the bound only; the current value and rate follow at the next update.
    virtual void setMaxValue(float value) { _maxValue = value; }
    virtual float getMinValue() const { return _minValue; }
    virtual void setMinValue(float value) { _minValue = value; }
    // The value last given, limited to the range.
    virtual float getCurrentValue() const { return _currentValue; }
    virtual float getRate() const { return _rate; }

    // The range runs from `b` to the larger of `a` and `b`; then the value is taken as by
    // updateCurrentValue.
    void setupValues(float a, float b, float current);
    // The current value becomes the value limited to the range (a value that is not a number
    // counts as the minimum); the rate follows.
    void updateCurrentValue(float value);
    // rate = (current - min) / (max - min), 0 for an empty range.
    void updateRate();
    // The rate in whole per cent, cut (not rounded) and limited to 0 to 100.
    int getPercentValue() const;

private:
    float _maxValue = 0.0f;
    float _minValue = 0.0f;
    float _currentValue = 0.0f;
    float _rate = 0.0f;
};
