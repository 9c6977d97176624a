#pragma once

#include "Core/Touch/TouchUtils.h"
#include "Core/Widget/QOXIcon.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace engine {
class Event;
class Touch;
} // namespace engine

class GardeningIconObserver;

// One item of a warehouse shelf: its picture, centred on the icon's position, and a tap that goes
// to the observer. It neither swells nor moves while held.
class GardeningIcon : public QOXIcon {
public:
    // What the icon shows and what it puts into the garden, both as local file names.
    struct Parameter {
        std::string iconPath{};
        std::string objectPath{};
    };

    // A hold never turns into a long touch on a shelf.
    static constexpr double kLongTouchSeconds = 99.0;

    ENGINE_CREATE_FUNC(GardeningIcon)
    // Null for a null observer; else the observer's own kind of icon, already observed by it.
    static GardeningIcon* createDependingOnObserver(GardeningIconObserver* observer);

    GardeningIcon() = default;
    ~GardeningIcon() override;

    // Centred on its position, with an empty picture, a touch utility and a listener of its own.
    bool init() override;

    // Shows the icon path's picture and takes its size; a refused or missing picture leaves the
    // icon empty (size zero, hidden).
    virtual void updateIcon();
    // Not retained.
    virtual GardeningIconObserver* getObserver() const { return _observer; }
    virtual void setObserver(GardeningIconObserver* observer) { _observer = observer; }
    virtual engine::Sprite* getIcon() const { return _icon.get(); }
    virtual TouchUtils* getTouchUtils() const { return _touchUtils.get(); }
    virtual bool getSwallowTouch() const { return _swallowTouch; }
    // Stored and applied to the listener at once.
    virtual void setSwallowTouch(bool swallow);

    void setParameter(const Parameter& parameter) { _parameter = parameter; }
    const Parameter& getParameter() const { return _parameter; }
    void update() { updateIcon(); }

    // A touch is taken only when it begins inside the icon's own rectangle.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    std::string getDumpClassName() const override { return "GardeningIcon"; }

protected:
    void initTouchUtils();
    void initSubLayers();

private:
    GardeningIconObserver* _observer = nullptr;
    engine::RefPtr<engine::Sprite> _icon;
    engine::RefPtr<TouchUtils> _touchUtils;
    bool _swallowTouch = false;
    Parameter _parameter;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
    // Whether the touch in progress began on the icon and has stayed a tap on it.
    bool _tracking = false;
};
