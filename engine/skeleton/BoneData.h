#pragma once

#include <string>

namespace engine {

// A bone of the setup pose. Lengths and positions are already multiplied by the reader's scale;
// angles are degrees counter-clockwise, in the skeleton's y-up space.
struct BoneData {
    std::string name;
    // Index of the parent in SkeletonData::getBones(), always lower than the bone's own; -1 for a
    // root.
    int parent = -1;
    float length = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

} // namespace engine
