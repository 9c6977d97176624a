/*
 * Runs the whole garden editor over the menu scene and checks how taps, dialogs, replies and
 * filters change it. The stage fills the editor from sample documents and shows it; a test then
 * opens a category, taps icons or calls the editor's handlers directly, and settles for 30 frames
 * before reading the result. Reports land in the stage's observer, which answers as the host does,
 * by selecting a chosen ground or effect or by putting a guest on its slot, so a report often
 * changes the row as well. Since open() discards the reports made so far, later comparisons list
 * only what followed it.
 */
#include "Garden/Edit/GardenEditLayer.h"

#include "Classes/Garden/Edit/GardenEditLayerStage.h"

#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Garden/Edit/GardenEditGatherLayer.h"
#include "Garden/Edit/GardenEditGuestDeployCategoryBehavior.h"

#include "engine/input/Touch.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <string>
#include <vector>

class GardenEditLayerTest : public GardenEditLayerStage {
protected:
    // A purchase dialog's button of that tag (1 cancel, 2 purchase, 3 shop).
    static engine::ControlButton* dialogButton(int tag)
    {
        // Looks in the modal shown at the moment of the call, so the dialog has to be open already
        // and each new dialog needs a new lookup.
        return button(shownModal(), tag);
    }

    // The guest panel's icon for the guest, as the panel hands it to the editor.
    engine::RefPtr<GardenEditMenuIcon> guestIcon(int itemId)
    {
        // Only the id is filled in. The tests pass this icon straight to the editor's handlers, so
        // no cell of the panel has to be found and tapped.
        engine::RefPtr<GardenEditMenuIcon> icon(GardenEditMenuIcon::create());
        GardenEditMenuIcon::Parameter parameter;
        parameter.id = itemId;
        icon->setParameter(parameter);
        return icon;
    }
};

TEST_F(GardenEditLayerTest, ReadsItsLayoutAndStartsOnTheMainRowWithTheHeaderOpen)
{
    EXPECT_NE(_editor->getMenuTableRoot(), nullptr);
    EXPECT_NE(_editor->getInfoRoot(), nullptr);
    EXPECT_EQ(category(), GardenEditCategories::Main);
    ASSERT_NE(_editor->getHeader(), nullptr);
    EXPECT_TRUE(_editor->isShowingHeader());
    // The name comes from the info that the stage gave to the menu scene's header, not from the
    // editor's own documents.
    EXPECT_EQ(_editor->getHeader()->getNameLabel()->getString(), kPlayerName);
    EXPECT_EQ(headerBalance(), "x1000");
    EXPECT_EQ(_editor->getMenuTable()->getContentSize().width, _editor->getMenuTableRoot()->getContentSize().width);
    // Position zero and full width show that the row has finished sliding in.
    EXPECT_EQ(_editor->getMenuTable()->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(_editor->getMenuTable()->isVisible());
}

TEST_F(GardenEditLayerTest, SetActiveTrueAgainDropsTheOldRowAtOnceWhileACategoryChangeSlidesItOut)
{
    // The reference keeps the old row alive after the editor drops it, so its parent can still be
    // read.
    engine::RefPtr<GardenEditMenuTable> first(_editor->getMenuTable());
    _editor->setActive(true);
    // No frame has been stepped yet, so the old row must have been removed within the call itself.
    // The new one stays invisible until frames run.
    EXPECT_EQ(first->getParent(), nullptr);
    engine::RefPtr<GardenEditMenuTable> second(_editor->getMenuTable());
    ASSERT_NE(second.get(), first.get());
    EXPECT_EQ(second->getCategory(), GardenEditCategories::Main);
    EXPECT_FALSE(second->isVisible());
    settle();
    EXPECT_TRUE(second->isVisible());

    _editor->replaceMenuTable(GardenEditCategories::Ground);
    // Here the old row is still attached right after the call, because it slides out first; it is
    // gone only once the frames have run.
    EXPECT_EQ(second->getParent(), _editor->getMenuTableRoot());
    settle();
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(category(), GardenEditCategories::Ground);
}

TEST_F(GardenEditLayerTest, SetActiveFalseOnlyHidesAndAHiddenEditorIgnoresBackAndTouches)
{
    open(GardenEditCategories::Action);
    // Arms the gather, so that the garden tap below would be reported if the hidden editor still
    // listened. Arming reports nothing by itself, which is why the call list can be expected empty
    // at the end.
    ASSERT_TRUE(tapIcon(0, 9));
    _editor->setActive(false);
    EXPECT_FALSE(_editor->isVisible());
    EXPECT_EQ(category(), GardenEditCategories::Action);
    _editor->back();
    tapGarden();
    EXPECT_EQ(category(), GardenEditCategories::Action);
    EXPECT_TRUE(_observer.calls.empty());
}

TEST_F(GardenEditLayerTest, BackInEachCategory)
{
    struct Case {
        GardenEditCategory category;
        std::vector<std::string> calls;
        GardenEditCategory after;
    };
    // Going back from category 1 reports the end of editing and stays there; each other category
    // returns to 1 without a report.
    const std::vector<Case> cases{{1, {"finished"}, 1}, {2, {}, 1}, {3, {}, 1}, {4, {}, 1}, {5, {}, 1}, {6, {}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        open(c.category);
        // Compared as a difference, so clicks made before this point do not count.
        const int clicksBefore = clicks();
        ASSERT_TRUE(tapOn(button(_editor.get(), 1)));
        settle();
        EXPECT_EQ(clicks(), clicksBefore + 1);
        EXPECT_EQ(_observer.take(), c.calls);
        EXPECT_EQ(category(), c.after);
        // Matters for the categories that show a guest list: going back must close the list along
        // with the row.
        EXPECT_FALSE(_editor->isShowingGuestListLayer());
    }
}

TEST_F(GardenEditLayerTest, BackFromTheActionsClearsTheirSelectionAndDisarmsWhileGroundsKeepTheirs)
{
    open(GardenEditCategories::Action);
    ASSERT_TRUE(tapIcon(0, 3));
    _editor->back();
    settle();
    // Leaving the actions drops the selected action, whereas the ground chosen below is still
    // selected after the same step back.
    EXPECT_EQ(data()->getSelectedEditItem(GardenObjectTypes::Action), nullptr);
    EXPECT_FALSE(_editor->isWaitingGatherAction());

    open(GardenEditCategories::Ground);
    ASSERT_TRUE(tapIcon(0, 11));
    _editor->back();
    settle();
    ASSERT_NE(data()->getSelectedEditItem(GardenObjectTypes::Ground), nullptr);
    EXPECT_EQ(data()->getSelectedEditItem(GardenObjectTypes::Ground)->getItemID(), 11);
}

TEST_F(GardenEditLayerTest, BackWithADialogShownOnlyClosesTheDialog)
{
    open(GardenEditCategories::Ground);
    // Calls the long-tap handler directly instead of holding a touch on the icon for ground 11.
    _editor->onLongTappedMenuIcon(GardenEditCategories::Ground, 11, 0);
    settle();
    ASSERT_EQ(shownDialog(), "detail");
    _editor->back();
    settle();
    EXPECT_EQ(shownDialog(), "none");
    // The step back is used up by the dialog; with no dialog shown it would have left the grounds
    // for the main row.
    EXPECT_EQ(category(), GardenEditCategories::Ground);
}

TEST_F(GardenEditLayerTest, TheGatherStaysArmedForEveryGardenTapUntilAnotherActionOrBack)
{
    open(GardenEditCategories::Action);
    // Nothing is armed yet, so a tap on the garden goes unreported.
    tapGarden();
    EXPECT_TRUE(_observer.take().empty());

    ASSERT_TRUE(tapIcon(0, 9));
    GardenEditGatherLayer* hint = _editor->getInfoRoot()->getChildByName<GardenEditGatherLayer>(
        GardenEditLayer::kGatherLayerName);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(timelineOf(hint), "start");
    tapGarden();
    // The first garden tap ends the hint's timeline but leaves the gather armed, so the second tap
    // is reported too.
    EXPECT_EQ(timelineOf(hint), "end");
    tapGarden();
    EXPECT_EQ(_observer.take(), (std::vector<std::string>{"gather", "gather"}));

    // A press held past the tap time is no tap.
    _touch.longPress(kGardenPoint, 1.5);
    settle();
    EXPECT_TRUE(_observer.take().empty());

    // Choosing another action disarms the gather. The reports of the choice itself are dropped, so
    // that the next check sees only the garden tap.
    ASSERT_TRUE(tapIcon(0, 3));
    _observer.take();
    tapGarden();
    EXPECT_TRUE(_observer.take().empty());

    ASSERT_TRUE(tapIcon(0, 9));
    _editor->back();
    settle();
    tapGarden();
    EXPECT_TRUE(_observer.take().empty());
    // The same node is found after the gather was armed a second time, so the hint is reused
    // rather than added again.
    EXPECT_EQ(_editor->getInfoRoot()->getChildByName<GardenEditGatherLayer>(GardenEditLayer::kGatherLayerName), hint);
}

TEST_F(GardenEditLayerTest, ATapOutsideTheDeployListClosesItKeepsTheSlotsAndClearsTheMark)
{
    open(GardenEditCategories::GuestDeploy);
    ASSERT_TRUE(tapIcon(1, 1));
    ASSERT_TRUE(_editor->isShowingGuestListLayer(GardenEditLayer::Deploy));
    ASSERT_EQ(selectedIds(), std::vector<int>{1});
    // Held to prove that closing the list updates this very row instead of building another.
    engine::RefPtr<GardenEditMenuTable> row(_editor->getMenuTable());
    _observer.take();

    tapGarden();
    EXPECT_FALSE(_editor->isShowingGuestListLayer());
    EXPECT_EQ(category(), GardenEditCategories::GuestDeploy);
    // Unlike the exchange list, which falls back to the main row, closing the deploy list keeps
    // the category and the row of slots.
    EXPECT_EQ(_editor->getMenuTable(), row.get());
    EXPECT_TRUE(selectedIds().empty());
    auto* behavior = dynamic_cast<GardenEditGuestDeployCategoryBehavior*>(_editor->getBehavior());
    ASSERT_NE(behavior, nullptr);
    // Zero stands for no marked slot, so the behavior's own mark has to be cleared together with
    // the row's selection.
    EXPECT_EQ(behavior->getSelectedId(), 0);
    // The slot stays empty although no guest was chosen.
    EXPECT_EQ(data()->getGuestSetUnit(1), nullptr);
    EXPECT_TRUE(_observer.calls.empty());
}

TEST_F(GardenEditLayerTest, ATapOutsideTheExchangeListReturnsToTheMainRow)
{
    open(GardenEditCategories::GuestExchange);
    ASSERT_TRUE(_editor->isShowingGuestListLayer(GardenEditLayer::Exchange));
    tapGarden();
    EXPECT_FALSE(_editor->isShowingGuestListLayer());
    EXPECT_EQ(category(), GardenEditCategories::Main);
}

TEST_F(GardenEditLayerTest, TouchesOnAShownGuestListCountAsTheList)
{
    // With no list shown the answer is false, even for a null touch.
    EXPECT_FALSE(_editor->isTappedGuestList(nullptr));
    open(GardenEditCategories::GuestExchange);
    GardenEditGuestListLayer* panel = _editor->getGuestListLayer();
    ASSERT_NE(panel, nullptr);
    const engine::Size size = panel->getContentSize();
    ASSERT_GT(size.width, 0);
    engine::Touch inside;
    // The touch takes a world position, so the centre of the panel is converted from the panel's
    // own coordinates.
    inside.setTouchInfo(0, panel->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    engine::Touch outside;
    outside.setTouchInfo(0, kGardenPoint);
    EXPECT_TRUE(_editor->isTappedGuestList(&inside));
    EXPECT_FALSE(_editor->isTappedGuestList(&outside));

    // A tap on the list keeps it.
    _touch.tap(inside.getLocation());
    settle();
    EXPECT_TRUE(_editor->isShowingGuestListLayer(GardenEditLayer::Exchange));
}

TEST_F(GardenEditLayerTest, TheFilterButtonsStepTheElementAndRarityAndSwitchTheHistory)
{
    open(GardenEditCategories::GuestExchange);
    GardenEditGuestListLayer* panel = _editor->getGuestListLayer();
    ASSERT_NE(panel, nullptr);
    struct Case {
        int from;
        int to;
    };
    // The element steps up by one and wraps from 6 to 1. Both 0 and 6 lead to 1, so stepping does
    // not come back to 0, the value that stands for all elements.
    for (const Case& c : std::vector<Case>{{6, 1}, {0, 1}, {1, 2}, {5, 6}}) {
        _editor->changeGuestListLayerAttribute(c.from);
        // Switched on before each step, so that the false below proves the step itself turned the
        // history off.
        _editor->changeGuestListLayerHistoryFilter(true);
        _editor->onSwitchedAttrFilter(panel);
        EXPECT_EQ(_editor->getAttributeFilter(), c.to) << c.from;
        EXPECT_FALSE(_editor->getHistoryFilter());
    }
    // The rarity follows the same pattern but wraps one value earlier, from 5 to 1.
    for (const Case& c : std::vector<Case>{{5, 1}, {0, 1}, {4, 5}}) {
        _editor->changeGuestListLayerRarity(c.from);
        _editor->changeGuestListLayerHistoryFilter(true);
        _editor->onSwitchedRarityFilter(panel);
        EXPECT_EQ(_editor->getRarityFilter(), c.to) << c.from;
        EXPECT_FALSE(_editor->getHistoryFilter());
    }
    _editor->onSwitchedHistoryFilter(panel);
    EXPECT_TRUE(_editor->getHistoryFilter());
    _editor->onSwitchedHistoryFilter(panel);
    EXPECT_FALSE(_editor->getHistoryFilter());
}

TEST_F(GardenEditLayerTest, TheListShowsTheGuestsOfTheFiltersOrOfTheHistory)
{
    open(GardenEditCategories::GuestExchange);
    GardenEditGuestListLayer* panel = _editor->getGuestListLayer();
    ASSERT_NE(panel, nullptr);
    // Flattens the panel's rows into one list of ids in display order, so the expectations do not
    // depend on how many guests fit in a row.
    auto shown = [panel] {
        std::vector<int> ids;
        for (ssize_t row = 0; row < panel->getRowCount(); ++row) {
            for (GardenEditGuestData* guest : panel->getRow(row)) {
                ids.push_back(guest->getItemID());
            }
        }
        return ids;
    };
    struct Case {
        int attribute;
        int rarity;
        std::vector<int> ids;
    };
    // Guest 10011 has element 4 and rarity 5, guest 10012 element 2 and rarity 3. The pair 2 and 5
    // finds nobody because both filters must match, while 0 lets every element through and leaves
    // the rarity to decide.
    for (const Case& c : std::vector<Case>{{4, 5, {10011}}, {2, 3, {10012}}, {2, 5, {}}, {0, 3, {10012}}}) {
        _editor->changeGuestListLayerAttribute(c.attribute);
        _editor->changeGuestListLayerRarity(c.rarity);
        _editor->updateGuestListLayer();
        EXPECT_EQ(shown(), c.ids) << c.attribute << " " << c.rarity;
    }
    // The filters still stand at element 0 and rarity 3, which would leave out 10011 with its
    // rarity 5. It is listed all the same, so the history replaces the filters instead of
    // narrowing them.
    data()->addToGuestHistory(10011);
    _editor->onSwitchedHistoryFilter(panel);
    EXPECT_EQ(shown(), std::vector<int>{10011});
}

TEST_F(GardenEditLayerTest, TheFiltersAsText)
{
    struct Case {
        int value;
        std::string rarity;
        std::string attribute;
    };
    // Both filters get the same value in each round. Zero gives a two-line text for no
    // restriction, and the rarity text also covers 6, although the filter button stops at 5.
    for (const Case& c : std::vector<Case>{{0, "ALL\nRarity", "ALL\nElement"},
                                           {1, "★1", "Fire"},
                                           {2, "★2", "Ice"},
                                           {3, "★3", "Wind"},
                                           {4, "★4", "Thunder"},
                                           {5, "★5", "Light"},
                                           {6, "★6", "Dark"}}) {
        _editor->changeGuestListLayerRarity(c.value);
        _editor->changeGuestListLayerAttribute(c.value);
        EXPECT_EQ(_editor->getTextOfRarityFilter(), c.rarity);
        EXPECT_EQ(_editor->getTextOfAttributeFilter(), c.attribute);
    }
}

TEST_F(GardenEditLayerTest, AGuestChosenInTheDeployListGoesOnTheMarkedSlotOnlyWhileACopyIsFree)
{
    open(GardenEditCategories::GuestDeploy);
    // Tapping slot 1 takes its guest off and marks the slot. Guest 10012 then sits on slot 2
    // alone, which leaves one copy free for the choice below.
    ASSERT_TRUE(tapIcon(1, 1));
    GardenEditGuestListLayer* panel = _editor->getGuestListLayer();
    ASSERT_NE(panel, nullptr);
    _observer.take();

    _editor->onSelectedExchangeGuest(panel, guestIcon(10012).get());
    EXPECT_EQ(_observer.take(), std::vector<std::string>{"guest 1 10012"});
    EXPECT_EQ(data()->getGuestSetUnit(1), data()->getGuest(10012));
    // Slots 1 and 2 hold the guest again, and the entry for slot 1 counts both copies.
    EXPECT_EQ(entryOf(1, 1).copiesOnSlots, 2);

    // Both copies sit on slots now: slot 3 cannot take a third.
    ASSERT_TRUE(tapIcon(1, 3));
    // Fetched again because the list was opened anew for slot 3.
    panel = _editor->getGuestListLayer();
    _observer.take();
    _editor->onSelectedExchangeGuest(panel, guestIcon(10012).get());
    // An id that the data does not know is ignored just like a guest without a free copy.
    _editor->onSelectedExchangeGuest(panel, guestIcon(424242).get());
    EXPECT_TRUE(_observer.calls.empty());
    _editor->onSelectedExchangeGuest(panel, guestIcon(10011).get());
    EXPECT_EQ(_observer.take(), std::vector<std::string>{"guest 3 10011"});

    // The remove button takes the marked slot's guest off.
    _editor->onRemovedGuest(panel);
    EXPECT_EQ(_observer.take(), std::vector<std::string>{"guest 3 none"});
    EXPECT_EQ(data()->getGuestSetUnit(3), nullptr);
}

TEST_F(GardenEditLayerTest, InTheExchangeListOnlyAGuestNotYetBoughtOpensThePurchaseDialog)
{
    open(GardenEditCategories::GuestExchange);
    GardenEditGuestListLayer* panel = _editor->getGuestListLayer();
    ASSERT_NE(panel, nullptr);
    // Guest 10012 is already owned, so choosing it here does nothing, whereas 99999 is still for
    // sale and opens its dialog.
    _editor->onSelectedExchangeGuest(panel, guestIcon(10012).get());
    settle();
    EXPECT_EQ(shownDialog(), "none");
    _editor->onSelectedExchangeGuest(panel, guestIcon(99999).get());
    settle();
    EXPECT_EQ(shownDialog(), "purchase 99999");
    // Offering a guest is not reported; a report has to wait for the player's decision in the
    // dialog.
    EXPECT_TRUE(_observer.calls.empty());
}

TEST_F(GardenEditLayerTest, AConfirmedPurchaseIsReportedAndABoughtGroundIsAppliedAtOnce)
{
    open(GardenEditCategories::Ground);
    ASSERT_TRUE(tapIcon(0, 12));
    ASSERT_EQ(shownDialog(), "purchase 12");
    ASSERT_TRUE(tapOn(dialogButton(2)));
    settle();
    // The preview is reported as soon as the icon is tapped, the purchase only after the
    // confirming button.
    EXPECT_EQ(_observer.take(), (std::vector<std::string>{"preview 12", "purchase 12"}));
    EXPECT_EQ(shownDialog(), "none");

    // The reply is handed over directly, in place of the host's answer to the purchase report. The
    // new balance of 700 is read from the reply, and it matches 1000 less the price of 300.
    _editor->setupAfterPurchase(GardenEditDataStage::jsonOf(
        R"({"garden_money": 700, "garden_item": {"garden_type": 1, "item_id": 12, "garden_id": 301,
            "title": "Lake", "price": 300, "purchased": 1}})"));
    // The bought ground is reported as changed without another tap, and the observer answers by
    // selecting it, so the row marks 12.
    EXPECT_EQ(_observer.take(), std::vector<std::string>{"ground 12"});
    EXPECT_EQ(data()->getGardenMoney(), 700);
    EXPECT_EQ(headerBalance(), "x700");
    EXPECT_EQ(entryOf(0, 12).purchased, 1);
    EXPECT_EQ(selectedIds(), std::vector<int>{12});
}

TEST_F(GardenEditLayerTest, AfterBuyingAnythingButAGroundOnlyTheRowAndTheBalanceChange)
{
    open(GardenEditCategories::Effect);
    struct Case {
        const char* reply;
        int balance;
    };
    // The first reply buys an effect, the second names type 1 with an id that is not among the
    // sample grounds, and the third has no item. None of them may report a changed ground, yet
    // each must bring its balance.
    for (const Case& c : std::vector<Case>{
             {R"({"garden_money": 910, "garden_item": {"garden_type": 5, "item_id": 22, "purchased": 1}})", 910},
             {R"({"garden_money": 800, "garden_item": {"garden_type": 1, "item_id": 77, "purchased": 1}})", 800},
             {R"({"garden_money": 600})", 600}}) {
        _editor->setupAfterPurchase(GardenEditDataStage::jsonOf(c.reply));
        EXPECT_TRUE(_observer.take().empty()) << c.reply;
        EXPECT_EQ(data()->getGardenMoney(), c.balance);
    }
    EXPECT_EQ(entryOf(0, 22).purchased, 1);
    // The ground selected before the replies is still in place.
    EXPECT_EQ(data()->getSelectedEditItem(GardenObjectTypes::Ground)->getItemID(), 11);
}

TEST_F(GardenEditLayerTest, APurchaseTheDataRefusesIsNotReportedAndTellsThePlayer)
{
    open(GardenEditCategories::Effect);
    ASSERT_TRUE(tapIcon(0, 22));
    ASSERT_EQ(shownDialog(), "purchase 22");
    // The balance fell while the dialog was open.
    data()->setGardenMoney(10);
    ASSERT_TRUE(tapOn(dialogButton(2)));
    settle();
    // The list is empty for two reasons: the refused purchase is not reported, and tapping an
    // effect for sale, unlike a ground, makes no preview report.
    EXPECT_TRUE(_observer.calls.empty());
    EXPECT_EQ(shownDialog(), std::string("message ") + GardenEditLayer::kPurchaseRefusedText);
    engine::Node* yes = testsupport::findTagged(shownModal(), GardenEditLayer::kMessageButtonTag);
    ASSERT_TRUE(tapOn(yes));
    settle();
    EXPECT_EQ(shownDialog(), "none");
}

TEST_F(GardenEditLayerTest, CancellingAPurchaseIsReportedAndItsShopButtonAsksForTheShop)
{
    open(GardenEditCategories::Ground);
    ASSERT_TRUE(tapIcon(0, 12));
    ASSERT_TRUE(tapOn(dialogButton(1)));
    settle();
    EXPECT_EQ(_observer.take(), (std::vector<std::string>{"preview 12", "cancel 12"}));
    EXPECT_EQ(shownDialog(), "none");

    // The balance is emptied before the dialog opens, so that the dialog offers its shop button.
    data()->setGardenMoney(0);
    ASSERT_TRUE(tapIcon(0, 12));
    ASSERT_TRUE(tapOn(dialogButton(3)));
    settle();
    // Leaving for the shop is reported as such and not also as a cancelled purchase.
    EXPECT_EQ(_observer.take(), (std::vector<std::string>{"preview 12", "shop"}));
}

TEST_F(GardenEditLayerTest, TheHeaderPlusOffersTheNextSlotOrSaysThereIsNone)
{
    GardenEditHeader* header = _editor->getHeader();
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(tapOn(button(header, 1)));
    settle();
    ASSERT_NE(data()->getNextGuestFrame(), nullptr);
    EXPECT_EQ(shownDialog(), "purchase " + std::to_string(data()->getNextGuestFrame()->getItemID()));
    // Closes the dialog through the scene, without pressing its buttons, so neither a purchase nor
    // a cancel is reported.
    shownScene()->dismissModalLayer();
    settle();

    // The only frame in this document is already bought, so no next slot remains to be offered.
    _editor->setup(GardenEditDataStage::jsonOf(R"({"guest_frames": [
        {"garden_id": 501, "item_id": 1, "price": 100, "purchased": 1}]})"));
    ASSERT_TRUE(tapOn(button(header, 1)));
    settle();
    EXPECT_EQ(shownDialog(), std::string("message ") + GardenEditLayer::kGuestMaxText);
    ModalLayer* modal = shownModal();
    ASSERT_NE(dynamic_cast<ModalCloseInTapLayer*>(modal), nullptr);
    // The message layer covers the editor exactly, starting at its origin.
    EXPECT_EQ(modal->getContentSize(), _editor->getContentSize());
    EXPECT_EQ(modal->getPosition(), engine::Vec2(0, 0));
    ASSERT_NE(testsupport::findTagged(modal, GardenEditLayer::kMessageDialogTag), nullptr);
    auto* yes = dynamic_cast<engine::MenuItem*>(testsupport::findTagged(modal, GardenEditLayer::kMessageButtonTag));
    ASSERT_NE(yes, nullptr);
    ASSERT_TRUE(tapOn(yes));
    settle();
    EXPECT_EQ(shownDialog(), "none");
    // Nothing has been taken from the observer in this test, so this covers the offer, its
    // dismissal and the message together.
    EXPECT_TRUE(_observer.calls.empty());
}

TEST_F(GardenEditLayerTest, TheHeaderToggleHidesAndShowsItAndTheCoinPlusAsksForTheShop)
{
    GardenEditHeader* header = _editor->getHeader();
    ASSERT_NE(header, nullptr);
    // The shown state flips within the call, so it is checked before any frame is stepped.
    _editor->onTappedHeaderToggleButton();
    EXPECT_FALSE(_editor->isShowingHeader());
    _editor->onTappedHeaderToggleButton();
    EXPECT_TRUE(_editor->isShowingHeader());
    // Lets the header finish opening before its button is tapped.
    settle();
    ASSERT_TRUE(tapOn(button(header, 2)));
    EXPECT_EQ(_observer.take(), std::vector<std::string>{"shop"});
}

TEST_F(GardenEditLayerTest, ChangingTheSelectionOrAGuestReloadsTheRowInPlace)
{
    open(GardenEditCategories::Effect);
    // Holding the old row also keeps its address from being reused, so equal pointers really mean
    // the same row.
    engine::RefPtr<GardenEditMenuTable> row(_editor->getMenuTable());
    _editor->changeSelectedItem(data()->getEffect(21));
    EXPECT_EQ(_editor->getMenuTable(), row.get());
    EXPECT_EQ(selectedIds(), std::vector<int>{21});

    open(GardenEditCategories::GuestDeploy);
    _editor->changeGuestUnit(3, data()->getGuest(10011));
    // Read from the row's own entry rather than from the data, which shows that the row was
    // reloaded after the guest took slot 3.
    EXPECT_EQ(entryOf(1, 3).iconPath, data()->getGuest(10011)->getIconPath());
}
