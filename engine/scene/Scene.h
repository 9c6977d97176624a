#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a screen's tree. It fills the visible area (content size = the director's visible
// size), its position places its bottom-left corner and its anchor is the middle, so scaling and
// flipping turn it about the screen's centre.
class Scene : public Node {
public:
    static Scene* create();
    Scene() = default;
    static Scene* createWithSize(const Size& size);
    bool init() override;
    virtual bool initWithSize(const Size& size);

    std::string getDumpClassName() const override { return "Scene"; }
};

} // namespace engine
