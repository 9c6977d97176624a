#pragma once

class QOXUnitCollectionDetailLayer;

// What the collection's unit card asks of the screen that shows it. Only closing must be answered;
// the full picture, the motion player and paging to another unit do nothing unless overridden.
class QOXUnitCollectionDetailLayerObserver {
public:
    virtual ~QOXUnitCollectionDetailLayerObserver() = default;

    virtual void close(QOXUnitCollectionDetailLayer* card) = 0;
    virtual void showPicture(QOXUnitCollectionDetailLayer* /*card*/) {}
    virtual void playMotion(QOXUnitCollectionDetailLayer* /*card*/) {}
    // -1 for the previous unit, 1 for the next.
    virtual void changeUnit(QOXUnitCollectionDetailLayer* /*card*/, int /*step*/) {}
};
