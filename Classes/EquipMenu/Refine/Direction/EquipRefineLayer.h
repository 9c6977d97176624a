#pragma once

#include "Core/Layout/KWCCBAnimationManagerDelegate.h"
#include "Core/Scene/KWLayer.h"
#include "EquipMenu/Refine/Direction/EquipRefineMissLayerObserver.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include <string>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

// The contents layer of the refine result: the tries layer, or at once the success layer for a
// success with at most one try. It takes every touch: a touch moves the content on (the next try,
// a finished "start", the success layer's end), and once the content has reached its last state
// the next touch follows the record's result URL into the web scene. A result URL that may not be
// followed ends, as an unreadable reply does, in the contact alert. The keys do nothing here.
// A content layout that cannot be read is passed over (the success layer, or the last state), so
// a touch still leaves.
class EquipRefineLayer : public KWLayer,
                         public KWCCBAnimationManagerDelegate,
                         public KeyEventHandleLayerObserver,
                         public EquipRefineMissLayerObserver {
public:
    ENGINE_CREATE_FUNC(EquipRefineLayer)

    ~EquipRefineLayer() override;

    // The content layer (once), the key observer and the touch listener, then the engine's enter.
    void onEnter() override;
    // The engine's exit, then the key observer and the touch listener go.
    void onExit() override;

    // The notice of the layer's own node.
    void completedAnimationSequenceNamed(const char* name) override;
    // A content layer's "start" that sets the last state; then the notice goes up.
    void completedAnimationSequenceNamed(const char* name, engine::Node* node) override;
    void keyClick(int key) override;
    // The tries layer gives way to the success layer, jumped to its end when `skip` is set.
    void exchangeSuccessLayer(bool skip) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // The tries layer or the success layer; null before entering or when neither could be read.
    engine::Node* getContentLayer() const { return _contentLayer; }
    void setContentLayer(engine::Node* layer) { _contentLayer = layer; }
    bool getLastState() const { return _lastState; }

    std::string getDumpClassName() const override { return "EquipRefineLayer"; }

private:
    void createContentLayer();
    // Adds the success layer as the content; false when its layout cannot be read.
    bool showSuccessLayer();
    void leave();

    engine::Node* _contentLayer = nullptr;
    bool _lastState = false;
    bool _entered = false;
    bool _left = false;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;
};
