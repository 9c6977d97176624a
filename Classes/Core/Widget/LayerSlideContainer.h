#pragma once

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <string>

// Pages laid side by side, one page width apart, that slide one page at a time: slideRight()
// moves the row left to show the next page, slideLeft() moves it right to show the one before.
// Each slide is a 0.5-second move with a back-out ease; a slide asked for while one runs, or one
// that would leave the row (before the first page, past the last), does nothing.
class LayerSlideContainer : public engine::Layer {
public:
    static constexpr int kSlideActionTag = 10;
    static constexpr float kSlideDuration = 0.5f;

    ENGINE_CREATE_FUNC(LayerSlideContainer)

    LayerSlideContainer() = default;

    // The number of elements of the last setup, and the page size.
    virtual int getLayerCount() const { return _layerCount; }
    virtual const engine::Size& getLayerSize() const { return _layerSize; }

    // Replaces the children by the array's nodes, side by side from x = 0; the content size is
    // (count x page width, page height). Nothing for a null or empty array.
    void setup(engine::Array* layers, const engine::Size& pageSize);
    void slideLeft();
    void slideRight();
    // Negative: towards the first page; positive: towards the last; 0: nothing.
    void slide(int direction);
    bool isSliding() const;

    std::string getDumpClassName() const override { return "LayerSlideContainer"; }

private:
    int _layerCount = 0;
    engine::Size _layerSize;
};
