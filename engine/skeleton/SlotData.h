#pragma once

#include <string>

namespace engine {

// A slot: a place in the draw order, carried by a bone, that shows one attachment at a time.
struct SlotData {
    std::string name;
    // Index of the bone in SkeletonData::getBones().
    int bone = 0;
    // The attachment shown in the setup pose, looked up in the skins by this name; empty for none.
    std::string attachmentName;
};

} // namespace engine
