/*
 * Drives the unit list page by taps on its picker's mode buttons and checks what the page, its
 * select layer and the picker then report. The tests here open their own page through the fixture,
 * so a mode chosen in one does not reach the next. A tap is followed by stepped frames before the
 * state is read, and dialogs are waited for with stepUntil. The today mode lays a forced filter
 * and sort over the player's choice, so that test first saves the shown order and compares it
 * again after leaving the mode.
 */
#include "UnitListPageFixture.h"

#include "Core/Widget/CCBLabelTTFShadow.h"
#include "QOX/Common/QOXPageHintDisplay.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/Unit/QOXUnitMateListDialog.h"
#include "QOX/Unit/QOXUnitPickerByUnitList.h"
#include "support/NodeSearch.h"
#include "UnitMenu/List/QOXUnitListSelectLayer.h"

#include "engine/input/EventKeyboard.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The ids lie above 4294967295, so they need long long: cut to 32 bits, 5000000103 would turn into
// 705032807 and match no unit of the list.
constexpr long long kGuard = 5000000103LL; // got today
constexpr long long kBlade = 5000000105LL; // got today
constexpr long long kStone = 5000000109LL; // a Training Stone (material)
constexpr long long kArcher = 5000000101LL;

class QOXUnitListLayerTest : public UnitListPageFixture {
protected:
    // Null when the page holds another kind of picker, so the tests assert the result before they
    // tap its items.
    static QOXUnitPickerByUnitList* listPicker(QOXUnitListLayer* page)
    {
        return dynamic_cast<QOXUnitPickerByUnitList*>(pickerOf(page));
    }
    static QOXUnitListSelectLayer* selectLayerOf(QOXUnitListLayer* page)
    {
        return dynamic_cast<QOXUnitListSelectLayer*>(page->getSelectLayer());
    }
    // Works on its own copy, so the caller's order stays. It serves checks on which units are
    // shown, where their order does not matter.
    static std::vector<long long> sorted(std::vector<long long> ids)
    {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(QOXUnitListLayerTest, ThePageShowsItsCountRowsHintsAndThePartySort)
{
    // The counts have to be served before the page opens, since the label is read straight after:
    // card_num 12 and card_max 300 give "12 / 300". Both travel as JSON strings, hence the inner
    // quotes.
    serveListWith({{"card_num", "\"12\""}, {"card_max", "\"300\""}});
    QOXUnitListLayer* page = openList();
    ASSERT_NE(page, nullptr);
    QOXUnitListSelectLayer* layer = selectLayerOf(page);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getUnitCountLabel(), nullptr);
    EXPECT_EQ(layer->getUnitCountLabel()->getString(), "12 / 300");
    EXPECT_EQ(layer->getObserver(), page);

    // Rows of 120 points between a 130-point spacer row above and a 120-point one below.
    ASSERT_NE(listPicker(page), nullptr);
    EXPECT_FLOAT_EQ(pickerOf(page)->getLineHeight(), 120.0f);
    EXPECT_FLOAT_EQ(pickerOf(page)->getTopExtraLineHeight(), 130.0f);
    EXPECT_FLOAT_EQ(pickerOf(page)->getBottomExtraLineHeight(), 120.0f);
    EXPECT_EQ(pickerOf(page)->getModeType(), QOXUnitPicker::kModeDetail);

    QOXPageHintDisplay* hint = page->getHintDisplay();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getParent(), page);
    EXPECT_EQ(hint->getTextList(), (std::vector<std::string>{QOXUnitListLayer::kDefaultHint}));
    // The hint's y equals the footer's height, so it stands directly on top of the footer.
    EXPECT_FLOAT_EQ(hint->getPositionY(), QOXBaseScene::getFooterLayerRect().size.height);
    EXPECT_FLOAT_EQ(hint->getContentSize().height, 30.0f);

    EXPECT_EQ(page->getExtraSortIds(), (std::vector<int>{QOXUnitListLayer::kPartySortId}));
}

TEST_F(QOXUnitListLayerTest, TheTodayModeForcesItsFilterAndSortUntilAnotherModeIsChosen)
{
    QOXUnitListLayer* page = openList();
    ASSERT_NE(page, nullptr);
    QOXUnitListSelectLayer* layer = selectLayerOf(page);
    QOXUnitPickerByUnitList* picker = listPicker(page);
    ASSERT_NE(picker, nullptr);

    // A rarity filter of the player's, then the today mode.
    page->execSortAndFilter(sortOf(4, false), filterOf(0, 0, 0, 1));
    // Sort 4 ascending with rarity 1 is the player's own choice. The order it gives is kept as the
    // baseline for the return from the today mode.
    const std::vector<long long> filtered = shownOrder(page);
    // The strip has to be visible here, or finding it hidden in the today mode would prove
    // nothing.
    ASSERT_TRUE(layer->getFilterRootNode()->isVisible());
    ASSERT_TRUE(_fingers.tap(picker->getItemToday()));
    _driver.stepFrames(2);
    EXPECT_EQ(picker->getModeType(), QOXUnitListLayer::kModeToday);
    EXPECT_TRUE(page->hasSetForceFilter());
    EXPECT_TRUE(page->isForceSort());
    // Sorted by id first, because this checks only that the two units got today are left, not the
    // order the forced sort gives them.
    EXPECT_EQ(sorted(shownOrder(page)), (std::vector<long long>{kGuard, kBlade}));
    EXPECT_FALSE(layer->getSortButton()->isEnabled());
    EXPECT_FALSE(layer->getFilterRootNode()->isVisible());

    // A tap in this mode opens the detail.
    QOXUnit* guard = unitOf(page, kGuard);
    ASSERT_TRUE(_fingers.tap(iconOf(page, guard)));
    ASSERT_TRUE(_driver.stepUntil([] { return shownModal() != nullptr; }));
    EXPECT_EQ(page->getSelectingMemberCardId(), kGuard);
    // The detail has to be closed before the next tap, which is meant for the picker under the
    // modal.
    _fingers.pressKey(engine::KeyCode::Back);
    ASSERT_TRUE(_driver.stepUntil([] { return shownModal() == nullptr; }));

    // The detail mode gives the player's filter and sort back.
    ASSERT_TRUE(_fingers.tap(picker->getItemDetail()));
    _driver.stepFrames(2);
    EXPECT_FALSE(page->hasSetForceFilter());
    EXPECT_FALSE(page->isForceSort());
    // Compared unsorted on purpose: equal lists show that both the rarity filter and the level
    // order came back.
    EXPECT_EQ(shownOrder(page), filtered);
    EXPECT_EQ(page->getSortCondition()->getSortPriority(), 4);
    EXPECT_TRUE(layer->getSortButton()->isEnabled());
    EXPECT_TRUE(layer->getFilterRootNode()->isVisible());

    // Detail to lock, without a forced filter, changes neither the sort nor the list.
    ASSERT_TRUE(_fingers.tap(picker->getItemLock()));
    _driver.stepFrames(2);
    EXPECT_EQ(picker->getModeType(), QOXUnitPicker::kModeLock);
    EXPECT_EQ(shownOrder(page), filtered);
    EXPECT_TRUE(layer->getSortButton()->isEnabled());

    // The material list button keeps the mode.
    ASSERT_TRUE(_fingers.tap(picker->getItemMate()));
    _driver.stepFrames(2);
    EXPECT_EQ(picker->getModeType(), QOXUnitPicker::kModeLock);
}

TEST_F(QOXUnitListLayerTest, TheMaterialListButtonOpensTheHeldMaterialsAndItsCloseButtonShutsThem)
{
    QOXUnitListLayer* page = openList();
    ASSERT_NE(page, nullptr);
    QOXUnitPickerByUnitList* picker = listPicker(page);
    ASSERT_NE(picker, nullptr);

    ASSERT_TRUE(_fingers.tap(picker->getItemMate()));
    ASSERT_TRUE(_driver.stepUntil([] { return shownModal() != nullptr; }));
    _driver.stepFrames(2);
    // The dialog is looked up by tag below the modal, and the cast turns a node of another type
    // into null.
    auto* dialog = dynamic_cast<QOXUnitMateListDialog*>(testsupport::findTagged(shownModal(), QOXUnitListLayer::kMateListTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getCategory(), QOXUnitMateListDialog::kCategoryTraining);
    EXPECT_EQ(dialog->getObserver(), page);
    EXPECT_TRUE(dialog->isHandleTouchOnlyOnFrame());
    EXPECT_EQ(picker->getModeType(), QOXUnitPicker::kModeDetail) << "the button leaves the mode as it was";

    // Searched below the dialog and not the whole scene, so the tap goes to this dialog's own
    // close button.
    engine::Node* close = testsupport::findTagged(dialog, QOXUnitListLayer::kCloseButtonTag);
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(_fingers.tap(close));
    EXPECT_TRUE(_driver.stepUntil([] { return shownModal() == nullptr; }));
}

TEST_F(QOXUnitListLayerTest, LeaderModeGreysTheMaterialsAndRefusesThem)
{
    QOXUnitListLayer* page = openList();
    ASSERT_NE(page, nullptr);
    QOXUnitPickerByUnitList* picker = listPicker(page);
    ASSERT_NE(picker, nullptr);
    QOXUnit* stone = unitOf(page, kStone);
    QOXUnit* archer = unitOf(page, kArcher);
    ASSERT_NE(stone, nullptr);
    ASSERT_NE(archer, nullptr);
    // A nonzero mate_type is what marks a unit as a material. The stone must have one, or the
    // grey-out checks below would test the wrong kind of unit.
    ASSERT_NE(stone->getMaster().mate_type, 0);

    ASSERT_TRUE(_fingers.tap(picker->getItemLeader()));
    _driver.stepFrames(2);
    for (long long id : shownOrder(page)) {
        QOXUnit* unit = unitOf(page, id);
        QOXUnitIcon* icon = iconOf(page, unit);
        // Units without an icon are skipped. The assert after the loop that the stone has one
        // makes sure that at least this material was compared.
        if (icon != nullptr) {
            EXPECT_EQ(icon->isGrayout(), unit->getMaster().mate_type != 0) << id;
        }
    }
    ASSERT_NE(iconOf(page, stone), nullptr);
    ASSERT_TRUE(_fingers.tap(iconOf(page, stone)));
    // A request that must not be sent cannot be waited for, so ten frames give a wrong one time to
    // show up.
    _driver.stepFrames(10);
    EXPECT_TRUE(requestsOn("mycardj/setLeader").empty()) << "a material cannot lead";

    // Leaving the mode clears the grey-out.
    ASSERT_TRUE(_fingers.tap(picker->getItemDetail()));
    _driver.stepFrames(2);
    EXPECT_FALSE(iconOf(page, stone)->isGrayout());
}

} // namespace
