/*
 * Puts the picker with six attribute tabs on a test stage and checks which tab is lit, what the
 * icon rows show and what the page behind it is told. The fixture adds the picker to the scene
 * with a recording page as observer, a unit container and rows of ids, then refreshes it and runs
 * one frame. Tests act through simulated touches or call the picker's handlers directly, then
 * compare the tags of the lit tabs and the recorded ids. The container has to be filled before the
 * picker is shown, because the rows only name units by id.
 */
#include "PickerStage.h"

#include "QOX/Unit/QOXUnitIconForPictureInfo.h"
#include "QOX/Unit/QOXUnitPickerByAttribute.h"
#include "QOX/Unit/QOXUnitPickerByAttributeObserver.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "support/TouchCatcher.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The collection page behind the picker: the units tapped and the attributes chosen.
class CollectionPage : public QOXUnitPickerByAttributeObserver {
public:
    void pickupUnit(QOXUnit* unit, QOXUnitPickerByAttribute* /*picker*/) override { units.push_back(unit->getId()); }
    void pickupAttribute(int attribute, QOXUnitPickerByAttribute* /*picker*/) override
    {
        attributes.push_back(attribute);
    }
    std::vector<int> units;
    std::vector<int> attributes;
};

class QOXUnitPickerByAttributeTest : public PickerStage {
protected:
    // Gives null when the layout can't be created, so each caller asserts on the result before
    // using it.
    QOXUnitPickerByAttribute* showPicker(const Rows& rows)
    {
        QOXUnitPickerByAttribute* picker = QOXUnitPickerByAttribute::createFromCcbi();
        if (picker == nullptr) {
            return nullptr;
        }
        scene->addChild(picker);
        picker->setObserver(&collection);
        picker->setUnitContainer(container.get());
        picker->setDataIds(rows);
        // Flame is the starting point the tests rely on: tab 100 is lit. Selecting from code
        // doesn't notify the page, so the recorded attributes are still empty when a test begins.
        picker->setSelectedAttribute(QOXUnitPickerByAttribute::kAttributeFlame);
        picker->update();
        driver.stepFrames(1);
        return picker;
    }
    // Rows count from 0. The cast yields null if the table has no cell there or one of another
    // type.
    static QOXUnitIconTableCell* rowOf(QOXUnitPickerByAttribute* picker, ssize_t row)
    {
        return dynamic_cast<QOXUnitIconTableCell*>(picker->getIconList()->getTable()->cellAtIndex(row));
    }

    CollectionPage collection;
};

TEST_F(QOXUnitPickerByAttributeTest, TappingATabLightsItAloneAndReportsItsAttribute)
{
    fillUnits(10);
    QOXUnitPickerByAttribute* picker = showPicker({{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}});
    ASSERT_NE(picker, nullptr);
    engine::Menu* tabs = picker->getAttrMenu();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(litTags(tabs), std::vector<int>{100});
    const std::vector<engine::MenuItemImage*> buttons = {picker->getFlameButton(), picker->getIceButton(),
                                                         picker->getWindButton(),  picker->getThunderButton(),
                                                         picker->getLightButton(), picker->getDarkButton()};
    // Tags run from 100 in tab order and attributes from 1, so an attribute is its tag minus 99:
    // wind has index 2, tag 102 and attribute 3.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ASSERT_NE(buttons[i], nullptr);
        EXPECT_EQ(buttons[i]->getTag(), 100 + static_cast<int>(i));
    }

    ASSERT_TRUE(fingers.tap(picker->getWindButton()));
    EXPECT_EQ(litTags(tabs), std::vector<int>{102});
    EXPECT_EQ(collection.attributes, std::vector<int>{3});
    ASSERT_TRUE(fingers.tap(picker->getDarkButton()));
    EXPECT_EQ(litTags(tabs), std::vector<int>{105});
    EXPECT_EQ(collection.attributes, (std::vector<int>{3, 6}));
    // Tabs make no sound.
    EXPECT_EQ(clicks(), 0);
    // Attribute 0 (or any unknown one) lights no tab.
    picker->setSelectedAttribute(0);
    EXPECT_TRUE(litTags(tabs).empty());
}

TEST_F(QOXUnitPickerByAttributeTest, IgnoresMenuItemsTaggedOutsideTheTabs)
{
    fillUnits(5);
    QOXUnitPickerByAttribute* picker = showPicker({{0, 1, 2, 3, 4}});
    ASSERT_NE(picker, nullptr);
    // These are the neighbours of the valid range 100 to 105, so a bound that is off by one at
    // either end would light or report something here.
    for (int tag : {99, 106}) {
        SCOPED_TRACE(tag);
        engine::MenuItem* stray = engine::MenuItem::create();
        stray->setTag(tag);
        picker->actionOfAttributeMenu(stray);
        EXPECT_EQ(litTags(picker->getAttrMenu()), std::vector<int>{100});
        EXPECT_TRUE(collection.attributes.empty());
    }
    // The sender need not be a menu item at all; a plain node has to be ignored as well.
    picker->actionOfAttributeMenu(engine::Node::create());
    EXPECT_TRUE(collection.attributes.empty());
}

TEST_F(QOXUnitPickerByAttributeTest, AChildOfTheTabMenuThatIsNoMenuItemStopsTheHighlightWalk)
{
    fillUnits(5);
    QOXUnitPickerByAttribute* picker = showPicker({{0, 1, 2, 3, 4}});
    ASSERT_NE(picker, nullptr);
    // Light is lit first so that a highlight is left over beyond the point where the walk will
    // stop.
    picker->setSelectedAttribute(QOXUnitPickerByAttribute::kAttributeLight);
    engine::Menu* tabs = picker->getAttrMenu();
    // A plain node between the ice and wind tabs.
    std::vector<engine::RefPtr<engine::MenuItemImage>> after = {picker->getWindButton(), picker->getThunderButton(),
                                                                picker->getLightButton(), picker->getDarkButton()};
    // The RefPtr vector keeps the tabs alive while they have no parent. Adding them back after the
    // plain node gives the order flame, ice, node, wind, thunder, light, dark.
    for (auto& tab : after) {
        tab->removeFromParent();
    }
    tabs->addChild(engine::Node::create());
    for (auto& tab : after) {
        tabs->addChild(tab.get());
    }
    picker->setSelectedAttribute(QOXUnitPickerByAttribute::kAttributeFlame);
    // Flame lit and ice not, then the walk stopped: light keeps its earlier highlight.
    EXPECT_EQ(litTags(tabs), (std::vector<int>{100, 104}));
}

TEST_F(QOXUnitPickerByAttributeTest, ShowsPictureIconsWithoutInfoTextInRowsAllOneLineHigh)
{
    fillUnits(12);
    // Twelve units have ids 0 to 11, so 42 names no unit and its place must look as empty as the
    // -1 places.
    QOXUnitPickerByAttribute* picker = showPicker({{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 11, 42, -1, -1}});
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getIconList()->getContentSize(), engine::Size(640.0f, 720.0f));
    ASSERT_EQ(picker->numberOfCellsInTableView(picker->getIconList()), 3);
    for (ssize_t row = 0; row < 3; ++row) {
        EXPECT_EQ(picker->tableCellSizeAtIndex(picker->getIconList(), row), engine::Size(640.0f, 120.0f)) << row;
    }
    QOXUnitIcon* icon = iconOf(rowOf(picker, 2), 1);
    ASSERT_NE(dynamic_cast<QOXUnitIconForPictureInfo*>(icon), nullptr);
    EXPECT_EQ(icon->getUnitId(), 11);
    const engine::Node* text = icon->getChildByTag(QOXUnitIcon::kTagTopText);
    EXPECT_TRUE(text == nullptr || !text->isVisible());
    EXPECT_EQ(iconOf(rowOf(picker, 2), 2)->getUnitId(), -1);

    // Taps on units of the container reach the page; long taps and empty places do not.
    ASSERT_TRUE(fingers.tap(icon));
    fingers.longPress(middleOnScreen(icon), 0.6);
    // Calls the handler directly with an empty icon, whose unit id is -1, so the check doesn't
    // depend on whether a touch would get that far.
    picker->tappedIcon(iconOf(rowOf(picker, 2), 2));
    EXPECT_EQ(collection.units, std::vector<int>{11});
    picker->setObserver(nullptr);
    picker->tappedIcon(icon);
    EXPECT_EQ(collection.units, std::vector<int>{11});
}

TEST_F(QOXUnitPickerByAttributeTest, TheTabStripAcceptsTouchesButLetsThemReachWhatLiesBelow)
{
    int below = 0;
    testsupport::addTouchCatcher(scene, -1, &below);
    fillUnits(5);
    QOXUnitPickerByAttribute* picker = showPicker({{0, 1, 2, 3, 4}});
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(picker->getAttrSelectNode(), nullptr);
    // Between the flame and ice tabs, on the strip.
    fingers.tap(engine::Vec2(640.0f / 6.0f, 860.0f));
    // One touch counted below shows that the strip didn't swallow it, and the empty attribute list
    // shows that it hit no tab.
    EXPECT_EQ(below, 1);
    EXPECT_TRUE(collection.attributes.empty());
}

} // namespace
