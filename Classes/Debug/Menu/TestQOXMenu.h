#pragma once

#include "Debug/Menu/MenuLayer.h"

#include <string>

namespace Debug {

// Debug page 21, the native page test menu: opens the game's own menu pages straight from the
// debug scene, so a page can be tried without playing the way to it.
class TestQOXMenu : public MenuLayer {
public:
    static constexpr int kPageId = 21;
    // Where "BACK" leads: the test menu.
    static constexpr int kBackPageId = 15;

    void setupItems() override;
    void chosenItem(const Item& item) override;
    void backToPrevPage() override;
    std::string getPageTitle() const override { return "テスト ネイティブ ページ"; }

    // Shows a debug page.
    void changePage(int pageId);
    // Shows a page of the game's menu scene (scene 21), leaving the debug scene.
    void changeQOXPage(int pageId);

    std::string getDumpClassName() const override { return "Debug::TestQOXMenu"; }
};

} // namespace Debug
