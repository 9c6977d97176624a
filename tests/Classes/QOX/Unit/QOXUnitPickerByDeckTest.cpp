/*
 * Drives the party picker, whose numbered slots sit above a unit grid, through taps, long presses
 * and drags, and checks both its slots and what it tells the page. Units carry selection numbers,
 * and filling the picker places each unit in the slot of its number. A drag swaps or moves icons
 * inside the picker and reports the pair of slots, while a drop on the list is only reported.
 * Because icons fly home over several frames, the tests check some state right after the finger
 * lifts and the rest after stepping the driver.
 */
#include "Classes/QOX/Unit/PickerStage.h"

#include "QOX/Common/QOXBadgeCircle.h"
#include "QOX/Unit/QOXUnitPickerByDeck.h"
#include "QOX/Unit/QOXUnitPickerByDeckObserver.h"

#include "engine/base/Array.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The party page behind the picker: every slot event it hears, in order.
class DeckPage : public QOXUnitPickerByDeckObserver {
public:
    void tappedDeckSelectionNumber(int slot) override { taps.push_back(slot); }
    void longTappedDeckSelectionNumber(int slot) override { longTaps.push_back(slot); }
    void replaceDeckSelectionOrder(int from, int to) override { replaces.emplace_back(from, to); }
    void unselectDeckSelectionNumber(int slot) override { unselects.push_back(slot); }

    // Each list keeps the order of its own kind of event; the order between different kinds isn't
    // recorded.
    std::vector<int> taps;
    std::vector<int> longTaps;
    std::vector<std::pair<int, int>> replaces;
    std::vector<int> unselects;
};

class QOXUnitPickerByDeckTest : public PickerStage {
protected:
    // A picker of the party size on the stage at the origin, its grid showing `units` units, the
    // units with the given selection numbers (unit i gets numbers[i]) in its slots.
    QOXUnitPickerByDeck* showDeck(int slots, const std::vector<int>& numbers)
    {
        // Five units more than there are numbers, so the grid has content even when a test passes
        // no numbers at all.
        fillUnits(static_cast<int>(numbers.size()) + 5);
        QOXUnitPickerByDeck* picker = QOXUnitPickerByDeck::createFromCcbi(slots, engine::Size(640.0f, 800.0f));
        if (picker == nullptr) {
            return nullptr;
        }
        // The drop tests aim at fixed screen points such as (320, 400), which hit the intended
        // area only while the picker stands at the origin.
        picker->setPosition(engine::Vec2::ZERO);
        show(picker, pageRows(static_cast<int>(numbers.size()) + 5), 1);
        picker->setDeckObserver(&deck);
        // The numbers must be set before the refill, which reads them to choose the slots.
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            container->getUnitById(static_cast<int>(i))->setSelectionNumber(numbers[i]);
        }
        refill(picker, numbers.size());
        return picker;
    }
    void refill(QOXUnitPickerByDeck* picker, std::size_t count)
    {
        // Units go in by rising id, which decides who comes first when two of them hold the same
        // number.
        auto* units = engine::Array::create();
        for (std::size_t i = 0; i < count; ++i) {
            units->addObject(container->getUnitById(static_cast<int>(i)));
        }
        picker->setupSelectionUnits(units);
    }
    // The unit id in each slot 1 .. slot count, -1 for an empty slot.
    static std::vector<int> slotUnits(const QOXUnitPickerByDeck* picker)
    {
        std::vector<int> ids;
        // Slots count from 1 while the returned vector counts from 0, so slot 3 is found at index
        // 2.
        for (int slot = 1; slot <= picker->getSlotCount(); ++slot) {
            const QOXUnitIcon* icon = picker->getIconFromMenuItem(slot);
            ids.push_back(icon != nullptr ? icon->getUnitId() : -1);
        }
        return ids;
    }
    static engine::Vec2 centreOf(const engine::Node* node)
    {
        // The middle is taken in the node's own space and then converted, so the position and
        // scale of its parents are included.
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    }
    static engine::Vec2 slotCentre(const QOXUnitPickerByDeck* picker, int slot)
    {
        // Measured on the menu item and not on the icon, since the icon leaves its place during a
        // drag.
        return centreOf(picker->getMenuItem(slot));
    }
    // A finger holds the slot's icon until it may be dragged, moves it to `to` in ten frames and
    // lets go there.
    void dragSlot(const QOXUnitPickerByDeck* picker, int slot, const engine::Vec2& to)
    {
        const engine::Vec2 from = slotCentre(picker, slot);
        holdForDrag(from);
        // The cast matters: integer division would give 0 for steps 1 to 9 and turn the path into
        // one jump. From x 100 to x 200 the finger passes 110, 120 and so on up to 200.
        for (int step = 1; step <= 10; ++step) {
            fingers.moved(from + (to - from) * (static_cast<float>(step) / 10.0f));
        }
        fingers.ended(to);
    }
    // Leaves the finger down, so the caller has to move it and end the touch itself.
    void holdForDrag(const engine::Vec2& at)
    {
        fingers.began(at);
        driver.stepSeconds(0.3);
    }

    DeckPage deck;
};

TEST_F(QOXUnitPickerByDeckTest, LayoutPerPartySizeWithItsRowsAndSlots)
{
    // A row takes five slots, so the sixth already opens a second row.
    const struct {
        int slots;
        int rows;
    } cases[] = {{5, 1}, {6, 2}, {10, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slots);
        QOXUnitPickerByDeck* picker = showDeck(c.slots, {});
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->getSlotCount(), c.slots);
        EXPECT_EQ(picker->getDeckIconCol(), c.rows);
        EXPECT_EQ(picker->getModeType(), QOXUnitPicker::kModeMultipleSelection);
        ASSERT_NE(picker->getModeSelectMenu(), nullptr);
        ASSERT_NE(picker->getBGFrame(), nullptr);
        for (int slot = 1; slot <= c.slots; ++slot) {
            EXPECT_NE(picker->getMenuItem(slot), nullptr) << slot;
        }
        EXPECT_EQ(picker->getMenuItem(c.slots + 1), nullptr);
        // The grid keeps the size of its layout under the slots.
        EXPECT_EQ(picker->getIconList()->getContentSize(), engine::Size(640.0f, 800.0f));
        // With no overlay open, the reported frame size is simply that of the frame sprite.
        EXPECT_EQ(picker->getModeFrameSize(), picker->getBGFrame()->getPreferredSize());
        // Clears the stage so that the next size is tested without the previous picker in the
        // scene.
        picker->removeFromParent();
    }
    // No layout exists for eleven slots, and creation answers with null.
    EXPECT_EQ(QOXUnitPickerByDeck::createFromCcbi(11, engine::Size(640.0f, 800.0f)), nullptr);
}

TEST_F(QOXUnitPickerByDeckTest, SlotsFilledFromSelectionNumbersFirstHolderWins)
{
    // Units 0 and 3 both hold 2; unit 4 holds a number beyond the party.
    QOXUnitPickerByDeck* picker = showDeck(5, {2, 1, 0, 2, 7, 5});
    ASSERT_NE(picker, nullptr);
    // Unit 1 holds 1 and unit 0 holds 2, so they take slots 1 and 2. Unit 3 comes too late for
    // slot 2, unit 2 has 0 and takes no slot, 7 is above the party size of 5, and unit 5 takes
    // slot 5.
    EXPECT_EQ(slotUnits(picker), (std::vector<int>{1, 0, -1, -1, 5}));

    // The slot icon shows the cost on top and no selection badge; the unit keeps its number.
    QOXUnit* unit = container->getUnitById(0);
    QOXUnitIcon* icon = picker->getIconFromMenuItem(2);
    auto* top = icon->getChildByTag<engine::Label>(QOXUnitIcon::kTagTopText);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getString(), unit->getUnitInfoBySortType(3));
    const engine::Node* badge = icon->getChildByTag(QOXUnitIcon::kTagSelectionMark);
    EXPECT_TRUE(badge == nullptr || !badge->isVisible());
    EXPECT_EQ(unit->getSelectionNumber(), 2);
    EXPECT_EQ(icon->getPosition(), picker->getDefaultPositionOfIcon(2));

    // A refill empties the slots whose number went away.
    unit->setSelectionNumber(0);
    refill(picker, 6);
    // With unit 0 out of the way, unit 3, which held 2 all along, now gets slot 2.
    EXPECT_EQ(slotUnits(picker), (std::vector<int>{1, 3, -1, -1, 5}));
}

TEST_F(QOXUnitPickerByDeckTest, TapsAndLongTapsReachThePageBySlot)
{
    QOXUnitPickerByDeck* picker = showDeck(5, {1, 3});
    ASSERT_NE(picker, nullptr);
    fingers.tap(slotCentre(picker, 3)); // its icon
    fingers.tap(slotCentre(picker, 4)); // an empty slot
    driver.stepSeconds(0.5);
    EXPECT_EQ(deck.taps, (std::vector<int>{3, 4}));
    fingers.longPress(slotCentre(picker, 1), 1.0);
    driver.stepSeconds(0.5);
    EXPECT_EQ(deck.longTaps, (std::vector<int>{1}));

    // Without a page nothing is told and nothing breaks.
    picker->setDeckObserver(nullptr);
    fingers.tap(slotCentre(picker, 3));
    driver.stepSeconds(0.5);
    // Still the two taps from before: neither the long press on slot 1 nor the tap without a page
    // added one.
    EXPECT_EQ(deck.taps.size(), 2u);
}

TEST_F(QOXUnitPickerByDeckTest, OverlayGrowsTheFrameAndMovesTheLowerRows)
{
    // Units 0 to 3 go to slots 1, 2, 6 and 7, so both rows hold icons.
    QOXUnitPickerByDeck* picker = showDeck(10, {1, 2, 6, 7});
    ASSERT_NE(picker, nullptr);
    // Taken before any overlay is shown, so every case below is measured against the resting
    // layout and not against the case before it.
    const engine::Size frameSize = picker->getBGFrame()->getPreferredSize();
    const float frameY = picker->getBGFrame()->getPositionY();
    std::vector<float> ys;
    for (int slot = 1; slot <= 10; ++slot) {
        ys.push_back(picker->getMenuItem(slot)->getPositionY());
    }
    // Each overlay is switched on and then off again, so the next one starts from the plain
    // layout. The extra height of 52 is 26 for each of the two rows.
    const struct {
        bool command;
        bool on;
        float extra;
    } cases[] = {{true, true, 52.0f}, {true, false, 0.0f}, {false, true, 52.0f}, {false, false, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << c.on);
        if (c.command) {
            picker->changeVisibleOfCommand(c.on);
        } else {
            picker->changeVisibleOfEquip(c.on);
        }
        EXPECT_EQ(picker->isCommandInfoVisible(), c.command && c.on);
        EXPECT_EQ(picker->isEquipInfoVisible(), !c.command && c.on);
        EXPECT_EQ(picker->getModeFrameSize(), engine::Size(frameSize.width, frameSize.height + c.extra));
        EXPECT_FLOAT_EQ(picker->getBGFrame()->getPositionY(), frameY - c.extra);
        for (int slot = 1; slot <= 10; ++slot) {
            // Only the first row's overlay lies above slots 6 to 10, so they move by 26, half of
            // what the frame gains; slots 1 to 5 stay.
            const float shift = slot > 5 && c.on ? 26.0f : 0.0f;
            EXPECT_FLOAT_EQ(picker->getMenuItem(slot)->getPositionY(), ys[slot - 1] - shift) << slot;
        }
        // Icons made now carry the overlay of the flags.
        refill(picker, 4);
        // Slot 6 holds unit 2, so there is an icon here to look at in all four cases.
        const QOXUnitIcon* icon = picker->getIconFromMenuItem(6);
        EXPECT_EQ(icon->getCustomInfo() != nullptr, c.on);
    }
}

TEST_F(QOXUnitPickerByDeckTest, DropsOfASlotIcon)
{
    // These lambdas capture nothing, which lets them convert to the plain function pointer in the
    // case table.
    const auto onList = [](const QOXUnitPickerByDeck*) { return engine::Vec2(320.0f, 400.0f); };
    const auto onFooter = [](const QOXUnitPickerByDeck*) { return engine::Vec2(320.0f, 60.0f); };
    const auto onFrame = [](const QOXUnitPickerByDeck* p) {
        // The frame's margin between the slots and the picker's top edge.
        return engine::Vec2(slotCentre(p, 1).x, 796.0f);
    };
    // Every case starts with unit 0 in slot 1 and unit 1 in slot 3 and drags slot 1. The field
    // `after` lists the unit ids per slot once everything has come to rest.
    const struct {
        const char* name;
        engine::Vec2 (*to)(const QOXUnitPickerByDeck*);
        std::vector<std::pair<int, int>> replaces;
        std::vector<int> unselects;
        std::vector<int> after;
    } cases[] = {
        {"filled onto filled", [](const QOXUnitPickerByDeck* p) { return slotCentre(p, 3); }, {{1, 3}}, {},
         {1, -1, 0, -1, -1}},
        {"filled onto empty", [](const QOXUnitPickerByDeck* p) { return slotCentre(p, 4); }, {{1, 4}}, {},
         {-1, -1, 1, 0, -1}},
        {"onto the list", onList, {}, {1}, {0, -1, 1, -1, -1}},
        {"onto the footer", onFooter, {}, {}, {0, -1, 1, -1, -1}},
        {"onto the frame", onFrame, {}, {}, {0, -1, 1, -1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The page is shared by all cases, so without this reset the events of earlier cases would
        // be compared too.
        deck = DeckPage();
        QOXUnitPickerByDeck* picker = showDeck(5, {1, 3});
        ASSERT_NE(picker, nullptr);
        dragSlot(picker, 1, c.to(picker));
        // Long enough for the flights home to finish; the checks on rest positions and returning
        // slots below depend on it.
        driver.stepSeconds(1.0);
        EXPECT_EQ(deck.replaces, c.replaces);
        EXPECT_EQ(deck.unselects, c.unselects);
        EXPECT_TRUE(deck.taps.empty());
        // A drop on the list reports slot 1 but leaves unit 0 in it: the picker only tells the
        // page, which is expected to change the selection and refill.
        EXPECT_EQ(slotUnits(picker), c.after);
        // Every icon is back at rest in the middle of its slot, drawn in the ordinary order
        // (after an unselect the page rebuilds the slots instead).
        for (int slot = 1; slot <= 5 && c.unselects.empty(); ++slot) {
            if (const QOXUnitIcon* icon = picker->getIconFromMenuItem(slot)) {
                EXPECT_EQ(icon->getPosition(), picker->getDefaultPositionOfIcon(slot)) << slot;
                EXPECT_FLOAT_EQ(icon->getGlobalZOrder(), 0.0f) << slot;
                EXPECT_FLOAT_EQ(icon->getParent()->getScale(), 1.0f) << slot;
            }
        }
        EXPECT_TRUE(picker->getReturningSlots().empty());
        picker->removeFromParent();
    }
}

TEST_F(QOXUnitPickerByDeckTest, WhileDraggingTheIconDrawsOnTopAndFilledTargetsSwell)
{
    QOXUnitPickerByDeck* picker = showDeck(5, {1, 3});
    ASSERT_NE(picker, nullptr);
    QOXUnitIcon* icon = picker->getIconFromMenuItem(1);
    // The swelling scales this holder inside the menu item, so the slot itself keeps its size.
    const engine::Node* holder3 = picker->getMenuItem(3)->getChildByTag(QOXUnitPickerByDeck::kTagIconHolder);
    holdForDrag(slotCentre(picker, 1));
    fingers.moved(slotCentre(picker, 1) + engine::Vec2(30.0f, 0.0f));
    EXPECT_FLOAT_EQ(icon->getGlobalZOrder(), 100.0f);

    // Over the filled slot 3: it swells; over the empty slot 4 nothing swells.
    fingers.moved(slotCentre(picker, 3));
    // The action starts with the move itself, before any frame has run; the scale reaches 1.1 only
    // after the frames that follow.
    EXPECT_NE(holder3->getActionByTag(QOXUnitPickerByDeck::kActionTagEmphasisOn), nullptr);
    driver.stepFrames(3);
    EXPECT_FLOAT_EQ(holder3->getScale(), 1.1f);
    fingers.moved(slotCentre(picker, 4));
    driver.stepFrames(3);
    EXPECT_FLOAT_EQ(holder3->getScale(), 1.0f);
    // An empty slot has no icon holder, so there is nothing in it that could swell.
    EXPECT_EQ(picker->getMenuItem(4)->getChildByTag(QOXUnitPickerByDeck::kTagIconHolder), nullptr);
    fingers.ended(slotCentre(picker, 4));
    EXPECT_EQ(deck.replaces, (std::vector<std::pair<int, int>>{{1, 4}}));
}

TEST_F(QOXUnitPickerByDeckTest, ASwapFliesBothIconsHomeAndReturningSlotsIgnoreDrops)
{
    QOXUnitPickerByDeck* picker = showDeck(5, {1, 3, 5});
    ASSERT_NE(picker, nullptr);
    // No frames run after the finger lifts, so the checks that follow see the swap in mid-flight.
    dragSlot(picker, 1, slotCentre(picker, 3));
    EXPECT_EQ(deck.replaces, (std::vector<std::pair<int, int>>{{1, 3}}));
    // The slots have already changed hands although the icons are still on their way: the contents
    // switch at the drop, and the flight only affects the drawing.
    EXPECT_EQ(slotUnits(picker), (std::vector<int>{1, -1, 0, -1, 2}));
    // Unit 1 still flies from slot 3 to slot 1, over everything.
    ASSERT_TRUE(picker->isReturningSlot(1));
    QOXUnitIcon* flying = picker->getIconFromMenuItem(1);
    EXPECT_NE(flying->getPosition(), picker->getDefaultPositionOfIcon(1));
    EXPECT_FLOAT_EQ(flying->getGlobalZOrder(), 100.0f);

    // A drop of the returning slot's icon changes nothing; a drop onto the returning slot sends
    // the dropped icon home.
    picker->onDragFinishedOfDeck(flying);
    QOXUnitIcon* fifth = picker->getIconFromMenuItem(5);
    // An icon's position is relative to its parent, so the screen point has to be converted before
    // the icon can be placed over slot 1.
    fifth->setPosition(fifth->getParent()->convertToNodeSpace(slotCentre(picker, 1)));
    picker->onDragFinishedOfDeck(fifth);
    // The swap is still the only event, so neither drop was reported.
    EXPECT_EQ(deck.replaces.size(), 1u);
    EXPECT_TRUE(deck.unselects.empty());

    driver.stepSeconds(1.0);
    EXPECT_TRUE(picker->getReturningSlots().empty());
    EXPECT_EQ(slotUnits(picker), (std::vector<int>{1, -1, 0, -1, 2}));
    for (int slot : {1, 3, 5}) {
        const QOXUnitIcon* icon = picker->getIconFromMenuItem(slot);
        EXPECT_EQ(icon->getPosition(), picker->getDefaultPositionOfIcon(slot)) << slot;
        EXPECT_FLOAT_EQ(icon->getGlobalZOrder(), 0.0f) << slot;
    }
    // The moved icons answer fingers in their new slots.
    fingers.tap(slotCentre(picker, 3));
    driver.stepSeconds(0.5);
    EXPECT_EQ(deck.taps, (std::vector<int>{3}));
    dragSlot(picker, 3, slotCentre(picker, 1));
    // Looks at the last entry because the swap from 1 to 3 is still in the list. The pair (3, 1)
    // shows that the icon reports the slot it is in now and not the one it came from.
    EXPECT_EQ(deck.replaces.back(), std::make_pair(3, 1));
}

} // namespace
