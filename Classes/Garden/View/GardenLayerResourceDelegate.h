#pragma once

#include <vector>

namespace engine {
class Array;
}

class MotionResources;

// The host of a garden layer decides which skeletons stay cached when the layer trims the motion
// cache: it is told the units on show just before the trimming, and answers by registering the
// master ids of their characters as ids to keep. Not owned by the layer.
class GardenLayerResourceDelegate {
public:
    virtual ~GardenLayerResourceDelegate() = default;

    // The unit objects (type 2) on show, never empty, and the motion resources about to be trimmed.
    virtual void beforeUpdateMotionResourceCaches(engine::Array* units, MotionResources* resources)
    {
        (void)units;
        (void)resources;
    }

    // The master ids of the characters the units among the objects show as skeletons, in order:
    // what a host keeps.
    static std::vector<int> characterMasterIdsOf(engine::Array* objects);
};
