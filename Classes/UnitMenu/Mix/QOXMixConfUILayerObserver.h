#pragma once

// What the training confirmation page hears from its on-screen layer: each button the player
// pressed. Every call does nothing unless the page overrides it.
class QOXMixConfUILayerObserver {
public:
    virtual ~QOXMixConfUILayerObserver() = default;

    virtual void tappedOfBaseUnit() {}
    virtual void tappedOfMateUnit() {}
    virtual void tappedOfBack() {}
    virtual void tappedOfDecision() {}
    virtual void jumpToBreakthroughNone() {}
    virtual void tappedOfEvo() {}
    virtual void tappedOfSLvButton() {}
};
