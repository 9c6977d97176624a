#pragma once

#include "engine/actions/CallFunc.h"
#include "engine/base/Color.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

#include <string>
#include <vector>

namespace engine {
class ControlButton;
class Event;
class LayerColor;
class Node;
class Touch;
} // namespace engine

// A dialog shown over the running scene: a full-screen dimmed backdrop that takes every touch, a
// contents node the caller fills, a "CLOSE" button in the top right corner and a callback that
// runs when the layer goes away. Normally shown and closed through the scene's modal stack
// (KWScene::displayModalLayer and dismissModalLayer).
class ModalLayer : public engine::Layer {
public:
    // The close button's tag; buttonTapAction closes only for a button of this tag.
    static constexpr int CLOSE_BUTTON_TAG = 100;

    ENGINE_CREATE_FUNC(ModalLayer)

    ModalLayer() = default;
    ~ModalLayer() override = default;

    // Visible size at the visible origin; backdrop (black, opacity 128), contents node and close
    // button, in that order.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Claims every touch, so nothing under the layer hears it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Registers the layer's swallowing touch listener (on entering the scene graph).
    virtual void setupTouchEvent();

    // Nothing for null.
    void addContentsNode(engine::Node* node);
    // The nodes the caller added.
    const std::vector<engine::Node*>& getContentsNode() const;
    // The contents child with that tag, or null.
    engine::Node* getContentNodeByTag(int tag) const;

    // Shows and enables the close button, or hides and disables it.
    void setCloseButtonEnable(bool on);
    void setBGColor(const engine::Color3B& color, unsigned char opacity);
    // target->callback(this) runs when the layer is finalised; the target is not retained.
    void setActionOfClosedModal(engine::Ref* target, engine::SEL_CALLFUNCO callback);

    // The close button's handler: closes through the running scene's modal stack when the running
    // scene is a KWScene, else finalises this layer directly. Senders other than the close button
    // do nothing.
    void buttonTapAction(engine::Ref* sender, engine::Control::EventType event);
    // Runs the close callback (the contents are still there), then removes all children and
    // takes the layer off its parent.
    void dismissAndFinalize();

    engine::LayerColor* getBackground() const { return _background; }
    engine::ControlButton* getCloseButton() const { return _closeButton; }

    std::string getDumpClassName() const override;

private:
    engine::LayerColor* _background = nullptr;
    engine::Node* _contentsNode = nullptr;
    engine::ControlButton* _closeButton = nullptr;
    engine::Ref* _closedTarget = nullptr;
    engine::SEL_CALLFUNCO _closedCallback = nullptr;
};
