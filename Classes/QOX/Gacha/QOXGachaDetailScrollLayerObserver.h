#pragma once

class QOXGachaDetailScrollLayer;

// Hears the gacha detail screen's back control.
class QOXGachaDetailScrollLayerObserver {
public:
    virtual ~QOXGachaDetailScrollLayerObserver() = default;
    virtual void selectedBackButton(QOXGachaDetailScrollLayer* /*layer*/) {}
};
