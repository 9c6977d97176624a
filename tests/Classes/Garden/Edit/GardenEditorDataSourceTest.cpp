/*
 * Feeds the garden editor's data source with reply documents and checks how it stores, sorts,
 * finds, selects and sells items and how it places guests on slots. Items are kept per kind, and a
 * later reply replaces the lists it carries while leaving the others. Placing a guest raises its
 * use count and puts its id at the front of a history. That history lives in UserDefault under one
 * key, so it is shared by all data sources and survives them, whereas items, balance and selection
 * belong to one source.
 */
#include "Garden/Edit/GardenEditorDataSource.h"

#include "Classes/Garden/Edit/GardenEditDataStage.h"

#include "engine/base/Array.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GardenEditorDataSourceTest : public GardenEditDataStage {
protected:
    // A data source filled from the documents in order, as successive "gardeneditj/getData" replies.
    static GardenEditorDataSource* sourceOf(std::initializer_list<const char*> names)
    {
        GardenEditorDataSource* source = GardenEditorDataSource::create();
        // The order of the names matters: where two documents carry the same list or value, the
        // later one wins.
        for (const char* name : names) {
            source->setup(document(name));
        }
        return source;
    }
    // Keeps the order of the list, so the comparisons check sorting as well as content. The
    // template below does the same for the plain pointer lists that the guest queries return.
    static std::vector<int> idsOf(const GardenEditorDataSource::ItemList& items)
    {
        std::vector<int> ids;
        for (const auto& item : items) {
            ids.push_back(item->getItemID());
        }
        return ids;
    }
    template <typename T> static std::vector<int> idsOf(const std::vector<T*>& items)
    {
        std::vector<int> ids;
        for (const T* item : items) {
            ids.push_back(item->getItemID());
        }
        return ids;
    }
    static std::vector<std::string> textsOf(engine::Array* array)
    {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < array->count(); ++i) {
            // The cast is unchecked and relies on the array holding nothing but engine::String
            // objects.
            texts.push_back(static_cast<engine::String*>(array->getObjectAtIndex(i))->getString());
        }
        return texts;
    }
    // The default text tells a key that was never written from one that holds an empty text.
    static std::string stored() { return engine::UserDefault::getInstance()->getStringForKey("homeGuestHistory", "<none>"); }
    static void store(const std::string& text)
    {
        engine::UserDefault::getInstance()->setStringForKey("homeGuestHistory", text);
    }
    // Another run of the game: the store is read again from its file.
    static void restart()
    {
        engine::UserDefault::destroyInstance();
        // Objects held by the pool alone are released here, so pointers obtained before a restart
        // must not be used after it.
        engine::AutoreleasePool::getInstance().clear();
    }
};

TEST_F(GardenEditorDataSourceTest, EachKindIsReadIntoItsOwnClassAndFoundByItsId)
{
    GardenEditorDataSource* source =
        sourceOf({"grounds.json", "actions.json", "guest_frames.json", "guests.json", "effects.json"});

    EXPECT_EQ(idsOf(source->getEditItems(GardenObjectTypes::Ground)), (std::vector<int>{12, 11}));
    EXPECT_EQ(idsOf(source->getEditItems(GardenObjectTypes::Action)), (std::vector<int>{3, 9}));
    EXPECT_EQ(idsOf(source->getEditItems(GardenObjectTypes::GuestFrame)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(idsOf(source->getEditItems(GardenObjectTypes::Guest)), (std::vector<int>{10011, 10012, 99999}));
    EXPECT_EQ(idsOf(source->getEditItems(GardenObjectTypes::Effect)), (std::vector<int>{21, 22}));
    // A kind that does not exist gives an empty list, not a failure.
    EXPECT_TRUE(source->getEditItems(7).empty());

    ASSERT_NE(source->getGround(12), nullptr);
    EXPECT_EQ(source->getGround(12)->getObjPath(), "phtml/img/qox/garden/ground_12.png");
    ASSERT_NE(source->getAction(9), nullptr);
    EXPECT_EQ(source->getAction(9)->getActionType(), 2);
    ASSERT_NE(source->getGuestFrame(2), nullptr);
    EXPECT_EQ(source->getGuestFrame(2)->getGardenID(), 502);
    ASSERT_NE(source->getGuest(10012), nullptr);
    EXPECT_EQ(source->getGuest(10012)->getNum(), 2);
    ASSERT_NE(source->getEffect(22), nullptr);
    EXPECT_EQ(source->getEffect(22)->getBgCcbList(), std::vector<std::string>{"ccbi/garden/effect/SnowBack.ccbi"});
    // An id of another kind is not found by the typed lookups.
    EXPECT_EQ(source->getGround(3), nullptr);
    // 12 is the id of a ground. Ids are looked up within one kind, so the same number could be
    // used in several kinds.
    EXPECT_EQ(source->getEditItem(GardenObjectTypes::Action, 12), nullptr);

    // The last document's balance and menu order; the other documents' slots and default slots.
    EXPECT_EQ(source->getGardenMoney(), 250);
    EXPECT_EQ(source->getMenuCategories(), (std::vector<GardenEditCategory>{3, 2, 6}));
}

TEST_F(GardenEditorDataSourceTest, ItemsSortLimitedFirstThenBoughtThenById)
{
    struct Case {
        const char* name;
        const char* items;
        std::vector<int> order;
    };
    // Three keys apply in turn: limited first, then bought, then the smaller id. In the last case
    // 2 is limited and bought, 1 is limited only and 0 is neither, so 0 comes last despite having
    // the smallest id. Only a purchased value of exactly 1 counts as bought, which is why item 3
    // with the value 2 sorts behind item 1.
    const Case cases[] = {
        {"same state by id", R"([{"item_id": 5}, {"item_id": 2}, {"item_id": 4}])", {2, 4, 5}},
        {"bought first", R"([{"item_id": 1}, {"item_id": 2, "purchased": 1}])", {2, 1}},
        {"limited unbought before unlimited bought",
         R"([{"item_id": 1, "purchased": 1}, {"item_id": 2, "limited_period": 1}])", {2, 1}},
        {"bought only for 1", R"([{"item_id": 3, "purchased": 2}, {"item_id": 1}, {"item_id": 2, "purchased": 1}])", {2, 1, 3}},
        {"limited and bought first",
         R"([{"item_id": 1, "limited_period": 1}, {"item_id": 2, "limited_period": 1, "purchased": 1}, {"item_id": 0}])",
         {2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new source for each case, so no items carry over from the previous one.
        GardenEditorDataSource* source = GardenEditorDataSource::create();
        source->setupEditItems(KWJSON::createWithJSONString(c.items), GardenObjectTypes::Action);
        EXPECT_EQ(idsOf(source->getEditItems(GardenObjectTypes::Action)), c.order);
    }
}

TEST_F(GardenEditorDataSourceTest, AReplyLeavesTheListsItLacksAndSkipsElementsThatAreNoItems)
{
    GardenEditorDataSource* source = sourceOf({"grounds.json", "guests.json", "hostile.json"});
    // The last document brings its own grounds, which replace the earlier ones. It brings no
    // guests, so those of guests.json remain.
    EXPECT_EQ(idsOf(source->getEditItems(GardenObjectTypes::Ground)), std::vector<int>{1});
    EXPECT_EQ(idsOf(source->getEditItems(GardenObjectTypes::Guest)), (std::vector<int>{10011, 10012, 99999}));
    EXPECT_EQ(source->getGardenMoney(), 0);
    EXPECT_EQ(source->getMenuCategories(), (std::vector<GardenEditCategory>{2, 3, 4, 5, 6}));
    EXPECT_EQ(source->getGuestSets(), (std::map<int, int>{{0, 5}, {2, 0}}));
    // Kinds run from 1 to 5; the values just outside that range create nothing.
    EXPECT_EQ(GardenEditorDataSource::createEditData(0), nullptr);
    EXPECT_EQ(GardenEditorDataSource::createEditData(6), nullptr);
}

TEST_F(GardenEditorDataSourceTest, SelectingAnItemClearsTheOthersOfItsKindOnly)
{
    GardenEditorDataSource* source = sourceOf({"grounds.json", "effects.json"});
    // Ground 11 arrives already selected from the document.
    EXPECT_EQ(source->getSelectedEditItem(GardenObjectTypes::Ground), source->getGround(11));
    // The effect is selected before the ground, so a selection that reached across kinds would
    // clear it and be noticed below.
    source->selectEditItem(source->getEffect(22));
    source->selectEditItem(source->getGround(12));
    EXPECT_EQ(source->getSelectedEditItem(GardenObjectTypes::Ground), source->getGround(12));
    EXPECT_FALSE(source->getGround(11)->isSelected());
    EXPECT_EQ(source->getSelectedEditItem(GardenObjectTypes::Effect), source->getEffect(22));
    // Selecting null changes nothing; clearing a kind is done by unselectEditItems().
    source->selectEditItem(nullptr);
    source->unselectEditItems(GardenObjectTypes::Ground);
    EXPECT_EQ(source->getSelectedEditItem(GardenObjectTypes::Ground), nullptr);
    EXPECT_EQ(source->getSelectedEditItem(GardenObjectTypes::Effect), source->getEffect(22));
}

TEST_F(GardenEditorDataSourceTest, AnItemCanBeBoughtOnlyUnboughtAndWithinTheBalance)
{
    GardenEditorDataSource* source = GardenEditorDataSource::create();
    // With 150 to spend, item 2 at exactly 150 can be bought and item 3 at 151 cannot. Item 1 is
    // refused because it is already owned. Item 4 has the purchased value 2, which does not count
    // as owned.
    source->setup(jsonOf(R"({"garden_money": 150, "effects": [
        {"item_id": 1, "price": 100, "purchased": 1}, {"item_id": 2, "price": 150}, {"item_id": 3, "price": 151},
        {"item_id": 4, "price": 10, "purchased": 2}]})"));
    EXPECT_FALSE(source->canPurchase(nullptr));
    EXPECT_FALSE(source->canPurchase(source->getEffect(1)));
    EXPECT_TRUE(source->canPurchase(source->getEffect(2)));
    EXPECT_FALSE(source->canPurchase(source->getEffect(3)));
    EXPECT_TRUE(source->canPurchase(source->getEffect(4)));
}

TEST_F(GardenEditorDataSourceTest, OpenSlotsAreTheDefaultOnesAndTheBoughtOnes)
{
    GardenEditorDataSource* source = GardenEditorDataSource::create();
    // Without any document there are no open slots and there is nothing to offer as the next one.
    EXPECT_EQ(source->getOpendGuestFrameNum(), 0);
    EXPECT_EQ(source->getNextGuestFrame(), nullptr);

    source->setup(document("guest_frames.json"));
    EXPECT_EQ(source->getOpendGuestFrameNum(), 3);
    EXPECT_EQ(source->getNextGuestFrame(), source->getGuestFrame(2));

    // The reply marks slot 2 as bought, so the open count goes from 3 to 4 and the next slot on
    // offer moves from 2 to 3.
    source->setupAfterPurchase(jsonOf(R"({"garden_money": 5, "garden_item": {"garden_type": 3, "item_id": 2, "price": 150, "purchased": 1}})"));
    EXPECT_EQ(source->getOpendGuestFrameNum(), 4);
    EXPECT_EQ(source->getNextGuestFrame(), source->getGuestFrame(3));
}

TEST_F(GardenEditorDataSourceTest, GuestsArePlacedUpToTheirOwnedCount)
{
    GardenEditorDataSource* source = sourceOf({"guests.json"});
    GardenEditGuestData* fox = source->getGuest(10012);
    GardenEditGuestData* knight = source->getGuest(10011);
    EXPECT_EQ(source->getGuestSetUnit(1), fox);
    // An empty slot and, on the next line, a slot number that is not in use both answer null.
    EXPECT_EQ(source->getGuestSetUnit(3), nullptr);
    EXPECT_EQ(source->getGuestSetUnit(9), nullptr);
    // Two copies are owned and both stand on slots, so none is left to place.
    EXPECT_EQ(fox->getUse(), 2);
    EXPECT_FALSE(fox->canSetOnFrame());
    EXPECT_TRUE(knight->canSetOnFrame());

    // One placement already uses up the knight, after which it can no longer be set.
    source->setGuestSetUnit(3, knight);
    EXPECT_EQ(knight->getUse(), 1);
    EXPECT_FALSE(knight->canSetOnFrame());

    // Removing a guest frees a copy and leaves the history as it was.
    const std::vector<int> history = source->getGuestHistory();
    // Null empties the slot. The slot keeps its entry with guest id 0 instead of vanishing from
    // the map, and one of the two fox copies becomes free.
    source->setGuestSetUnit(1, nullptr);
    EXPECT_EQ(source->getGuestSets().at(1), 0);
    EXPECT_EQ(fox->getUse(), 1);
    EXPECT_TRUE(fox->canSetOnFrame());
    EXPECT_EQ(source->getGuestHistory(), history);
}

TEST_F(GardenEditorDataSourceTest, GuestListsFilterByTheUnitsAttributeAndRarity)
{
    GardenEditorDataSource* source = sourceOf({"guests.json"});
    // Zero switches off the filter it is passed for. With both given, a guest has to match both:
    // 10011 has attribute 4 and 10012 has rarity 3, so asking for 4 and 3 finds nobody.
    EXPECT_EQ(idsOf(source->getGuestsBy(0, 0)), (std::vector<int>{10011, 10012, 99999}));
    EXPECT_EQ(idsOf(source->getGuestsBy(4, 0)), std::vector<int>{10011});
    EXPECT_EQ(idsOf(source->getGuestsBy(0, 3)), std::vector<int>{10012});
    EXPECT_TRUE(source->getGuestsBy(4, 3).empty());
}

TEST_F(GardenEditorDataSourceTest, TheHistoryOutlivesTheDataSourceAndTheStore)
{
    GardenEditorDataSource* first = sourceOf({"guests.json"});
    // With nothing stored yet, the history begins as a single 0.
    EXPECT_EQ(first->getGuestHistory(), std::vector<int>{0});
    first->setGuestSetUnit(1, first->getGuest(10011));
    first->setGuestSetUnit(2, first->getGuest(10012));
    // Guest 10011 is placed a second time and moves back to the front instead of being listed
    // twice: 10012, 10011, 0 becomes 10011, 10012, 0.
    first->setGuestSetUnit(3, first->getGuest(10011));
    EXPECT_EQ(stored(), "10011#10012#0");

    // Copied before the restart, because the store that knows the path is destroyed by it.
    const std::string file = engine::UserDefault::getInstance()->filePath();
    restart();
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(file));
    GardenEditorDataSource* second = sourceOf({"guests.json"});
    EXPECT_EQ(second->getGuestHistory(), (std::vector<int>{10011, 10012, 0}));
    // The 0 stays in the list of ids but belongs to no guest, so it is left out when ids are
    // turned into guests.
    EXPECT_EQ(idsOf(second->getGuestsFromHistory()), (std::vector<int>{10011, 10012}));
}

TEST_F(GardenEditorDataSourceTest, TheHistoryKeepsTheFifteenNewestDistinctIds)
{
    GardenEditorDataSource* source = GardenEditorDataSource::create();
    // Sixteen ids on top of the initial 0 make two too many for a limit of fifteen, so the 0 and
    // then the 1 drop off the old end.
    for (int id = 1; id <= 16; ++id) {
        source->addToGuestHistory(id);
    }
    // 0 is not recorded. If it were, it would stand first and push out the 2 expected at the end.
    source->addToGuestHistory(0);
    std::vector<int> expected;
    for (int id = 16; id >= 2; --id) {
        expected.push_back(id);
    }
    EXPECT_EQ(source->getGuestHistory(), expected);

    // A known id moves to the front, so the length stays at fifteen and nothing drops off.
    source->addToGuestHistory(9);
    EXPECT_EQ(source->getGuestHistory().size(), 15u);
    EXPECT_EQ(source->getGuestHistory().front(), 9);
    // begin() and end() come from two separate calls, which relies on getGuestHistory() returning
    // a reference to one and the same list.
    EXPECT_EQ(std::count(source->getGuestHistory().begin(), source->getGuestHistory().end(), 9), 1);
    EXPECT_EQ(stored(), "9#16#15#14#13#12#11#10#8#7#6#5#4#3#2");
}

TEST_F(GardenEditorDataSourceTest, ADamagedStoredHistoryLoadsWithItsBadPiecesAsZero)
{
    struct Case {
        const char* text;
        std::vector<int> history;
        bool logged;
    };
    // The text is split at each #, and a piece that is not wholly an int becomes 0 while its place
    // is kept. Empty pieces do so silently: "12##7#" has four pieces and gives 12, 0, 7, 0.
    // Letters, numbers too large for an int, trailing characters, decimals and a leading space are
    // logged.
    const Case cases[] = {
        {"", {0}, false},
        {"12#7", {12, 7}, false},
        {"12##7#", {12, 0, 7, 0}, false},
        {"abc#7", {0, 7}, true},
        {"99999999999#-99999999999#7", {0, 0, 7}, true},
        {"7x#3.5# 4", {0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        store(c.text);
        // The history is read while the source is created, so the log has to be emptied before
        // that for each case.
        clearLog();
        GardenEditorDataSource* source = GardenEditorDataSource::create();
        EXPECT_EQ(source->getGuestHistory(), c.history);
        EXPECT_EQ(logged("stored guest history"), c.logged);
    }

    // The damaged history goes on working: a placed guest goes first.
    store("abc");
    GardenEditorDataSource* source = sourceOf({"guests.json"});
    source->setGuestSetUnit(1, source->getGuest(10011));
    // The unreadable piece was loaded as 0 and is written back as 0, so the next save replaces the
    // damaged text.
    EXPECT_EQ(stored(), "10011#0");
    EXPECT_EQ(idsOf(source->getGuestsFromHistory()), std::vector<int>{10011});
}

TEST_F(GardenEditorDataSourceTest, TheGardenGetsTheSelectedEffectOrElseTheSelectedGroundsOwn)
{
    GardenEditorDataSource* source = sourceOf({"grounds.json", "effects.json"});
    // The selected ground (11) has no effect and no effect is selected.
    EXPECT_TRUE(textsOf(source->getBgEffects()).empty());
    // Both lists are empty arrays rather than null; textsOf() calls count() on them without
    // checking.
    EXPECT_TRUE(textsOf(source->getForeEffects()).empty());

    // No effect is selected yet, so both lists come from the ground itself.
    source->selectEditItem(source->getGround(12));
    EXPECT_EQ(textsOf(source->getBgEffects()),
              (std::vector<std::string>{"ccbi/garden/effect/Mist.ccbi", "ccbi/garden/effect/Stars.ccbi"}));
    EXPECT_EQ(textsOf(source->getForeEffects()), std::vector<std::string>{"ccbi/garden/effect/Leaves.ccbi"});

    // Effect 21 has fore layouts only: the background falls back to the ground's own, list by list.
    source->selectEditItem(source->getEffect(21));
    EXPECT_EQ(textsOf(source->getForeEffects()), std::vector<std::string>{"ccbi/garden/effect/Fireflies.ccbi"});
    EXPECT_EQ(textsOf(source->getBgEffects()),
              (std::vector<std::string>{"ccbi/garden/effect/Mist.ccbi", "ccbi/garden/effect/Stars.ccbi"}));

    // Effect 22 has a background layout of its own, which takes the place of the ground's two and
    // is not added to them.
    source->selectEditItem(source->getEffect(22));
    EXPECT_EQ(textsOf(source->getBgEffects()), std::vector<std::string>{"ccbi/garden/effect/SnowBack.ccbi"});
}

TEST_F(GardenEditorDataSourceTest, APurchaseReplyRefreshesTheKnownItemAndAlwaysTheBalance)
{
    GardenEditorDataSource* source = sourceOf({"guests.json", "effects.json"});
    // Held across the reply on purpose: the item is updated in place, so pointers obtained earlier
    // stay valid and show the new state.
    GardenEditEffectData* snow = source->getEffect(22);

    GardenEditData* refreshed = source->setupAfterPurchase(jsonOf(
        R"({"garden_money": 160, "garden_item": {"garden_type": 5, "item_id": 22, "name": "Snow", "price": 90, "purchased": 1,
            "effect_fore": ["ccbi/garden/effect/Snow.ccbi"]}})"));
    EXPECT_EQ(refreshed, snow);
    EXPECT_TRUE(snow->isPurchased());
    EXPECT_EQ(source->getGardenMoney(), 160);
    // The balance of 160 would cover the price of 90; the refusal comes from the item now being
    // owned.
    EXPECT_FALSE(source->canPurchase(snow));

    // A bought guest copy: the owned count grows and the guest can go on a slot again.
    GardenEditGuestData* fox = source->getGuest(10012);
    EXPECT_EQ(source->setupAfterPurchase(jsonOf(
                  R"({"garden_money": 60, "garden_item": {"garden_type": 4, "item_id": 10012, "purchased": 1, "num": 3}})")),
              fox);
    // The reply raises the owned count to 3 and leaves the use count alone, so 3 - 2 = 1 copy is
    // free.
    EXPECT_EQ(fox->getUse(), 2);
    EXPECT_TRUE(fox->canSetOnFrame());

    // No effect has id 77, so null comes back and no item is added, but the balance in the reply
    // still counts.
    EXPECT_EQ(source->setupAfterPurchase(jsonOf(R"({"garden_money": 40, "garden_item": {"garden_type": 5, "item_id": 77}})")),
              nullptr);
    // 22 is an effect, while the reply names kind 1, the grounds. The kind decides where to look,
    // so nothing is found and again only the balance changes.
    EXPECT_EQ(source->setupAfterPurchase(jsonOf(R"({"garden_money": 30, "garden_item": {"garden_type": 1, "item_id": 22}})")),
              nullptr);
    EXPECT_EQ(source->getGardenMoney(), 30);
    // Without a reply there is no balance to take over, so the 30 from before must remain.
    EXPECT_EQ(source->setupAfterPurchase(nullptr), nullptr);
    EXPECT_EQ(source->getGardenMoney(), 30);
}

} // namespace
