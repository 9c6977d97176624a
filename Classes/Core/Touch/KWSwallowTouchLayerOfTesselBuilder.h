#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"

class KWSwallowTouchLayerOfTesselBuilderObserver;

// A layer placed by a layout file that takes and swallows every touch starting inside its
// rectangle, so nothing below it hears them, and tells its observer when each of those touches
// ends (wherever the finger went). Dialog backgrounds use it to block the screen below.
class KWSwallowTouchLayerOfTesselBuilder : public engine::Layer {
public:
    // The tag of the background colour layer.
    static constexpr int kBackgroundTag = 100;

    ENGINE_CREATE_FUNC(KWSwallowTouchLayerOfTesselBuilder)

    KWSwallowTouchLayerOfTesselBuilder() = default;

    virtual KWSwallowTouchLayerOfTesselBuilderObserver* getObserver() const { return _observer; }
    // Not retained.
    virtual void setObserver(KWSwallowTouchLayerOfTesselBuilderObserver* observer) { _observer = observer; }

    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Colours the background layer (tag 100), adding it when missing.
    void setBackgroundColor(const engine::Color4B& color);
    // Turns the registered listener on or off; nothing before the first enter.
    void setTouchEnabled(bool enabled) override;

private:
    KWSwallowTouchLayerOfTesselBuilderObserver* _observer = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
};
