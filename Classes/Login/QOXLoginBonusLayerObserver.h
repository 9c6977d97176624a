#pragma once

class QOXLoginBonusLayer;

// Hears the login bonus window's requests to close all bonuses or to move on to the next one. Both
// do nothing unless overridden; the window does not own its observer.
class QOXLoginBonusLayerObserver {
public:
    virtual ~QOXLoginBonusLayerObserver() = default;

    virtual void skip(QOXLoginBonusLayer* layer) { (void)layer; }
    virtual void next(QOXLoginBonusLayer* layer) { (void)layer; }
};
