#pragma once

#include "Core/Scene/KWScene.h"

#include "engine/base/Geometry.h"
#include "engine/ui/Control.h"

namespace engine {
class ControlButton;
class Ref;
} // namespace engine

class TestLayerLayer;

// The layer stack test (scene 25): numbered contents layers pushed, replaced and popped inside one
// scene, each a little smaller than the one below.
class TestLayerScene : public KWScene {
public:
    static constexpr float kShrink = 0.95f;
    static constexpr float kPopRightMargin = 20.0f;
    static constexpr int kTestMenuPage = 15;

    ~TestLayerScene() override;

    // The scene base's init, the white background, the header with "Back", the footer with the
    // three stack buttons, and layer 1.
    bool init() override;

    // A layer of the next number, 5 % smaller than the newest one.
    void touchUpPushButton(engine::Ref* sender, engine::Control::EventType event);
    // A layer of the newest number and size in place of the newest one.
    void touchUpReplaceButton(engine::Ref* sender, engine::Control::EventType event);
    // The newest layer goes; the first one stays.
    void touchUpPopButton(engine::Ref* sender, engine::Control::EventType event);
    // Debug page 15.
    void touchUpBackButton(engine::Ref* sender, engine::Control::EventType event);

    // The number of the newest test layer.
    int getLayerCount() const { return _layerCount; }

private:
    // The size of the newest test layer on the contents container; the background's without one.
    engine::Size newestLayerSize();
    void initHeader();
    void initFooter();
    engine::ControlButton* makeButton(const char* title, const char* font, float size);

    int _layerCount = 0;
};
