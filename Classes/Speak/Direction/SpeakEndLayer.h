#pragma once

#include "Core/Layout/CCBCustomLayer.h"

#include "engine/layout/SelectorResolver.h"

#include <string>

class SpeakData;
class SpeakEndLayerObserver;

namespace engine {
class Event;
class Menu;
class Touch;
} // namespace engine

// The menu offered after a story's last message: play again, end, previous and next story. The
// meaning of an item is its tag; the previous and next items are enabled only for a script that
// names where they lead.
class SpeakEndLayer : public CCBCustomLayer, public engine::SelectorResolver {
public:
    static constexpr const char* kClassName = "SpeakEndLayer";
    static constexpr const char* kMenuItemClassName = "MenuItemAnimationImage";
    static constexpr const char* kLayoutFile = "ccbi/speak/SpeakEndLayer.ccbi";

    static constexpr int kTagMenu = 100;
    static constexpr int kTagAgain = 101;
    static constexpr int kTagEnd = 102;
    static constexpr int kTagPrev = 103;
    static constexpr int kTagNext = 104;

    ENGINE_CREATE_FUNC(SpeakEndLayer)

    SpeakEndLayer() = default;
    ~SpeakEndLayer() override;

    // The layer read from its layout file; null (with a log line) when the file cannot be read or
    // its root is of another class.
    static SpeakEndLayer* createFromCcbi();

    // setupMenu with the data; nothing for null.
    void setup(SpeakData* data);
    // Enables the previous item when the script has a previous URL and the next item when it has a
    // next one. It never disables: the layout decides the items' first state.
    void setupMenu(SpeakData* data);

    // Not retained: the observer is the player that holds this layer.
    void setObserver(SpeakEndLayerObserver* observer) { _observer = observer; }
    SpeakEndLayerObserver* getObserver() const { return _observer; }
    // The menu of the items (child tag 100); null when the layout has none.
    engine::Menu* getMenu() const;

    // "actionOfMenuItem" for every item.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // None.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // The observer's operation of the sender's tag; nothing without an observer, for a sender that
    // is not a menu item or for another tag.
    void actionOfMenuItem(engine::Ref* sender);

    // Listens for touches inside its box (claimed, not swallowed, so the player still hears them).
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    std::string getDumpClassName() const override { return "SpeakEndLayer"; }

private:
    SpeakEndLayerObserver* _observer = nullptr;
};
