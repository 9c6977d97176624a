/*
 * Opens one debug page per parameter row, presses a button on it when the row names one, then
 * dumps the running scene as text and looks for the listed kinds of node. A kind passes when the
 * parsed dump holds at least one node of it, so position and number of copies don't matter.
 */
#include "Classes/Debug/Page/Test/WidgetTestPageFixture.h"

#include "Debug/Page/Test/QOXTestUnitDetail.h"
#include "Resource/ResourcesManager.h"
#include "support/TreeDumpReader.h"

#include "engine/director/Director.h"
#include "engine/render/TreeDump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct DumpCase {
    // Becomes the test's name suffix, so it has to be unique in the list and made of letters and
    // digits.
    const char* name;
    int pageId;
    // The page's button pressed before the dump, or "".
    const char* press;
    std::vector<std::string> kinds;
};

class WidgetTestPagesDumpTest : public WidgetTestPageFixture, public ::testing::WithParamInterface<DumpCase> {
protected:
    void SetUp() override
    {
        WidgetTestPageFixture::SetUp();
        ResourcesManager::sharedManager()->addResourcesCacheForWebAndQOX();
    }
};

// What a look at the screen's dump finds of each page: the page itself and the widget it shows.
TEST_P(WidgetTestPagesDumpTest, TheScreensDumpNamesThePageAndItsWidget)
{
    QOXPageLayer* page = openDebugPage(GetParam().pageId);
    ASSERT_NE(page, nullptr);
    if (*GetParam().press != '\0') {
        ASSERT_TRUE(_touches.tap(buttonTitled(page, GetParam().press)));
        // The tap only starts what the button does; half a second of frames lets the widget it
        // opens join the scene before the dump.
        _driver.stepSeconds(0.5);
    }
    // The dump covers the whole running scene, so a widget is found even when it doesn't hang
    // below the page.
    const testsupport::DumpTree tree(engine::dumpTree(engine::Director::getInstance()->getRunningScene()));
    for (const std::string& kind : GetParam().kinds) {
        EXPECT_FALSE(tree.ofKind(kind).empty()) << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, WidgetTestPagesDumpTest,
    ::testing::Values(
        DumpCase{"CommandSelector", 5, "", {"QOXTestCommandSelector", "QOXUnitCommandSelector", "CommandButton"}},
        DumpCase{"UnitDetail", 6, "ユニット詳細", {"QOXTestUnitDetail", "QOXUnitListDetailLayer"}},
        DumpCase{"CustomLabel", 8, "", {"QOXTestCustomLabel", "CCBLabelTTFSharpShadow"}},
        DumpCase{"UnitIncentive", 10, "", {"QOXTestUnitIncentive", "QOXUnitIncentiveNode", "TestBattleEditBox"}},
        DumpCase{"EquipmentIncentive",
                 13,
                 "",
                 {"QOXTestEquipmentIncentive", "QOXEquipmentIncentiveNode", "TestBattleEditBox"}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
