/*
 * Plays finger gestures over a menu of three items and checks which items fire, at what moment,
 * and which stay selected afterwards. A gesture is a string of letters, each standing for a point
 * on the screen: the first is the touch down, the others are moves, and the last is also where the
 * finger comes up. The fixture's item callbacks add their names to one string, so it records both
 * the items fired and their order. The table runs such gestures through each touch mode, and two
 * further tests cover a touch beside the items and a menu removed by its own item.
 */
#include "Core/Widget/KWMenu.h"

#include "WidgetStage.h"
#include "engine/ui/MenuItem.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using engine::Size;
using engine::Vec2;

namespace {

// One gesture: the finger goes down on the first point, moves over the others and comes up on
// the last. Points: 'A', 'B', 'C' the middles of the three items, 'a' another point of A, '-' a
// point on no item.
Vec2 pointOf(char where)
{
    // The menu's centre is (480, 320), so A covers 280 to 380 across and 295 to 345 up, which
    // takes in 'a' at (350, 330). The point '-' at height 500 is above all three items. A letter
    // missing from the map makes `at` throw.
    static const std::map<char, Vec2> kPoints = {{'A', Vec2(330.0f, 320.0f)},
                                                 {'a', Vec2(350.0f, 330.0f)},
                                                 {'B', Vec2(480.0f, 320.0f)},
                                                 {'C', Vec2(630.0f, 320.0f)},
                                                 {'-', Vec2(480.0f, 500.0f)}};
    return kPoints.at(where);
}

struct GestureCase {
    const char* name;
    // 0 to 3 are the modes that the case names spell out; 7 stands for a value outside them and
    // behaves like 0.
    int mode;
    // Items selected before the finger goes down.
    std::string preselected;
    std::string path;
    // The items fired while the finger was down, and in the whole gesture, in order.
    std::string firedOnDown;
    std::string fired;
    // The items selected once the finger is up.
    std::string selectedAfter;
};

// A menu in the middle of the 960 x 640 screen with items A, B and C (100 x 50) side by side,
// 150 points apart.
class KWMenuTest : public widgettest::WidgetStage, public ::testing::WithParamInterface<GestureCase> {
protected:
    // The base class goes first, as it provides the scene and the driver used below.
    void SetUp() override
    {
        WidgetStage::SetUp();
        menu = KWMenu::create();
        const std::string names = "ABC";
        for (std::size_t i = 0; i < names.size(); ++i) {
            const char name = names[i];
            // The name is captured by value, because the callback runs long after the loop
            // variable is gone.
            engine::MenuItem* item = engine::MenuItem::create([this, name](engine::Ref*) { fired += name; });
            item->setContentSize(Size(100.0f, 50.0f));
            item->setPosition(Vec2(-150.0f + 150.0f * static_cast<float>(i), 0.0f));
            menu->addChild(item);
            items[name] = item;
        }
        scene->addChild(menu);
        driver.stepFrames(1);
    }

    // The map is ordered by name, so the result reads "AC" whatever the order in which the items
    // were selected.
    std::string selectedItems() const
    {
        std::string selected;
        for (const auto& [name, item] : items) {
            if (item->isSelected()) {
                selected += name;
            }
        }
        return selected;
    }

    KWMenu* menu = nullptr;
    std::map<char, engine::MenuItem*> items;
    std::string fired;
};

TEST_P(KWMenuTest, GestureFiresAndSelectsByMode)
{
    const GestureCase& c = GetParam();
    menu->setMenuTouchMode(c.mode);
    for (char name : c.preselected) {
        // Selects the item directly, without a touch, so the menu has not chosen it itself.
        items[name]->selected();
    }
    fingers.began(pointOf(c.path.front()));
    // Checked before any move, which separates firing on the touch down from firing on release.
    EXPECT_EQ(fired, c.firedOnDown);
    // A path of one letter skips this loop and is a plain tap.
    for (std::size_t i = 1; i < c.path.size(); ++i) {
        fingers.moved(pointOf(c.path[i]));
    }
    fingers.ended(pointOf(c.path.back()));
    EXPECT_EQ(fired, c.fired);
    EXPECT_EQ(selectedItems(), c.selectedAfter);
}

// Sliding A, C, B over a preselected C clears C in the normal mode but keeps it in the slide mode.
// Cancelling on a move depends on leaving the item: "Aa" still fires A, while "A-A" does not, even
// though the finger comes back. That mode also gives C its selection back. Firing on the touch
// down happens once and is not repeated on release.
INSTANTIATE_TEST_SUITE_P(
    Modes, KWMenuTest,
    ::testing::Values(GestureCase{"Normal_Tap", 0, "", "A", "", "A", ""},
                      GestureCase{"Normal_SlideToAnother", 0, "", "AB", "", "B", ""},
                      GestureCase{"Normal_DragAway", 0, "", "A-", "", "", ""},
                      GestureCase{"Normal_SlideOverPreselected", 0, "C", "ACB", "", "B", ""},
                      GestureCase{"Slide_Tap", 1, "", "A", "", "A", ""},
                      GestureCase{"Slide_SlideToAnother", 1, "", "AB", "", "B", ""},
                      GestureCase{"Slide_DragAway", 1, "", "A-", "", "", ""},
                      GestureCase{"Slide_SlideOverPreselectedKeepsIt", 1, "C", "ACB", "", "B", "C"},
                      GestureCase{"CancelOnMove_Tap", 2, "", "A", "", "A", ""},
                      GestureCase{"CancelOnMove_MoveWithinTheItem", 2, "", "Aa", "", "A", ""},
                      GestureCase{"CancelOnMove_SlideToAnother", 2, "", "AB", "", "", ""},
                      GestureCase{"CancelOnMove_DragAway", 2, "", "A-", "", "", ""},
                      GestureCase{"CancelOnMove_RestoresPreselected", 2, "C", "AB", "", "", "C"},
                      GestureCase{"CancelOnMove_BackOnTheItemStaysCancelled", 2, "", "A-A", "", "", ""},
                      GestureCase{"FireOnDown_Tap", 3, "", "A", "A", "A", ""},
                      GestureCase{"FireOnDown_SlideToAnother", 3, "", "AB", "A", "A", ""},
                      GestureCase{"FireOnDown_DragAway", 3, "", "A-", "A", "A", ""},
                      GestureCase{"UnknownModeIsNormal", 7, "", "AB", "", "B", ""}),
    [](const ::testing::TestParamInfo<GestureCase>& info) { return std::string(info.param.name); });

// Shares the parameterised fixture but runs without a parameter, so it must not call GetParam.
TEST_F(KWMenuTest, ATouchOnNoItemIsLeftToTheViewsBelow)
{
    menu->setMenuTouchMode(KWMenu::TOUCH_MODE_FIRE_ON_DOWN);
    fingers.tap(pointOf('-'));
    EXPECT_EQ(fired, "");
    EXPECT_EQ(menu->getState(), engine::Menu::State::WAITING);
}

TEST_F(KWMenuTest, AnItemThatRemovesTheMenuOnDownLeavesNothingDangling)
{
    menu->setMenuTouchMode(KWMenu::TOUCH_MODE_FIRE_ON_DOWN);
    // Replaces the callback from the fixture and takes the menu out of the scene while the menu is
    // still handling the touch down.
    items['A']->setCallback([this](engine::Ref*) {
        fired += 'A';
        menu->removeFromParent();
    });
    fingers.began(pointOf('A'));
    // The finger goes on after the menu has left. From here on the test reads neither `menu` nor
    // `items`, only the recorded string.
    fingers.moved(pointOf('B'));
    fingers.ended(pointOf('B'));
    EXPECT_EQ(fired, "A");
}

} // namespace
