#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {
class String;
}

// Chooses the design resolution of the screen, a 640-wide portrait layout 960 or 1136 high, and
// has the resources manager choose its resource size group to match. Main thread only.
class MultiResorutionManager : public engine::Ref {
public:
    static MultiResorutionManager* sharedManager();
    static void Destroy();

    // From the frame size: 640 x 1136 when width / height is at most 640 / 1136 (a taller screen),
    // else 640 x 960; set as the design resolution with the policy (the engine's resolution policy
    // number), then the resources manager's size group is chosen.
    void setupMultiResorutionParameters(int policy);
    // 0 x 0 until set up.
    engine::Size designSize() const { return _designSize; }
    // The resources manager's size group and resource directory name.
    engine::Size resorutionGroupSize() const;
    engine::String* resourceDirectoryName() const;

private:
    MultiResorutionManager() = default;

    engine::Size _designSize{0.0f, 0.0f};
};
