#pragma once

#include "Debug/Menu/RowMenu.h"

#include <span>
#include <string>

namespace Debug {

// Debug page 21, the native page test menu: opens the game's own menu pages straight from the
// debug scene, so a page can be tried without playing the way to it.
class TestQOXMenu : public RowMenu<TestQOXMenu> {
public:
    static constexpr int kPageId = 21;
    // Where "BACK" leads: the test menu.
    static constexpr int kBackPageId = 15;

    static std::span<const Row> rows();
    std::string getPageTitle() const override { return "テスト ネイティブ ページ"; }

    // Shows a debug page.
    void changePage(int pageId);
    // Shows a page of the game's menu scene (scene 21), leaving the debug scene.
    void changeQOXPage(int pageId);

    std::string getDumpClassName() const override { return "Debug::TestQOXMenu"; }

private:
    template <int PageId> static void debugPage(TestQOXMenu& menu) { menu.changePage(PageId); }
    template <int PageId> static void menuPage(TestQOXMenu& menu) { menu.changeQOXPage(PageId); }
};

} // namespace Debug
