#pragma once

class GardenTouchLayer;

// Hears what a GardenTouchLayer makes of the touches inside its area. Every operation does
// nothing by default, so an owner overrides only what it uses.
class GardenTouchLayerObserver {
public:
    virtual ~GardenTouchLayerObserver() = default;

    virtual void tapped(GardenTouchLayer* layer) { (void)layer; }
    virtual void touchBegan(GardenTouchLayer* layer) { (void)layer; }
    virtual void touchEnded(GardenTouchLayer* layer) { (void)layer; }
    virtual void touchCancelled(GardenTouchLayer* layer) { (void)layer; }
    virtual void touchMoved(GardenTouchLayer* layer) { (void)layer; }
    virtual void longTapped(GardenTouchLayer* layer) { (void)layer; }
};
