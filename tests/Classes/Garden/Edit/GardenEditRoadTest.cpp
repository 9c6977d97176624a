#include "Classes/Garden/Edit/GardenEditLayerStage.h"

#include "Garden/Edit/GardenEditGuestIconList.h"
#include "Garden/Edit/GardenEditGuestIconTableCell.h"
#include "Garden/Edit/GardenEditGuestListLayer.h"

#include "engine/render/TreeDump.h"
#include "support/NodeSearch.h"
#include "support/TreeDumpReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testsupport::DumpTree;
using Calls = std::vector<std::string>;

// The editor fed with the fixture set's whole "gardeneditj/getData" document (the one the home page
// road answers with), driven with real taps at 1/60 s, its screen read back from tree dumps.
class GardenEditRoad : public GardenEditLayerStage {
protected:
    void SetUp() override
    {
        GardenEditLayerStage::SetUp();
        _editor->setup(KWJSON::createWithDataFromFile(DH_SOURCE_DIR "/server/fixtures/api/gardeneditj_get_data.json"));
        _editor->setActive(true);
        settle();
        _observer.take();
    }

    DumpTree dump() const { return DumpTree(engine::dumpTree(menuScene())); }

    // The shown nodes of a kind in the dump.
    static int shownCount(const DumpTree& tree, const std::string& kind)
    {
        const std::vector<int> found = tree.ofKind(kind);
        return static_cast<int>(std::count_if(found.begin(), found.end(), [&](int i) { return tree.shown(i); }));
    }
    // The icons of the menu row on show (the guest panel's icons are not the row's).
    static int rowIcons(const DumpTree& tree)
    {
        int count = 0;
        for (int row : tree.ofKind("GardenEditMenuTable")) {
            if (!tree.shown(row)) {
                continue;
            }
            for (int i : tree.below(row)) {
                count += tree.nodes()[static_cast<std::size_t>(i)].kind == "GardenEditMenuIcon" && tree.shown(i) ? 1 : 0;
            }
        }
        return count;
    }
    static bool shows(const DumpTree& tree, const std::string& text)
    {
        const std::vector<std::string> texts = tree.shownTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Taps the main row's icon of the category, then lets the new row slide in.
    void openByTap(GardenEditCategory category)
    {
        ASSERT_EQ(this->category(), GardenEditCategories::Main);
        ASSERT_TRUE(tapIcon(0, category));
        settle();
        ASSERT_EQ(this->category(), category);
    }
    void back()
    {
        _editor->back();
        settle();
    }
};

TEST_F(GardenEditRoad, EveryCategoryIsDrivenByTapsAndShowsItsRow)
{
    // The main row: one icon per listed category; the header with the player and the balance.
    DumpTree tree = dump();
    EXPECT_EQ(rowIcons(tree), 5);
    EXPECT_TRUE(shows(tree, kPlayerName));
    EXPECT_TRUE(shows(tree, "x1250"));
    EXPECT_TRUE(shows(tree, "2 Guest(s)"));

    // Actions: the gather arms, Jump plays, Dance (not bought) offers itself for 120.
    openByTap(GardenEditCategories::Action);
    tree = dump();
    EXPECT_EQ(rowIcons(tree), 3);
    // Only the price of what is not yet bought is on show.
    EXPECT_TRUE(shows(tree, "120"));
    EXPECT_FALSE(shows(tree, "50"));
    EXPECT_FALSE(shows(tree, "80"));
    ASSERT_TRUE(tapIcon(0, 9));
    EXPECT_TRUE(_observer.take().empty()) << "the gather waits for a tap on the garden";
    ASSERT_TRUE(tapIcon(0, 3));
    EXPECT_EQ(_observer.take(), Calls{"action 3"});
    ASSERT_TRUE(tapIcon(0, 10));
    EXPECT_EQ(shownDialog(), "purchase 10");
    EXPECT_FALSE(shows(dump(), "Not enough Home Coin."));
    ASSERT_TRUE(tapOn(button(shownModal(), 1)));
    settle();
    EXPECT_EQ(_observer.take(), Calls{"cancel 10"});
    back();

    // Grounds: the limited Moon Lake is previewed and bought; the reply brings it back selected.
    openByTap(GardenEditCategories::Ground);
    tree = dump();
    EXPECT_EQ(rowIcons(tree), 2);
    EXPECT_TRUE(shows(tree, "2026-01-01")) << "the limited ground's period";
    ASSERT_TRUE(tapIcon(0, 12));
    ASSERT_EQ(shownDialog(), "purchase 12");
    ASSERT_TRUE(tapOn(button(shownModal(), 2)));
    settle();
    EXPECT_EQ(_observer.take(), (Calls{"preview 12", "purchase 12"}));
    _editor->setupAfterPurchase(
        KWJSON::createWithDataFromFile(DH_SOURCE_DIR "/server/fixtures/api/gardeneditj_buy_garden_item.json"));
    settle();
    EXPECT_EQ(_observer.take(), Calls{"ground 12"});
    EXPECT_EQ(selectedIds(), std::vector<int>{12});
    EXPECT_TRUE(shows(dump(), "x950"));
    back();

    // Effects: the owned Sparkles is chosen; the Clouds cannot be bought once the balance is gone.
    openByTap(GardenEditCategories::Effect);
    ASSERT_TRUE(tapIcon(0, 21));
    EXPECT_EQ(_observer.take(), Calls{"effect 21"});
    data()->setGardenMoney(10);
    ASSERT_TRUE(tapIcon(0, 22));
    EXPECT_EQ(shownDialog(), "purchase 22");
    EXPECT_TRUE(shows(dump(), "Not enough Home Coin."));
    EXPECT_FALSE(button(shownModal(), 2)->isEnabled()) << "what the balance cannot pay is not offered";
    ASSERT_TRUE(tapOn(button(shownModal(), 1)));
    settle();
    EXPECT_EQ(_observer.take(), Calls{"cancel 22"});
    back();

    // Guest slots: slot 1 is emptied and marked, the deploy list opens on its first element and
    // rarity, and the guest shown there goes on the slot.
    openByTap(GardenEditCategories::GuestDeploy);
    ASSERT_TRUE(tapIcon(1, 1));
    EXPECT_EQ(_observer.take(), Calls{"guest 1 none"});
    tree = dump();
    EXPECT_EQ(shownCount(tree, "GardenEditGuestListLayer"), 1);
    EXPECT_GE(shownCount(tree, "GardenEditGuestIconTableCell"), 1);
    GardenEditGuestListLayer* panel = _editor->getGuestListLayer();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getAttrButton(), nullptr);
    ASSERT_NE(panel->getRareButton(), nullptr);
    GardenEditGuestIconList* list = panel->getIconList();
    ASSERT_NE(list, nullptr);
    auto* shown = dynamic_cast<GardenEditMenuIcon*>(testsupport::findNode(list, [](engine::Node* n) {
        auto* icon = dynamic_cast<GardenEditMenuIcon*>(n);
        return icon != nullptr && icon->isVisible() && icon->getParameter().id != 0;
    }));
    ASSERT_NE(shown, nullptr) << "the deploy list shows a guest";
    const int guest = shown->getParameter().id;
    _touch.tap(shown);
    settle();
    EXPECT_EQ(_observer.take(), Calls{"guest 1 " + std::to_string(guest)});
    back();
    EXPECT_EQ(_editor->getGuestListLayer(), nullptr);

    // The exchange list: an empty row and the panel of guests to buy.
    openByTap(GardenEditCategories::GuestExchange);
    tree = dump();
    EXPECT_EQ(rowIcons(tree), 0);
    EXPECT_EQ(shownCount(tree, "GardenEditGuestListLayer"), 1);
    back();

    // Back on the main row, back once more finishes the edit.
    ASSERT_EQ(category(), GardenEditCategories::Main);
    back();
    EXPECT_EQ(_observer.take(), Calls{"finished"});
}

TEST_F(GardenEditRoad, TheGuestHistorySurvivesANewDataSource)
{
    openByTap(GardenEditCategories::GuestDeploy);
    ASSERT_TRUE(tapIcon(1, 2));
    GardenEditGuestListLayer* panel = _editor->getGuestListLayer();
    ASSERT_NE(panel, nullptr);
    engine::RefPtr<GardenEditMenuIcon> lancer(GardenEditMenuIcon::create());
    GardenEditMenuIcon::Parameter parameter;
    parameter.id = 10011;
    lancer->setParameter(parameter);
    _editor->onSelectedExchangeGuest(panel, lancer.get());
    const std::vector<int> history = data()->getGuestHistory();
    ASSERT_NE(std::find(history.begin(), history.end(), 10011), history.end());

    engine::RefPtr<GardenEditorDataSource> fresh(GardenEditorDataSource::create());
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->getGuestHistory(), history);
}

} // namespace
