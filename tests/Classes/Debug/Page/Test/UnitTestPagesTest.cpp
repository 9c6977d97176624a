// What the three unit widget test pages share: each dumps its own class, builds its screen once
// however often it comes back on stage, and its way back leads to the UI test menu.
#include "Classes/Debug/Page/Test/UnitTestPageFixture.h"

#include "Debug/Page/Test/QOXTestUnitAddList.h"
#include "Debug/Page/Test/QOXTestUnitIcon.h"
#include "Debug/Page/Test/QOXTestUnitSort.h"

#include "engine/ui/MenuItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

struct PageCase {
    int pageId;
    const char* className;
    // Presses the page's way back (none for a page without one); false when it finds nothing to press.
    std::function<bool(UnitTestPageFixture&, QOXPageLayer*)> back;
};

std::ostream& operator<<(std::ostream& out, const PageCase& c)
{
    return out << c.className;
}

class UnitTestPagesTest : public UnitTestPageFixture, public ::testing::WithParamInterface<PageCase> {};

// The nodes below the page, all the way down.
std::size_t nodesBelow(engine::Node* node)
{
    std::size_t count = 0;
    for (engine::Node* child : node->getChildren()) {
        count += 1 + nodesBelow(child);
    }
    return count;
}

TEST_P(UnitTestPagesTest, ThePageIsBuiltOnceAndLeadsBackToTheUITestMenu)
{
    const PageCase& c = GetParam();
    QOXPageLayer* page = openSeeded<QOXPageLayer>(c.pageId);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getDumpClassName(), c.className);
    const std::size_t built = nodesBelow(page);
    EXPECT_GT(built, 3u);

    page->onExit();
    page->onEnter();
    _driver.stepFrames(2);
    EXPECT_EQ(nodesBelow(page), built) << "nothing is built twice";

    if (c.back) {
        ASSERT_TRUE(c.back(*this, page));
        EXPECT_NE(waitForPage(22), nullptr);
    }
}

bool pressBackItem(UnitTestPageFixture& test, QOXPageLayer* page)
{
    engine::Node* item = testsupport::findNode(page, [](engine::Node* node) {
        return dynamic_cast<engine::MenuItem*>(node) != nullptr && node->getTag() == QOXTestUnitIcon::kTagBack;
    });
    return item != nullptr && test._touches.tap(item);
}

bool pressBackButton(UnitTestPageFixture& test, QOXPageLayer* page)
{
    engine::ControlButton* button = UnitTestPageFixture::buttonTitled(page, "Back");
    return button != nullptr && test._touches.tap(button);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, UnitTestPagesTest,
    ::testing::Values(PageCase{QOXTestUnitIcon::kPageId, "QOXTestUnitIcon", pressBackItem},
                      PageCase{QOXTestUnitSort::kPageId, "QOXTestUnitSort", pressBackButton},
                      // The add list page has no way back of its own: the debug scene's button leads out.
                      PageCase{QOXTestUnitAddList::kPageId, "QOXTestUnitAddList", nullptr}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.className); });

} // namespace
