#pragma once

class KWLayer;

// The second base of scenes whose contents go through numbered states. When the scene's
// requested running layer id changes, the scene asks changeToContentsLayer() for the work of the
// new state; the layer it returns (one the scene has already pushed) becomes the running layer.
class KWSceneChangeLayerInterface {
public:
    virtual ~KWSceneChangeLayerInterface() = default;

    // Performs the state's work for the running layer id (already updated). Returns the new
    // running layer, or null to keep the current one.
    virtual KWLayer* changeToContentsLayer() = 0;
};
