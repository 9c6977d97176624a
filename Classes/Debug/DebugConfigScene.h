#pragma once

#include "Core/Scene/KWScene.h"
#include "Debug/Menu/MenuHeaderEventListener.h"

#include "engine/ui/Control.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class ControlButton;
class ControlSwitch;
class Layer;
class Ref;
class ScrollView;
} // namespace engine

namespace Debug {
class MenuHeader;
}

// The debug settings scene (scene 23): one on-off switch per debug setting, in a scrolling list
// under a title bar. Each setting is a boolean of the engine's key-value store (a key never written
// reads as off); a toggle is stored and flushed at once, so leaving the scene by any way loses
// nothing. The Back button below the last row and the bar's back both return to the debug menu.
//
// A switch's row is its position in the table, and its tag.
class DebugConfigScene : public KWScene, public Debug::MenuHeaderEventListener {
public:
    // (key, caption) of each row, top row first.
    using Setting = std::pair<std::string, std::string>;

    static constexpr int DEBUG_MENU_PAGE = 14;
    static constexpr const char* TITLE = "デバッグ用の設定";

    // Fills the table.
    DebugConfigScene();
    ~DebugConfigScene() override;

    // Builds the screen; false when the scene base fails.
    bool init() override;

    // Every switch's value change: stores the switch's state under its row's key and flushes the
    // store. A sender that is not one of the rows' switches is logged and ignored.
    virtual void valueChanged(engine::Ref* sender, engine::Control::EventType event);
    // The Back button: shows the debug menu page.
    virtual void touchUpBackButton(engine::Ref* sender, engine::Control::EventType event);
    // The title bar's back: the same.
    void back(Debug::MenuHeader* header) override;

    const std::vector<Setting>& getSettings() const { return _settings; }
    engine::ScrollView* getScrollView() const { return _scrollView; }
    // The scrolled content: the rows and the Back button.
    engine::Layer* getContentLayer() const { return _content; }
    engine::ControlButton* getBackButton() const { return _backButton; }
    Debug::MenuHeader* getHeader() const { return _header; }
    // The row's switch; null outside the table or when its pictures did not load.
    engine::ControlSwitch* getSwitch(int row) const;

    std::string getDumpClassName() const override { return "DebugConfigScene"; }

private:
    void addBackButton(float fontScale);
    void addRow(int row, float fontScale);
    engine::ControlSwitch* makeSwitch(float fontScale) const;
    void addHeader();
    static void showDebugMenu();

    std::vector<Setting> _settings;
    engine::Layer* _content = nullptr;
    engine::ScrollView* _scrollView = nullptr;
    engine::ControlButton* _backButton = nullptr;
    Debug::MenuHeader* _header = nullptr;
    std::vector<engine::ControlSwitch*> _switches;
};
