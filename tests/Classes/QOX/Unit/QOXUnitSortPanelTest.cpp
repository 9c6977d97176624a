/*
 * Drives the sort and filter panel by simulated taps and checks its buttons, conditions, layout
 * and calls to its observer. Most tests get the panel from one helper, which puts it on a page
 * scene, adds the sort buttons, sets the conditions and lets some frames pass. Taps then change
 * the conditions held by the panel, the marked buttons follow them, and the observer receives the
 * outcome only when the exec or cancel button is tapped. Tables of rows cover button places, sort
 * taps, filter switches and hidden groups.
 */
#include "Classes/QOX/MenuFrameFixture.h"
#include "Classes/QOX/SortPanelChecks.h"

#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXUnitFilterCondition.h"
#include "QOX/Unit/QOXUnitSortCondition.h"
#include "QOX/Unit/QOXUnitSortPanel.h"
#include "QOX/Unit/QOXUnitSortPanelObserver.h"

#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/MenuItemImage.h"
#include "support/LogCapture.h"
#include "support/TouchCatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sortpanelchecks::PlaceRow;
using sortpanelchecks::SortTapRow;

// Records what the panel reports, so that a test can check how often it was called and with which
// values.
class Chooser : public QOXUnitSortPanelObserver {
public:
    void sortTypeChosen(QOXUnitSortPanel* panel, QOXUnitSortCondition* sort, QOXUnitFilterCondition* filter) override
    {
        ++chosen;
        last = panel;
        // The values are read out during the call, and no pointer to either condition is kept.
        priority = sort->getSortPriority();
        descending = sort->isDescOrder();
        locked = filter->getLockedFilter();
        material = filter->getMaterialFilter();
        attribute = filter->getAttributeFilter();
        rare = filter->getRareFilter();
    }
    void sortTypeCancel(QOXUnitSortPanel* panel) override
    {
        ++cancels;
        last = panel;
    }
    int chosen = 0;
    int cancels = 0;
    QOXUnitSortPanel* last = nullptr;
    int priority = 0;
    bool descending = false;
    // The filter values start at -1 because 0 is a real value meaning no filter; a 0 seen later
    // must have come from the panel.
    int locked = -1;
    int material = -1;
    int attribute = -1;
    int rare = -1;
};

class QOXUnitSortPanelTest : public MenuFrameFixture {
protected:
    // The panel from its layout, set up as a list page does, on the page scene.
    QOXUnitSortPanel* showPanel(const std::vector<int>& extraIds = {}, int priority = 2, bool descending = true)
    {
        QOXUnitSortPanel* panel = QOXUnitSortPanel::createFromCcbi();
        if (panel == nullptr) {
            // A missing layout is handed on as null, and the tests assert on it before they use
            // the panel.
            return nullptr;
        }
        onPage(panel);
        panel->setObserver(&_chooser);
        // The extra ids get buttons after the ten default ones: {20, 21} makes twelve.
        panel->setupSortMenu(extraIds);
        QOXUnitSortCondition* sort = QOXUnitSortCondition::create();
        sort->setSortPriority(priority);
        sort->setDescOrder(descending);
        panel->setSortCondition(sort);
        panel->setFilterCondition(QOXUnitFilterCondition::create());
        // Entering the scene starts the appear timeline; these frames let it run before a test
        // taps or measures anything.
        _driver.stepFrames(20);
        return panel;
    }

    // Sort buttons carry their sort id as tag, so an id is enough to find one.
    static engine::MenuItemImage* button(engine::Menu* menu, int tag) { return sortpanelchecks::imageItem(menu, tag); }

    // The panel holds a pointer to this observer. It is a member because a fresh fixture is made
    // for each test, which starts the counts at zero.
    Chooser _chooser;
};

TEST_F(QOXUnitSortPanelTest, TheLayoutBindsEveryMemberAndEnteringSetsTagsModesAndTheAppearTimeline)
{
    // The panel is made directly here, not through the helper, so that its state before and after
    // entering the scene can be compared.
    QOXUnitSortPanel* panel = QOXUnitSortPanel::createFromCcbi();
    ASSERT_NE(panel, nullptr);
    for (engine::Node* member :
         std::vector<engine::Node*>{panel->getSortMenu(),           panel->getFilterMenuAttr(),
                                    panel->getFilterMenuRare(),     panel->getFilterMenuLocked(),
                                    panel->getFilterMenuMaterial(), panel->getFilterLockOnly(),
                                    panel->getFilterLockOther(),    panel->getFilterLockNone(),
                                    panel->getFilterMaterialOnly(), panel->getFilterMaterialOther(),
                                    panel->getFilterMaterialNone(), panel->getExecButton(),
                                    panel->getCancelButton(),       panel->getWindowBg(),
                                    panel->getFilterAttrNode(),     panel->getFilterRareNode(),
                                    panel->getFilterLockedNode(),   panel->getFilterMaterialNode(),
                                    panel->getSortNode(),           panel->getTopNode()}) {
        EXPECT_NE(member, nullptr);
    }
    // The menus get their fire-on-down mode on entering the scene, so before that the sort menu is
    // still in normal mode.
    EXPECT_EQ(panel->getSortMenu()->getMenuTouchMode(), KWMenu::TOUCH_MODE_NORMAL);
    onPage(panel);
    _driver.stepFrames(1);
    for (KWMenu* menu : {panel->getSortMenu(), panel->getFilterMenuAttr(), panel->getFilterMenuRare(),
                         panel->getFilterMenuLocked(), panel->getFilterMenuMaterial()}) {
        EXPECT_EQ(menu->getMenuTouchMode(), KWMenu::TOUCH_MODE_FIRE_ON_DOWN);
    }
    EXPECT_EQ(panel->getCCBAnimationManager()->getRunningSequenceName(), QOXUnitSortPanel::kAppearTimeline);
    // The tags equal the filter values the buttons stand for, which lets the switch tests find a
    // button by its value.
    EXPECT_EQ(panel->getFilterLockOnly()->getTag(), 1);
    EXPECT_EQ(panel->getFilterLockOther()->getTag(), 2);
    EXPECT_EQ(panel->getFilterLockNone()->getTag(), 0);
    EXPECT_EQ(panel->getFilterMaterialOnly()->getTag(), 1);
    EXPECT_EQ(panel->getFilterMaterialOther()->getTag(), 2);
    EXPECT_EQ(panel->getFilterMaterialNone()->getTag(), 0);
    // The defaults: attribute order, largest first, nothing filtered.
    EXPECT_EQ(panel->getSortCondition()->getSortPriority(), 1);
    EXPECT_TRUE(panel->getSortCondition()->isDescOrder());
    EXPECT_EQ(panel->getFilterCondition()->getLockedFilter(), 0);
    EXPECT_EQ(panel->getFilterCondition()->getRareFilter(), 0);

    // With this folder as the only search path the layout cannot be found, so creation gives null
    // and logs. This comes last because it changes the lookup of files for whatever follows.
    engine::FileUtils::getInstance()->setSearchPaths({_dir.file("pack/")});
    // The capture has to exist before the call whose warning it should see.
    testsupport::LogCapture log(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
    EXPECT_EQ(QOXUnitSortPanel::createFromCcbi(), nullptr);
    EXPECT_GE(log.count(), 1u);
}

class QOXUnitSortPanelPlaceTest : public QOXUnitSortPanelTest, public ::testing::WithParamInterface<PlaceRow> {};

// The row gives the extra ids, the number of buttons, and one button's index, tag and place.
TEST_P(QOXUnitSortPanelPlaceTest, SortButtonsSitThreeARowFromTheTop)
{
    const PlaceRow& row = GetParam();
    QOXUnitSortPanel* panel = showPanel(row.extraIds);
    ASSERT_NE(panel, nullptr);
    sortpanelchecks::expectPlaced(panel->getSortMenu(), row);
}

// Columns are 180 apart from x 120 and rows 80 apart going down from y 294. Index 4 is column 1 of
// row 1, so x is 120 + 180 = 300 and y is 294 - 80 = 214. Index 10 is column 1 of row 3, so it
// sits at 300 and 294 - 240 = 54.
INSTANTIATE_TEST_SUITE_P(Buttons, QOXUnitSortPanelPlaceTest,
                         ::testing::Values(PlaceRow{"FirstDefault", {}, 10, 0, 1, 120, 294},
                                           PlaceRow{"ThirdDefault", {}, 10, 2, 3, 480, 294},
                                           PlaceRow{"SecondRow", {}, 10, 4, 5, 300, 214},
                                           PlaceRow{"LastDefault", {}, 10, 9, 10, 120, 54},
                                           PlaceRow{"PartyAfterTheDefaults", {20, 21}, 12, 10, 20, 300, 54},
                                           PlaceRow{"ExperienceLast", {20, 21}, 12, 11, 21, 480, 54}),
                         [](const auto& row) { return std::string(row.param.name); });

class QOXUnitSortPanelSortTapTest : public QOXUnitSortPanelTest, public ::testing::WithParamInterface<SortTapRow> {};

// Tapping the current id flips its direction, and tapping another id selects it in descending
// order whatever the direction was. From rarity descending, two taps on 4 first give 4 descending
// and then 4 ascending.
TEST_P(QOXUnitSortPanelSortTapTest, ATapChoosesTheIdOrFlipsTheDirectionAndMarksEveryButton)
{
    const SortTapRow& row = GetParam();
    // Both extra ids are present in each row, because some rows start from or tap 20 or 21.
    QOXUnitSortPanel* panel = showPanel({20, 21}, row.priority, row.descending);
    ASSERT_NE(panel, nullptr);
    for (int id : row.taps) {
        ASSERT_TRUE(_fingers.tap(button(panel->getSortMenu(), id))) << id;
    }
    // Each tap plays one click, including those that only flip the direction.
    EXPECT_EQ(audioCalls("playEffect", QOXPageLayer::kClickSound), static_cast<int>(row.taps.size()));
    EXPECT_EQ(panel->getSortCondition()->getSortPriority(), row.wantPriority);
    EXPECT_EQ(panel->getSortCondition()->isDescOrder(), row.wantDescending);
    // Exactly one button is marked, also in the row without taps.
    EXPECT_EQ(sortpanelchecks::selectedTags(panel->getSortMenu()), std::vector<int>{row.wantPriority});
    sortpanelchecks::expectOrderMarks(panel->getSortMenu(), row.wantDescending);
}

INSTANTIATE_TEST_SUITE_P(Taps, QOXUnitSortPanelSortTapTest,
                         ::testing::Values(SortTapRow{"LevelWhileByRarity", 2, true, {4}, 4, true},
                                           SortTapRow{"LevelTwiceAscends", 2, true, {4, 4}, 4, false},
                                           SortTapRow{"LevelThriceDescendsAgain", 2, true, {4, 4, 4}, 4, true},
                                           SortTapRow{"AnotherIdAfterAscendingDescends", 4, false, {20}, 20, true},
                                           SortTapRow{"TheCurrentIdFlipsToAscending", 21, true, {21}, 21, false},
                                           SortTapRow{"NoTapKeepsTheCondition", 10, false, {}, 10, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// One tap on a two-button filter group: the value before, the tag tapped, and the value and marked
// buttons wanted after it.
struct SwitchRow {
    const char* name;
    // Picks the group: the material filter when true, the locked filter when false.
    bool material;
    // Value 0 means both switches are on, 1 only the first and 2 only the second.
    int current;
    int tappedTag;
    int want;
    std::vector<int> wantSelected;
};

class QOXUnitSortPanelSwitchTest : public QOXUnitSortPanelTest, public ::testing::WithParamInterface<SwitchRow> {};

// With both on, tapping one switches it off and leaves the other: value 0 and a tap on 1 give 2.
// Tapping the one that is off brings both on: value 2 and a tap on 1 give 0. Tapping the one that
// is on alone hands over to the other, so the group cannot end with both off.
TEST_P(QOXUnitSortPanelSwitchTest, TheOnlyAndOtherButtonsActAsTwoSwitchesOfWhichOneStaysOn)
{
    const SwitchRow& row = GetParam();
    QOXUnitSortPanel* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    // A fresh condition with only the group under test set, so the other group starts at 0.
    QOXUnitFilterCondition* filter = QOXUnitFilterCondition::create();
    if (row.material) {
        filter->setMaterialFilter(row.current);
    } else {
        filter->setLockedFilter(row.current);
    }
    panel->setFilterCondition(filter);
    KWMenu* menu = row.material ? panel->getFilterMenuMaterial() : panel->getFilterMenuLocked();
    ASSERT_TRUE(_fingers.tap(menu->getChildByTag(row.tappedTag)));
    QOXUnitFilterCondition* now = panel->getFilterCondition();
    EXPECT_EQ(row.material ? now->getMaterialFilter() : now->getLockedFilter(), row.want);
    // The group that was not tapped must keep its 0.
    EXPECT_EQ(row.material ? now->getLockedFilter() : now->getMaterialFilter(), 0);
    EXPECT_EQ(sortpanelchecks::selectedTags(menu), row.wantSelected);
    EXPECT_EQ(audioCalls("playEffect", QOXPageLayer::kClickSound), 1);
}

// The items sit in the order only (1), other (2), none (0).
INSTANTIATE_TEST_SUITE_P(Switches, QOXUnitSortPanelSwitchTest,
                         ::testing::Values(SwitchRow{"LockedBothTapOnly", false, 0, 1, 2, {2}},
                                           SwitchRow{"LockedBothTapOther", false, 0, 2, 1, {1}},
                                           SwitchRow{"LockedOtherOffTapOnlyAgain", false, 2, 1, 0, {1, 2}},
                                           SwitchRow{"LockedOnlyOnTapOther", false, 1, 2, 0, {1, 2}},
                                           SwitchRow{"LockedOnlyOnTapOnly", false, 1, 1, 2, {2}},
                                           SwitchRow{"LockedOtherOnTapOther", false, 2, 2, 1, {1}},
                                           SwitchRow{"MaterialBothTapOnly", true, 0, 1, 2, {2}},
                                           SwitchRow{"MaterialBothTapOther", true, 0, 2, 1, {1}},
                                           SwitchRow{"MaterialOtherOnTapOnly", true, 2, 1, 0, {1, 2}},
                                           SwitchRow{"MaterialOnlyOnTapOther", true, 1, 2, 0, {1, 2}},
                                           SwitchRow{"MaterialOnlyOnTapOnly", true, 1, 1, 2, {2}},
                                           SwitchRow{"MaterialOtherOnTapOther", true, 2, 2, 1, {1}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(QOXUnitSortPanelTest, AttributeAndRarityButtonsShowOneValueOrAllAndExecHandsBackTheChoice)
{
    QOXUnitSortPanel* panel = showPanel({}, 3, false);
    ASSERT_NE(panel, nullptr);
    // No filter is shown as a full set of marked buttons, not as an empty one.
    EXPECT_EQ(sortpanelchecks::selectedTags(panel->getFilterMenuAttr()), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(sortpanelchecks::selectedTags(panel->getFilterMenuRare()), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(sortpanelchecks::selectedTags(panel->getFilterMenuLocked()), (std::vector<int>{1, 2}));

    ASSERT_TRUE(_fingers.tap(panel->getFilterMenuAttr()->getChildByTag(3)));
    ASSERT_TRUE(_fingers.tap(panel->getFilterMenuRare()->getChildByTag(5)));
    // Both material switches are on, so tapping the second one switches it off and leaves value 1,
    // which the observer sees below.
    ASSERT_TRUE(_fingers.tap(panel->getFilterMaterialOther()));
    EXPECT_EQ(sortpanelchecks::selectedTags(panel->getFilterMenuAttr()), std::vector<int>{3});
    EXPECT_EQ(sortpanelchecks::selectedTags(panel->getFilterMenuRare()), std::vector<int>{5});
    // The clicks are counted before the exec button is tapped, so only the three filter taps are
    // in the sum.
    EXPECT_EQ(audioCalls("playEffect", QOXPageLayer::kClickSound), 3);

    ASSERT_TRUE(_fingers.tap(panel->getExecButton()));
    EXPECT_EQ(_chooser.chosen, 1);
    EXPECT_EQ(_chooser.cancels, 0);
    EXPECT_EQ(_chooser.last, panel);
    EXPECT_EQ(_chooser.priority, 3);
    EXPECT_FALSE(_chooser.descending);
    EXPECT_EQ(_chooser.attribute, 3);
    EXPECT_EQ(_chooser.rare, 5);
    EXPECT_EQ(_chooser.material, 1);
    // The locked group was not touched; 0 rather than the starting -1 shows that the value was
    // passed on.
    EXPECT_EQ(_chooser.locked, 0);

    // The copies handed out do not change the panel.
    panel->getFilterCondition()->setRareFilter(1);
    EXPECT_EQ(panel->getFilterCondition()->getRareFilter(), 5);
}

TEST_F(QOXUnitSortPanelTest, CancelTellsOnlyOfTheCancelAndWithoutAnObserverTheButtonsDoNothing)
{
    QOXUnitSortPanel* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    // A changed sort choice is pending when cancel is tapped, and still no choice may be reported.
    ASSERT_TRUE(_fingers.tap(button(panel->getSortMenu(), 7)));
    ASSERT_TRUE(_fingers.tap(panel->getCancelButton()));
    EXPECT_EQ(_chooser.cancels, 1);
    EXPECT_EQ(_chooser.chosen, 0);
    EXPECT_EQ(_chooser.last, panel);

    // Without an observer the taps must pass without a call; the counts below stay as they were.
    panel->setObserver(nullptr);
    ASSERT_TRUE(_fingers.tap(panel->getCancelButton()));
    ASSERT_TRUE(_fingers.tap(panel->getExecButton()));
    EXPECT_EQ(_chooser.cancels, 1);
    EXPECT_EQ(_chooser.chosen, 0);
}

TEST_F(QOXUnitSortPanelTest, TouchesInsideThePanelGoNoFurtherAndTouchesBesideItDo)
{
    int behind = 0;
    // Counts the touches that get past the panel.
    testsupport::addTouchCatcher(_scene, -1, &behind);
    QOXUnitSortPanel* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    // A bare spot of the window, between the groups' captions and buttons.
    _fingers.tap(panel->convertToWorldSpace(engine::Vec2(590, 470)));
    EXPECT_EQ(behind, 0);
    // This point lies 10 left of the panel's own edge at the same height, so only the panel's
    // bounds make the difference.
    _fingers.tap(panel->convertToWorldSpace(engine::Vec2(-10, 470)));
    EXPECT_EQ(behind, 1);

    // Once the panel has left the scene it must stop holding touches back.
    panel->removeFromParent();
    _fingers.tap(engine::Vec2(300, 500));
    EXPECT_EQ(behind, 2);
}

// One group to hide and the shifts wanted for the groups and the window.
struct HideRow {
    const char* name;
    int groupTag;
    // The moves of the material, locked, rarity and attribute groups, in that order.
    std::vector<float> moves;
    // Index of the hidden group in the order of the moves, or -1 when the tag matches no group.
    int hidden;
    // How much the window, the panel and its top node lose in height.
    float gap;
};

class QOXUnitSortPanelHideTest : public QOXUnitSortPanelTest, public ::testing::WithParamInterface<HideRow> {};

// A group that goes leaves a gap of 96 - 24 = 72. The groups listed before it move up by 24 and
// those after it move down by 72, while the hidden one stays put. For the locked group that means
// material up 24, rarity and attribute down 72.
TEST_P(QOXUnitSortPanelHideTest, HidingAGroupMovesTheOthersAndClosesTheGap)
{
    const HideRow& row = GetParam();
    QOXUnitSortPanel* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    // This order has to match the order of the moves in the rows.
    const std::vector<engine::Node*> groups = {panel->getFilterMaterialNode(), panel->getFilterLockedNode(),
                                               panel->getFilterRareNode(), panel->getFilterAttrNode()};
    // The places are taken before hiding, because the rows give shifts and not absolute places.
    std::vector<float> before;
    for (engine::Node* group : groups) {
        before.push_back(group->getPositionY());
    }
    const float top = panel->getTopNode()->getPositionY();
    const float window = panel->getWindowBg()->getPreferredSize().height;
    const float height = panel->getContentSize().height;

    panel->disableFilterMenu(row.groupTag);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        EXPECT_FLOAT_EQ(groups[i]->getPositionY() - before[i], row.moves[i]) << i;
        // The index is cast to int so that a hidden value of -1 compares unequal to each group.
        EXPECT_EQ(groups[i]->isVisible(), static_cast<int>(i) != row.hidden) << i;
    }
    EXPECT_FLOAT_EQ(panel->getTopNode()->getPositionY(), top - row.gap);
    EXPECT_FLOAT_EQ(panel->getWindowBg()->getPreferredSize().height, window - row.gap);
    EXPECT_FLOAT_EQ(panel->getContentSize().height, height - row.gap);
}

// Every group of the layout is 96 points high: the gap it leaves is 72.
INSTANTIATE_TEST_SUITE_P(Groups, QOXUnitSortPanelHideTest,
                         ::testing::Values(HideRow{"Material", 1, {0, -72, -72, -72}, 0, 72},
                                           HideRow{"Locked", 0, {24, 0, -72, -72}, 1, 72},
                                           HideRow{"Rarity", 3, {24, 24, 0, -72}, 2, 72},
                                           HideRow{"Attribute", 2, {24, 24, 24, 0}, 3, 72},
                                           HideRow{"UnknownTag", 7, {24, 24, 24, 24}, -1, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(QOXUnitSortPanelTest, TheTwoSwitchRuleAndTheHighlightHelpers)
{
    // The arguments are the tapped value, the other value, the current one and the value for both
    // on. If the current one equals the other, both come on; otherwise the other is left alone. So
    // 1, 2, 0, 0 gives 2, and 2, 1, 1, 9 gives 9.
    EXPECT_EQ(QOXUnitSortPanel::toControlSwitchingOfTwoSwitchs(1, 2, 0, 0), 2);
    EXPECT_EQ(QOXUnitSortPanel::toControlSwitchingOfTwoSwitchs(1, 2, 2, 0), 0);
    EXPECT_EQ(QOXUnitSortPanel::toControlSwitchingOfTwoSwitchs(2, 1, 1, 9), 9);
    // The second argument ends up behind the underscore; left out, nothing stands there.
    EXPECT_EQ(QOXUnitSortPanel::sortButtonImage(4), "phtml/img/qox/sort/icon4_.png");
    EXPECT_EQ(QOXUnitSortPanel::sortButtonImage(4, 1), "phtml/img/qox/sort/icon4_1.png");

    QOXUnitSortPanel* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    QOXUnitSortPanel::setVisibleMenuItems(panel->getFilterMenuRare(), std::vector<int>{2, 4});
    EXPECT_EQ(sortpanelchecks::selectedTags(panel->getFilterMenuRare()), (std::vector<int>{2, 4}));
    // The rarity tags run from 1 to 5, so 9 matches none and clears every mark.
    QOXUnitSortPanel::setVisibleMenuItems(panel->getFilterMenuRare(), 9);
    EXPECT_TRUE(sortpanelchecks::selectedTags(panel->getFilterMenuRare()).empty());
    // A null menu must be accepted; the test passes here if the call returns.
    QOXUnitSortPanel::setVisibleMenuItems(nullptr, 1);
}

} // namespace
