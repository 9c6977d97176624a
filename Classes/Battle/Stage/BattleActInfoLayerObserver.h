#pragma once

// Told when the retry switch of the act and retry panel changes.
class BattleActInfoLayerObserver {
public:
    virtual ~BattleActInfoLayerObserver() = default;

    virtual void onChangedRetryEnable(bool on) { (void)on; }
};
