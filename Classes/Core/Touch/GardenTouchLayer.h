#pragma once

#include "Core/Touch/AreaDebugRectangle.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"

class GardenTouchLayerObserver;
class TouchUtils;

// A rectangular touch area (origin at its bottom-left corner, its content size wide and high)
// that turns the touches starting inside it into taps, long taps, moves, ends and cancels for one
// observer. Without an observer it takes no touches. The garden, the home page's banners and the
// gacha top's banner node put one over the part of the screen they watch.
class GardenTouchLayer : public engine::Layer {
public:
    // The tag of the translucent debug rectangle.
    static constexpr int kDebugAreaTag = AreaDebugRectangle::kTag;

    // An autoreleased layer of that size; null when the initialisation fails.
    static GardenTouchLayer* create(const engine::Size& size);

    GardenTouchLayer() = default;
    ~GardenTouchLayer() override;

    // The layer's initialisation, then the content size.
    virtual bool initWithSize(const engine::Size& size);

    void onEnter() override;
    void onExit() override;

    // The handlers of the layer's own one-by-one listener, registered on entering the stage.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Whether the listener keeps the touches it takes from the nodes below. Takes effect at once
    // on a registered listener.
    void setSwallow(bool swallow);
    bool isSwallow() const { return _swallow; }

    // Whether the world point lies inside the area (edges included).
    bool isContainsInSelfArea(const engine::Vec2& worldPoint) const;
    // The same for the touch being followed now; false when there is none.
    bool isContainsInSelfAreaWithDetectedTouch() const;

    // The gesture state of the touches fed so far (null before the first enter), for owners that
    // check flicks when a touch ends.
    TouchUtils* getTouchUtils() const { return _touchUtils; }

    // The scheduled long-tap check: reports a long tap when the finger has been down long enough,
    // then forgets the touch.
    void longTap(float dt);

    // Shows or hides a translucent magenta rectangle over the area.
    void setVisibleOfDebugArea(bool visible);
    // Gives the debug rectangle, if shown, the layer's size.
    void setSizeOfDebugArea();

    // Set directly by the owner; not retained.
    GardenTouchLayerObserver* _observer = nullptr;

private:
    void initTouchUtils();
    void registerActionOfLongTap();
    void removeActionOfLongTap();

    TouchUtils* _touchUtils = nullptr;
    bool _swallow = false;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
};
