#pragma once

class BRAutoAlertLayer;

// Told when the auto cycle's countdown alert has run out or the player stopped it.
class BRAutoAlertLayerObserver {
public:
    virtual ~BRAutoAlertLayerObserver() = default;

    virtual void onFinishedAlert(BRAutoAlertLayer* alert) { (void)alert; }
    virtual void onStopedAlert(BRAutoAlertLayer* alert) { (void)alert; }
};
