/*
 * Runs the mode buttons of the unit pickers against a table of expectations. A row of the table
 * knows how to make its picker and find its menu, so one test body can show the picker, tap its
 * buttons and compare mode, lit buttons, click sounds and page reports with the row. The other
 * tests cover what the table cannot: wrong senders, modes set from code, a picker without a menu,
 * touches kept from below, and absent layout files. Results are read from the shared `page`
 * record, which starts afresh for a new row.
 */
#include "PickerStage.h"

#include "QOX/Unit/QOXUnitPickerByAttribute.h"
#include "QOX/Unit/QOXUnitPickerByEquip.h"
#include "QOX/Unit/QOXUnitPickerByEquipUnit.h"
#include "QOX/Unit/QOXUnitPickerByEvo.h"
#include "QOX/Unit/QOXUnitPickerByMixBase.h"
#include "QOX/Unit/QOXUnitPickerByRecommend.h"
#include "QOX/Unit/QOXUnitPickerByUnitList.h"
#include "QOX/Unit/QOXUnitPickerByUnitListSelect.h"

#include "engine/platform/FileUtils.h"
#include "engine/ui/Menu.h"
#include "support/TouchCatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Mark = QOXUnitIcon::SelectionMarkType;

// One row of the table. `make` and `menu` belong together: `menu` casts to the class that `make`
// created, so it must be given a picker from the same row.
struct ModePickerCase {
    const char* name;
    std::function<QOXUnitPicker*()> make;
    std::function<engine::Menu*(QOXUnitPicker*)> menu;
    int startMode;
    // May be empty even when a button carries the start mode: QOXUnitPickerByEquip starts in 100
    // and has a button tagged 100, yet lights none.
    std::vector<int> litAtStart;
    // The buttons' tags in the layout's order.
    std::vector<int> tags;
    // Tags whose buttons only tell the page; every tag when `keepsEveryTag`.
    std::vector<int> keptTags;
    // With this set the mode and the lit buttons never move: QOXUnitPickerByEquipUnit stays in 100
    // while 200 to 203 are tapped and reported.
    bool keepsEveryTag;
    // The page hears a tap only when it changes the mode.
    bool reportsOnlyChanges;
    Mark mark;
};

// Hides the concrete picker type behind two functions, so rows of different classes fit in one
// vector. The static_cast needs no check because the same T creates the picker.
template <typename T>
ModePickerCase pickerCase(const char* name, int startMode, std::vector<int> litAtStart, std::vector<int> tags,
                          std::vector<int> keptTags, bool keepsEveryTag, bool reportsOnlyChanges, Mark mark)
{
    // The values follow the order of the struct's fields. The two bools stand side by side, so
    // swapping them would still compile and change what the row expects.
    return {name,
            [] { return T::createFromCcbi(); },
            [](QOXUnitPicker* picker) { return static_cast<T*>(picker)->getModeSelectMenu(); },
            startMode,
            std::move(litAtStart),
            std::move(tags),
            std::move(keptTags),
            keepsEveryTag,
            reportsOnlyChanges,
            mark};
}

// Building the rows creates no picker; that waits until `make` is called. The last test relies on
// this to try the rows after the layout files are out of reach.
std::vector<ModePickerCase> modePickerCases()
{
    return {
        pickerCase<QOXUnitPickerByUnitList>("QOXUnitPickerByUnitList", 101, {101}, {101, 102, 103, 200, 201}, {201},
                                            false, false, Mark::Number),
        pickerCase<QOXUnitPickerByEquip>("QOXUnitPickerByEquip", 100, {}, {100, 101}, {}, false, false, Mark::Text),
        pickerCase<QOXUnitPickerByEquipUnit>("QOXUnitPickerByEquipUnit", 100, {}, {200, 201, 202, 203}, {}, true, false,
                                             Mark::Text),
        pickerCase<QOXUnitPickerByMixBase>("QOXUnitPickerByMixBase", 100, {100}, {100, 200, 201}, {}, false, false,
                                           Mark::Text),
        pickerCase<QOXUnitPickerByEvo>("QOXUnitPickerByEvo", 100, {100}, {100, 200, 201, 202, 203}, {203}, false, false,
                                       Mark::Text),
        pickerCase<QOXUnitPickerByRecommend>("QOXUnitPickerByRecommend", 100, {}, {104, 200, 201, 202, 203}, {}, false,
                                             true, Mark::Number),
    };
}

class QOXUnitPickerModesTest : public PickerStage {
protected:
    void SetUp() override
    {
        PickerStage::SetUp();
        fillUnits(12);
    }
};

TEST_F(QOXUnitPickerModesTest, EachPickerEntersItsStartModeUnderItsButtonsAndTapsAsItsTableSays)
{
    for (const ModePickerCase& c : modePickerCases()) {
        SCOPED_TRACE(c.name);
        // Drops what the previous picker reported, so the counts and the last entries below belong
        // to this one.
        page = PickerPage();
        QOXUnitPicker* picker = show(c.make(), pageRows(12), 1);
        ASSERT_NE(picker, nullptr);
        engine::Menu* menu = c.menu(picker);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(picker->getDumpClassName(), c.name);

        // Entered: the start mode, its button lit, the grid below the buttons.
        EXPECT_EQ(picker->getModeType(), c.startMode);
        EXPECT_EQ(litTags(menu), c.litAtStart);
        EXPECT_EQ(picker->getIconList()->getContentSize(), engine::Size(640.0f, 720.0f));
        EXPECT_EQ(picker->getContentSize(), engine::Size(640.0f, 720.0f));
        // Row 0 is the spacer, so the first unit's icon is in row 1.
        QOXUnitIcon* icon = iconOf(cellOf(picker, 1), 0);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getSelectionType(), c.mark);

        // Each button through the real dispatcher, then the same button again.
        for (int tag : c.tags) {
            SCOPED_TRACE(tag);
            // The second round taps the button of the mode just set. QOXUnitPickerByRecommend
            // reports 104 on the first tap (100 to 104) and is silent on the second, though the
            // click still sounds.
            for (int time = 0; time < 2; ++time) {
                const int mode = picker->getModeType();
                const std::vector<int> lit = litTags(menu);
                const std::size_t reports = page.modes.size();
                // The click count runs on across pickers, so it is compared with its value before
                // the tap.
                const int clicked = clicks();
                ASSERT_TRUE(fingers.tap(itemOf(menu, tag)));
                // For QOXUnitPickerByUnitList, 200 becomes the mode, but 201 is a kept tag: mode
                // and lit button stay at 200 while the page still hears 201.
                const bool kept = c.keepsEveryTag || std::count(c.keptTags.begin(), c.keptTags.end(), tag) > 0;
                EXPECT_EQ(clicks(), clicked + 1);
                EXPECT_EQ(picker->getModeType(), kept ? mode : tag);
                EXPECT_EQ(litTags(menu), kept ? lit : std::vector<int>{tag});
                const bool reported = !c.reportsOnlyChanges || tag != mode;
                // Stops the test on a mismatch, so `back()` below is not read from an empty
                // vector.
                ASSERT_EQ(page.modes.size(), reports + (reported ? 1 : 0));
                if (reported) {
                    EXPECT_EQ(page.modes.back(), tag);
                }
                // The mode travels with the next icon tap.
                picker->tappedIcon(icon);
                ASSERT_FALSE(page.picks.empty());
                EXPECT_EQ(page.picks.back().mode, picker->getModeType());
            }
        }
        // Takes the picker off the scene, so the taps for the next row meet that row's buttons
        // alone.
        picker->removeFromParent();
    }
}

TEST_F(QOXUnitPickerModesTest, ModeButtonsIgnoreSendersThatAreNoMenuItems)
{
    QOXUnitPickerByUnitList* picker = show(QOXUnitPickerByUnitList::createFromCcbi(), pageRows(3), 1);
    ASSERT_NE(picker, nullptr);
    engine::Node* stranger = engine::Node::create();
    // The handler is called directly with a plain node and with null, neither of which a tap on a
    // button would send. Both must be turned away before the sound, the mode change and the
    // report.
    picker->actionOfModeMenuItem(stranger);
    picker->actionOfModeMenuItem(nullptr);
    EXPECT_EQ(picker->getModeType(), 101);
    EXPECT_TRUE(page.modes.empty());
    EXPECT_EQ(clicks(), 0);
}

TEST_F(QOXUnitPickerModesTest, TheRecommendationPickerLightsTheModeAPageSetsAndShowsOnlyTheValidModes)
{
    QOXUnitPickerByRecommend* picker = show(QOXUnitPickerByRecommend::createFromCcbi(), pageRows(3), 1);
    ASSERT_NE(picker, nullptr);
    engine::Menu* menu = picker->getModeSelectMenu();
    picker->setValidModes({104, 200});
    picker->setModeType(200);
    EXPECT_EQ(litTags(menu), std::vector<int>{200});
    // Setting the mode from code lights its button but is not reported: the page hears about taps,
    // not about its own calls.
    EXPECT_TRUE(page.modes.empty());
    for (int tag : {104, 200, 201, 202, 203}) {
        EXPECT_EQ(itemOf(menu, tag)->isVisible(), tag == 104 || tag == 200) << tag;
    }
    // A tap on the button of the mode already set plays the sound and reports nothing.
    ASSERT_TRUE(fingers.tap(itemOf(menu, 200)));
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(page.modes.empty());
    ASSERT_TRUE(fingers.tap(itemOf(menu, 104)));
    EXPECT_EQ(page.modes, std::vector<int>{104});
    EXPECT_EQ(litTags(menu), std::vector<int>{104});
}

TEST_F(QOXUnitPickerModesTest, WithoutAModeMenuTheGridKeepsTheWholePicker)
{
    QOXUnitPickerByMixBase* picker = QOXUnitPickerByMixBase::create();
    picker->setContentSize(engine::Size(640.0f, 800.0f));
    QOXIconList* list = QOXIconList::create();
    picker->addChild(list);
    // Binds the list by hand, as there is no layout to do it. Size and list are set before the
    // picker is shown, so both are in place when it enters the scene.
    picker->onAssignMember(picker, "IconList", list);
    show(picker, pageRows(3), 1);
    EXPECT_EQ(picker->getIconList()->getContentSize(), engine::Size(640.0f, 800.0f));
    EXPECT_EQ(picker->getModeType(), 100);
    EXPECT_EQ(picker->getModeSelectMenu(), nullptr);
    // Binding a node of the wrong kind leaves the member empty.
    EXPECT_TRUE(picker->onAssignMember(picker, "ModeSelectMenu", list));
    EXPECT_EQ(picker->getModeSelectMenu(), nullptr);
    // The result tells whether the target and name were recognised, not whether the node was
    // accepted: a known name with the wrong kind of node gave true above, while an unknown name or
    // a null target gives false.
    EXPECT_FALSE(picker->onAssignMember(picker, "Unknown", list));
    EXPECT_FALSE(picker->onAssignMember(nullptr, "ItemAll", list));
}

TEST_F(QOXUnitPickerModesTest, TheUnitListSelectLayerKeepsTouchesFromWhatLiesBelowThePicker)
{
    // Counts the touches that get through to the catcher.
    int below = 0;
    testsupport::addTouchCatcher(scene, -1, &below);
    QOXUnitPickerByUnitList* picker = show(QOXUnitPickerByUnitList::createFromCcbi(), pageRows(3), 1);
    ASSERT_NE(picker, nullptr);
    // Between two mode buttons neither the menu nor the grid takes the touch: the select layer does.
    fingers.tap(engine::Vec2(128.0f, 860.0f));
    EXPECT_EQ(below, 0);
    // Off the stage it lets go of its touches.
    picker->removeFromParent();
    fingers.tap(engine::Vec2(128.0f, 860.0f));
    // The same point now reaches the catcher, which proves that the zero above came from the
    // picker and not from a tap that missed.
    EXPECT_EQ(below, 1);
}

TEST_F(QOXUnitPickerModesTest, WithoutTheirLayoutFilesThePickersAreNotMade)
{
    // The search paths belong to the shared FileUtils instance, so the lookups of all the pickers
    // below are affected at once.
    engine::FileUtils::getInstance()->setSearchPaths({});
    EXPECT_EQ(QOXUnitPicker::createFromCcbi(), nullptr);
    for (const ModePickerCase& c : modePickerCases()) {
        EXPECT_EQ(c.make(), nullptr) << c.name;
    }
    // This class has no row in the table, so it is checked by itself, like the base picker above.
    EXPECT_EQ(QOXUnitPickerByAttribute::createFromCcbi(), nullptr);
}

} // namespace
