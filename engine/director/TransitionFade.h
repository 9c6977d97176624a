#pragma once

#include "engine/base/Color.h"
#include "engine/director/TransitionScene.h"

namespace engine {

// A curtain of one colour (black or white for the game) covers the outgoing scene during the
// first half, the scenes swap behind it, and it uncovers the incoming scene in the second half.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
    TransitionFade() = default;
    bool init(float duration, Scene* scene, const Color3B& color);

    const Color3B& getCurtainColor() const { return _color; }
    // The curtain node (a child of the transition): its opacity follows the fade.
    Node* getCurtain() const { return _curtain; }
    std::string getDumpClassName() const override { return "TransitionFade"; }

protected:
    void startTransition() override;

private:
    Color3B _color = Color3B::BLACK;
    Node* _curtain = nullptr;
};

} // namespace engine
