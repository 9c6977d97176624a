#pragma once

#include "engine/actions/CallFuncN.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

#include <string>

class KWAlertLayer;
class KWScene;

namespace engine {
class Node;
}

// The base of every contents layer: the screens, the pages, the web layer, the battle layer.
// It knows the scene that pushed it (not retained: the scene outlives its layers) and whether
// its state is running, and opens message boxes.
class KWLayer : public engine::Layer {
public:
    // A member function of the alert's target that hears the alert's button, given the alert.
    using AlertCallback = engine::SEL_CALLFUNCN;

    ENGINE_CREATE_FUNC(KWLayer)

    KWLayer() = default;
    ~KWLayer() override = default;

    bool init() override;

    // Hooks the scene forwards when the application goes to the background or is handed a URL;
    // both do nothing here.
    virtual void suspend();
    virtual void handleOpenURL(std::string url);

    void setManagedScene(KWScene* scene) { _managedScene = scene; }
    KWScene* managedScene() const { return _managedScene; }
    void setRunning(bool running) { _layerRunning = running; }
    // The layer's own running state (set by its scene). It hides the engine's "on stage" test,
    // which stays reachable as engine::Node::isRunning().
    bool isRunning() const { return _layerRunning; }

    // Half the content width and height.
    engine::Vec2 center() const;

    // A control handler for buttons that must react to nothing.
    void pressEmpty(engine::Ref* sender, engine::Control::EventType event);

    // Opens a one-button message box on `parent` whose button calls target->callback(alert). A
    // non-empty caption replaces the button's own. Nothing without a parent or a target. Returns the
    // box (null when none was opened).
    KWAlertLayer* displayAlert(engine::Node* parent, engine::Ref* target, AlertCallback callback, std::string message,
                               std::string okCaption);
    // The same on the engine's running scene; nothing when no scene runs.
    KWAlertLayer* displayAlertToScene(engine::Ref* target, AlertCallback callback, std::string message,
                                      std::string okCaption);

    std::string getDumpClassName() const override;

private:
    KWScene* _managedScene = nullptr;
    bool _layerRunning = false;
};
