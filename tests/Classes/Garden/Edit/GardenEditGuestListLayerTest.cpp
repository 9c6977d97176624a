/*
 * Tests the panel that lists the guests in a table and passes taps on to an observer. update()
 * takes the guests, the two filter values and the history state, splits the guests into rows of
 * five and refreshes the table, the scroll indicator and the button pictures. show() puts a panel
 * on the running scene with a recording observer, and the tests compare the recorded calls as
 * whole lists, so an extra or missing report fails. The table itself is made only when the panel
 * enters the stage, which is why most tests go through show().
 */
#include "Garden/Edit/GardenEditGuestListLayer.h"

#include "Classes/Garden/Edit/GardenEditDialogFixture.h"

#include "Garden/Edit/GardenEditGuestHelpDialog.h"
#include "Garden/Edit/GardenEditGuestIconTableCell.h"
#include "Garden/Edit/GardenEditGuestListLayerObserver.h"
#include "Garden/Edit/GardenEditMenuIcon.h"
#include "Garden/Edit/GardenEditMenuIconLayout.h"

#include "engine/base/Array.h"
#include "engine/ui/TableView.h"
#include "support/NodeSearch.h"

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Writes down what the panel reports, with the item id of a tapped guest.
class RecordingGuestListObserver : public GardenEditGuestListLayerObserver {
public:
    void onSwitchedAttrFilter(GardenEditGuestListLayer* list) override { record("attribute", list); }
    void onSwitchedRarityFilter(GardenEditGuestListLayer* list) override { record("rarity", list); }
    void onSwitchedHistoryFilter(GardenEditGuestListLayer* list) override { record("history", list); }
    void onRemovedGuest(GardenEditGuestListLayer* list) override { record("remove", list); }
    void onSelectedExchangeGuest(GardenEditGuestListLayer* list, GardenEditMenuIcon* icon) override
    {
        // A report without an icon is written as "none", so it fails a comparison instead of
        // crashing the test.
        record("guest " + (icon != nullptr ? std::to_string(icon->getParameter().id) : std::string("none")), list);
    }

    // The panel that the reports must name, set by show(). A report from any other panel gets a
    // suffix in record() and so matches no expected call.
    GardenEditGuestListLayer* expected = nullptr;
    Calls calls;

private:
    void record(const std::string& call, GardenEditGuestListLayer* list)
    {
        calls.push_back(list == expected ? call : call + " (from another panel)");
    }
};

// Well away from 0, which is the id of an icon without a guest.
constexpr int kFirstGuestId = 20001;

} // namespace

class GardenEditGuestListLayerTest : public GardenEditDialogFixture {
protected:
    // The panel of the layout on the running scene, clear of the scene's own bars, with the
    // recording observer; on the stage after one frame.
    GardenEditGuestListLayer* show(const std::string& path)
    {
        GardenEditGuestListLayer* panel = GardenEditGuestListLayer::createFromCcbi(path);
        KWScene* scene = shownScene();
        if (panel == nullptr || scene == nullptr) {
            ADD_FAILURE() << "no panel from " << path;
            return nullptr;
        }
        panel->setPosition(engine::Vec2(50, 300));
        panel->setObserver(&_observer);
        // Set before the first tap can happen, or the reports would be marked as coming from
        // another panel.
        _observer.expected = panel;
        scene->addChild(panel);
        _driver.stepFrames(1);
        return panel;
    }

    // Guests with ids from kFirstGuestId, each owning two copies of which `onSlots` are placed.
    std::vector<GardenEditGuestData*> guests(int count, int onSlots = 0)
    {
        std::vector<GardenEditGuestData*> made;
        for (int i = 0; i < count; ++i) {
            const std::string json = R"({"item_id": )" + std::to_string(kFirstGuestId + i) +
                                     R"(, "num": 2, "title": "Guest )" + std::to_string(i) +
                                     R"(", "i_path": "phtml/img/qox/garden/edit/limit.png"})";
            // item() keeps a reference in the fixture, so the plain pointers returned from here
            // stay good until TearDown().
            auto* guest = dynamic_cast<GardenEditGuestData*>(item(GardenObjectTypes::Guest, json));
            if (guest == nullptr) {
                ADD_FAILURE() << "no guest " << i;
                continue;
            }
            // The number of placed copies is not in the reply above and has to follow setup(),
            // which item() has already run.
            guest->setUse(onSlots);
            made.push_back(guest);
        }
        return made;
    }

    // Gives null when the panel has no list, when the table is not made yet or when the table has
    // no guest row at that index.
    static GardenEditGuestIconTableCell* cellAt(GardenEditGuestListLayer* panel, ssize_t row)
    {
        engine::TableView* table = panel->getIconList() != nullptr ? panel->getIconList()->getTable() : nullptr;
        return table != nullptr ? dynamic_cast<GardenEditGuestIconTableCell*>(table->cellAtIndex(row)) : nullptr;
    }

    // A point on the icon, in scene space, at a height share of its box (0 bottom, 1 top).
    static engine::Vec2 onIcon(const GardenEditMenuIcon* icon, float heightShare)
    {
        const engine::Size size = icon->getContentSize();
        // The share is taken of the icon's own box and then turned into a world point, so it holds
        // wherever the table has scrolled: 0.5 is the icon's middle.
        return icon->convertToWorldSpace(engine::Vec2(size.width / 2, size.height * heightShare));
    }

    RecordingGuestListObserver _observer;
};

// ---- rows -------------------------------------------------------------------------------------

struct RowCase {
    const char* layout;
    int guests;
    int rows;
    // Icons shown in the last row.
    int lastRowShown;
    // True when the rows do not fit into the table's view and a scroll indicator is expected.
    bool indicator;
};

class GardenEditGuestListRowTest : public GardenEditGuestListLayerTest,
                                   public ::testing::WithParamInterface<RowCase> {};

TEST_P(GardenEditGuestListRowTest, GuestsFillRowsOfFiveAndOnlyATallTableHasAnIndicator)
{
    const RowCase& c = GetParam();
    GardenEditGuestListLayer* panel = show(c.layout);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getIconList(), nullptr);
    ASSERT_NE(panel->getScrollNaviNode(), nullptr);
    panel->update(guests(c.guests), 0, 0, false);

    ASSERT_EQ(panel->getRowCount(), c.rows);
    EXPECT_EQ(panel->numberOfCellsInTableView(panel->getIconList()), c.rows);
    const float width = panel->getContentSize().width;
    // The first row is 6 taller than the second, so the height depends on the index and cannot be
    // one constant for the table.
    EXPECT_EQ(panel->tableCellSizeAtIndex(panel->getIconList(), 0), engine::Size(width, 110));
    EXPECT_EQ(panel->tableCellSizeAtIndex(panel->getIconList(), 1), engine::Size(width, 104));
    // Runs on from row to row, so it proves that guests keep their order without gaps or repeats.
    // Eleven guests give 20001 to 20005, then 20006 to 20010, then 20011 alone.
    int id = kFirstGuestId;
    for (ssize_t row = 0; row < c.rows; ++row) {
        SCOPED_TRACE(row);
        GardenEditGuestIconTableCell* cell = cellAt(panel, row);
        ASSERT_NE(cell, nullptr);
        const int shown = row == c.rows - 1 ? c.lastRowShown : 5;
        ASSERT_EQ(panel->getRow(row).size(), static_cast<std::size_t>(shown));
        ASSERT_NE(cell->getIcons(), nullptr);
        // A row has five icons even when it shows fewer; the spare ones are hidden and carry id 0.
        ASSERT_EQ(cell->getIcons()->count(), 5u);
        for (int i = 0; i < 5; ++i) {
            GardenEditMenuIcon* icon = cell->getIconAt(i);
            ASSERT_NE(icon, nullptr) << i;
            EXPECT_EQ(icon->isVisible(), i < shown) << i;
            if (i >= shown) {
                EXPECT_EQ(icon->getParameter().id, 0) << i;
                continue;
            }
            EXPECT_EQ(icon->getParameter().id, id++) << i;
            EXPECT_EQ(icon->getContentSize(), engine::Size(100, 100)) << i;
            // Icons 100 wide stand 102 apart, which leaves a gap of 2 and puts their centres at
            // 50, 152, 254, 356 and 458.
            EXPECT_EQ(icon->getPosition(), engine::Vec2(50.0f + 102.0f * static_cast<float>(i), 50.0f)) << i;
            ASSERT_NE(icon->getLayout(), nullptr) << i;
        }
    }
    // Catches guests that no row showed, as the id must have moved on by exactly the number given.
    EXPECT_EQ(id, kFirstGuestId + c.guests);

    EXPECT_EQ(panel->getScrollNavigator() != nullptr, c.indicator);
    EXPECT_EQ(panel->getScrollNaviNode()->getChildrenCount(), c.indicator ? 1u : 0u);
    if (c.indicator) {
        engine::TableView* table = panel->getIconList()->getTable();
        EXPECT_EQ(panel->getScrollNavigator()->getParent(), panel->getScrollNaviNode());
        // The indicator spans the view of the table, and its anchor in the middle of the bottom
        // edge lets it grow upwards from its node.
        EXPECT_EQ(panel->getScrollNavigator()->getContentSize().height, table->getViewSize().height);
        EXPECT_EQ(panel->getScrollNavigator()->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    }
}

// The counts sit at the edges of the split: 0 guests make no row, 5 fill one row without starting
// another, and 11 leave one guest for a third. Two rows still fit without an indicator and three
// do not, in both layouts where 11 are tried.
INSTANTIATE_TEST_SUITE_P(Counts, GardenEditGuestListRowTest,
                         ::testing::Values(RowCase{GardenEditGuestListLayer::kDeployLayoutFile, 0, 0, 0, false},
                                           RowCase{GardenEditGuestListLayer::kDeployLayoutFile, 5, 1, 5, false},
                                           RowCase{GardenEditGuestListLayer::kDeployLayoutFile, 11, 3, 1, true},
                                           RowCase{GardenEditGuestListLayer::kExchangeLayoutFile, 7, 2, 2, false},
                                           RowCase{GardenEditGuestListLayer::kExchangeLayoutFile, 11, 3, 1, true}));

TEST_F(GardenEditGuestListLayerTest, ANewFillReplacesTheRowsAndTheIndicatorGoesWithATallTable)
{
    GardenEditGuestListLayer* panel = show(GardenEditGuestListLayer::kDeployLayoutFile);
    ASSERT_NE(panel, nullptr);
    panel->update(guests(11), 0, 0, false);
    // Both fills need an indicator, so this shows that the second one replaces the first and is
    // not stacked on it.
    panel->update(guests(12), 0, 0, false);
    // The indicator of the first fill left with it: one indicator at a time.
    EXPECT_EQ(panel->getScrollNaviNode()->getChildrenCount(), 1u);
    // Held so that it can still be asked for its parent after the next fill has dropped it.
    engine::RefPtr<ScrollNavigator> first(panel->getScrollNavigator());
    ASSERT_TRUE(first);

    panel->update(guests(4), 0, 0, false);
    EXPECT_EQ(panel->getRowCount(), 1);
    EXPECT_EQ(panel->getScrollNavigator(), nullptr);
    EXPECT_EQ(panel->getScrollNaviNode()->getChildrenCount(), 0u);
    EXPECT_EQ(first->getParent(), nullptr);
    GardenEditGuestIconTableCell* cell = cellAt(panel, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->getIconAt(3)->isVisible());
    EXPECT_FALSE(cell->getIconAt(4)->isVisible());
}

TEST_F(GardenEditGuestListLayerTest, ScrollingTheTableMovesTheIndicator)
{
    GardenEditGuestListLayer* panel = show(GardenEditGuestListLayer::kDeployLayoutFile);
    ASSERT_NE(panel, nullptr);
    // Twenty guests make four rows, more than the view holds, so there is something to scroll.
    panel->update(guests(20), 0, 0, false);
    ScrollNavigator* navigator = panel->getScrollNavigator();
    ASSERT_NE(navigator, nullptr);
    ASSERT_NE(navigator->getPointer(), nullptr);
    engine::TableView* table = panel->getIconList()->getTable();
    const float atTop = navigator->getPointer()->getPositionY();
    // Moves the content to its far end, where the last rows are in view; the pointer must follow
    // without another update().
    table->setContentOffset(table->maxContainerOffset());
    const float atBottom = navigator->getPointer()->getPositionY();
    EXPECT_LT(atBottom, atTop);
    // A pointer that rests on the bottom edge has its centre at half its own height, so one 40
    // high would stand at 20.
    EXPECT_NEAR(atBottom, navigator->getPointer()->getContentSize().height / 2, 0.5f);
}

// ---- icons ------------------------------------------------------------------------------------

TEST_F(GardenEditGuestListLayerTest, AGuestWithNoCopyLeftSaysAllGuestsInYellowAndHoldsNone)
{
    GardenEditGuestListLayer* panel = show(GardenEditGuestListLayer::kDeployLayoutFile);
    ASSERT_NE(panel, nullptr);
    struct Case {
        int onSlots;
        const char* top;
        const char* held;
    };
    // The guest owns two copies, and the held number is what remains after the placed ones: 2
    // placed leaves 0/2, 1 leaves 1/2 and 0 leaves 2/2. Only the first case has none left and gets
    // the text.
    for (const Case& c : {Case{2, "All Guests", "Held: 0/2"}, Case{1, "", "Held: 1/2"}, Case{0, "", "Held: 2/2"}}) {
        SCOPED_TRACE(c.onSlots);
        panel->update(guests(1, c.onSlots), 0, 0, false);
        GardenEditGuestIconTableCell* cell = cellAt(panel, 0);
        ASSERT_NE(cell, nullptr);
        GardenEditMenuIcon* icon = cell->getIconAt(0);
        const GardenEditMenuIcon::Parameter& parameter = icon->getParameter();
        EXPECT_EQ(parameter.title, "Guest 0");
        EXPECT_EQ(parameter.iconPath, "phtml/img/qox/garden/edit/limit.png");
        EXPECT_EQ(parameter.ownedCount, 2);
        EXPECT_EQ(parameter.copiesOnSlots, c.onSlots);
        EXPECT_EQ(parameter.topText, c.top);
        GardenEditMenuIconLayout* layout = icon->getLayout();
        ASSERT_NE(layout, nullptr);
        ASSERT_NE(layout->getTopLabel(), nullptr);
        // The label belongs to the layout and stays there in all three cases, so its visibility
        // has to follow the count.
        EXPECT_EQ(layout->getTopLabel()->isVisible(), c.onSlots == 2);
        if (c.onSlots == 2) {
            EXPECT_EQ(layout->getTopLabel()->getString(), "All Guests");
            EXPECT_EQ(layout->getTopLabel()->getTextColor(), engine::Color4B(255, 255, 0, 255));
        }
        ASSERT_NE(layout->getCountPlate(), nullptr);
        EXPECT_TRUE(layout->getCountPlate()->isVisible());
        auto* held = layout->getCountPlate()->getChildByName<engine::Label>(GardenEditMenuIconLayout::kNumLabelName);
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->getString(), c.held);
    }
}

TEST_F(GardenEditGuestListLayerTest, ATappedGuestReachesTheObserverWithItsId)
{
    GardenEditGuestListLayer* panel = show(GardenEditGuestListLayer::kExchangeLayoutFile);
    ASSERT_NE(panel, nullptr);
    panel->update(guests(7), 0, 0, false);
    GardenEditGuestIconTableCell* second = cellAt(panel, 1);
    ASSERT_NE(second, nullptr);
    // The second icon of the second row is the guest at index 5 + 1 = 6, so id 20007 is expected.
    _touch.tap(onIcon(second->getIconAt(1), 0.5f));
    _driver.stepFrames(1);
    EXPECT_EQ(_observer.calls, (Calls{"guest " + std::to_string(kFirstGuestId + 6)}));

    // A long press is no tap.
    _observer.calls.clear();
    _touch.longPress(onIcon(second->getIconAt(0), 0.5f), 1.0);
    _driver.stepFrames(1);
    EXPECT_TRUE(_observer.calls.empty());
}

TEST_F(GardenEditGuestListLayerTest, EmptiedPlacesAndIconsOutsideTheTableAreNotReported)
{
    GardenEditGuestListLayer* panel = show(GardenEditGuestListLayer::kDeployLayoutFile);
    ASSERT_NE(panel, nullptr);
    panel->update(guests(11), 0, 0, false);
    engine::TableView* table = panel->getIconList()->getTable();
    ASSERT_NE(table, nullptr);
    // The third row stands half below the table's view; its lower part lies outside the table.
    GardenEditGuestIconTableCell* third = cellAt(panel, 2);
    ASSERT_NE(third, nullptr);
    GardenEditMenuIcon* cut = third->getIconAt(0);
    // The lower edge of the table's view in world space, the same space that onIcon() answers in,
    // so the two heights can be compared.
    const float viewBottom = table->convertToWorldSpace(engine::Vec2::ZERO).y;
    const engine::Vec2 below = onIcon(cut, 0.05f);
    // These two checks make sure that the view's edge cuts through the icon. If the row lay fully
    // inside or outside, the taps below would prove nothing.
    ASSERT_LT(below.y, viewBottom);
    ASSERT_GT(onIcon(cut, 0.9f).y, viewBottom);
    _touch.tap(below);
    _driver.stepFrames(1);
    EXPECT_TRUE(_observer.calls.empty());
    _touch.tap(onIcon(cut, 0.9f));
    _driver.stepFrames(1);
    // The same icon does report when it is touched on its visible part, so it was the place of the
    // tap that mattered. It holds the eleventh guest, 20011.
    EXPECT_EQ(_observer.calls, (Calls{"guest " + std::to_string(kFirstGuestId + 10)}));

    // Fewer guests hide the icons of places left empty; they keep their size and place.
    _observer.calls.clear();
    // Six guests leave one in the second row, so its third icon loses the guest it had.
    panel->update(guests(6), 0, 0, false);
    GardenEditGuestIconTableCell* second = cellAt(panel, 1);
    ASSERT_NE(second, nullptr);
    GardenEditMenuIcon* emptied = second->getIconAt(2);
    ASSERT_FALSE(emptied->isVisible());
    _touch.tap(onIcon(emptied, 0.5f));
    _driver.stepFrames(1);
    EXPECT_TRUE(_observer.calls.empty());

    // Nor does a hidden panel report its guests.
    panel->setVisible(false);
    // This icon still holds guest 20006 and is itself visible, so only the hidden panel can keep
    // the tap from being reported.
    _touch.tap(onIcon(second->getIconAt(0), 0.5f));
    _driver.stepFrames(1);
    EXPECT_TRUE(_observer.calls.empty());
}

// ---- buttons ----------------------------------------------------------------------------------

TEST_F(GardenEditGuestListLayerTest, FilterButtonsShowTheirValuesAndTheHistoryButtonItsState)
{
    GardenEditGuestListLayer* panel = show(GardenEditGuestListLayer::kDeployLayoutFile);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getRareButton(), nullptr);
    ASSERT_NE(panel->getAttrButton(), nullptr);
    ASSERT_NE(panel->getHistoryButton(), nullptr);
    struct Case {
        int rarity;
        int attribute;
        bool history;
    };
    const std::string folder = "phtml/img/qox/garden/edit/";
    // The zeros in the second case have pictures of their own, just like the other values. The
    // history state flips from case to case, so a button that kept its old picture would be
    // noticed.
    for (const Case& c : {Case{3, 5, true}, Case{0, 0, false}, Case{5, 6, true}, Case{1, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.rarity) + " " + std::to_string(c.attribute) + " " + (c.history ? "on" : "off"));
        panel->update(guests(2), c.rarity, c.attribute, c.history);
        // Both states must change together, or a pressed button would show the picture of an
        // earlier filter value.
        for (engine::Control::State state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED}) {
            engine::Scale9Sprite* rarity = panel->getRareButton()->getBackgroundSpriteForState(state);
            engine::Scale9Sprite* attribute = panel->getAttrButton()->getBackgroundSpriteForState(state);
            EXPECT_EQ(pictureOf(rarity), folder + "rarity-btn-" + std::to_string(c.rarity) + ".png");
            EXPECT_EQ(pictureOf(attribute), folder + "zokusei-btn-" + std::to_string(c.attribute) + ".png");
            ASSERT_NE(rarity, nullptr);
            // The swapped picture has to take the button's size, whatever its own size is.
            EXPECT_EQ(rarity->getPreferredSize(), panel->getRareButton()->getPreferredSize());
        }
        EXPECT_EQ(pictureOf(panel->getHistoryButton()->getBackgroundSpriteForState(engine::Control::State::NORMAL)),
                  folder + (c.history ? "btn_log2.png" : "btn_log2_.png"));
    }
}

TEST_F(GardenEditGuestListLayerTest, EachButtonClicksAndTellsTheObserver)
{
    GardenEditGuestListLayer* panel = show(GardenEditGuestListLayer::kDeployLayoutFile);
    ASSERT_NE(panel, nullptr);
    panel->update(guests(3), 1, 1, false);
    // Button tags in the layout, each with the call it must cause.
    const std::pair<int, const char*> buttons[] = {{1, "attribute"}, {2, "rarity"}, {3, "history"}, {4, "remove"}};
    for (const auto& [tag, call] : buttons) {
        SCOPED_TRACE(call);
        _observer.calls.clear();
        _audio->clearCalls();
        ASSERT_TRUE(tapOn(button(panel, tag)));
        // The whole list is compared, so a tap must cause one report and no other.
        EXPECT_EQ(_observer.calls, Calls{call});
        EXPECT_EQ(clicks(), 1);
    }

    // Without an observer the buttons still click and report nothing.
    panel->setObserver(nullptr);
    // Clears what the loop above recorded; otherwise the check for no calls would see the last
    // report.
    _observer.calls.clear();
    _audio->clearCalls();
    for (const auto& [tag, call] : buttons) {
        ASSERT_TRUE(tapOn(button(panel, tag))) << call;
    }
    EXPECT_TRUE(_observer.calls.empty());
    // One click for each of the four buttons, so the sound does not depend on an observer.
    EXPECT_EQ(clicks(), 4);
}

TEST_F(GardenEditGuestListLayerTest, TheExchangePanelHasNoRemoveButton)
{
    GardenEditGuestListLayer* panel = show(GardenEditGuestListLayer::kExchangeLayoutFile);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(button(panel, 4), nullptr);
    // The history button has tag 3 in this layout too, so one set of tags serves both panels.
    ASSERT_TRUE(tapOn(button(panel, 3)));
    EXPECT_EQ(_observer.calls, Calls{"history"});
}

TEST_F(GardenEditGuestListLayerTest, TheHelpButtonClicksAndOpensTheHelpPage)
{
    GardenEditGuestListLayer* panel = show(GardenEditGuestListLayer::kExchangeLayoutFile);
    ASSERT_NE(panel, nullptr);
    _audio->clearCalls();
    ASSERT_TRUE(tapOn(button(panel, 5)));
    EXPECT_EQ(clicks(), 1);
    ModalLayer* modal = shownModal();
    ASSERT_NE(modal, nullptr);
    // Searches inside the modal layer, since a layer being shown does not prove that it holds the
    // help page.
    EXPECT_NE(testsupport::findNode(modal, [](engine::Node* node) {
                  return dynamic_cast<GardenEditGuestHelpDialog*>(node) != nullptr;
              }),
              nullptr);
    // The panel opens the help page by itself and tells the observer nothing.
    EXPECT_TRUE(_observer.calls.empty());
}

// ---- reading ----------------------------------------------------------------------------------

TEST_F(GardenEditGuestListLayerTest, AMissingLayoutGivesNoPanel)
{
    EXPECT_EQ(GardenEditGuestListLayer::createFromCcbi("ccbi/garden/edit/NoSuchGuestLayer.ccbi"), nullptr);
    EXPECT_EQ(GardenEditGuestListLayer::createFromCcbi(""), nullptr);
}

TEST_F(GardenEditGuestListLayerTest, ThePanelBecomesItsTableObserverWhenItEnters)
{
    GardenEditGuestListLayer* panel = GardenEditGuestListLayer::createFromCcbi(GardenEditGuestListLayer::kDeployLayoutFile);
    ASSERT_NE(panel, nullptr);
    // The panel is not on a scene yet, so the test holds it until it is added.
    engine::RefPtr<GardenEditGuestListLayer> keep(panel);
    ASSERT_NE(panel->getIconList(), nullptr);
    // Filled before it is shown: the table made on entering asks for the rows at once.
    panel->update(guests(6), 0, 0, false);
    // update() has to store the rows without a table, as there is none before the panel enters.
    EXPECT_EQ(panel->getIconList()->getTable(), nullptr);
    shownScene()->addChild(panel);
    _driver.stepFrames(1);
    // Entering makes the panel the list's observer; without that the table could not ask it for
    // the stored rows.
    EXPECT_EQ(panel->getIconList()->getObserver(), panel);
    ASSERT_NE(panel->getIconList()->getTable(), nullptr);
    EXPECT_NE(cellAt(panel, 1), nullptr);
    engine::Array* used = panel->getIconList()->getUsedIcons();
    ASSERT_NE(used, nullptr);
    // Six guests make two rows, and each row brings five icons, so ten are in use although four of
    // them are empty.
    EXPECT_EQ(used->count(), 10u);
}
