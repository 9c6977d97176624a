#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Touch/TouchUtils.h"

#include "engine/base/Array.h"
#include "engine/base/Color.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Event;
class Touch;
} // namespace engine

class QOXMotionPlayerBGChangerObserver;

// The colour swatches of the viewer's background. A touch that begins on a swatch picks its colour;
// the observer hears it only when the touch ends as a tap (a drag off the swatch picks nothing).
class QOXMotionPlayerBGChanger : public CCBCustomLayer {
public:
    static constexpr const char* kLoaderName = "QOXMotionPlayerBGChanger";
    static constexpr const char* kLayoutFile = "ccbi/qox/motionplayer/QOXMotionPlayerBGChanger.ccbi";
    // The child holding the swatch groups; without it the changer holds them itself.
    static constexpr int kContainerTag = 10;
    // Children of the container from this tag on are swatch groups.
    static constexpr int kFirstGroupTag = 100;
    static constexpr float kTapTolerance = 100.0f;

    ENGINE_CREATE_FUNC(QOXMotionPlayerBGChanger)

    QOXMotionPlayerBGChanger() = default;
    ~QOXMotionPlayerBGChanger() override;

    // Read from its layout with its swatches listed; null (with a log line) when the file does not
    // build or its root is of another class.
    static QOXMotionPlayerBGChanger* createFromCcbi();

    // The layer's, then the touch utilities with the tap tolerance.
    bool init() override;
    // Listens to single touches without swallowing them.
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    virtual QOXMotionPlayerBGChangerObserver* getObserver() const { return _observer; }
    // Not retained.
    virtual void setObserver(QOXMotionPlayerBGChangerObserver* observer) { _observer = observer; }
    virtual TouchUtils* getTouchUtils() const { return _touchUtils.get(); }
    virtual const engine::Color3B& getSelectedColor() const { return _selectedColor; }
    // The swatches in layout order; null when the container has no children.
    virtual engine::Array* getColors() const { return _colors.get(); }

    void initAtLoaded();
    // The list built again from the layout's swatch groups.
    void initColors();

    std::string getDumpClassName() const override { return "QOXMotionPlayerBGChanger"; }

private:
    QOXMotionPlayerBGChangerObserver* _observer = nullptr;
    engine::RefPtr<TouchUtils> _touchUtils;
    engine::Color3B _selectedColor = engine::Color3B::BLACK;
    engine::RefPtr<engine::Array> _colors;
};
