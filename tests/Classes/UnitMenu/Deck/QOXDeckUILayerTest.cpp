/*
 * Puts the party page's UI layer on a page of a running menu scene and checks what it shows, where
 * it places its views and what it reports. The fixture opens the page, layer() builds the UI layer
 * from its layout and attaches a recording observer, and sourceOf turns a JSON reply into the data
 * source that update draws from. Events go from the child layers through the UI layer to the
 * observer, which keeps them as short texts so that a test can compare content and order together.
 * Expected positions are worked out from the layout's saved positions and the height left in the
 * scene.
 */
#include "UnitMenu/Deck/QOXDeckUILayer.h"

#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Core/Json/KWJSON.h"
#include "QOX/HeaderFooter/QOXFooter.h"
#include "UnitMenu/Deck/QOXDeck.h"
#include "UnitMenu/Deck/QOXDeckContainer.h"
#include "UnitMenu/Deck/QOXDeckDataSource.h"
#include "UnitMenu/Deck/QOXDeckNumberLayer.h"
#include "UnitMenu/Deck/QOXDeckNumberScrollLayer.h"
#include "UnitMenu/Deck/QOXDeckUILayerObserver.h"
#include "UnitMenu/Deck/QOXDeckUnitLayer.h"
#include "UnitMenu/Deck/QOXDeckUnitListLayer.h"
#include "UnitMenu/Deck/QOXDeckUnitScrollLayer.h"

#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Stands in for the page. A callback becomes one line of text, so selectedUnit(1, 4, nullptr) is
// kept as "unit 1 4 none".
class RecordingDeckUIObserver : public QOXDeckUILayerObserver {
public:
    void selectedDeckNumber(int number) override { calls.push_back("number " + std::to_string(number)); }
    void jumpToDeckSet() override { calls.push_back("deck set"); }
    void jumpToManyBattle() override { calls.push_back("many battle"); }
    void switchBenchSettingOfDeck() override { calls.push_back("bench"); }
    void switchHomeSettingOfDeck() override { calls.push_back("home"); }
    void switchDefenceSettingOfDeck() override { calls.push_back("defence"); }
    void selectedUnit(int party, int slot, QOXUnit* unit) override { unitCall("unit", party, slot, unit); }
    void selectedUnitWithDoubleTouch(int party, int slot, QOXUnit* unit) override
    {
        unitCall("double", party, slot, unit);
    }
    void selectedUnitWithLongTouch(int party, int slot, QOXUnit* unit) override { unitCall("long", party, slot, unit); }
    void selectedUnitWithDisplaySwitching(int party, QOXUnit* unit, int masterCardId) override
    {
        // The second number is the master card id here and not a slot.
        unitCall("form", party, masterCardId, unit);
    }
    void updateDisplayType(QOXDeckUILayer* layer) override
    {
        // Reads the type from the layer at the moment of the call, so a layer that reported before
        // changing its type would record the old one.
        calls.push_back("display " + std::to_string(layer->getDisplayType()));
    }
    void jumpToPreviousPage() override { calls.push_back("back"); }
    // Equipment events carry no party. The 0 fills its place, and the category takes the place of
    // the slot.
    void selectedEquipment(int category, QOXUnit* unit) override { unitCall("equipment", 0, category, unit); }
    void selectedEquipmentWithLongTouch(int category, QOXUnit* unit) override
    {
        unitCall("long equipment", 0, category, unit);
    }

    std::vector<std::string> calls;

private:
    void unitCall(const std::string& name, int first, int second, QOXUnit* unit)
    {
        // Records only whether a unit came along. A test that cares which unit it was has to
        // compare pointers itself.
        calls.push_back(name + " " + std::to_string(first) + " " + std::to_string(second) +
                        (unit != nullptr ? " unit" : " none"));
    }
};

// One party of a party page reply: its number, slot count and the member card ids in its slots
// (0 for an empty slot), each unit of the fixture set's master 10011.
struct PartyOf {
    int number;
    int slots;
    std::vector<long long> members;
};

std::string partyJson(const PartyOf& party)
{
    std::string units;
    // Index i stands for slot i + 1. Members {42, 0, 101} give the keys "1" and "3", and the
    // missing "2" is the empty slot.
    for (std::size_t i = 0; i < party.members.size(); ++i) {
        if (party.members[i] == 0) {
            continue;
        }
        // The comma depends on whether text has been written and not on i, since the first slots
        // may be skipped. Units use numbered keys in this reply: "1" takes the member card id and
        // "2" the master.
        units += (units.empty() ? "" : ",") + std::string("\"") + std::to_string(i + 1) + R"(": {"1": ")" +
                 std::to_string(party.members[i]) + R"(", "2": "10011", "4": "20", "8": "10"})";
    }
    return "\"" + std::to_string(party.number) + R"(": {"deck_no": ")" + std::to_string(party.number) +
           R"(", "max_unit": ")" + std::to_string(party.slots) + R"(", "units": {)" + units + "}}";
}

// A party page reply with these parties, the main one and a cost limit of 60.
std::string replyOf(int mainNumber, const std::vector<PartyOf>& parties)
{
    std::string decks;
    for (const PartyOf& party : parties) {
        decks += (decks.empty() ? "" : ",") + partyJson(party);
    }
    // The three closing braces end the parties, deck_info and the reply. The main number is not
    // checked against the parties given.
    return R"({"cost_max": 60, "show_home": 1, "show_defence": 1, "deck_info": {"deck_no": ")" +
           std::to_string(mainNumber) + R"(", "decks": {)" + decks + "}}}";
}

// The UI layer on a page of the menu scene (640 x 960, with the footer bar of the server's
// layouts), so it fits its views to the space the scene leaves.
class QOXDeckUILayerTest : public UnitListPageFixture {
protected:
    void SetUp() override
    {
        UnitListPageFixture::SetUp();
        _page = openMadePage([](int) { return QOXPageLayer::create(); }, 16);
        // A fatal failure in SetUp keeps the test body from running, so tests can use _page
        // without a check.
        ASSERT_NE(_page, nullptr);
    }

    QOXDeckUILayer* layer()
    {
        QOXDeckUILayer* ui = QOXDeckUILayer::createFromCcbi();
        // An ASSERT cannot be used in a function that returns a value. The failure is noted here,
        // and callers stop on the null pointer themselves.
        EXPECT_NE(ui, nullptr);
        if (ui != nullptr) {
            // Attached before the layer joins the page, so that reports made while it enters are
            // recorded too.
            ui->setObserver(&_observer);
            // Joining the page makes the layer enter the stage, which is when its label and item
            // titles are created. The page then holds the layer, and the raw pointer returned is
            // good for as long as something does.
            _page->addChild(ui);
        }
        return ui;
    }

    engine::RefPtr<QOXDeckDataSource> sourceOf(const std::string& reply)
    {
        engine::RefPtr<QOXDeckDataSource> source = QOXDeckDataSource::create();
        source->setup(KWJSON::createWithJSONString(reply.c_str()));
        return source;
    }

    // The space the menu scene leaves between its footer bar and the header area.
    static float space()
    {
        QOXScene* scene = menuScene();
        // A scene without a footer bar counts as a footer of height 0. The scene itself is not
        // checked, so this helper may be called only while the menu scene is running.
        const float footer = scene->getFooterParts() != nullptr ? scene->getFooterParts()->getContentSize().height : 0;
        return 960.0f - footer - QOXDeckUILayer::kHeaderAreaHeight;
    }

    static std::string titleOf(engine::Node* item)
    {
        // Titles are found by tag 10. A missing one gives "(none)", so the comparison fails with a
        // readable text and not with a crash.
        auto* title = item != nullptr ? dynamic_cast<engine::Label*>(item->getChildByTag(10)) : nullptr;
        return title != nullptr ? title->getString() : "(none)";
    }

    QOXPageLayer* _page = nullptr;
    // Googletest makes a new fixture for each test, so the record starts empty. Tests with several
    // cases clear it themselves or count on from it.
    RecordingDeckUIObserver _observer;
};

TEST_F(QOXDeckUILayerTest, TheLayoutBindsItsNodesAndTheChildrenReportToTheLayer)
{
    QOXDeckUILayer* ui = layer();
    ASSERT_NE(ui, nullptr);
    EXPECT_NE(ui->getUnitScroll(), nullptr);
    EXPECT_NE(ui->getDeckNumberScroll(), nullptr);
    EXPECT_NE(ui->getDispTypeMenu(), nullptr);
    EXPECT_NE(ui->getBackButton(), nullptr);
    EXPECT_NE(ui->getSwallowLayer(), nullptr);
    ASSERT_NE(ui->getDeckNumberScrollLayer(), nullptr);
    ASSERT_NE(ui->getDeckUnitScrollLayer(), nullptr);
    // The UI layer observes both of its children, which is how their events get to the page.
    EXPECT_EQ(ui->getDeckNumberScrollLayer()->getObserver(), ui);
    EXPECT_EQ(ui->getDeckUnitScrollLayer()->getObserver(), ui);
    EXPECT_EQ(ui->getDisplayType(), 0);
    // 5 stands for no forced type: the display type then decides what is drawn.
    EXPECT_EQ(ui->getForcedDisplayType(), 5);
    EXPECT_TRUE(ui->getDisableDisplayTypes().empty());
    // These saved positions are the layout's own. The fitting test below measures its shifts from
    // them.
    EXPECT_EQ(ui->getSavedUnitScrollPosition(), ui->getUnitScroll()->getPosition());
    EXPECT_EQ(ui->getSavedDeckNumberScrollPosition(), ui->getDeckNumberScroll()->getPosition());
    EXPECT_EQ(ui->getSavedMenuPosition(), ui->getDispTypeMenu()->getPosition());
    // Entering the stage put the label on the display button.
    ASSERT_NE(ui->getDisplayLabel(), nullptr);
    ASSERT_NE(ui->getDispButton(), nullptr);
    EXPECT_EQ(ui->getDisplayLabel()->getParent(), ui->getDispButton());
    EXPECT_EQ(ui->getDisplayLabel()->getString(), "Stats");
    EXPECT_EQ(logCount(), 0u) << (logLines().empty() ? "" : logLines().front());
}

TEST_F(QOXDeckUILayerTest, TheTypeItemsCarryTheirTypesAndTitlesAndTheStatsItemIsHighlighted)
{
    QOXDeckUILayer* ui = layer();
    ASSERT_NE(ui, nullptr);
    // Listed by item number, which is not the order of the types: item 4 carries type 1.
    const struct {
        int type;
        const char* title;
    } items[] = {{0, "Stats"}, {2, "Commands"}, {3, "Equipment"}, {1, "Rarity"}};
    for (int entered = 0; entered < 2; ++entered) {
        for (int number = 1; number <= 4; ++number) {
            engine::MenuItemImage* item = ui->getItemDisp(number);
            ASSERT_NE(item, nullptr) << number;
            EXPECT_EQ(item->getTag(), items[number - 1].type) << number;
            EXPECT_EQ(titleOf(item), items[number - 1].title) << number;
            // Exactly one title is allowed, so entering again has to replace the old one and not
            // add a second on top.
            EXPECT_EQ(std::count_if(item->getChildren().begin(), item->getChildren().end(),
                                    [](engine::Node* child) { return child->getTag() == 10; }),
                      1)
                << "entered " << entered + 1 << " times";
            EXPECT_EQ(item->isSelected(), number == 1) << number;
        }
        // A second entrance titles the items afresh.
        ui->retain();
        // The retain above keeps the layer alive while no parent holds it; without it this call
        // could destroy the layer. The release after addChild balances it.
        ui->removeFromParent();
        _page->addChild(ui);
        ui->release();
    }
    // Items are numbered from 1 to 4, and a number outside that gives nullptr.
    EXPECT_EQ(ui->getItemDisp(0), nullptr);
    EXPECT_EQ(ui->getItemDisp(5), nullptr);
    // 4 can be forced but has no title of its own, so it gets the same fallback as an invalid
    // type.
    EXPECT_EQ(QOXDeckUILayer::getTitleOfDisplayType(4), "Type");
    EXPECT_EQ(QOXDeckUILayer::getTitleOfDisplayType(-1), "Type");
}

TEST_F(QOXDeckUILayerTest, TheDisplayButtonStepsThroughTheViewsItMayReach)
{
    // The button goes up by type number and wraps: 0, 1, 2, 3, 0. With type 1 disabled it goes 0,
    // 2, 3, 0, 2. This is not the order of the menu items, where Rarity comes last.
    const struct {
        std::vector<int> disabled;
        std::vector<int> steps;
        std::vector<std::string> titles;
    } cases[] = {
        {{}, {1, 2, 3, 0, 1}, {"Rarity", "Commands", "Equipment", "Stats", "Rarity"}},
        {{1}, {2, 3, 0, 2}, {"Commands", "Equipment", "Stats", "Commands"}},
    };
    for (const auto& c : cases) {
        QOXDeckUILayer* ui = layer();
        ASSERT_NE(ui, nullptr);
        for (int type : c.disabled) {
            ui->addDisableDisplayType(type);
        }
        _observer.calls.clear();
        // The count of played sounds keeps growing over the cases, so only the difference is
        // compared: one click for each tap.
        const int clicksBefore = audioCalls("playEffect", QOXPageLayer::kClickSound);
        std::vector<std::string> expectedCalls;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            ASSERT_TRUE(_fingers.tap(ui->getDispButton()));
            _driver.stepFrames(1);
            EXPECT_EQ(ui->getDisplayType(), c.steps[i]) << "step " << i + 1;
            EXPECT_EQ(ui->getDisplayLabel()->getString(), c.titles[i]) << "step " << i + 1;
            expectedCalls.push_back("display " + std::to_string(c.steps[i]));
        }
        EXPECT_EQ(_observer.calls, expectedCalls);
        EXPECT_EQ(audioCalls("playEffect", QOXPageLayer::kClickSound) - clicksBefore, static_cast<int>(c.steps.size()));
        // The button does not move the menu's highlight.
        EXPECT_TRUE(ui->getItemDisp(1)->isSelected());
        // Takes the layer off so that the next case's layer is not laid over it.
        ui->removeFromParent();
    }
}

TEST_F(QOXDeckUILayerTest, TheTypeMenuChoosesAnyViewEvenADisabledOne)
{
    QOXDeckUILayer* ui = layer();
    ASSERT_NE(ui, nullptr);
    // Disabling a type only makes the display button pass over it; the type menu can still choose
    // it.
    ui->addDisableDisplayType(1);
    ui->setForcedDisplayType(4);
    ASSERT_TRUE(_fingers.tap(ui->getItemDisp(4)));
    _driver.stepFrames(1);
    EXPECT_EQ(ui->getDisplayType(), 1);
    // Choosing from the menu also ends a forced type: the 4 set above is back to 5.
    EXPECT_EQ(ui->getForcedDisplayType(), 5);
    EXPECT_EQ(ui->getDisplayLabel()->getString(), "Rarity");
    EXPECT_TRUE(ui->getItemDisp(4)->isSelected());
    EXPECT_FALSE(ui->getItemDisp(1)->isSelected());
    EXPECT_EQ(_observer.calls, std::vector<std::string>{"display 1"});
    // A sender that is no menu item changes nothing.
    ui->actionOfMenuItemByDispType(ui->getDispButton());
    EXPECT_EQ(ui->getDisplayType(), 1);
    EXPECT_EQ(_observer.calls.size(), 1u);
}

TEST_F(QOXDeckUILayerTest, TheTypeThePageSetsIsHighlightedAndNamed)
{
    QOXDeckUILayer* ui = layer();
    ASSERT_NE(ui, nullptr);
    const struct {
        int type;
        int item;
        const char* title;
    } cases[] = {{2, 2, "Commands"}, {3, 3, "Equipment"}, {1, 4, "Rarity"}, {0, 1, "Stats"}};
    for (const auto& c : cases) {
        // Setting the type moves the highlight along with the label, unlike the display button,
        // which leaves the highlight where it was.
        ui->changeDisplayType(c.type);
        EXPECT_EQ(ui->getDisplayType(), c.type);
        EXPECT_EQ(ui->getDisplayLabel()->getString(), c.title);
        for (int number = 1; number <= 4; ++number) {
            EXPECT_EQ(ui->getItemDisp(number)->isSelected(), number == c.item) << c.type << " item " << number;
        }
    }
    // Setting the type is no change the page hears of.
    EXPECT_TRUE(_observer.calls.empty());
}

TEST_F(QOXDeckUILayerTest, WithEveryViewDisabledTheDisplayButtonKeepsTheType)
{
    QOXDeckUILayer* ui = layer();
    ASSERT_NE(ui, nullptr);
    ui->setDisableDisplayTypes({0, 1, 2, 3});
    ui->changeDisplayType(2);
    // With no type left to step to, the search for the next one has to end by itself and keep type
    // 2. The button's handler also accepts a null sender.
    ui->actionOfDisplayButton(nullptr);
    EXPECT_EQ(ui->getDisplayType(), 2);
    EXPECT_EQ(ui->getDisplayLabel()->getString(), "Commands");
}

TEST_F(QOXDeckUILayerTest, TheForcedTypeDrawsTheSheetWhileTheLabelKeepsTheDisplayType)
{
    QOXDeckUILayer* ui = layer();
    ASSERT_NE(ui, nullptr);
    engine::RefPtr<QOXDeckDataSource> source =
        sourceOf(replyOf(1, {{1, 5, {3000000042LL, 5000000101LL, 5000000102LL}}}));
    ui->changeDisplayType(2);
    ui->update(source.get(), true);
    QOXDeckUnitListLayer* list = ui->getDeckUnitScrollLayer()->getCcbUnitListLayer();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->getCcbLSkillChangeLabel()->isVisible());
    QOXDeckUnitLayer* card = ui->getDeckUnitScrollLayer()->getDeckUnitLayer(1);
    ASSERT_NE(card, nullptr);
    // Type 2 shows the command node on the cards. These checks are the reverse of the ones made
    // below, once type 4 is forced.
    EXPECT_TRUE(card->getCcbCommandNode()->isVisible());
    EXPECT_FALSE(card->getCcbLSkillNode()->isVisible());

    ui->getDeckUnitScrollLayer()->updateSelectedDeckUnitLayer(2);
    ui->setForcedDisplayType(4);
    // A forced type wins over the display type for drawing, while the display type stays at 2 and
    // goes on naming the label.
    EXPECT_EQ(ui->getEffectiveDisplayType(), 4);
    // The list and card fetched before this update are read again after it, so it has to redraw
    // them in place. The selection of slot 2 has to last through it as well.
    ui->update(source.get(), false);
    EXPECT_TRUE(list->getCcbLSkillChangeLabel()->isVisible());
    EXPECT_TRUE(card->getCcbLSkillNode()->isVisible());
    EXPECT_EQ(ui->getDisplayLabel()->getString(), "Commands");
    EXPECT_EQ(ui->getDeckUnitScrollLayer()->getSelectedDeckInNumber(), 2);

    // The display button ends the order change before it steps.
    ui->actionOfDisplayButton(nullptr);
    EXPECT_EQ(ui->getForcedDisplayType(), 5);
    EXPECT_EQ(ui->getDeckUnitScrollLayer()->getSelectedDeckInNumber(), 0);
    // The step starts from the display type 2 and not from the forced 4, which gives 3.
    EXPECT_EQ(ui->getDisplayType(), 3);
    EXPECT_EQ(ui->getEffectiveDisplayType(), 3);
}

TEST_F(QOXDeckUILayerTest, TheViewsFitTheSpaceAroundAShortOrATallSheet)
{
    ASSERT_GT(space(), 0.0f);
    const struct {
        int slots;
        bool shortSheet;
    } cases[] = {{1, true}, {4, true}, {5, false}};
    for (const auto& c : cases) {
        QOXDeckUILayer* ui = layer();
        ASSERT_NE(ui, nullptr);
        EXPECT_FLOAT_EQ(ui->calcDefaultViewheight(), space());
        // The main party is 2, with 5 slots, while the slots of party 1 vary. Fitting the views to
        // the main party's height would fail the short cases.
        engine::RefPtr<QOXDeckDataSource> source =
            sourceOf(replyOf(2, {{1, c.slots, {3000000042LL}}, {2, 5, {5000000101LL}}}));
        QOXDeck* first = source->getDeckContainer()->getDeck(1);
        const float sheetHeight = ui->getDeckUnitScrollLayer()->calcContentHeightByDeck(first);
        // Half of the free height goes on either side of the sheet. With a space of 700 and a
        // sheet of 500, extra is 100. It is negative when the sheet is taller than the space.
        const float extra = (space() - sheetHeight) * 0.5f;
        // Makes sure that the case really is short or tall, so a change of layout fails here and
        // not in the positions below.
        ASSERT_EQ(extra > 0.0f, c.shortSheet) << c.slots << " slots: sheet " << sheetHeight;
        const float menuHeight = ui->getDispTypeMenu()->getContentSize().height;
        // Read before update, which may make the view smaller.
        const float unitViewHeight = ui->getUnitScroll()->getViewSize().height;
        ui->update(source.get(), true);

        engine::Menu* menu = ui->getDispTypeMenu();
        if (c.shortSheet) {
            // The menu takes up the extra height by growing, but by no more than half its own.
            // With an extra of 100 and a menu of 80, it grows by 40 to a scale of 1.5 and moves
            // down by the remaining 60.
            const float grown = std::min(extra, menuHeight * 0.5f);
            EXPECT_FLOAT_EQ(menu->getScaleY(), grown / menuHeight + 1.0f);
            EXPECT_FLOAT_EQ(menu->getPositionY(), ui->getSavedMenuPosition().y - (extra - grown));
            // The titles are scaled by the inverse, so a menu at 1.5 has titles at 1 / 1.5 and
            // their text is not stretched.
            EXPECT_FLOAT_EQ(ui->getItemDisp(1)->getChildByTag(10)->getScaleY(), 1.0f / (grown / menuHeight + 1.0f));
            EXPECT_FLOAT_EQ(ui->getUnitScroll()->getPositionY(), ui->getSavedUnitScrollPosition().y - extra);
            EXPECT_FLOAT_EQ(ui->getDeckNumberScroll()->getPositionY(),
                            ui->getSavedDeckNumberScrollPosition().y - extra);
            EXPECT_FLOAT_EQ(ui->getDeckNumberScroll()->getViewSize().height, space() - extra);
        } else {
            EXPECT_FLOAT_EQ(menu->getScaleY(), 1.0f);
            EXPECT_EQ(menu->getPosition(), ui->getSavedMenuPosition());
            EXPECT_EQ(ui->getUnitScroll()->getPosition(), ui->getSavedUnitScrollPosition());
            EXPECT_EQ(ui->getDeckNumberScroll()->getPosition(), ui->getSavedDeckNumberScrollPosition());
            EXPECT_LE(ui->getDeckNumberScroll()->getViewSize().height, space());
        }
        // The unit view is cut down to the space but never made larger than its layout size.
        EXPECT_FLOAT_EQ(ui->getUnitScroll()->getViewSize().height, std::min(unitViewHeight, space()));
        // The buttons change to the top layout only when the sheet is more than 30 taller than the
        // space. A sheet 20 too tall keeps the usual one.
        EXPECT_EQ(ui->getDeckUnitScrollLayer()->isButtonLayoutTop(), sheetHeight - space() > 30.0f);
        // Both views stop at the content's edges and show its top.
        for (engine::ScrollView* view : {ui->getUnitScroll(), ui->getDeckNumberScroll()}) {
            EXPECT_FALSE(view->isBounceable());
            EXPECT_FLOAT_EQ(view->getContentOffset().y, view->clampOffset(view->minContainerOffset()).y);
        }
        ui->removeFromParent();
    }
}

TEST_F(QOXDeckUILayerTest, ScrollingToALowerPartyPutsItsButtonAtTheViewsLowerEdge)
{
    // Ten parties make the column of buttons taller than its view, without which nothing could
    // scroll.
    std::vector<PartyOf> parties;
    for (int number = 1; number <= 10; ++number) {
        parties.push_back({number, 5, {3000000042LL}});
    }
    // Party 3 needs no scrolling, 9 does, and 42 does not exist, which must leave the view where
    // it is.
    const struct {
        int party;
        bool scrolls;
    } cases[] = {{3, false}, {9, true}, {42, false}};
    for (const auto& c : cases) {
        QOXDeckUILayer* ui = layer();
        ASSERT_NE(ui, nullptr);
        engine::RefPtr<QOXDeckDataSource> source = sourceOf(replyOf(1, parties));
        ui->update(source.get(), true);
        engine::ScrollView* view = ui->getDeckNumberScroll();
        const engine::Vec2 top = view->getContentOffset();
        QOXDeckNumberScrollLayer* column = ui->getDeckNumberScrollLayer();
        ASSERT_GT(column->getContentSize().height, view->getViewSize().height);
        ui->scrollToMatchDeckNumber(c.party);
        if (c.scrolls) {
            QOXDeckNumberLayer* button = column->getDeckNumberLayer(c.party);
            ASSERT_NE(button, nullptr);
            // The button's position is its centre. With a centre at 300 and a height of 80 the
            // lower edge is at 260, and an offset of -260 brings that edge to the bottom of the
            // view.
            const float bottom = button->getPositionY() - button->getContentSize().height * 0.5f;
            EXPECT_FLOAT_EQ(view->getContentOffset().y, -bottom);
            EXPECT_FLOAT_EQ(view->getContentOffset().x, top.x);
        } else {
            EXPECT_EQ(view->getContentOffset(), top) << "party " << c.party;
        }
        ui->removeFromParent();
    }
}

TEST_F(QOXDeckUILayerTest, EveryEventOfTheChildrenBecomesOneCallOnThePage)
{
    QOXDeckUILayer* ui = layer();
    ASSERT_NE(ui, nullptr);
    engine::RefPtr<QOXDeckDataSource> source = sourceOf(replyOf(1, {{1, 5, {3000000042LL}}, {2, 5, {}}}));
    ui->update(source.get(), true);
    QOXDeckUnitScrollLayer* sheet = ui->getDeckUnitScrollLayer();
    QOXUnit* unit = source->getDeckContainer()->getDeck(1)->getUnit(1);
    ASSERT_NE(unit, nullptr);

    ui->getDeckNumberScrollLayer()->tappedDeckNumber(ui->getDeckNumberScrollLayer()->getDeckNumberLayer(2));
    // The handlers are called directly from here on, to check the passing on by itself; the last
    // test goes through real taps.
    ui->tappedOfDeckButton(sheet);
    ui->tappedOfBenchButton(sheet);
    ui->tappedOfHomeButton(sheet);
    ui->tappedOfDefenceButton(sheet);
    ui->tappedOfManyButton(sheet);
    ui->tappedOfUnit(1, 1, unit);
    // A tap on an empty slot is passed on with a null unit, so the page has to expect one.
    ui->tappedOfUnit(1, 4, nullptr);
    ui->doubleTappedOfUnit(1, 1, unit);
    ui->longTappedOfUnit(1, 1, unit);
    ui->tappedOfUnitWithDisplaySwitching(1, unit, 10012);
    ui->tappedOfEquipment(2, unit);
    ui->longTappedOfEquipment(3, unit);
    ASSERT_TRUE(_fingers.tap(ui->getBackButton()));
    _driver.stepFrames(1);
    // Compared as a whole list, so an event reported twice, left out or out of order fails. The 14
    // entries are the count checked again at the end.
    EXPECT_EQ(_observer.calls,
              (std::vector<std::string>{"number 2", "deck set", "bench", "home", "defence", "many battle",
                                        "unit 1 1 unit", "unit 1 4 none", "double 1 1 unit", "long 1 1 unit",
                                        "form 1 10012 unit", "equipment 0 2 unit", "long equipment 0 3 unit", "back"}));

    // Without an observer the events go nowhere.
    ui->setObserver(nullptr);
    ui->tappedOfDeckButton(sheet);
    ui->actionOfBackButton(nullptr);
    ui->actionOfDisplayButton(nullptr);
    EXPECT_EQ(_observer.calls.size(), 14u);
}

TEST_F(QOXDeckUILayerTest, OutsideTheMenuSceneTheViewsKeepTheirSize)
{
    // Held by a RefPtr, since replacing the scene lets go of the page and with it the layer.
    engine::RefPtr<QOXDeckUILayer> ui = layer();
    ASSERT_TRUE(ui);
    const float unitViewHeight = ui->getUnitScroll()->getViewSize().height;
    const float numberViewHeight = ui->getDeckNumberScroll()->getViewSize().height;
    // The player has left the menu scene when the reply comes.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // The director changes scenes on a later frame, so the test steps until the menu scene is
    // gone.
    ASSERT_TRUE(_driver.stepUntil([] { return menuScene() == nullptr; }));
    // A height of 0 means that there is no menu scene to fit to. The update below must not shrink
    // the views to it.
    EXPECT_FLOAT_EQ(ui->calcDefaultViewheight(), 0.0f);
    ui->update(sourceOf(replyOf(1, {{1, 5, {3000000042LL}}})).get(), true);
    EXPECT_FLOAT_EQ(ui->getUnitScroll()->getViewSize().height, unitViewHeight);
    EXPECT_FLOAT_EQ(ui->getDeckNumberScroll()->getViewSize().height, numberViewHeight);
    // Without this, two heights of 0 would pass the comparison above and prove nothing.
    EXPECT_GT(unitViewHeight, 0.0f);
}

TEST_F(QOXDeckUILayerTest, TapsOnTheCardsAndButtonsInTheViewsReachThePage)
{
    QOXDeckUILayer* ui = layer();
    ASSERT_NE(ui, nullptr);
    engine::RefPtr<QOXDeckDataSource> source =
        sourceOf(replyOf(1, {{1, 3, {3000000042LL, 0, 5000000101LL}}, {2, 5, {}}}));
    ui->update(source.get(), true);
    _driver.stepFrames(2);
    QOXDeckUnitScrollLayer* sheet = ui->getDeckUnitScrollLayer();
    ASSERT_TRUE(_fingers.tap(sheet->getDeckUnitLayer(1)->getCcbUnitNode()->getChildByTag(1)));
    // The empty slot has no unit to touch, so its select button takes the tap and reports "none".
    ASSERT_TRUE(_fingers.tap(sheet->getDeckUnitLayer(2)->getCcbSelectButton()));
    ASSERT_TRUE(_fingers.tap(sheet->getCcbHomeButton()));
    ASSERT_TRUE(_fingers.tap(ui->getDeckNumberScrollLayer()->getDeckNumberLayer(2)->getNumberButton()));
    // A double tap waits for its second touch before it counts as one.
    _driver.stepFrames(60);
    // The tap on the card has to arrive as "unit" and not as "double" or "long", once the wait for
    // a second touch is over.
    EXPECT_EQ(_observer.calls, (std::vector<std::string>{"unit 1 1 unit", "unit 1 2 none", "home", "number 2"}));
}

} // namespace
