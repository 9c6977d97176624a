/*
 * Feeds JSON replies to the party model and its container and reads the result back through their
 * getters. A test writes its units with unitEntry, dictionaryOf turns the text into an engine
 * dictionary, and deckOf or fourParties hands that to setup. The masters are installed in SetUp,
 * because the tests also look up card and command records behind the units. Filled slots are
 * compared as maps of slot to member card id, so a unit left behind in its old slot fails a test
 * just as a missing one does. The container tests build on the same fixture and read one flag over
 * all stored parties at once.
 */
#include "UnitMenu/Deck/QOXDeck.h"

#include "Classes/QOX/ModelFixture.h"

#include "Core/Json/KWJSON.h"
#include "QOX/Unit/QOXUnit.h"
#include "UnitMenu/Deck/QOXDeckContainer.h"

#include "engine/base/Dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A dictionary of texts from JSON text, as the party page's reply hands it to the model.
engine::Dictionary* dictionaryOf(const std::string& json)
{
    // Text that yields no reply object gives nullptr. A party accepts that in setup, so a typo in
    // a test's JSON shows up as an empty party and not as a crash here.
    KWJSON* reply = KWJSON::createWithJSONString(json.c_str());
    return reply ? KWJSON::convertStringDictionary(reply, "", true) : nullptr;
}

// One owned unit entry with its member card id, master card id and cost.
std::string unitEntry(long long memberCardId, int mCardId, int cost, const std::string& more = "")
{
    // Numbers are written as quoted texts, so unitEntry(11, 101, 10) ends in "cost": "10". The
    // extra argument must be ready key and value pairs without a leading comma, since the comma is
    // added here.
    return R"({"t_member_card_id": ")" + std::to_string(memberCardId) + R"(", "m_card_id": ")" +
           std::to_string(mCardId) + R"(", "cost": ")" + std::to_string(cost) + "\"" +
           (more.empty() ? "" : ", " + more) + "}";
}

class QOXDeckTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // Has to run before a test builds a party: the tests expect card 101 behind a unit and
        // record 3001 in the command table.
        installMasters();
    }

    static engine::RefPtr<QOXDeck> deckOf(const std::string& json)
    {
        engine::RefPtr<QOXDeck> deck = QOXDeck::create();
        deck->setup(dictionaryOf(json));
        return deck;
    }
    // Slot -> member card id of every filled slot.
    static std::map<int, long long> slots(const QOXDeck* deck)
    {
        // An ordered map makes the comparison independent of the order in which the party keeps
        // its units. Units are dereferenced without a check, so a party that kept a null entry for
        // an emptied slot would crash here.
        std::map<int, long long> filled;
        for (const auto& [slot, unit] : deck->getUnits()) {
            filled[slot] = unit->getParameter().t_member_card_id;
        }
        return filled;
    }
    // A 5-slot party with units 1, 2 and 5 of costs 10, 15 and 20.
    static engine::RefPtr<QOXDeck> threeUnits()
    {
        // Slots 3 and 4 stay empty so that searches and exchanges have a gap to deal with. No
        // max_unit is sent; the 5 slots come from the default that setup applies. Slots 1 and 5
        // share master 101 and differ by member card id.
        return deckOf(R"({"deck_no": "2", "units": {"1": )" + unitEntry(11, 101, 10) + R"(, "2": )" +
                      unitEntry(12, 102, 15) + R"(, "5": )" + unitEntry(15, 101, 20) + "}}");
    }
};

TEST_F(QOXDeckTest, ANewPartyIsEmpty)
{
    engine::RefPtr<QOXDeck> deck = QOXDeck::create();
    EXPECT_EQ(deck->getDeckNumber(), 0);
    EXPECT_EQ(deck->getCost(), 0);
    EXPECT_EQ(deck->getHomeFlag(), 0);
    EXPECT_EQ(deck->getDefenseFlag(), 0);
    EXPECT_EQ(deck->getFriendBenchFlag(), 0);
    // The slot count is 0 and the paths are empty only until a dictionary is set up. Even an empty
    // one brings in 5 slots and the two default paths.
    EXPECT_EQ(deck->getMaxUnitNum(), 0);
    EXPECT_EQ(deck->getUrlOfOrderChange(), "");
    EXPECT_EQ(deck->getUrlOfDispChange(), "");
    EXPECT_TRUE(deck->getUnits().empty());
    EXPECT_EQ(deck->getTotalCost(), 0);
    EXPECT_FALSE(deck->isSetLeaderUnit());
    EXPECT_EQ(deck->getLeaderSkill(), nullptr);
    // A null dictionary must not bring in the defaults either: the slot count stays 0, where "{}"
    // would make it 5.
    deck->setup(nullptr);
    EXPECT_EQ(deck->getMaxUnitNum(), 0);
}

// The cases fill this struct by position, so the six numbers must stay in the order number, cost,
// home, defence, bench, slot count.
struct SetUpCase {
    const char* name;
    std::string json;
    int deckNumber, cost, home, defense, bench, maxUnit;
    std::string orderUrl, dispUrl;
    std::map<int, long long> slots;
};

TEST_F(QOXDeckTest, SetUpFromTheServerDictionary)
{
    // Missing, zero and negative max_unit all end as 5, and an empty path ends as its default,
    // while "8" and a filled path are kept. Slots come from the keys and not from the order sent:
    // "3" before "1" still gives {1: 31, 3: 33}. In the skipped case slot 1 holds a text and slot
    // 2 a unit with member id 0, which leaves slot 4.
    const std::vector<SetUpCase> cases = {
        {"nothing sent", "{}", 0, 0, 0, 0, 0, 5, "mycardj/setAll/", "mycardj/setDisplayUnitOfDeck/", {}},
        {"every key", R"({"deck_no": "3", "cost": "40", "home_flg": "1", "defense_flg": "1", "friend_bench_flg": "1",
                         "max_unit": "8", "url_order_change": "mycardj/orderX/", "url_disp_change": "mycardj/dispX/"})",
         3, 40, 1, 1, 1, 8, "mycardj/orderX/", "mycardj/dispX/", {}},
        {"max_unit 0 and empty paths", R"({"max_unit": "0", "url_order_change": "", "url_disp_change": ""})", 0, 0, 0,
         0, 0, 5, "mycardj/setAll/", "mycardj/setDisplayUnitOfDeck/", {}},
        {"negative max_unit", R"({"max_unit": "-2"})", 0, 0, 0, 0, 0, 5, "mycardj/setAll/",
         "mycardj/setDisplayUnitOfDeck/", {}},
        {"units by slot", R"({"units": {"3": )" + unitEntry(33, 101, 1) + R"(, "1": )" + unitEntry(31, 102, 1) + "}}",
         0, 0, 0, 0, 0, 5, "mycardj/setAll/", "mycardj/setDisplayUnitOfDeck/", {{1, 31}, {3, 33}}},
        {"skipped entries and member id 0",
         R"({"units": {"1": "x", "2": )" + unitEntry(0, 101, 1) + R"(, "4": )" + unitEntry(44, 101, 1) + "}}", 0, 0,
         0, 0, 0, 5, "mycardj/setAll/", "mycardj/setDisplayUnitOfDeck/", {{4, 44}}},
        {"units not a dictionary", R"({"units": "none"})", 0, 0, 0, 0, 0, 5, "mycardj/setAll/",
         "mycardj/setDisplayUnitOfDeck/", {}},
    };
    for (const SetUpCase& c : cases) {
        // The cases share the same checks below, so the name is what tells which one failed.
        SCOPED_TRACE(c.name);
        engine::RefPtr<QOXDeck> deck = deckOf(c.json);
        EXPECT_EQ(deck->getDeckNumber(), c.deckNumber);
        EXPECT_EQ(deck->getCost(), c.cost);
        EXPECT_EQ(deck->getHomeFlag(), c.home);
        EXPECT_EQ(deck->getDefenseFlag(), c.defense);
        EXPECT_EQ(deck->getFriendBenchFlag(), c.bench);
        EXPECT_EQ(deck->getMaxUnitNum(), c.maxUnit);
        EXPECT_EQ(deck->getUrlOfOrderChange(), c.orderUrl);
        EXPECT_EQ(deck->getUrlOfDispChange(), c.dispUrl);
        EXPECT_EQ(slots(deck.get()), c.slots);
    }
}

TEST_F(QOXDeckTest, UnitsAreOwnedValidAndNumberedOverTheirEntries)
{
    // The entries come in the order 2, 5, 1. Ids follow that order and not the slot numbers: slot
    // 5 gets id 1 and slot 1 gets id 2.
    engine::RefPtr<QOXDeck> deck = deckOf(R"({"units": {"2": "skip", "5": )" + unitEntry(55, 101, 1, R"("in_deck": "1")") +
                                          R"(, "1": )" + unitEntry(51, 102, 1, R"("lock_flg": "1")") + "}}");
    QOXUnit* first = deck->getUnit(5);
    QOXUnit* second = deck->getUnit(1);
    // Stops the test here, because the checks below dereference both units.
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The stray entry uses up no index.
    EXPECT_EQ(first->getId(), 1);
    EXPECT_EQ(second->getId(), 2);
    EXPECT_TRUE(first->isHas());
    EXPECT_TRUE(first->isValid());
    EXPECT_EQ(first->getInDeckStatus(), 1);
    EXPECT_FALSE(first->isLocked());
    EXPECT_TRUE(second->isLocked());
    EXPECT_EQ(first->getMaster().m_card_id, 101);
}

TEST_F(QOXDeckTest, SetUpAddsToTheSlotsWithoutEmptyingThem)
{
    engine::RefPtr<QOXDeck> deck = deckOf(R"({"units": {"1": )" + unitEntry(1, 101, 1) + R"(, "2": )" + unitEntry(2, 101, 1) + "}}");
    deck->setup(dictionaryOf(R"({"units": {"2": )" + unitEntry(22, 102, 1) + R"(, "3": )" + unitEntry(3, 101, 1) + "}}"));
    // Slot 1 survives although the second dictionary does not name it, and slot 2 goes from member
    // 2 to member 22. Setting up a used party therefore merges; a caller who wants only the new
    // units needs a new party.
    EXPECT_EQ(slots(deck.get()), (std::map<int, long long>{{1, 1}, {2, 22}, {3, 3}}));
}

TEST_F(QOXDeckTest, LookUpsCompareTheObjectItself)
{
    engine::RefPtr<QOXDeck> deck = threeUnits();
    QOXUnit* inSlot2 = deck->getUnit(2);
    EXPECT_EQ(deck->getDeckInNumber(inSlot2), 2);
    // 0 is the answer for a unit that is not in the party, which works because slots count from 1.
    EXPECT_EQ(deck->getDeckInNumber(nullptr), 0);
    EXPECT_EQ(deck->getUnit(3), nullptr);
    // Another party's copy of the same owned unit is another object.
    engine::RefPtr<QOXDeck> other = threeUnits();
    EXPECT_EQ(deck->getDeckInNumber(other->getUnit(2)), 0);

    // Putting a unit in a second slot does not take it out of the first. It sits in 2 and 4 until
    // slot 2 is emptied with nullptr, and after that the look-up gives 4.
    deck->setUnit(4, inSlot2);
    EXPECT_EQ(deck->getUnit(4), inSlot2);
    deck->setUnit(2, nullptr);
    EXPECT_EQ(deck->getUnit(2), nullptr);
    EXPECT_EQ(deck->getDeckInNumber(inSlot2), 4);
}

TEST_F(QOXDeckTest, TotalCostAndLeader)
{
    engine::RefPtr<QOXDeck> deck = threeUnits();
    // 10 + 15 + 20; the empty slots add nothing. This is a sum over the units, unlike getCost,
    // which gives the number sent with the party.
    EXPECT_EQ(deck->getTotalCost(), 45);
    EXPECT_TRUE(deck->isSetLeaderUnit());
    // The leader is whoever stands in slot 1. The units of this party carry no leader flag at all.
    EXPECT_EQ(deck->getLeaderUnit(), deck->getUnit(1));
    // Unit 101 leads with command 3001 of the command table.
    engine::Dictionary* skill = deck->getLeaderSkill();
    ASSERT_NE(skill, nullptr);
    // Compares pointers: the party has to return the command table's own record and not a copy of
    // it.
    EXPECT_EQ(skill, QOXStaticDataCollection::sharedInstance()->getCommandMaster()->getRecordByMasterId(3001L));
}

struct ExchangeCase {
    const char* name;
    int a, b;
    std::map<int, long long> after;
};

TEST_F(QOXDeckTest, OrderExchange)
{
    // In the first case 11 goes to slot 5, 15 goes to slot 1 and 12 stays. Moving into an empty
    // slot must remove the old slot's entry, so 2 with 3 leaves no slot 2 in the map. The order of
    // the two arguments makes no difference: 4 with 1 moves 11 to slot 4.
    const std::vector<ExchangeCase> cases = {
        {"two filled slots", 1, 5, {{1, 15}, {2, 12}, {5, 11}}},
        {"into an empty slot", 2, 3, {{1, 11}, {3, 12}, {5, 15}}},
        {"from an empty slot", 4, 1, {{2, 12}, {4, 11}, {5, 15}}},
        {"both empty", 3, 4, {{1, 11}, {2, 12}, {5, 15}}},
        {"the same slot", 2, 2, {{1, 11}, {2, 12}, {5, 15}}},
    };
    for (const ExchangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The exchange changes the party itself, so each case needs its own.
        engine::RefPtr<QOXDeck> deck = threeUnits();
        deck->changeOrderOfDeckOfUnit(c.a, c.b);
        EXPECT_EQ(slots(deck.get()), c.after);
    }

    engine::RefPtr<QOXDeck> single = deckOf(R"({"units": {"1": )" + unitEntry(7, 101, 1) + "}}");
    single->changeOrderOfDeckOfUnit(1, 3);
    // Nothing moves up when slot 1 is emptied: a party can have a unit and still no leader.
    EXPECT_FALSE(single->isSetLeaderUnit());
    ASSERT_NE(single->getUnit(3), nullptr);
    EXPECT_EQ(single->getUnit(3)->getParameter().t_member_card_id, 7);
}

struct SearchCase {
    int from, direction, expected;
};

TEST_F(QOXDeckTest, SearchUnitWrapsInBothDirections)
{
    engine::RefPtr<QOXDeck> deck = threeUnits();
    // From 2 by 1 the search passes the empty slots 3 and 4 and finds 5. From 5 by 1 it wraps to
    // 1, and from 1 by -1 it wraps to 5. An expected 0 stands for nullptr, as with a direction of
    // 0, which never leaves its start.
    const std::vector<SearchCase> cases = {
        {5, 1, 1}, {1, -1, 5}, {2, 1, 5}, {1, 1, 2}, {5, -1, 2}, {2, -1, 1}, {1, 0, 0},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.direction));
        QOXUnit* found = deck->searchUnit(deck->getUnit(c.from), c.direction);
        EXPECT_EQ(found, c.expected == 0 ? nullptr : deck->getUnit(c.expected));
    }
    EXPECT_EQ(deck->searchUnit(nullptr, 1), nullptr);
    engine::RefPtr<QOXDeck> other = threeUnits();
    // The same member card id is not enough: the unit has to be the very object in this party, as
    // with getDeckInNumber.
    EXPECT_EQ(deck->searchUnit(other->getUnit(1), 1), nullptr);

    engine::RefPtr<QOXDeck> single = deckOf(R"({"units": {"3": )" + unitEntry(7, 101, 1) + "}}");
    // When the search comes round to the unit it started from, it gives nullptr and not that unit.
    EXPECT_EQ(single->searchUnit(single->getUnit(3), 1), nullptr);
    EXPECT_EQ(single->searchUnit(single->getUnit(3), -1), nullptr);
}

TEST_F(QOXDeckTest, SearchUnitEndsForAUnitOutsideTheSlotsAndForLongSteps)
{
    // Slot 9 of a 5-slot party, and steps of two that never land on their start again.
    engine::RefPtr<QOXDeck> deck = deckOf(R"({"units": {"9": )" + unitEntry(9, 101, 1) + R"(, "2": )" +
                                          unitEntry(2, 101, 1) + "}}");
    EXPECT_EQ(deck->searchUnit(deck->getUnit(9), 1), deck->getUnit(2));
    // Slot 9 does hold a unit, but it lies outside the 5 slots and is not found. A loop that
    // stopped only on reaching its start again would not end in these cases, so the search needs
    // another bound.
    EXPECT_EQ(deck->searchUnit(deck->getUnit(2), 2), nullptr);
    engine::RefPtr<QOXDeck> alone = deckOf(R"({"units": {"9": )" + unitEntry(9, 101, 1) + "}}");
    EXPECT_EQ(alone->searchUnit(alone->getUnit(9), 1), nullptr);
    EXPECT_EQ(alone->searchUnit(alone->getUnit(9), -1), nullptr);
}

TEST_F(QOXDeckTest, RequestFieldsOfTheUnitSet)
{
    // The member card id of slot 5 does not fit in 32 bits, so a narrower integer on the way to
    // the text would change it.
    engine::RefPtr<QOXDeck> deck = deckOf(R"({"deck_no": "4", "units": {"5": )" + unitEntry(9000000000123LL, 101, 1) +
                                          R"(, "1": )" + unitEntry(31, 102, 1) + "}}");
    const std::string text = deck->getRequestParameterOfUnitSet();
    EXPECT_NE(text.front(), '&');
    // A set leaves the order of the fields open. It also hides a field sent twice.
    std::set<std::string> pairs;
    std::stringstream in(text);
    for (std::string pair; std::getline(in, pair, '&');) {
        pairs.insert(pair);
    }
    EXPECT_EQ(pairs, (std::set<std::string>{"deck_no=4", "deck1=31", "deck5=9000000000123"}));

    EXPECT_EQ(QOXDeck::create()->getRequestParameterOfUnitSet(), "deck_no=0");
}

TEST_F(QOXDeckTest, LeaderAndLockUpdates)
{
    // Slots 2 and 3 share member card id 2 with different masters, to show that an update reaches
    // every unit with that id and does not stop at the first.
    engine::RefPtr<QOXDeck> deck = deckOf(R"({"units": {"1": )" + unitEntry(1, 101, 1, R"("leader": "1")") + R"(, "2": )" +
                                          unitEntry(2, 101, 1) + R"(, "3": )" + unitEntry(2, 102, 1) + "}}");
    EXPECT_TRUE(deck->getUnit(1)->isLeader());
    deck->updateLeader(2);
    // Naming a new leader also takes the flag from units with another id.
    EXPECT_FALSE(deck->getUnit(1)->isLeader());
    EXPECT_TRUE(deck->getUnit(2)->isLeader());
    EXPECT_TRUE(deck->getUnit(3)->isLeader());

    deck->getUnit(1)->setLockStatus(true);
    deck->updateLockStatus(2, true);
    // Unlike the leader update, a lock update leaves other units alone: unit 1 stays locked
    // through both calls.
    EXPECT_TRUE(deck->getUnit(1)->isLocked());
    EXPECT_TRUE(deck->getUnit(2)->isLocked());
    EXPECT_TRUE(deck->getUnit(3)->isLocked());
    deck->updateLockStatus(2, false);
    EXPECT_TRUE(deck->getUnit(1)->isLocked());
    EXPECT_FALSE(deck->getUnit(2)->isLocked());
}

TEST_F(QOXDeckTest, TheTowerPartyRestrictions)
{
    for (int number : {0, 1, 100}) {
        SCOPED_TRACE(number);
        // Only number 0 is the tower party. A reply without deck_no also reads as 0, so a test
        // that needs an ordinary party must send a number.
        const bool tower = number == 0;
        EXPECT_EQ(QOXDeck::isManyBattleNumber(number), tower);
        engine::RefPtr<QOXDeck> deck = deckOf(R"({"deck_no": ")" + std::to_string(number) + "\"}");
        EXPECT_EQ(deck->isManyBattle(), tower);
        EXPECT_EQ(deck->isValidHome(), !tower);
        EXPECT_EQ(deck->isValidFriendBench(), !tower);
        EXPECT_EQ(deck->isValidDefense(), !tower);
        EXPECT_EQ(deck->isBecomeMain(), !tower);
    }
}

// Inherits the masters and helpers of QOXDeckTest. Googletest does not repeat the base fixture's
// tests for a derived one.
class QOXDeckContainerTest : public QOXDeckTest {
protected:
    // Parties 3, 1, 0 and 2 (in that order of the reply), party 1 the main one and the home party,
    // party 2 the defence party.
    static engine::RefPtr<QOXDeckContainer> fourParties()
    {
        // Member 7 stands in parties 3, 1 and 0, in different slots, so that updates over several
        // parties can be seen. Party 2 has no units, and "9" is a text that setup has to skip.
        engine::RefPtr<QOXDeckContainer> container = QOXDeckContainer::create();
        container->setup(dictionaryOf(R"({"deck_no": "1", "decks": {
            "3": {"deck_no": "3", "units": {"1": )" + unitEntry(7, 101, 1) + R"(}},
            "1": {"deck_no": "1", "home_flg": "1", "units": {"1": )" + unitEntry(8, 101, 1, R"("leader": "1")") +
                                      R"(, "2": )" + unitEntry(7, 102, 1) + R"(}},
            "0": {"deck_no": "0", "units": {"2": )" + unitEntry(7, 101, 1) + R"(}},
            "2": {"deck_no": "2", "defense_flg": "1", "friend_bench_flg": "3"},
            "9": "not a party"}})"));
        return container;
    }
    static std::vector<int> flags(const QOXDeckContainer* container, int (QOXDeck::*flag)() const)
    {
        // Values come in the order of getDeckNumbers, which is ascending, so {0, 1, 0, 0} means
        // that only party 1 has the flag.
        std::vector<int> values;
        for (int number : container->getDeckNumbers()) {
            values.push_back((container->getDeck(number)->*flag)());
        }
        return values;
    }
};

TEST_F(QOXDeckContainerTest, SetUpSkipsEntriesThatAreNoParty)
{
    engine::RefPtr<QOXDeckContainer> empty = QOXDeckContainer::create();
    EXPECT_EQ(empty->getMainDeckNumber(), 0);
    // Main number 0 does not mean that party 0 exists. getMainDeck gives nullptr when nothing is
    // stored under the main number, so callers have to check it.
    EXPECT_EQ(empty->getMainDeck(), nullptr);
    EXPECT_TRUE(empty->getDeckNumbers().empty());

    engine::RefPtr<QOXDeckContainer> container = fourParties();
    EXPECT_EQ(container->getMainDeckNumber(), 1);
    EXPECT_EQ(container->getDeckNumbers(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(container->getDeck(9), nullptr);
    ASSERT_NE(container->getMainDeck(), nullptr);
    EXPECT_EQ(container->getMainDeck(), container->getDeck(1));
    EXPECT_EQ(container->getMainDeck()->getTotalCost(), 2);

    // A reply without "decks" changes the main number and keeps the parties.
    container->setup(dictionaryOf(R"({"deck_no": "3"})"));
    EXPECT_EQ(container->getMainDeckNumber(), 3);
    EXPECT_EQ(container->getDeckNumbers().size(), 4u);
    container->setMainDeckNumber(5);
    EXPECT_EQ(container->getMainDeck(), nullptr);
}

TEST_F(QOXDeckContainerTest, SetDeckReplaces)
{
    engine::RefPtr<QOXDeckContainer> container = fourParties();
    engine::RefPtr<QOXDeck> replacement = QOXDeck::create();
    container->setDeck(2, replacement.get());
    EXPECT_EQ(container->getDeck(2), replacement.get());
    // The same object now stands under 2 and 7. Its own deck number is 0, which shows that setDeck
    // goes by the number passed in.
    container->setDeck(7, replacement.get());
    EXPECT_EQ(container->getDeckNumbers(), (std::vector<int>{0, 1, 2, 3, 7}));
}

TEST_F(QOXDeckContainerTest, SwitchesToggledTwiceAndAcrossParties)
{
    engine::RefPtr<QOXDeckContainer> container = fourParties();
    // Parties 0, 1, 2, 3.
    EXPECT_EQ(flags(container.get(), &QOXDeck::getHomeFlag), (std::vector<int>{0, 1, 0, 0}));
    container->switchHomeDeck(2);
    EXPECT_EQ(flags(container.get(), &QOXDeck::getHomeFlag), (std::vector<int>{0, 0, 1, 0}));
    // Switching the current home party again turns it off and leaves no home party. Switching
    // another one moves the flag, so at most one party has it.
    container->switchHomeDeck(2);
    EXPECT_EQ(flags(container.get(), &QOXDeck::getHomeFlag), (std::vector<int>{0, 0, 0, 0}));
    container->switchHomeDeck(2);
    container->switchHomeDeck(3);
    EXPECT_EQ(flags(container.get(), &QOXDeck::getHomeFlag), (std::vector<int>{0, 0, 0, 1}));

    EXPECT_EQ(flags(container.get(), &QOXDeck::getDefenseFlag), (std::vector<int>{0, 0, 1, 0}));
    container->switchDefenceDeck(3);
    EXPECT_EQ(flags(container.get(), &QOXDeck::getDefenseFlag), (std::vector<int>{0, 0, 0, 1}));
    // The defence switch is no toggle: naming the current party keeps it on. A number that no
    // party has, such as -1, clears them all.
    container->switchDefenceDeck(3);
    EXPECT_EQ(flags(container.get(), &QOXDeck::getDefenseFlag), (std::vector<int>{0, 0, 0, 1}));
    container->switchDefenceDeck(-1);
    EXPECT_EQ(flags(container.get(), &QOXDeck::getDefenseFlag), (std::vector<int>{0, 0, 0, 0}));

    // Party 2 came with bench flag 3, which is not on: the switch turns it on.
    container->switchFriendBench(2);
    EXPECT_EQ(flags(container.get(), &QOXDeck::getFriendBenchFlag), (std::vector<int>{0, 0, 1, 0}));
    container->switchFriendBench(1);
    // Bench flags are independent. After the switch of 1 both 1 and 2 are on, and this call turns
    // off 2 alone; with a single shared flag it would have turned 2 on.
    container->switchFriendBench(2);
    EXPECT_EQ(flags(container.get(), &QOXDeck::getFriendBenchFlag), (std::vector<int>{0, 1, 0, 0}));
    // An unknown number changes nothing here, whereas it clears the defence flag.
    container->switchFriendBench(8);
    EXPECT_EQ(flags(container.get(), &QOXDeck::getFriendBenchFlag), (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(QOXDeckContainerTest, SwitchesUseTheNumbersThePartiesAreStoredUnder)
{
    engine::RefPtr<QOXDeckContainer> container = QOXDeckContainer::create();
    // The key "4" and the party's own number 6 differ on purpose. The switch answers to the key,
    // so callers must pass the number the party is stored under.
    container->setup(dictionaryOf(R"({"decks": {"4": {"deck_no": "6"}}})"));
    container->switchHomeDeck(6);
    EXPECT_EQ(container->getDeck(4)->getHomeFlag(), 0);
    container->switchHomeDeck(4);
    EXPECT_EQ(container->getDeck(4)->getHomeFlag(), 1);
}

TEST_F(QOXDeckContainerTest, LeaderAndLockOverEveryParty)
{
    engine::RefPtr<QOXDeckContainer> container = fourParties();
    container->updateLeader(7);
    EXPECT_FALSE(container->getDeck(1)->getUnit(1)->isLeader());
    EXPECT_TRUE(container->getDeck(1)->getUnit(2)->isLeader());
    EXPECT_TRUE(container->getDeck(3)->getUnit(1)->isLeader());
    // The flag follows the member card id and not the slot: here it is set on a unit in slot 2 of
    // a party whose slot 1 is empty.
    EXPECT_TRUE(container->getDeck(0)->getUnit(2)->isLeader());

    container->updateLockStatus(7, true);
    EXPECT_TRUE(container->getDeck(3)->getUnit(1)->isLocked());
    EXPECT_TRUE(container->getDeck(0)->getUnit(2)->isLocked());
    EXPECT_FALSE(container->getDeck(1)->getUnit(1)->isLocked());
}

} // namespace
