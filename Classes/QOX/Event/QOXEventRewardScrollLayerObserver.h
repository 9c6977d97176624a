#pragma once

class QOXEventRewardScrollLayer;

// Hears the event reward screen's back control.
class QOXEventRewardScrollLayerObserver {
public:
    virtual ~QOXEventRewardScrollLayerObserver() = default;
    virtual void selectedBackButton(QOXEventRewardScrollLayer* /*layer*/) {}
};
