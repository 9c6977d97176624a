#pragma once

class KWSwallowTouchLayerOfTesselBuilder;

// Hears the end of every touch that a swallow layer took.
class KWSwallowTouchLayerOfTesselBuilderObserver {
public:
    virtual ~KWSwallowTouchLayerOfTesselBuilderObserver() = default;

    virtual void tappedSwallowTouchLayer(KWSwallowTouchLayerOfTesselBuilder* layer) = 0;
};
