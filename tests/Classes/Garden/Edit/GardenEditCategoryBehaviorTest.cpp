/*
 * Checks how each category of the garden editor fills the menu row and answers taps on its icons.
 * A test opens a category on a running editor, reads the row's parameters back from the menu
 * table, then taps icons by type and id. The effects are read from what the observer heard, the
 * dialog on show, the selected ids and the current category. The observer's take() also empties
 * its record, so later expectations cover only what came after it. Some tests set the editor up
 * again with their own JSON before opening a category.
 */
#include "Garden/Edit/GardenEditCategoryBehavior.h"

#include "Classes/Garden/Edit/GardenEditLayerStage.h"

#include "Garden/Edit/GardenEditActionCategoryBehavior.h"
#include "Garden/Edit/GardenEditEffectCategoryBehavior.h"
#include "Garden/Edit/GardenEditGroundCategoryBehavior.h"
#include "Garden/Edit/GardenEditGuestDeployCategoryBehavior.h"
#include "Garden/Edit/GardenEditGuestExchangeCategoryBehavior.h"
#include "Garden/Edit/GardenEditMainCategoryBehavior.h"

#include <string>
#include <vector>

class GardenEditCategoryBehaviorTest : public GardenEditLayerStage {};

TEST_F(GardenEditCategoryBehaviorTest, EachCategoryNumberGetsItsBehaviourAndUnknownOnesTheMain)
{
    struct Case {
        GardenEditCategory asked;
        GardenEditCategory made;
    };
    // The numbers 1 to 6 map to themselves, while 0, 7 and -3 lie outside the range and fall back
    // to category 1, the main row. The factory therefore never yields null for these.
    for (const Case& c : std::vector<Case>{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {0, 1}, {7, 1}, {-3, 1}}) {
        // The RefPtr keeps the behaviour alive for the checks and lets go of it at the end of each
        // round.
        engine::RefPtr<GardenEditCategoryBehavior> behavior(GardenEditCategoryBehavior::createForCategory(c.asked));
        ASSERT_TRUE(behavior) << c.asked;
        EXPECT_EQ(behavior->getCategory(), c.made) << c.asked;
    }
}

TEST_F(GardenEditCategoryBehaviorTest, TheMainRowShowsTheListedCategoriesWithTheirIcons)
{
    const std::vector<GardenEditCategory> listed = data()->getMenuCategories();
    ASSERT_FALSE(listed.empty());
    const auto& row = _editor->getMenuTable()->getParameters();
    // The row follows the data's list entry by entry and in the same order, so the sizes are
    // compared before indexing both with i.
    ASSERT_EQ(row.size(), listed.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(row[i].id, listed[i]);
        EXPECT_EQ(row[i].type, 0);
        EXPECT_EQ(row[i].iconPath, GardenEditMainCategoryBehavior::iconPathOf(listed[i]));
    }
    struct Case {
        GardenEditCategory category;
        std::string icon;
    };
    // The paths are spelled out here because the loop above compares the row with iconPathOf()
    // itself and would not notice a wrong path. The number 9 belongs to no behaviour and gets a
    // general button picture.
    for (const Case& c : std::vector<Case>{{2, "phtml/img/qox/garden/edit/btn-action.png"},
                                           {3, "phtml/img/qox/garden/edit/btn-bg.png"},
                                           {4, "phtml/img/qox/garden/edit/btn-effect.png"},
                                           {5, "phtml/img/qox/garden/edit/btn-gest-select.png"},
                                           {6, "phtml/img/qox/garden/edit/btn-guest-placement.png"},
                                           {9, "phtml/sp/image/com/btn_box_br.png"}}) {
        EXPECT_EQ(GardenEditMainCategoryBehavior::iconPathOf(c.category), c.icon) << c.category;
    }
}

TEST_F(GardenEditCategoryBehaviorTest, TheGroundRowMarksLimitedGroundsWithTheirPeriodInYellow)
{
    open(GardenEditCategories::Ground);
    // Ground 12 has a limited period, so its date appears as yellow bottom text. Ground 11 is the
    // opposite case: no limit, an empty text, and it is the one marked as selected.
    const GardenEditMenuIcon::Parameter lake = entryOf(0, 12);
    EXPECT_EQ(lake.title, "Lake");
    EXPECT_EQ(lake.price, 300);
    EXPECT_EQ(lake.purchased, 0);
    EXPECT_TRUE(lake.limited);
    EXPECT_EQ(lake.bottomText, "2026-01-01");
    EXPECT_EQ(lake.bottomTextColor, engine::Color3B::YELLOW);
    const GardenEditMenuIcon::Parameter meadow = entryOf(0, 11);
    EXPECT_FALSE(meadow.limited);
    EXPECT_EQ(meadow.bottomText, "");
    EXPECT_TRUE(meadow.selected);
    EXPECT_EQ(meadow.iconPath, "phtml/img/qox/garden/edit/ground_11_i.png");
}

TEST_F(GardenEditCategoryBehaviorTest, TheDeployRowShowsEachOpenSlotThenTheSlotForSale)
{
    open(GardenEditCategories::GuestDeploy);
    // This local hides the open() method for the rest of the test, so the category has to be
    // opened before it is declared.
    const int open = data()->getOpendGuestFrameNum();
    ASSERT_EQ(open, 3);
    const auto& row = _editor->getMenuTable()->getParameters();
    // Three open slots and one for sale make four entries.
    ASSERT_EQ(row.size(), 4u);
    struct Case {
        int id;
        std::string topText;
        int owned;
        int onSlots;
        bool empty;
    };
    // Slots 1 and 2 each report two copies owned and two placed on slots. Slot 3 holds no guest,
    // so its counts are 0 and it shows the empty icon.
    const std::vector<Case> slots{{1, "Guest #1", 2, 2, false}, {2, "Guest #2", 2, 2, false}, {3, "Guest #3", 0, 0, true}};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(row[i].type, GardenEditGuestDeployCategoryBehavior::kTypeSlot);
        EXPECT_EQ(row[i].id, slots[i].id);
        EXPECT_EQ(row[i].topText, slots[i].topText);
        EXPECT_EQ(row[i].ownedCount, slots[i].owned);
        EXPECT_EQ(row[i].copiesOnSlots, slots[i].onSlots);
        EXPECT_EQ(row[i].iconPath == GardenEditGuestDeployCategoryBehavior::kEmptySlotIcon, slots[i].empty);
    }
    ASSERT_NE(data()->getNextGuestFrame(), nullptr);
    EXPECT_EQ(row[3].type, GardenEditGuestDeployCategoryBehavior::kTypeSlotForSale);
    // The entry for sale carries an item id where the open slots carry their slot number. The two
    // could coincide, so the type must be compared along with the id.
    EXPECT_EQ(row[3].id, data()->getNextGuestFrame()->getItemID());
    EXPECT_EQ(row[3].purchased, 0);
}

TEST_F(GardenEditCategoryBehaviorTest, WithEverySlotBoughtTheDeployRowEndsWithTheLastOpenSlot)
{
    // Two default slots and one bought slot give 3 open ones. With no frame left to buy, the row
    // has no sale entry and ends with slot 3.
    _editor->setup(GardenEditDataStage::jsonOf(R"({"frame_default": 2, "guest_frames": [
        {"garden_id": 501, "item_id": 1, "price": 100, "purchased": 1}]})"));
    open(GardenEditCategories::GuestDeploy);
    const auto& row = _editor->getMenuTable()->getParameters();
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row.back().type, GardenEditGuestDeployCategoryBehavior::kTypeSlot);
    EXPECT_EQ(row.back().id, 3);
}

// Every category's taps on real icons: what the observer hears, the dialog that opens and the row
// that follows.
TEST_F(GardenEditCategoryBehaviorTest, TapsOnTheIconsOfEachCategory)
{
    // The icon to tap is given by category, type and id. The rest is what must follow: the
    // observer's calls in order, the dialog, and the category shown afterwards.
    struct Case {
        GardenEditCategory category;
        int type;
        int id;
        std::vector<std::string> calls;
        std::string dialog;
        GardenEditCategory after;
    };
    // A tap in the main row switches category and tells the observer nothing. Ground 12 and effect
    // 22 are not yet bought and open a purchase dialog, but only the ground is previewed first.
    // Action 9 is silent because it merely arms the gather, and a slot tap reports the slot with
    // no guest.
    const std::vector<Case> cases{
        {1, 0, 3, {}, "none", 3},
        {1, 0, 2, {}, "none", 2},
        {3, 0, 11, {"ground 11"}, "none", 3},
        {3, 0, 12, {"preview 12"}, "purchase 12", 3},
        {4, 0, 21, {"effect 21"}, "none", 4},
        {4, 0, 22, {}, "purchase 22", 4},
        {2, 0, 3, {"action 3"}, "none", 2},
        {2, 0, 9, {}, "none", 2},
        {5, 1, 1, {"guest 1 none"}, "none", 5},
        {5, 1, 3, {"guest 3 none"}, "none", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.category) + " id " + std::to_string(c.id));
        // The main row is reached by activating the editor. Calls heard on the way are thrown
        // away, so the comparison below sees only those of the tap.
        if (c.category == GardenEditCategories::Main) {
            _editor->setActive(true);
            settle();
            _observer.take();
        } else {
            open(c.category);
        }
        // The click count grows through all the cases, so each tap is measured as a difference of
        // one.
        const int clicksBefore = clicks();
        ASSERT_TRUE(tapIcon(c.type, c.id));
        EXPECT_EQ(_observer.take(), c.calls);
        EXPECT_EQ(shownDialog(), c.dialog);
        // The purchase dialog stays until a button answers it.
        EXPECT_EQ(dynamic_cast<ModalCloseInTapLayer*>(shownModal()), nullptr);
        EXPECT_EQ(category(), c.after);
        EXPECT_EQ(clicks(), clicksBefore + 1);
        // A purchase dialog left open would stay above the editor for the next case, so it is
        // dismissed here.
        if (KWScene* scene = shownScene(); scene && scene->getDisplayedModalLayer()) {
            scene->dismissModalLayer();
            settle();
        }
    }
}

TEST_F(GardenEditCategoryBehaviorTest, TheGatherArmsAndAnyOtherActionDisarmsBothStayingSelected)
{
    open(GardenEditCategories::Action);
    // Action 9 only arms the gather. Tapping action 3 disarms it and moves the selection, and the
    // observer's whole record is the single call "action 3".
    ASSERT_TRUE(tapIcon(0, 9));
    EXPECT_TRUE(_editor->isWaitingGatherAction());
    EXPECT_EQ(selectedIds(), std::vector<int>{9});
    ASSERT_TRUE(tapIcon(0, 3));
    EXPECT_FALSE(_editor->isWaitingGatherAction());
    EXPECT_EQ(selectedIds(), std::vector<int>{3});
    EXPECT_EQ(_observer.take(), std::vector<std::string>{"action 3"});
}

TEST_F(GardenEditCategoryBehaviorTest, AnActionNotYetBoughtOnlyOpensItsPurchaseDialog)
{
    // The item id 5 and the action id 7 differ on purpose of the check: the icon and the purchase
    // dialog both go by the item id. As the action is not bought, it is neither performed nor
    // selected.
    _editor->setup(GardenEditDataStage::jsonOf(R"({"actions": [
        {"garden_id": 403, "item_id": 5, "name": "Dance", "price": 60, "purchased": 0, "action_id": 7}]})"));
    open(GardenEditCategories::Action);
    ASSERT_TRUE(tapIcon(0, 5));
    EXPECT_EQ(shownDialog(), "purchase 5");
    EXPECT_TRUE(_observer.calls.empty());
    EXPECT_TRUE(selectedIds().empty());
}

TEST_F(GardenEditCategoryBehaviorTest, ATappedSlotIsEmptiedMarkedAndOpensTheDeployListOnce)
{
    open(GardenEditCategories::GuestDeploy);
    ASSERT_TRUE(tapIcon(1, 1));
    EXPECT_EQ(_observer.take(), std::vector<std::string>{"guest 1 none"});
    // The tap clears the slot at once, before any guest is chosen from the list.
    EXPECT_EQ(data()->getGuestSetUnit(1), nullptr);
    ASSERT_TRUE(_editor->isShowingGuestListLayer(GardenEditLayer::Deploy));
    EXPECT_EQ(_editor->getGuestFrameEditNumber(), 1);
    EXPECT_EQ(_editor->getAttributeFilter(), 1);
    EXPECT_EQ(_editor->getRarityFilter(), 1);
    EXPECT_FALSE(_editor->getHistoryFilter());
    EXPECT_TRUE(entryOf(1, 1).selected);
    // Holding a reference keeps the first list alive, so the pointer comparison after the second
    // tap cannot match a new list placed at the same address.
    const engine::RefPtr<GardenEditGuestListLayer> panel(_editor->getGuestListLayer());

    // Another slot keeps the list and moves the mark.
    ASSERT_TRUE(tapIcon(1, 2));
    EXPECT_EQ(_observer.take(), std::vector<std::string>{"guest 2 none"});
    EXPECT_EQ(_editor->getGuestListLayer(), panel.get());
    EXPECT_EQ(_editor->getGuestFrameEditNumber(), 2);
    EXPECT_EQ(selectedIds(), std::vector<int>{2});
}

TEST_F(GardenEditCategoryBehaviorTest, TheSlotForSaleOpensItsPurchaseDialog)
{
    open(GardenEditCategories::GuestDeploy);
    GardenEditGuestFrameData* forSale = data()->getNextGuestFrame();
    ASSERT_NE(forSale, nullptr);
    // The sale entry has a type of its own, so the tap leads to a purchase and not to emptying a
    // slot; the observer hears nothing.
    ASSERT_TRUE(tapIcon(GardenEditGuestDeployCategoryBehavior::kTypeSlotForSale, forSale->getItemID()));
    EXPECT_EQ(shownDialog(), "purchase " + std::to_string(forSale->getItemID()));
    EXPECT_TRUE(_observer.calls.empty());
}

TEST_F(GardenEditCategoryBehaviorTest, TheExchangeCategoryShowsTheExchangeListFreshAndAnEmptyRow)
{
    // Both filters are moved off their defaults first, so the values read below show that opening
    // the category resets them: history from true to false and attribute from 4 to 1.
    _editor->changeGuestListLayerHistoryFilter(true);
    _editor->changeGuestListLayerAttribute(4);
    open(GardenEditCategories::GuestExchange);
    EXPECT_TRUE(_editor->isShowingGuestListLayer(GardenEditLayer::Exchange));
    EXPECT_TRUE(_editor->getMenuTable()->getParameters().empty());
    EXPECT_FALSE(_editor->getHistoryFilter());
    EXPECT_EQ(_editor->getAttributeFilter(), 1);
    EXPECT_EQ(_editor->getRarityFilter(), 1);
}

TEST_F(GardenEditCategoryBehaviorTest, ALongTapOnAGroundOpensItsDetailEvenBeforeItIsBought)
{
    open(GardenEditCategories::Ground);
    // Ground 12 is still to be bought and ground 11 is not; a long press opens the detail for
    // both.
    for (int id : {12, 11}) {
        SCOPED_TRACE(id);
        GardenEditMenuIcon* icon = iconOf(0, id);
        ASSERT_NE(icon, nullptr);
        const int clicksBefore = clicks();
        // Presses the middle of the icon. Half its content size is a point in the icon's own space
        // and has to be converted to world space for the touch.
        _touch.longPress(icon->convertToWorldSpace(
                             engine::Vec2(icon->getContentSize().width / 2, icon->getContentSize().height / 2)),
                         0.7);
        settle();
        EXPECT_EQ(shownDialog(), "detail");
        EXPECT_EQ(clicks(), clicksBefore + 1);
        // The long press must not count as a tap as well, or the observer would have heard
        // "preview 12" or "ground 11".
        EXPECT_TRUE(_observer.take().empty());
        // A tap anywhere closes it.
        EXPECT_NE(dynamic_cast<ModalCloseInTapLayer*>(shownModal()), nullptr);
        // The detail dialog is closed by a tap on the garden, unlike the purchase dialog, and must
        // be gone before the next ground is pressed.
        tapGarden();
        EXPECT_EQ(shownDialog(), "none");
    }
}

TEST_F(GardenEditCategoryBehaviorTest, ALongTapElsewhereDoesNothing)
{
    open(GardenEditCategories::Effect);
    // Effect 22 would open a purchase dialog on a short tap, so it would show if a long tap were
    // handled like one. The handler is called directly with the category, the id and the type.
    _editor->onLongTappedMenuIcon(GardenEditCategories::Effect, 22, 0);
    settle();
    EXPECT_EQ(shownDialog(), "none");
    EXPECT_TRUE(_observer.calls.empty());
}
