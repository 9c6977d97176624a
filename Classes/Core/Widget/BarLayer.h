#pragma once

#include "Core/Widget/Percentage.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

// The base of the gauges: a layer whose range and current value live in a Percentage. Subclasses
// draw the share reached and redraw in updateCurrentValue.
class BarLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BarLayer)

    // Use create(); public for createWithInit<T>() and the gauges that derive from this class.
    BarLayer() = default;
    ~BarLayer() override = default;

    bool init() override;

    virtual Percentage* getPercentage() const { return _percentage.get(); }
    // The size of a full fill; zero until a subclass sets it.
    virtual engine::Size getMaxPreferredSize() const { return _maxPreferredSize; }

    // The range runs from `minimum` to the larger of the two bounds; then the current value goes
    // through updateCurrentValue, so the subclass draws it.
    void setupValues(float maximum, float minimum, float current);
    virtual void updateCurrentValue(float value);
    float getMaxValue() const { return _percentage->getMaxValue(); }
    float getMinValue() const { return _percentage->getMinValue(); }
    float getCurrentValue() const { return _percentage->getCurrentValue(); }
    int getPercentValue() const { return _percentage->getPercentValue(); }

    // Gauges that can be resized override it; this one has nothing to resize.
    virtual void setBarSize(const engine::Size& size);

protected:
    void setMaxPreferredSize(const engine::Size& size) { _maxPreferredSize = size; }
    // For gauges whose damage bar trails the value after a loss: raises the damage bar's length to
    // the value's (after a gain it has nothing to show) and returns the gap between them, 0 when
    // it is 0.1 or less.
    static float closeDamageGap(float& damage, float value);

private:
    // Made by init, so every gauge that exists has one.
    engine::RefPtr<Percentage> _percentage;
    engine::Size _maxPreferredSize;
};
