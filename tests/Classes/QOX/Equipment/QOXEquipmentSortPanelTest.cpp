/*
 * Checks the sort and filter panel for equipment: its layout, its button grid, the way taps change
 * its conditions, and how it hands them back. An owning page stands behind the panel with
 * conditions of its own; showPanel puts the panel in a modal layer, builds the sort buttons and
 * copies the page's conditions in. Taps change the panel's conditions only. The exec button passes
 * them to the page, cancel passes none, and in both cases it is the page that closes the modal
 * layer. Tables of rows cover button places, sort taps, the two-way switches and the hiding of
 * sections.
 */
#include "QOX/Equipment/QOXEquipmentSortPanel.h"

#include "Classes/QOX/Common/MenuDialogTestFixture.h"
#include "Classes/QOX/SortPanelChecks.h"
#include "QOX/Equipment/QOXEquipmentFilterCondition.h"
#include "QOX/Equipment/QOXEquipmentSortCondition.h"
#include "QOX/Equipment/QOXEquipmentSortPanelObserver.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/MenuItemImage.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Used where the panel has no sections at all, to show that hiding one is then harmless.
constexpr int kRaritySection = QOXEquipmentSortPanel::kSectionRare;

using sortpanelchecks::PlaceRow;
using sortpanelchecks::SortTapRow;

// The page behind the panel, as the equipment pages are: it keeps its own conditions, takes the
// chosen ones over, and closes the panel's modal layer on either button.
class OwningPage : public QOXEquipmentSortPanelObserver {
public:
    // Because the modal layer is closed before the conditions are read, the panel has to keep both
    // references valid until this callback returns.
    void sortTypeChosen(QOXEquipmentSortPanel* panel, const QOXEquipmentSortCondition& sortCondition,
                        const QOXEquipmentFilterCondition& filterCondition) override
    {
        ++chosen;
        last = panel;
        // Closed first, read after: the panel may be gone from the stage by then.
        closeModal();
        sort.setSortPriority(sortCondition.getSortPriority());
        sort.setDescOrder(sortCondition.isDescOrder());
        filter.setEquippedFilter(filterCondition.getEquippedFilter());
        // The panel offers no control for the category, yet it is copied like the rest, which lets
        // a test see whether the panel lost it on the way.
        filter.setCategoryFilter(filterCondition.getCategoryFilter());
        filter.setRareFilter(filterCondition.getRareFilter());
        filter.setDedicatedFilter(filterCondition.getDedicatedFilter());
    }
    // The page's sort and filter are left alone here, so whatever was tapped before cancelling is
    // forgotten with the panel.
    void sortTypeCancel(QOXEquipmentSortPanel* panel) override
    {
        ++cancels;
        last = panel;
        closeModal();
    }

    int chosen = 0;
    int cancels = 0;
    // Kept for comparing with the panel a test opened. It owns nothing and should not be followed
    // after the layer is closed.
    QOXEquipmentSortPanel* last = nullptr;
    QOXEquipmentSortCondition sort;
    QOXEquipmentFilterCondition filter;

private:
    static void closeModal()
    {
        // With no scene shown there is no layer to dismiss, and the call does nothing.
        if (KWScene* scene = LayerTestFixture::shownScene()) {
            scene->dismissModalLayer();
        }
    }
};

class QOXEquipmentSortPanelTest : public MenuDialogTestFixture {
protected:
    // The panel shown as the pages show it: a close-on-tap modal layer the size of the page at
    // (0, 0), the panel centred in it, the layer on the scene, then the sort buttons and the
    // page's conditions.
    QOXEquipmentSortPanel* showPanel(const std::vector<int>& extraIds = {})
    {
        KWScene* scene = shownScene();
        ModalCloseInTapLayer* modal = ModalCloseInTapLayer::create();
        QOXEquipmentSortPanel* panel = QOXEquipmentSortPanel::createFromCcbi();
        // A null result means that the scene, the modal layer or the layout was missing, so tests
        // assert it before going on.
        if (scene == nullptr || modal == nullptr || panel == nullptr) {
            return nullptr;
        }
        const engine::Size size = scene->getContentSize();
        modal->setContentSize(size);
        modal->setPosition(engine::Vec2(0.0f, 0.0f));
        // Set before the panel is shown, so the page is already listening when the first touch can
        // arrive.
        panel->setObserver(&_page);
        const engine::Size panelSize = panel->getContentSize();
        // Half of what the window leaves free goes on each side: a window 600 wide on a scene 640
        // wide would start at x = 20.
        panel->setPosition(
            engine::Vec2((size.width - panelSize.width) / 2.0f, (size.height - panelSize.height) / 2.0f));
        modal->addContentsNode(panel);
        scene->dismissAndDisplayModalLayer(modal);
        // The buttons have to be made before the conditions are set, since setting the sort
        // condition marks the chosen button and the direction on the buttons that exist.
        panel->setupSortMenu(extraIds);
        panel->setSortCondition(_page.sort);
        panel->setFilterCondition(_page.filter);
        _modal = modal;
        // Gives the appear timeline, which starts when the panel enters, twenty frames to run
        // before a test touches anything.
        _driver.stepFrames(20);
        return panel;
    }

    // Finds a sort button by its tag, which is the id of the sort order it stands for, not its
    // place in the grid.
    static engine::MenuItemImage* button(engine::Menu* menu, int tag) { return sortpanelchecks::imageItem(menu, tag); }

    // Counts how often the click sound was played. Comparing it with the number of taps shows that
    // a tap fired once, and a count of 0 that no button was hit.
    int clicks() const { return audioCalls("playEffect", QOXPageLayer::kClickSound); }

    // Outlives a single opening: calling showPanel twice in one test gives the second panel the
    // conditions the page held after the first.
    OwningPage _page;
    // The layer of the latest showPanel, not owned, kept for comparing with the layer the scene
    // shows.
    ModalCloseInTapLayer* _modal = nullptr;
};

TEST_F(QOXEquipmentSortPanelTest, TheLayoutBindsEveryMemberAndEnteringSetsTagsModesAndTheAppearTimeline)
{
    QOXEquipmentSortPanel* panel = QOXEquipmentSortPanel::createFromCcbi();
    ASSERT_NE(panel, nullptr);
    // Nothing else holds the panel until it goes into the modal layer further down, so this
    // reference keeps it alive for the checks in between.
    engine::RefPtr<QOXEquipmentSortPanel> keep(panel);
    for (engine::Node* member : std::vector<engine::Node*>{
             panel->getSortMenu(), panel->getFilterMenuRare(), panel->getFilterMenuEquipped(),
             panel->getFilterMenuDedicated(), panel->getFilterEquippedOnly(), panel->getFilterEquippedOther(),
             panel->getFilterDedicatedOnly(), panel->getFilterDedicatedOther(), panel->getExecButton(),
             panel->getCancelButton(), panel->getWindowBg(), panel->getFilterRareNode(), panel->getFilterEquippedNode(),
             panel->getFilterDedicatedNode(), panel->getSortNode(), panel->getTopNode()}) {
        EXPECT_NE(member, nullptr);
    }
    // The rarity items stand for rarities 1 to 5.
    std::vector<int> rarities;
    // Despite its name, the helper reads tags: it appends the tag of each item in the menu to the
    // vector.
    QOXEquipmentSortPanel::setTagsOfMenuItem(rarities, panel->getFilterMenuRare());
    EXPECT_EQ(rarities, (std::vector<int>{1, 2, 3, 4, 5}));
    // Nothing runs and nothing fires on a touch's beginning before the panel is on the stage.
    EXPECT_EQ(panel->getSortMenu()->getMenuTouchMode(), KWMenu::TOUCH_MODE_NORMAL);
    EXPECT_EQ(panel->getCCBAnimationManager()->getRunningSequenceName(), "");
    // The defaults: rarity order, largest first, nothing filtered.
    EXPECT_EQ(panel->getSortCondition()->getSortPriority(), 2);
    EXPECT_TRUE(panel->getSortCondition()->isDescOrder());
    QOXEquipmentFilterCondition* filter = panel->getFilterCondition();
    EXPECT_EQ(filter->getEquippedFilter(), 0);
    EXPECT_EQ(filter->getCategoryFilter(), 0);
    EXPECT_EQ(filter->getRareFilter(), 0);
    EXPECT_EQ(filter->getDedicatedFilter(), 0);

    ModalCloseInTapLayer* modal = showInModal(panel);
    ASSERT_NE(modal, nullptr);
    for (KWMenu* menu : {panel->getSortMenu(), panel->getFilterMenuRare(), panel->getFilterMenuEquipped(),
                         panel->getFilterMenuDedicated()}) {
        // The switch to firing on touch down happens on entering the stage: the sort menu was
        // still in normal mode above.
        EXPECT_EQ(menu->getMenuTouchMode(), KWMenu::TOUCH_MODE_FIRE_ON_DOWN);
    }
    EXPECT_EQ(panel->getCCBAnimationManager()->getRunningSequenceName(), QOXEquipmentSortPanel::kAppearTimeline);
    // The switches get their tags on entering too. A tag equals the filter value that lights that
    // switch alone: 1 for only, 2 for other.
    EXPECT_EQ(panel->getFilterEquippedOnly()->getTag(), 1);
    EXPECT_EQ(panel->getFilterEquippedOther()->getTag(), 2);
    EXPECT_EQ(panel->getFilterDedicatedOnly()->getTag(), 1);
    EXPECT_EQ(panel->getFilterDedicatedOther()->getTag(), 2);
    _driver.stepFrames(30);
    // The timeline's name is still the current one after thirty more frames, so no other timeline
    // has taken over from it.
    EXPECT_EQ(timelineOf(panel), QOXEquipmentSortPanel::kAppearTimeline);

    // Leaves a single search path, a folder in which this test has put no layout. The panel then
    // can't be built, and the result must be null with at least one warning logged.
    engine::FileUtils::getInstance()->setSearchPaths({_dir.file("pack/")});
    testsupport::LogCapture log(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
    EXPECT_EQ(QOXEquipmentSortPanel::createFromCcbi(), nullptr);
    EXPECT_GE(log.count(), 1u);
}

class QOXEquipmentSortPanelPlaceTest : public QOXEquipmentSortPanelTest,
                                       public ::testing::WithParamInterface<PlaceRow> {};

// A button's index sets its place: columns at x = 120, 300 and 480, rows going down from y = 294
// in steps of 80. Index 7, for example, is column 7 % 3 = 1 and row 7 / 3 = 2, so (300, 134).
TEST_P(QOXEquipmentSortPanelPlaceTest, SortButtonsSitThreeARowFromTheTop)
{
    const PlaceRow& row = GetParam();
    QOXEquipmentSortPanel* panel = showPanel(row.extraIds);
    ASSERT_NE(panel, nullptr);
    sortpanelchecks::expectPlaced(panel->getSortMenu(), row);
    // Taken by index and not by tag, so the order in which the buttons were added is checked as
    // well.
    engine::Node* placed = panel->getSortMenu()->getChildren()[row.index];
    auto* image = dynamic_cast<engine::MenuItemImage*>(placed);
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->getNormalImage(), nullptr);
    // The underscore after the id matters: without it, looking for icon1 would also match the
    // picture of icon10.
    EXPECT_NE(image->getNormalImage()->getDumpExtra().find("icon" + std::to_string(row.id) + "_.png"),
              std::string::npos);
}

// The eight standing ids are 2 and 4 to 10. Extra ids are added after them in the order given, so
// {1, 3} brings the count to 10, puts id 1 in the free place of the third row and opens a fourth
// row at y = 54 for id 3.
INSTANTIATE_TEST_SUITE_P(
    Buttons, QOXEquipmentSortPanelPlaceTest,
    ::testing::Values(PlaceRow{"Rarity", {}, 8, 0, 2, 120, 294}, PlaceRow{"Level", {}, 8, 1, 4, 300, 294},
                      PlaceRow{"Hp", {}, 8, 2, 5, 480, 294}, PlaceRow{"Attack", {}, 8, 3, 6, 120, 214},
                      PlaceRow{"Defence", {}, 8, 4, 7, 300, 214}, PlaceRow{"Recovery", {}, 8, 5, 8, 480, 214},
                      PlaceRow{"Speed", {}, 8, 6, 9, 120, 134}, PlaceRow{"AcquisitionOrder", {}, 8, 7, 10, 300, 134},
                      PlaceRow{"FirstExtraEndsTheThirdRow", {1, 3}, 10, 8, 1, 480, 134},
                      PlaceRow{"SecondExtraStartsAFourthRow", {1, 3}, 10, 9, 3, 120, 54}),
    [](const auto& row) { return std::string(row.param.name); });

class QOXEquipmentSortPanelSortTapTest : public QOXEquipmentSortPanelTest,
                                         public ::testing::WithParamInterface<SortTapRow> {};

// Tapping the id already chosen flips the direction; tapping another one chooses it and always
// goes back to descending. Starting from 5 descending, the taps 5 and 4 give 5 ascending, then 4
// descending.
TEST_P(QOXEquipmentSortPanelSortTapTest, ATapChoosesTheIdOrFlipsTheDirectionAndMarksEveryButton)
{
    const SortTapRow& row = GetParam();
    _page.sort.setSortPriority(row.priority);
    _page.sort.setDescOrder(row.descending);
    // The extra ids are there so that id 3, which one of the rows taps, has a button.
    QOXEquipmentSortPanel* panel = showPanel({1, 3});
    ASSERT_NE(panel, nullptr);
    for (int id : row.taps) {
        ASSERT_TRUE(_touch.tap(button(panel->getSortMenu(), id))) << id;
    }
    // A tap that only flips the direction clicks as well, so the clicks equal the taps.
    EXPECT_EQ(clicks(), static_cast<int>(row.taps.size()));
    EXPECT_EQ(panel->getSortCondition()->getSortPriority(), row.wantPriority);
    EXPECT_EQ(panel->getSortCondition()->isDescOrder(), row.wantDescending);
    EXPECT_EQ(sortpanelchecks::selectedTags(panel->getSortMenu()), std::vector<int>{row.wantPriority});
    // The direction mark is checked over the whole menu, since a flip has to reach the buttons
    // that aren't chosen too.
    sortpanelchecks::expectOrderMarks(panel->getSortMenu(), row.wantDescending);
    // The chosen button shows its selected picture at once.
    engine::MenuItemImage* chosen = button(panel->getSortMenu(), row.wantPriority);
    ASSERT_NE(chosen, nullptr);
    // No frame is stepped after the last tap, so the pictures must have been swapped by the tap
    // itself.
    EXPECT_TRUE(chosen->getSelectedImage()->isVisible());
    EXPECT_FALSE(chosen->getNormalImage()->isVisible());
}

// The row with an extra id starts ascending and ends descending, which shows that the direction is
// reset and not carried over. The row without taps shows that opening the panel leaves the page's
// condition as it was.
INSTANTIATE_TEST_SUITE_P(Taps, QOXEquipmentSortPanelSortTapTest,
                         ::testing::Values(SortTapRow{"HpAgainAscends", 5, true, {5}, 5, false},
                                           SortTapRow{"HpAgainThenLevelDescends", 5, true, {5, 4}, 4, true},
                                           SortTapRow{"LevelTwiceAscends", 2, true, {4, 4}, 4, false},
                                           SortTapRow{"LevelThriceDescendsAgain", 2, true, {4, 4, 4}, 4, true},
                                           SortTapRow{"AnExtraIdWhileAscending", 10, false, {3}, 3, true},
                                           SortTapRow{"NoTapKeepsTheCondition", 9, false, {}, 9, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(QOXEquipmentSortPanelTest, TheMenusFireAsSoonAsAFingerGoesDown)
{
    QOXEquipmentSortPanel* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    // One item from each of the four menus, paired with the state its press should leave. Both
    // switches of a pair start lit, so pressing one puts it out and leaves the other: pressing the
    // worn one gives 2, pressing the other dedicated one gives 1.
    const std::vector<std::pair<engine::Node*, std::function<bool()>>> presses = {
        {button(panel->getSortMenu(), 7), [panel] { return panel->getSortCondition()->getSortPriority() == 7; }},
        {panel->getFilterMenuRare()->getChildByTag(4),
         [panel] { return panel->getFilterCondition()->getRareFilter() == 4; }},
        {panel->getFilterEquippedOnly(), [panel] { return panel->getFilterCondition()->getEquippedFilter() == 2; }},
        {panel->getFilterDedicatedOther(), [panel] { return panel->getFilterCondition()->getDedicatedFilter() == 1; }},
    };
    int finger = 0;
    for (const auto& [item, done] : presses) {
        ASSERT_NE(item, nullptr);
        const engine::Vec2 centre = item->convertToWorldSpace(
            engine::Vec2(item->getContentSize().width / 2.0f, item->getContentSize().height / 2.0f));
        // The state is checked between the finger going down and coming up, so a menu that fired
        // on release would fail here.
        _touch.began(centre, finger);
        EXPECT_TRUE(done()) << "finger " << finger;
        _touch.ended(centre, finger);
        // Each press uses a finger number of its own, so it is a touch separate from the ones
        // before.
        ++finger;
    }
    // Four presses and four clicks: lifting the finger must not fire an item a second time.
    EXPECT_EQ(clicks(), 4);
}

// One tap on a two-way switch. dedicated picks the pair under test, and current and want are
// filter values: 0 with both switches lit, 1 or 2 with just the switch of that tag. wantSelected
// lists the tags lit afterwards.
struct SwitchRow {
    const char* name;
    bool dedicated;
    int current;
    int tappedTag;
    int want;
    std::vector<int> wantSelected;
};

class QOXEquipmentSortPanelSwitchTest : public QOXEquipmentSortPanelTest,
                                        public ::testing::WithParamInterface<SwitchRow> {};

// A tap turns a switch on or off, but the last lit one can't leave both dark: the other lights up
// instead. From 0, tapping 1 gives 2; from 1, tapping 2 gives 0, which is both; from 1, tapping 1
// gives 2.
TEST_P(QOXEquipmentSortPanelSwitchTest, TheOnlyAndOtherSwitchesActAsTwoTogglesOfWhichOneStaysOn)
{
    const SwitchRow& row = GetParam();
    if (row.dedicated) {
        _page.filter.setDedicatedFilter(row.current);
    } else {
        // Set on the page before the panel opens, because showPanel copies the page's filter in.
        _page.filter.setEquippedFilter(row.current);
    }
    QOXEquipmentSortPanel* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    KWMenu* menu = row.dedicated ? panel->getFilterMenuDedicated() : panel->getFilterMenuEquipped();
    ASSERT_TRUE(_touch.tap(menu->getChildByTag(row.tappedTag)));
    QOXEquipmentFilterCondition* now = panel->getFilterCondition();
    EXPECT_EQ(row.dedicated ? now->getDedicatedFilter() : now->getEquippedFilter(), row.want);
    // The two pairs share one rule but not their state: the pair that wasn't tapped stays at 0.
    EXPECT_EQ(row.dedicated ? now->getEquippedFilter() : now->getDedicatedFilter(), 0);
    EXPECT_EQ(now->getRareFilter(), 0);
    EXPECT_EQ(sortpanelchecks::selectedTags(menu), row.wantSelected);
    EXPECT_EQ(clicks(), 1);
}

// The switches sit in the order only (1), other (2).
INSTANTIATE_TEST_SUITE_P(Switches, QOXEquipmentSortPanelSwitchTest,
                         ::testing::Values(SwitchRow{"WornBothOnTapWorn", false, 0, 1, 2, {2}},
                                           SwitchRow{"WornBothOnTapNotWorn", false, 0, 2, 1, {1}},
                                           SwitchRow{"WornOnlyOnTapWorn", false, 1, 1, 2, {2}},
                                           SwitchRow{"WornOnlyOnTapNotWorn", false, 1, 2, 0, {1, 2}},
                                           SwitchRow{"NotWornOnlyOnTapWorn", false, 2, 1, 0, {1, 2}},
                                           SwitchRow{"NotWornOnlyOnTapNotWorn", false, 2, 2, 1, {1}},
                                           SwitchRow{"DedicatedBothOnTapDedicated", true, 0, 1, 2, {2}},
                                           SwitchRow{"DedicatedBothOnTapOthers", true, 0, 2, 1, {1}},
                                           SwitchRow{"DedicatedOnlyOnTapDedicated", true, 1, 1, 2, {2}},
                                           SwitchRow{"DedicatedOnlyOnTapOthers", true, 1, 2, 0, {1, 2}},
                                           SwitchRow{"OthersOnlyOnTapDedicated", true, 2, 1, 0, {1, 2}},
                                           SwitchRow{"OthersOnlyOnTapOthers", true, 2, 2, 1, {1}}),
                         [](const auto& row) { return std::string(row.param.name); });

// Follows one panel through several taps, where the table above checks single ones. Every tap here
// lands on a lit switch, so the light moves to its partner each time and the value goes 0, 2, 1,
// 2, never back to 0.
TEST_F(QOXEquipmentSortPanelTest, TappingTheWornSwitchesInTurnGoesTwoOneTwo)
{
    QOXEquipmentSortPanel* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(sortpanelchecks::selectedTags(panel->getFilterMenuEquipped()), (std::vector<int>{1, 2}));
    ASSERT_TRUE(_touch.tap(panel->getFilterEquippedOnly()));
    EXPECT_EQ(panel->getFilterCondition()->getEquippedFilter(), 2);
    EXPECT_EQ(sortpanelchecks::selectedTags(panel->getFilterMenuEquipped()), std::vector<int>{2});
    ASSERT_TRUE(_touch.tap(panel->getFilterEquippedOther()));
    EXPECT_EQ(panel->getFilterCondition()->getEquippedFilter(), 1);
    EXPECT_EQ(sortpanelchecks::selectedTags(panel->getFilterMenuEquipped()), std::vector<int>{1});
    ASSERT_TRUE(_touch.tap(panel->getFilterEquippedOnly()));
    EXPECT_EQ(panel->getFilterCondition()->getEquippedFilter(), 2);
    EXPECT_EQ(sortpanelchecks::selectedTags(panel->getFilterMenuEquipped()), std::vector<int>{2});
    // The dedicated pair was not touched and still has both switches lit.
    EXPECT_EQ(sortpanelchecks::selectedTags(panel->getFilterMenuDedicated()), (std::vector<int>{1, 2}));
}

// Unlike the switches, the rarity items work as a single choice: a tap replaces the rarity chosen
// before, and the value 0 stands for no filter and lights all five.
TEST_F(QOXEquipmentSortPanelTest, TheRarityFilterShowsEveryItemForZeroAndOnlyTheChosenOneElse)
{
    QOXEquipmentSortPanel* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(sortpanelchecks::selectedTags(panel->getFilterMenuRare()), (std::vector<int>{1, 2, 3, 4, 5}));
    ASSERT_TRUE(_touch.tap(panel->getFilterMenuRare()->getChildByTag(3)));
    EXPECT_EQ(panel->getFilterCondition()->getRareFilter(), 3);
    EXPECT_EQ(sortpanelchecks::selectedTags(panel->getFilterMenuRare()), std::vector<int>{3});
    // Item 5 is dark at this point, since only 3 is lit. Tapping it moves the choice and doesn't
    // add to it.
    ASSERT_TRUE(_touch.tap(panel->getFilterMenuRare()->getChildByTag(5)));
    EXPECT_EQ(sortpanelchecks::selectedTags(panel->getFilterMenuRare()), std::vector<int>{5});
    EXPECT_EQ(clicks(), 2);

    // A page's condition with a rarity shows only it; one without shows them all again.
    QOXEquipmentFilterCondition condition;
    condition.setRareFilter(2);
    // Conditions set from code have to refresh the lit items just as taps do, including the way
    // back from one rarity to 0.
    panel->setFilterCondition(condition);
    EXPECT_EQ(sortpanelchecks::selectedTags(panel->getFilterMenuRare()), std::vector<int>{2});
    condition.setRareFilter(0);
    panel->setFilterCondition(condition);
    EXPECT_EQ(sortpanelchecks::selectedTags(panel->getFilterMenuRare()), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(QOXEquipmentSortPanelTest, ExecHandsTheConditionsAsTheyStandToThePageWhichClosesThePanel)
{
    // Given to the page before the opening, so that it travels into the panel with the other
    // filters and can be looked for on the way out.
    _page.filter.setCategoryFilter(3);
    QOXEquipmentSortPanel* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(_touch.tap(button(panel->getSortMenu(), 6)));
    // The second tap on the same id turns the order to ascending, which the check of the page's
    // direction below relies on.
    ASSERT_TRUE(_touch.tap(button(panel->getSortMenu(), 6)));
    ASSERT_TRUE(_touch.tap(panel->getFilterMenuRare()->getChildByTag(4)));
    // Both switches were lit, so this tap puts out the dedicated one and the filter becomes 2.
    ASSERT_TRUE(_touch.tap(panel->getFilterDedicatedOnly()));
    // The copies handed out do not change the panel.
    panel->getFilterCondition()->setRareFilter(1);
    panel->getSortCondition()->setSortPriority(9);

    ASSERT_TRUE(_touch.tap(panel->getExecButton()));
    EXPECT_EQ(_page.chosen, 1);
    EXPECT_EQ(_page.cancels, 0);
    EXPECT_EQ(_page.last, panel);
    EXPECT_EQ(_page.sort.getSortPriority(), 6);
    EXPECT_FALSE(_page.sort.isDescOrder());
    EXPECT_EQ(_page.filter.getRareFilter(), 4);
    EXPECT_EQ(_page.filter.getDedicatedFilter(), 2);
    EXPECT_EQ(_page.filter.getEquippedFilter(), 0);
    // The category the page filters by goes through the panel untouched.
    EXPECT_EQ(_page.filter.getCategoryFilter(), 3);
    // The modal layer is looked for after two more frames, which gives the dismissal time to
    // finish.
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
}

TEST_F(QOXEquipmentSortPanelTest, CancelReportsNoConditionsAndTheNextOpeningStartsFromThePagesOnes)
{
    // Values that differ from the panel's defaults (sort id 2, descending, nothing filtered), so
    // the second opening can be seen to start from the page and not from the defaults.
    _page.sort.setSortPriority(8);
    _page.sort.setDescOrder(false);
    _page.filter.setEquippedFilter(1);
    QOXEquipmentSortPanel* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(_touch.tap(button(panel->getSortMenu(), 4)));
    // The filter goes from 1 to 0 inside the panel, since tapping the dark switch lights both. The
    // page must still hold 1 after the cancel.
    ASSERT_TRUE(_touch.tap(panel->getFilterEquippedOther()));
    ASSERT_TRUE(_touch.tap(panel->getCancelButton()));
    EXPECT_EQ(_page.cancels, 1);
    EXPECT_EQ(_page.chosen, 0);
    EXPECT_EQ(_page.last, panel);
    EXPECT_EQ(_page.sort.getSortPriority(), 8);
    EXPECT_FALSE(_page.sort.isDescOrder());
    EXPECT_EQ(_page.filter.getEquippedFilter(), 1);
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);

    // A new panel is built for the second opening. It shows id 8 ascending, with none of the taps
    // made on the first one.
    QOXEquipmentSortPanel* again = showPanel();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getSortCondition()->getSortPriority(), 8);
    EXPECT_FALSE(again->getSortCondition()->isDescOrder());
    EXPECT_EQ(sortpanelchecks::selectedTags(again->getSortMenu()), std::vector<int>{8});
    // The ending _1 is the picture of a chosen button in ascending order; descending would be _2.
    EXPECT_NE(sortpanelchecks::selectedImage(button(again->getSortMenu(), 8)).find("icon8_1.png"), std::string::npos);
    EXPECT_EQ(sortpanelchecks::selectedTags(again->getFilterMenuEquipped()), std::vector<int>{1});

    // Without an observer the buttons do nothing.
    again->setObserver(nullptr);
    // The taps still land on the buttons, but closing the layer is the page's work, so with nobody
    // told the modal layer stays where it is.
    ASSERT_TRUE(_touch.tap(again->getCancelButton()));
    ASSERT_TRUE(_touch.tap(again->getExecButton()));
    EXPECT_EQ(_page.cancels, 1);
    EXPECT_EQ(_page.chosen, 0);
    EXPECT_EQ(shownModal(), _modal);
}

TEST_F(QOXEquipmentSortPanelTest, ATouchInsideThePanelIsSwallowedAndOneOutsideClosesTheModalLayer)
{
    QOXEquipmentSortPanel* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(shownModal(), _modal);
    // A bare spot of the window: right of the worn switches, under the section's caption.
    _touch.tap(panel->convertToWorldSpace(engine::Vec2(560, 185)));
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), _modal);
    EXPECT_EQ(_page.cancels + _page.chosen, 0);
    EXPECT_EQ(clicks(), 0);
    // The modal layer around the window.
    _touch.tap(panel->convertToWorldSpace(engine::Vec2(-10, 300)));
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(_page.cancels + _page.chosen, 0);
}

TEST_F(QOXEquipmentSortPanelTest, ALayoutWithoutTheMembersGivesAPanelThatSaysSoAndDoesNothing)
{
    // Read before the pack's own file: a window of the panel's class and nothing in it.
    std::filesystem::create_directories(_dir.file("pack/ccbi/qox/common"));
    // The smallest layout that still makes a panel: the class and a size of 600 by 300, with no
    // child nodes to bind.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        R"({"root": {"class": "QOXEquipmentSortPanel", "size": [600, 300]}})",
        _dir.file("pack/") + QOXEquipmentSortPanel::kLayoutFile));
    // Capturing has to begin before showPanel, because the warning about the missing sort menu is
    // logged while the buttons are set up.
    testsupport::LogCapture log(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
    QOXEquipmentSortPanel* panel = showPanel({1});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getSortMenu(), nullptr);
    EXPECT_EQ(panel->getTopNode(), nullptr);
    EXPECT_TRUE(log.contains("QOXEquipmentSortPanel: no sort menu")) << log.count();
    QOXEquipmentSortCondition sort;
    sort.setSortPriority(7);
    // The conditions are stored even with no buttons to mark, so what is set can be read back
    // below.
    panel->setSortCondition(sort);
    QOXEquipmentFilterCondition filter;
    filter.setRareFilter(4);
    panel->setFilterCondition(filter);
    // With no section to hide, the window must not shrink either: the height is checked to be
    // still 300.
    panel->disableFilterMenu(kRaritySection);
    EXPECT_EQ(panel->getSortCondition()->getSortPriority(), 7);
    EXPECT_EQ(panel->getFilterCondition()->getRareFilter(), 4);
    EXPECT_FLOAT_EQ(panel->getContentSize().height, 300.0f);
    // The window still holds the touches that begin on it.
    _touch.tap(panel->convertToWorldSpace(engine::Vec2(300, 150)));
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), _modal);
}

// One hidden section and what follows from it. tag is what disableFilterMenu takes, hidden is the
// section's index in the order worn, rarity, dedicated (-1 for none), and gap is the height the
// window loses.
struct HideRow {
    const char* name;
    int tag;
    // The moves of the worn, rarity and dedicated sections, in that order.
    std::vector<float> moves;
    int hidden;
    float gap;
};

class QOXEquipmentSortPanelHideTest : public QOXEquipmentSortPanelTest,
                                      public ::testing::WithParamInterface<HideRow> {};

// The layout is measured before and after, so the rows hold differences and not the layout's own
// positions. Sections ahead of the hidden one rise by 24 and those behind it drop by 72, which is
// the same 24 less the section's height of 96.
TEST_P(QOXEquipmentSortPanelHideTest, HidingASectionMovesTheOthersAndClosesTheGap)
{
    const HideRow& row = GetParam();
    QOXEquipmentSortPanel* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    // The order has to match the moves and the hidden index of the rows.
    const std::vector<engine::Node*> sections = {panel->getFilterEquippedNode(), panel->getFilterRareNode(),
                                                 panel->getFilterDedicatedNode()};
    // Read before anything is hidden, since the checks below compare against these values.
    std::vector<float> before;
    for (engine::Node* section : sections) {
        before.push_back(section->getPositionY());
    }
    const float top = panel->getTopNode()->getPositionY();
    const float sort = panel->getSortNode()->getPositionY();
    const float window = panel->getWindowBg()->getPreferredSize().height;
    const engine::Size size = panel->getContentSize();

    panel->disableFilterMenu(row.tag);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        EXPECT_FLOAT_EQ(sections[i]->getPositionY() - before[i], row.moves[i]) << i;
        // With hidden at -1 no index matches, so all three sections have to stay visible.
        EXPECT_EQ(sections[i]->isVisible(), static_cast<int>(i) != row.hidden) << i;
    }
    // The window gets shorter by the gap: the top node comes down by it, while the sort section
    // keeps its place. For the worn section that is 72 off the window and off the panel's height,
    // with the width unchanged.
    EXPECT_FLOAT_EQ(panel->getTopNode()->getPositionY(), top - row.gap);
    EXPECT_FLOAT_EQ(panel->getSortNode()->getPositionY(), sort);
    EXPECT_FLOAT_EQ(panel->getWindowBg()->getPreferredSize().height, window - row.gap);
    EXPECT_FLOAT_EQ(panel->getContentSize().height, size.height - row.gap);
    EXPECT_FLOAT_EQ(panel->getContentSize().width, size.width);
}

// Every section of the layout is 96 points high: the gap it leaves is 72.
INSTANTIATE_TEST_SUITE_P(Sections, QOXEquipmentSortPanelHideTest,
                         ::testing::Values(HideRow{"Worn", 2, {0, -72, -72}, 0, 72},
                                           HideRow{"Rarity", 1, {24, 0, -72}, 1, 72},
                                           HideRow{"Dedicated", 3, {24, 24, 0}, 2, 72},
                                           HideRow{"UnknownTag", 7, {24, 24, 24}, -1, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(QOXEquipmentSortPanelTest, TheTwoSwitchRuleThePicturesAndTheHighlightHelpers)
{
    // The arguments are the tapped value, its partner, the current value and the value for both.
    // If the current value is the partner, the tapped switch was dark and both are now on;
    // otherwise the partner is the result. So (1, 2, 0, 0) gives 2 and (1, 2, 2, 0) gives 0.
    EXPECT_EQ(QOXEquipmentSortPanel::toControlSwitchingOfTwoSwitchs(1, 2, 0, 0), 2);
    EXPECT_EQ(QOXEquipmentSortPanel::toControlSwitchingOfTwoSwitchs(1, 2, 2, 0), 0);
    EXPECT_EQ(QOXEquipmentSortPanel::toControlSwitchingOfTwoSwitchs(2, 1, 2, 0), 1);
    // The 9 shows that the value for both is handed back as given and is not a fixed 0.
    EXPECT_EQ(QOXEquipmentSortPanel::toControlSwitchingOfTwoSwitchs(2, 1, 1, 9), 9);
    // The direction counts only for a chosen button: an unchosen one has the same picture either
    // way, a chosen one ends in _2 for descending and _1 for ascending.
    EXPECT_EQ(QOXEquipmentSortPanel::getPathOfSortMenuItem(4, false, true), "phtml/img/qox/sort/icon4_.png");
    EXPECT_EQ(QOXEquipmentSortPanel::getPathOfSortMenuItem(4, false, false), "phtml/img/qox/sort/icon4_.png");
    EXPECT_EQ(QOXEquipmentSortPanel::getPathOfSortMenuItem(10, true, true), "phtml/img/qox/sort/icon10_2.png");
    EXPECT_EQ(QOXEquipmentSortPanel::getPathOfSortMenuItem(10, true, false), "phtml/img/qox/sort/icon10_1.png");

    QOXEquipmentSortPanel* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    // The helper takes a list of tags or a single one, and items whose tag isn't named go dark. No
    // rarity item has tag 9, so the next call leaves none lit.
    QOXEquipmentSortPanel::setVisibleMenuItems(panel->getFilterMenuRare(), std::vector<int>{2, 4});
    EXPECT_EQ(sortpanelchecks::selectedTags(panel->getFilterMenuRare()), (std::vector<int>{2, 4}));
    QOXEquipmentSortPanel::setVisibleMenuItems(panel->getFilterMenuRare(), 9);
    EXPECT_TRUE(sortpanelchecks::selectedTags(panel->getFilterMenuRare()).empty());
    // A null menu is accepted and skipped, which a panel whose layout binds no menus depends on.
    QOXEquipmentSortPanel::setVisibleMenuItems(nullptr, 1);

    // The 99 shows that tags are appended and the vector is not cleared first. The eight ids of
    // the sort menu follow it, which makes nine, and the null menu further down adds nothing.
    std::vector<int> tags{99};
    QOXEquipmentSortPanel::setTagsOfMenuItem(tags, panel->getSortMenu());
    EXPECT_EQ(tags, (std::vector<int>{99, 2, 4, 5, 6, 7, 8, 9, 10}));
    QOXEquipmentSortPanel::setTagsOfMenuItem(tags, nullptr);
    EXPECT_EQ(tags.size(), 9u);
}

} // namespace
