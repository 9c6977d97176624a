#pragma once

#include "Debug/Menu/RowMenu.h"

#include <span>
#include <string>

namespace Debug {

// Debug page 23, the sub-tutorial test menu: each row plays one sub-tutorial in the menu scene's
// scene-layout player (menu page 18), reached by the same native page link the game follows.
class TestSubTutorialMenu : public RowMenu<TestSubTutorialMenu> {
public:
    static constexpr int kPageId = 23;
    // Where "BACK" leads: the test menu.
    static constexpr int kBackPageId = 15;
    // The menu page of the scene-layout player.
    static constexpr int kPlayerPageId = 18;

    static std::span<const Row> rows();
    std::string getPageTitle() const override { return "テスト サブ チュートリアル"; }

    // Follows the row's link as a native screen follows one.
    void openSubTutorial(const std::string& format);

    std::string getDumpClassName() const override { return "Debug::TestSubTutorialMenu"; }

private:
    // The link of a row: the format's "%s" becomes the player page's key.
    static std::string linkOf(const std::string& format);
};

} // namespace Debug
