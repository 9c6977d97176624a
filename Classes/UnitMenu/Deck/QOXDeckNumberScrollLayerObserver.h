#pragma once

class QOXDeckNumberLayer;

// What the column of party number buttons tells its owner: a party's button was chosen (and is
// now the only active one). Does nothing unless overridden.
class QOXDeckNumberScrollLayerObserver {
public:
    virtual ~QOXDeckNumberScrollLayerObserver() = default;

    virtual void selectedDeckNumber(QOXDeckNumberLayer* /*button*/) {}
};
