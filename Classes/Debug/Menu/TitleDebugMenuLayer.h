#pragma once

#include "Debug/Menu/MenuLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include <string>

// Debug page 14, "debug_menu": the developer's entry page of the debug scene, leading to the test
// menu, the debug settings, the resource tools, the development server address, the data reset
// and the dangerous tools. "BACK" goes to the title scene; the device's back key closes the app.
class TitleDebugMenuLayer : public Debug::MenuLayer, public KeyEventHandleLayerObserver {
public:
    static constexpr int kPageId = 14;

    // The rows' tags.
    static constexpr unsigned int kTagTest = 4;
    static constexpr unsigned int kTagDebugConfig = 5;
    static constexpr unsigned int kTagResource = 6;
    static constexpr unsigned int kTagLocalIp = 7;
    static constexpr unsigned int kTagDataReset = 8;
    static constexpr unsigned int kTagDangerous = 9;

    ~TitleDebugMenuLayer() override;

    void setupItems() override;
    void chosenItem(const Item& item) override;
    void backToPrevPage() override;
    std::string getPageTitle() const override { return "デバッグ メニュー"; }

    bool init() override;
    // The menu's entering, then the page hears the device's keys.
    void onEnter() override;
    void onExit() override;
    // The back key ends the application; other keys do nothing.
    void keyClick(int key) override;

    // The owning scene's way to the title scene; nothing outside a menu scene.
    void transitionToTitle();

    std::string getDumpClassName() const override { return "TitleDebugMenuLayer"; }
};
