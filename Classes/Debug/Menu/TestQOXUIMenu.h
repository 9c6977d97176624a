#pragma once

#include "Debug/Menu/MenuLayer.h"

#include <string>

namespace Debug {

// Debug page 22, the native UI test menu: each row shows the test page of one UI widget.
class TestQOXUIMenu : public MenuLayer {
public:
    static constexpr int kPageId = 22;
    // Where "BACK" leads: the native page test menu.
    static constexpr int kBackPageId = 21;

    void setupItems() override;
    void chosenItem(const Item& item) override;
    void backToPrevPage() override;
    std::string getPageTitle() const override { return "テスト ネイティブ UI"; }

    // Shows a debug page.
    void changePage(int pageId);

    std::string getDumpClassName() const override { return "Debug::TestQOXUIMenu"; }
};

} // namespace Debug
