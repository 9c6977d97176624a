#pragma once

class QOXDeckNumberLayer;

// What a party number button tells its column: it was tapped. Does nothing unless overridden.
class QOXDeckNumberLayerObserver {
public:
    virtual ~QOXDeckNumberLayerObserver() = default;

    virtual void tappedDeckNumber(QOXDeckNumberLayer* /*button*/) {}
};
