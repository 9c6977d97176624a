#pragma once

#include "Core/Scene/KWLayer.h"

#include <string>

class KeyEventHandleLayerObserver;

namespace engine {
class Array;
class Event;
class Ref;
enum class KeyCode;
} // namespace engine

// The frame layer of every scene that turns the platform's back and menu keys into calls on the
// screen registered last. Screens add themselves when they enter and remove themselves when they
// leave, so an earlier screen gets the keys again once the later one has gone. A back key that no
// screen takes opens the platform's quit dialog instead of being lost.
//
// The layer hears the engine's key events only while it is on the stage: it listens from its
// init and again on every entry (a scene covered by a pushed one comes back), and stops on exit.
// The engine's back and menu key codes are 6 and 18 (engine::KeyCode::Back and Menu).
class KeyEventHandleLayer : public KWLayer {
public:
    ENGINE_CREATE_FUNC(KeyEventHandleLayer)

    KeyEventHandleLayer() = default;
    ~KeyEventHandleLayer() override;

    // KWLayer's init, the empty observer list, then the key events.
    bool init() override;
    void onEnter() override;
    void onExit() override;

    engine::Array* getObservers() const { return _observers; }
    // Appends the object; an object added twice is held twice. Null is ignored.
    void addObserver(engine::Ref* object);
    // Removes one occurrence of the object; null or an object not held is ignored.
    void removeObserver(engine::Ref* object);
    // The last registered object that is a KeyEventHandleLayerObserver, or null.
    KeyEventHandleLayerObserver* getTargetObserver() const;

    void registerEventListener();
    void removeEventListener();

    // The back key: the target's keyClick(KEY_BACK), or the platform's quit dialog without one.
    void clickedKeyBack();
    // The menu key: the target's keyClick(KEY_MENU); nothing without one.
    void clickedKeyMenu();

    void onKeyPressed(engine::KeyCode code, engine::Event* event) override;

    std::string getDumpClassName() const override { return "KeyEventHandleLayer"; }

private:
    // The element getTargetObserver() answers with, as the engine object it is held as.
    engine::Ref* targetObject() const;
    // Calls keyClick(key) on the target, which is kept alive through the call even if it removes
    // itself; false when there is none.
    bool deliverToTarget(int key);

    engine::Array* _observers = nullptr;
};
