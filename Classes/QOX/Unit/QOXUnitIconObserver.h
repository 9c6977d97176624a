#pragma once

class QOXUnitIcon;

// What a page hears from its unit icons, and how it chooses the icons its lists make.
class QOXUnitIconObserver {
public:
    virtual ~QOXUnitIconObserver() = default;

    // A new icon of the page's own kind, for the lists that make icons for it.
    virtual QOXUnitIcon* unitIconToCreation() = 0;
    // The length of one "PARTY" flash, in seconds.
    virtual float getDurationOfBottomInfoAnimation() { return 3.0f; }
    virtual void tappedIcon(QOXUnitIcon* /*icon*/) {}
    virtual void doubleTappedIcon(QOXUnitIcon* /*icon*/) {}
    virtual void longTappedIcon(QOXUnitIcon* /*icon*/) {}
    virtual void onDragStarted(QOXUnitIcon* /*icon*/) {}
    virtual void onDragMoved(QOXUnitIcon* /*icon*/) {}
    virtual void onDragFinished(QOXUnitIcon* /*icon*/) {}
};
