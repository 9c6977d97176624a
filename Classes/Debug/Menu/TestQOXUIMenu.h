#pragma once

#include "Debug/Menu/RowMenu.h"

#include <span>
#include <string>

namespace Debug {

// Debug page 22, the native UI test menu: each row shows the test page of one UI widget.
class TestQOXUIMenu : public RowMenu<TestQOXUIMenu> {
public:
    static constexpr int kPageId = 22;
    // Where "BACK" leads: the native page test menu.
    static constexpr int kBackPageId = 21;

    static std::span<const Row> rows();
    std::string getPageTitle() const override { return "テスト ネイティブ UI"; }

    // Shows a debug page.
    void changePage(int pageId);

    std::string getDumpClassName() const override { return "Debug::TestQOXUIMenu"; }

private:
    template <int PageId> static void widgetPage(TestQOXUIMenu& menu) { menu.changePage(PageId); }
};

} // namespace Debug
