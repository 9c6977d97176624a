/*
 * Checks a menu item that holds several sub-items, shows one of them at a time and moves on to the
 * next when activated. The fixture puts such a toggle in a menu and taps it; the toggle changes
 * its state first and calls its callback afterwards, so the recorded indexes are the new ones.
 * Choosing a state by code changes the picture but calls nothing. Sub-items that are not shown are
 * held by the toggle without being its children, which the tests check through itemChildren and
 * expectShows. The later fixtures load toggles from layout text, with a resolver that supplies the
 * callback, and check that faulty layouts are refused.
 */
#include "UiFixture.h"

#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/render/TreeDump.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemToggle.h"
#include "support/TreeDumpReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Menu;
using engine::MenuItem;
using engine::MenuItemImage;
using engine::MenuItemToggle;
using engine::Ref;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;

namespace {

// Every menu-item child of the node (a toggle shows its sub-items as such children).
std::vector<MenuItem*> itemChildren(const engine::Node* node)
{
    // Children that are no menu items are skipped, and the order of the child list is kept.
    std::vector<MenuItem*> items;
    for (engine::Node* child : node->getChildren()) {
        if (auto* item = dynamic_cast<MenuItem*>(child)) {
            items.push_back(item);
        }
    }
    return items;
}

// A toggle of three image sub-items of different sizes (100 x 40 with pressed and disabled
// pictures, 60 x 30, 30 x 30) alone in a menu, its middle at the middle of the 960 x 640 screen,
// so every state's picture covers that point. The toggle's callback records the index it sees;
// the sub-items' own callbacks count their calls.
class MenuItemToggleTest : public ui::UiTest {
protected:
    void SetUp() override
    {
        ui::UiTest::SetUp();
        // Shared by the three sub-items; any call to it means that a sub-item was activated in its
        // own right, which must not happen.
        auto countSub = [this](Ref*) { ++subItemCalls; };
        first = MenuItemImage::create("button.png", "button_on.png", "button_off.png", countSub);
        second = MenuItemImage::create("frame.png", "", countSub);
        third = MenuItemImage::create("thumb.png", "", countSub);
        // Checks the sender as well: -100 can never be an index, so a call with any other sender
        // shows up in the record. The toggle member is read when the callback runs, by which time
        // it has been assigned.
        toggle = MenuItemToggle::createWithCallback(
            [this](Ref* sender) { seen.push_back(sender == toggle ? toggle->getSelectedIndex() : -100); }, first,
            second, third, nullptr);
        ASSERT_NE(toggle, nullptr);
        menu = Menu::create(toggle, nullptr);
        scene->addChild(menu);
        addTouchCounter(&below);
        // Only the toggle holds the sub-items it does not show.
        driver.stepFrames(1);
    }

    void resetMore() override
    {
        // The NodeLoaderLibrary singleton is shared by the whole process, so it is dropped along
        // with what the base class resets.
        ui::UiTest::resetMore();
        engine::NodeLoaderLibrary::destroyInstance();
    }

    // The toggle shows exactly this sub-item, filling it.
    void expectShows(MenuItem* item)
    {
        EXPECT_EQ(toggle->getSelectedItem(), item);
        // Comparing the whole list proves both that the item is a child and that no other sub-item
        // is.
        EXPECT_EQ(itemChildren(toggle), std::vector<MenuItem*>{item});
        EXPECT_EQ(toggle->getContentSize(), item->getContentSize());
        // Equal sizes and the same corner on screen together mean that the item covers the toggle
        // exactly.
        EXPECT_EQ(item->convertToWorldSpace(Vec2::ZERO), toggle->convertToWorldSpace(Vec2::ZERO));
    }

    static constexpr Vec2 kMiddle{480.0f, 320.0f};

    // Plain pointers that stay valid while the toggle holds the items; a test that makes the
    // toggle give one up needs its own RefPtr to go on using it.
    MenuItemImage* first = nullptr;
    MenuItemImage* second = nullptr;
    MenuItemImage* third = nullptr;
    MenuItemToggle* toggle = nullptr;
    Menu* menu = nullptr;
    // The index that the toggle showed at each call of its callback, oldest first.
    std::vector<int> seen;
    int subItemCalls = 0;
    // Touches that got past the menu to the listener behind it.
    int below = 0;
};

TEST_F(MenuItemToggleTest, StartsOnTheFirstSubItemSizedByIt)
{
    EXPECT_EQ(toggle->getSelectedIndex(), 0);
    expectShows(first);
    EXPECT_EQ(toggle->getContentSize(), Size(100, 40));
    EXPECT_EQ(toggle->getSubItems().size(), 3u);
}

TEST_F(MenuItemToggleTest, EachTapShowsTheNextSubItemWrappingAndTheCallbackSeesIt)
{
    // Four taps on three sub-items, so the run passes the end and goes on: indexes 1, 2, 0, 1.
    MenuItem* const expected[] = {second, third, first, second};
    for (MenuItem* item : expected) {
        touches.tap(kMiddle);
        expectShows(item);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(subItemCalls, 0) << "the sub-items only draw the toggle's states";
    EXPECT_EQ(below, 0);
}

TEST_F(MenuItemToggleTest, TheShownSubItemTakesThePressedLookAndLosesItWhenTheStateMoves)
{
    touches.began(kMiddle);
    EXPECT_TRUE(toggle->isSelected());
    // The press is passed on to the shown sub-item, since that is what draws the toggle.
    EXPECT_TRUE(first->isSelected());
    EXPECT_EQ(first->getDisplayedImage(), first->getSelectedImage());
    touches.ended(kMiddle);
    EXPECT_FALSE(first->isSelected());
    EXPECT_EQ(first->getDisplayedImage(), first->getNormalImage());
    expectShows(second);
    EXPECT_FALSE(second->isSelected());

    // A state chosen while the finger is down is shown pressed, the one left is not.
    touches.began(kMiddle);
    // Changed in the middle of a press, so the pressed look has to move from the second sub-item
    // to the third.
    toggle->setSelectedIndex(2);
    EXPECT_FALSE(second->isSelected());
    EXPECT_TRUE(third->isSelected());
    touches.cancelled(kMiddle);
    EXPECT_FALSE(third->isSelected());
    // The one entry is from the first, completed tap; neither setSelectedIndex nor the cancelled
    // touch calls the callback.
    EXPECT_EQ(seen, std::vector<int>{1});
}

// An index to select, the index expected to be shown afterwards, and whether the request must be
// refused with a log message.
struct IndexCase {
    int index;
    int shown;
    bool refused;
};

class MenuItemToggleIndexTest : public MenuItemToggleTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(MenuItemToggleIndexTest, SelectingAnIndexShowsThatSubItemAndAnyOtherIndexChangesNothing)
{
    // Starts from 1 and not from the initial 0, so that a refused index which wrongly reset the
    // toggle to its first sub-item would be noticed.
    toggle->setSelectedIndex(1);
    clearLog();
    toggle->setSelectedIndex(GetParam().index);
    EXPECT_EQ(toggle->getSelectedIndex(), GetParam().shown);
    expectShows(toggle->getSubItems()[static_cast<std::size_t>(GetParam().shown)].get());
    EXPECT_EQ(logged("no sub-item"), GetParam().refused);
    EXPECT_TRUE(seen.empty()) << "choosing a state is no activation";
}

// With three sub-items, -1 and 3 are the nearest indexes outside the range. Selecting 1 again
// changes nothing either, but it is a valid request and logs no refusal.
INSTANTIATE_TEST_SUITE_P(Cases, MenuItemToggleIndexTest,
                         ::testing::Values(IndexCase{0, 0, false}, IndexCase{2, 2, false}, IndexCase{1, 1, false},
                                           IndexCase{-1, 1, true}, IndexCase{3, 1, true}));

TEST_F(MenuItemToggleTest, ADisabledToggleKeepsItsStateLetsTouchesThroughAndDisablesItsPictures)
{
    toggle->setEnabled(false);
    // Disabling reaches the hidden sub-items too; otherwise one shown later could look enabled on
    // a disabled toggle.
    for (MenuItem* item :
         {static_cast<MenuItem*>(first), static_cast<MenuItem*>(second), static_cast<MenuItem*>(third)}) {
        EXPECT_FALSE(item->isEnabled());
    }
    EXPECT_EQ(first->getDisplayedImage(), first->getDisabledImage());
    // Calls the toggle directly, without the menu, to show that the toggle itself refuses while
    // disabled.
    toggle->activate();
    touches.tap(kMiddle);
    EXPECT_EQ(toggle->getSelectedIndex(), 0);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(below, 1);

    toggle->setEnabled(true);
    EXPECT_TRUE(third->isEnabled());
    touches.tap(kMiddle);
    // A single entry of 1: the two attempts while disabled left neither a call nor a step forward
    // behind.
    EXPECT_EQ(seen, std::vector<int>{1});
}

TEST_F(MenuItemToggleTest, AToggleWithoutSubItemsStillCallsAndTakesItsFirstSubItemWhenAdded)
{
    int calls = 0;
    MenuItemToggle* empty = MenuItemToggle::createWithCallback([&calls](Ref*) { ++calls; }, std::vector<MenuItem*>{});
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getSelectedIndex(), MenuItemToggle::NO_SELECTION);
    EXPECT_EQ(empty->getSelectedItem(), nullptr);
    EXPECT_EQ(empty->getContentSize(), Size::ZERO);
    empty->activate();
    EXPECT_EQ(calls, 1);
    // Even 0 is out of range while there are no sub-items.
    empty->setSelectedIndex(0);
    EXPECT_EQ(empty->getSelectedIndex(), MenuItemToggle::NO_SELECTION);

    MenuItemImage* a = MenuItemImage::create("frame.png", "");
    MenuItemImage* b = MenuItemImage::create("thumb.png", "");
    empty->addSubItem(a);
    EXPECT_EQ(empty->getSelectedItem(), a);
    EXPECT_EQ(empty->getContentSize(), Size(60, 30));
    // Only a toggle with nothing selected picks up the added sub-item; here a is already shown, so
    // b is held but stays hidden.
    empty->addSubItem(b);
    EXPECT_EQ(empty->getSelectedIndex(), 0);
    EXPECT_EQ(itemChildren(empty), std::vector<MenuItem*>{a});
    empty->activate();
    EXPECT_EQ(empty->getSelectedItem(), b);
    // Two calls for two activations; adding sub-items and selecting the first one called nothing.
    EXPECT_EQ(calls, 2);
}

TEST_F(MenuItemToggleTest, ItemsThatCannotBeSubItemsAreRefused)
{
    MenuItemImage* elsewhere = MenuItemImage::create("thumb.png", "");
    scene->addChild(elsewhere);
    // No item, the toggle itself, an item with another parent, the shown sub-item and a hidden
    // one. The last is no child of the toggle, so its parent cannot give it away as a duplicate.
    MenuItem* const refused[] = {nullptr, toggle, elsewhere, first, second};
    for (MenuItem* item : refused) {
        clearLog();
        toggle->addSubItem(item);
        // The log is cleared before each item, so every refusal has to leave a message of its own.
        EXPECT_GE(logCount(), 1u);
    }
    EXPECT_EQ(toggle->getSubItems().size(), 3u);
    EXPECT_EQ(elsewhere->getParent(), scene);
    expectShows(first);
}

TEST_F(MenuItemToggleTest, NewSubItemsReplaceTheOldOnesAndThoseTakenAgainStayAlive)
{
    RefPtr<MenuItemImage> fresh(MenuItemImage::create("button.png", ""));
    // The new list leaves this item out, so the toggle lets go of it; the extra reference keeps it
    // alive for the checks below.
    RefPtr<MenuItemImage> keptFirst(first);
    toggle->setSelectedIndex(0);
    touches.began(kMiddle);
    // third is in both the old list and the new one, and the toggle may be its only holder, so it
    // must survive the exchange. The finger is still down, which means that first is dropped while
    // it looks pressed.
    toggle->setSubItems({third, fresh.get()});
    touches.cancelled(kMiddle);
    EXPECT_EQ(toggle->getSubItems().size(), 2u);
    // The new list starts at its first entry, although third had index 2 in the old one.
    expectShows(third);
    EXPECT_EQ(third->getContentSize(), Size(30, 30));
    EXPECT_EQ(keptFirst->getParent(), nullptr);
    // An item that leaves the toggle must not keep the pressed look, as the later cancel no longer
    // reaches it.
    EXPECT_FALSE(keptFirst->isSelected());
    toggle->activate();
    expectShows(fresh.get());

    toggle->setSubItems({});
    EXPECT_EQ(toggle->getSelectedIndex(), MenuItemToggle::NO_SELECTION);
    EXPECT_TRUE(itemChildren(toggle).empty());
    EXPECT_EQ(toggle->getContentSize(), Size::ZERO);
}

TEST_F(MenuItemToggleTest, TheDumpShowsTheStateAndOnlyTheShownSubItem)
{
    toggle->setSelectedIndex(1);
    const testsupport::DumpTree tree(engine::dumpTree(menu));
    const std::vector<int> toggles = tree.ofKind("MenuItemToggle");
    ASSERT_EQ(toggles.size(), 1u);
    const testsupport::DumpNode& line = tree.nodes()[static_cast<std::size_t>(toggles[0])];
    EXPECT_EQ(line.field("selectedIndex"), "1");
    EXPECT_EQ(line.field("items"), "3");
    EXPECT_EQ(line.field("size"), "(60,30)");
    // The toggle reports three items but has one image below it in the dump, because hidden
    // sub-items are not in the node tree.
    EXPECT_EQ(tree.countBelow(toggles[0], "MenuItemImage"), 1);
}

// ---- from a layout file -------------------------------------------------------------------------

// Answers "onToggle" with a handler recording the index the toggle shows when it calls.
class ToggleResolver : public engine::SelectorResolver {
public:
    engine::MenuItemHandler onResolveMenuItemSelector(Ref*, const std::string& name) override
    {
        // Any other name gets an empty handler.
        if (name != "onToggle") {
            return {};
        }
        // The handler writes into this resolver, so the resolver must outlive the nodes that were
        // loaded with it.
        return [this](Ref* sender) {
            auto* toggle = dynamic_cast<MenuItemToggle*>(sender);
            seen.push_back(toggle != nullptr ? toggle->getSelectedIndex() : -100);
        };
    }
    engine::ControlHandler onResolveControlSelector(Ref*, const std::string&) override { return {}; }

    std::vector<int> seen;
};

// Adds loading from layout text to the toggle fixture; the toggle built in SetUp is there too but
// plays no part in these tests.
class MenuItemToggleLayoutTest : public MenuItemToggleTest {
protected:
    RefPtr<engine::Node> read(const std::string& text)
    {
        // Each call overwrites the same file, whose name the refusal tests then look for in the
        // log.
        EXPECT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, _dir.file("toggle.ccbi")));
        engine::LayoutReader reader(nullptr, nullptr, &resolver);
        // The RefPtr keeps the loaded tree alive after the reader is gone; it is null when the
        // layout was refused.
        return RefPtr<engine::Node>(reader.readNodeGraphFromFile("toggle.ccbi"));
    }

    // A member of the fixture, so it outlives the trees that the tests hold in local variables.
    ToggleResolver resolver;
};

TEST_F(MenuItemToggleLayoutTest, TheChildrenBecomeTheSubItemsAndTheSelectorHearsTheNewState)
{
    // The third child names the same selector as the toggle. If it were called as well, its sender
    // would be no toggle and the record would hold a -100.
    RefPtr<engine::Node> root = read(R"({"root": {"class": "Menu", "position": [0, 0], "children": [
        {"class": "MenuItemToggle", "tag": 5, "position": [200, 100], "selectedIndex": 1, "selector": "onToggle",
         "children": [
            {"class": "MenuItemImage", "normalImage": "button.png", "tag": 11},
            {"class": "MenuItemImage", "normalImage": "frame.png", "tag": 12},
            {"class": "MenuItem", "size": [10, 10], "tag": 13, "selector": "onToggle"}]}]}})");
    ASSERT_NE(root.get(), nullptr);
    auto* loaded = dynamic_cast<MenuItemToggle*>(root->getChildByTag(5));
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->getSubItems().size(), 3u);
    std::vector<int> tags;
    for (const RefPtr<MenuItem>& item : loaded->getSubItems()) {
        tags.push_back(item->getTag());
    }
    // The tags show that the sub-items keep the order of the children in the file.
    EXPECT_EQ(tags, (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(loaded->getSelectedIndex(), 1);
    EXPECT_EQ(itemChildren(loaded), std::vector<MenuItem*>{loaded->getSubItems()[1].get()});
    EXPECT_EQ(loaded->getContentSize(), Size(60, 30));
    EXPECT_EQ(loaded->getPosition(), Vec2(200, 100));

    loaded->activate();
    loaded->activate();
    // From the loaded index 1 the first activation goes to 2 and the second wraps to 0; loading
    // itself recorded nothing.
    EXPECT_EQ(resolver.seen, (std::vector<int>{2, 0})) << "only the toggle's own selector is called";
}

TEST_F(MenuItemToggleLayoutTest, WithoutAnIndexTheFirstChildIsShown)
{
    RefPtr<engine::Node> root = read(R"({"root": {"class": "MenuItemToggle", "enabled": false, "children": [
        {"class": "MenuItemImage", "normalImage": "thumb.png"}, {"class": "MenuItemImage", "normalImage": "frame.png"}]}})");
    auto* loaded = dynamic_cast<MenuItemToggle*>(root.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getSelectedIndex(), 0);
    EXPECT_EQ(loaded->getContentSize(), Size(30, 30));
    // Checks the second, hidden sub-item: "enabled": false on the toggle must reach it although it
    // is not shown.
    EXPECT_FALSE(loaded->getSubItems()[1]->isEnabled());
}

// The label names the test, the layout is the faulty text, and the fault is a part of the message
// that must be logged.
struct BadToggleCase {
    const char* label;
    const char* layout;
    const char* fault;
};

class MenuItemToggleBadLayoutTest : public MenuItemToggleLayoutTest,
                                    public ::testing::WithParamInterface<BadToggleCase> {};

TEST_P(MenuItemToggleBadLayoutTest, IsRefusedWithTheFault)
{
    // Drops earlier messages, so that both the fault and the file name must come from this read.
    clearLog();
    EXPECT_EQ(read(GetParam().layout).get(), nullptr);
    EXPECT_TRUE(logged(GetParam().fault));
    EXPECT_TRUE(logged("toggle.ccbi"));
}

// GoogleTest accepts only letters, digits and underscores in these names, so the labels are
// written without spaces. An index is refused when it equals the number of children: 2 with two
// children, where the message gives 0 to 1, and 0 with none.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuItemToggleBadLayoutTest,
    ::testing::Values(BadToggleCase{"AChildThatIsNoMenuItem",
                                    R"({"root": {"class": "MenuItemToggle", "children": [
                          {"class": "MenuItemImage", "normalImage": "thumb.png"},
                          {"class": "Sprite", "image": "thumb.png"}]}})",
                                    "must be a menu item"},
                      BadToggleCase{"AnIndexPastTheChildren",
                                    R"({"root": {"class": "MenuItemToggle", "selectedIndex": 2, "children": [
                          {"class": "MenuItemImage", "normalImage": "thumb.png"},
                          {"class": "MenuItemImage", "normalImage": "frame.png"}]}})",
                                    "'selectedIndex' must be the index of one of the toggle's children (0 to 1)"},
                      BadToggleCase{"AnIndexWithoutChildren",
                                    R"({"root": {"class": "MenuItemToggle", "selectedIndex": 0}})", "'selectedIndex'"},
                      BadToggleCase{"ANegativeIndex",
                                    R"({"root": {"class": "MenuItemToggle", "selectedIndex": -1, "children": [
                          {"class": "MenuItemImage", "normalImage": "thumb.png"}]}})",
                                    "'selectedIndex'"},
                      BadToggleCase{"AnIndexThatIsNoNumber",
                                    R"({"root": {"class": "MenuItemToggle", "selectedIndex": "first", "children": [
                          {"class": "MenuItemImage", "normalImage": "thumb.png"}]}})",
                                    "'selectedIndex' must be a whole number"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
