#include "PickerStage.h"

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Layout/CCBCustomLayerLoader.h"
#include "Core/Widget/QOXIconListLoader.h"
#include "QOX/Unit/QOXUnitPickerByUnitList.h"
#include "QOX/Unit/QOXUnitPickerByUnitListLoader.h"
#include "QOX/Unit/QOXUnitPickerByUnitListSelectLoader.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/TreeDump.h"
#include "support/NodeSearch.h"
#include "support/TreeDumpReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using testsupport::DumpTree;

// A unit list page's select layer from a fixture layout that nests the unit list picker's file, as
// the pages place their pickers, with the picker's loaders registered for the read.
class QOXUnitPickerPageTest : public PickerStage {
protected:
    void SetUp() override
    {
        PickerStage::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(DH_TEST_DATA_DIR "/");
        fillUnits(30);
    }

    QOXUnitPickerByUnitList* openPage()
    {
        const std::map<std::string, engine::NodeLoader*> loaders = {
            {"CCBCustomLayer", CCBCustomLayerLoader::create()},
            {"QOXIconList", QOXIconListLoader::create()},
            {QOXUnitPickerByUnitList::kLoaderName, QOXUnitPickerByUnitListLoader::create()},
            {QOXUnitPickerByUnitList::kSelectLoaderName, QOXUnitPickerByUnitListSelectLoader::create()},
        };
        CCBCustomLayer* layer =
            CCBCustomLayer::createFromCcbi("QOX/unit_list_select_page.ccbi", loaders, nullptr, engine::Size::ZERO);
        if (layer == nullptr) {
            return nullptr;
        }
        scene->addChild(layer);
        auto* picker = dynamic_cast<QOXUnitPickerByUnitList*>(testsupport::findNode(
            layer, [](engine::Node* node) { return dynamic_cast<QOXUnitPickerByUnitList*>(node) != nullptr; }));
        if (picker == nullptr) {
            return nullptr;
        }
        // What the page does with its list reply.
        picker->setObserver(&page);
        picker->setUnitContainer(container.get());
        picker->setDataIds(pageRows(30), 1);
        picker->update();
        picker->startObservationOfIconAnimationState(1.0f, picker->getDurationOfBottomInfoAnimation());
        driver.stepFrames(1);
        return picker;
    }

    // The rows whose cells the dump shows.
    static std::set<int> shownRows(const DumpTree& tree)
    {
        std::set<int> rows;
        for (int index : tree.ofKind("QOXUnitIconTableCell")) {
            if (tree.shown(index)) {
                rows.insert(std::stoi(tree.nodes()[static_cast<std::size_t>(index)].field("idx")));
            }
        }
        return rows;
    }
    // The tags of the lit mode buttons.
    static std::vector<std::string> litButtons(const DumpTree& tree)
    {
        std::vector<std::string> tags;
        for (int index : tree.ofKind("MenuItemImage")) {
            if (tree.nodes()[static_cast<std::size_t>(index)].field("selected") == "1") {
                tags.push_back(tree.nodes()[static_cast<std::size_t>(index)].field("tag"));
            }
        }
        return tags;
    }
    // The unit pictures shown: the empty places of spacer rows show none.
    static int shownPictures(const DumpTree& tree)
    {
        int pictures = 0;
        for (int icon : tree.ofKind("QOXUnitIcon")) {
            for (int below : tree.below(icon)) {
                const testsupport::DumpNode& node = tree.nodes()[static_cast<std::size_t>(below)];
                pictures += node.field("tag") == "100" && tree.shown(below) ? 1 : 0;
            }
        }
        return pictures;
    }
};

TEST_F(QOXUnitPickerPageTest, AFixturePageShowsAScrollingGridThatReportsTapsByMode)
{
    QOXUnitPickerByUnitList* picker = openPage();
    ASSERT_NE(picker, nullptr);

    // The first rows under the mode buttons, the detail mode lit.
    DumpTree first(engine::dumpTree(scene));
    ASSERT_EQ(first.ofKind("QOXUnitPickerByUnitList").size(), 1u);
    EXPECT_EQ(first.ofKind("QOXUnitPickerByUnitListSelect").size(), 1u);
    // 720 points of grid: the spacer, five rows and the top of the sixth.
    EXPECT_EQ(shownRows(first), (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(shownPictures(first), 6 * 5);
    EXPECT_EQ(litButtons(first), std::vector<std::string>{"101"});
    const std::vector<std::string> texts = first.shownTexts();
    for (const char* caption : {"Unit list", "Detail", "Lock", "Leader", "Today", "Material"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), caption), texts.end()) << caption;
    }

    // Fingers on the icons: a tap and a long tap on two units, reported in the detail mode.
    ASSERT_TRUE(fingers.tap(iconOf(cellOf(picker, 1), 0)));
    fingers.longPress(middleOnScreen(iconOf(cellOf(picker, 1), 1)), 0.6);
    ASSERT_EQ(page.picks.size(), 1u);
    EXPECT_EQ(page.picks[0].unitId, 0);
    EXPECT_EQ(page.picks[0].mode, 101);
    ASSERT_EQ(page.longPicks.size(), 1u);
    EXPECT_EQ(page.longPicks[0].unitId, 1);
    EXPECT_EQ(page.longPicks[0].mode, 101);

    // The lock button, then a finger scrolls the grid to its end.
    ASSERT_TRUE(fingers.tap(itemOf(picker->getModeSelectMenu(), 102)));
    EXPECT_EQ(page.modes, std::vector<int>{102});
    fingers.drag(engine::Vec2(320.0f, 200.0f), engine::Vec2(320.0f, 700.0f), 0.5);
    driver.stepSeconds(2.0);
    DumpTree scrolled(engine::dumpTree(scene));
    EXPECT_EQ(litButtons(scrolled), std::vector<std::string>{"102"});
    const std::set<int> rows = shownRows(scrolled);
    EXPECT_EQ(rows.count(0), 0u);
    EXPECT_EQ(rows.count(7), 1u);

    // A tap on an icon of the last data row in the lock mode: the unit is locked and shows it.
    ASSERT_TRUE(fingers.tap(iconOf(cellOf(picker, 6), 4)));
    ASSERT_EQ(page.picks.size(), 2u);
    EXPECT_EQ(page.picks[1].unitId, 29);
    EXPECT_EQ(page.picks[1].mode, 102);
    EXPECT_TRUE(page.picks[1].locked);
    DumpTree locked(engine::dumpTree(scene));
    int lockMarks = 0;
    for (const testsupport::DumpNode& node : locked.nodes()) {
        lockMarks += node.field("tag") == "108" && node.visible() ? 1 : 0;
    }
    EXPECT_EQ(lockMarks, 1);
}

} // namespace
