/*
 * Runs the party page inside the menu scene against a loopback game server and checks what it
 * loads, shows, sends and links to. A test usually opens a fresh page through reopenDeck, calls
 * the page's handlers directly in place of taps, then compares the page's parties, the requests
 * the server recorded and the page, scene or popup now on show. Counters for sounds and the busy
 * indicator run on across cases, so they are read before an action and compared as differences.
 * Requests are cleared at each reopening, which lets a test expect an exact number of them.
 */
#include "DeckPageFixture.h"

#include "Core/Scene/ModalLayer.h"
#include "Core/Scene/SceneDef.h"
#include "QOX/Equipment/QOXEquipmentDetailLayer.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/PageMenu/QOXScene.h"
#include "UnitMenu/List/QOXUnitListDetail.h"
#include "UnitMenu/List/QOXUnitListDetailLayer.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/input/EventKeyboard.h"
#include "engine/render/TreeDump.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using PostFields = std::set<std::pair<std::string, std::string>>;

class QOXDeckLayerTest : public DeckPageFixture {
public:
    // The page made afresh: a party page already shown is left for the unit list first (the menu
    // scene keeps a page that is opened again).
    QOXDeckLayer* reopenDeck(const std::string& query = "")
    {
        // Opening the party page on top of itself would hand back the kept page with its old
        // parties, view and selection, so the detour through the unit list is what makes the next
        // page start clean.
        QOXPageLayer* shown = shownPage();
        if (shown != nullptr && shown->getPageId() == QOXDeckLayer::kPageId) {
            openPage(QOXUnitListLayer::kPageId);
            settle();
        }
        // Cleared after the detour has settled and before the new load, so requests of the earlier
        // page and of the unit list are not counted, while the new page's own load is.
        _server.clearRequests();
        return openDeck(query);
    }
    // The parameters the menu scene keeps for a page, as texts.
    static std::map<std::string, std::string> parametersOf(int pageId)
    {
        // An empty map is returned for a missing scene, for a page without a dictionary and for an
        // empty dictionary alike.
        std::map<std::string, std::string> found;
        QOXScene* scene = menuScene();
        engine::Dictionary* parameters = scene != nullptr ? scene->getUrlParametersById(pageId) : nullptr;
        if (parameters == nullptr) {
            return found;
        }
        for (const auto& [key, value] : *parameters) {
            auto* text = dynamic_cast<engine::String*>(value);
            // A value that is not a string becomes "?", so a link that stores another type shows
            // up as a mismatch in the comparison instead of a null access.
            found[key] = text != nullptr ? text->getString() : "?";
        }
        return found;
    }
    // The forced type is how the tests see the order change from outside: it is Skill while a slot
    // is selected and None when no selection is running.
    static int forcedTypeOf(QOXDeckLayer* page) { return page->getUILayer()->getForcedDisplayType(); }
};

// ---- loading -------------------------------------------------------------------------------

TEST_F(QOXDeckLayerTest, TheLoadPathCarriesTheLinksPartyAndItsFiveParametersAndWaits)
{
    // The raw query is compared as one text, so the order of the five parameters counts as well as
    // their values. The party number travels in the path and the view is not sent; it is read back
    // from the UI layer.
    struct Case {
        const char* name;
        const char* query;
        const char* path;
        const char* rawQuery;
        int displayType;
    };
    // In the last case each value is present but not a number: "x2" gives party 0 rather than 2,
    // "%26" is an encoded "&" and must give r=0 without splitting the query, and "two" gives view
    // 0.
    const std::vector<Case> cases = {
        {"no parameters", "", "mycardj/getDeckData/0/", "r=0&vs_id=0&league=0&bossId=0&free_flg=0", 0},
        {"party 3 alone", "?deck_no=3", "mycardj/getDeckData/3/", "r=0&vs_id=0&league=0&bossId=0&free_flg=0", 0},
        {"every parameter", "?deck_no=2&r=103&vs_id=7&league=4&bossId=9&free_flg=1&deck_tab=3",
         "mycardj/getDeckData/2/", "r=103&vs_id=7&league=4&bossId=9&free_flg=1", 3},
        {"damaged numbers", "?deck_no=x2&r=%26&deck_tab=two", "mycardj/getDeckData/0/",
         "r=0&vs_id=0&league=0&bossId=0&free_flg=0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The detour is written out here because the page has to be seen before its reply:
        // openDeckPage returns while the page is still hidden, whereas the tests that use
        // reopenDeck read the parties straight away.
        QOXPageLayer* shown = shownPage();
        if (shown != nullptr && shown->getPageId() == QOXDeckLayer::kPageId) {
            openPage(QOXUnitListLayer::kPageId);
            settle();
        }
        _server.clearRequests();
        // Read before the page opens, as the load itself must raise the count by exactly one.
        const int shows = indicatorShows();
        QOXDeckLayer* page = openDeckPage(c.query);
        ASSERT_NE(page, nullptr);
        // Hidden until the parties come.
        EXPECT_FALSE(page->isVisible());
        // The page turning visible is the sign that the reply has been handled; the UI layer's
        // view is checked only after that.
        ASSERT_TRUE(_driver.stepUntil([page] { return page->isVisible(); }));
        const std::vector<server::LoopbackGameServer::Request> loads = requestsOn(c.path);
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].query, c.rawQuery);
        // The load has no POST fields of its own; everything it asks for is in the path and the
        // query.
        EXPECT_EQ(ownFields(loads[0]), PostFields{});
        EXPECT_EQ(indicatorShows(), shows + 1) << "the load waits for its reply";
        ASSERT_NE(page->getUILayer(), nullptr);
        EXPECT_EQ(page->getUILayer()->getDisplayType(), c.displayType);
        // Lets the page finish before the next round leaves it, so that nothing still running
        // falls into the next case's counts.
        settle();
    }
}

TEST_F(QOXDeckLayerTest, TheReplyFillsEveryPartyAndTheHeaderStaysHidden)
{
    // The view is asked for by the link, so the check for display type 2 below shows that the
    // reply does not reset it.
    QOXDeckLayer* page = reopenDeck("?deck_tab=2");
    ASSERT_NE(page, nullptr);
    QOXDeckContainer* container = containerOf(page);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->getDeckNumbers(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(container->getMainDeckNumber(), 1);
    EXPECT_EQ(slotsOf(page, 1), (std::map<int, long long>{{1, kLancer}, {2, kArcher}, {3, kGuard}}));
    // Party 3 exists but holds no units: it is listed among the deck numbers and still gives an
    // empty slot map.
    EXPECT_EQ(slotsOf(page, 3), (std::map<int, long long>{}));
    EXPECT_EQ(page->getDataSource()->getBackUrl(), "/mypage/index");
    EXPECT_EQ(page->getUILayer()->getDisplayType(), 2);
    // The chosen view and the forced one are separate: view 2 is on show while nothing is forced.
    EXPECT_EQ(forcedTypeOf(page), QOXDeckUILayer::kDisplayTypeNone);
    EXPECT_FALSE(menuScene()->getHeaderLayer()->isVisible());
    // The Rarity view is offered by the reply: nothing is disabled.
    EXPECT_TRUE(page->getUILayer()->getDisableDisplayTypes().empty());

    // The value is pasted in as JSON, so the inner quotes make the flag the string "0" and not a
    // number. The changed reply reaches only a later load, which is why the page is opened again.
    serveDecksWith({{"show_display_unit_switching", "\"0\""}});
    page = reopenDeck();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getUILayer()->getDisableDisplayTypes(), std::vector<int>{QOXDeckUILayer::kDisplayTypeRarity});
}

// ---- requests of the handlers --------------------------------------------------------------

TEST_F(QOXDeckLayerTest, EachChangeIsMadeAtOnceAndSentOneWayWithItsFields)
{
    // The act plays the handler call and check looks at the page's own parties. The check runs
    // before the request is looked up, so it proves that the change did not wait for the server.
    struct Case {
        const char* name;
        std::function<void(QOXDeckLayer*)> act;
        const char* path;
        PostFields fields;
        std::function<void(QOXDeckLayer*)> check;
    };
    const std::vector<Case> cases = {
        {"party 2 made the main one", [](QOXDeckLayer* page) { page->selectedDeckNumber(2); }, "mycardj/setDeck",
         {{"deck_no", "2"}}, [](QOXDeckLayer* page) { EXPECT_EQ(containerOf(page)->getMainDeckNumber(), 2); }},
        {"the friend bench", [](QOXDeckLayer* page) { page->switchBenchSettingOfDeck(); }, "mycardj/setBench",
         {{"deck_no", "1"}}, [](QOXDeckLayer* page) { EXPECT_FALSE(deckOf(page, 1)->isFriendBench()); }},
        {"the home party", [](QOXDeckLayer* page) { page->switchHomeSettingOfDeck(); }, "mycardj/setHomeDeck",
         {{"deck_no", "1"}},
         [](QOXDeckLayer* page) {
             // There is one home party at a time in the page's data, so turning it on for the main
             // party must leave party 2 without it.
             EXPECT_TRUE(deckOf(page, 1)->isHome());
             EXPECT_FALSE(deckOf(page, 2)->isHome());
         }},
        {"the defence party", [](QOXDeckLayer* page) { page->switchDefenceSettingOfDeck(); },
         "mycardj/setDefenseDeck", {{"deck_no", "1"}},
         [](QOXDeckLayer* page) {
             // The same holds for the defence party: party 1 takes the mark and party 3 must not
             // have it.
             EXPECT_TRUE(deckOf(page, 1)->isDefense());
             EXPECT_FALSE(deckOf(page, 3)->isDefense());
         }},
        {"a collected form shown",
         [](QOXDeckLayer* page) {
             // The Rarity view has to be on first, because a form tap in another view is ignored
             // and would send nothing.
             page->getUILayer()->changeDisplayType(QOXDeckUILayer::kDisplayTypeRarity);
             page->selectedUnitWithDisplaySwitching(1, slotOf(page, 1, 1), 10011);
         },
         "mycardj/setDisplayUnitOfDeck/", {{"deck_no", "1"}, {"card_id", "3000000042"}, {"disp_m_card_id", "10011"}},
         [](QOXDeckLayer* page) { EXPECT_EQ(slotOf(page, 1, 1)->getParameter().disp_m_card_id, 10011); }},
        {"a lock from the panel",
         [](QOXDeckLayer* page) {
             // The panel flips the flag, then tells the page.
             QOXUnit* cleric = slotOf(page, 2, 2);
             cleric->setLockStatus(true);
             page->onSetUnitToLock(cleric);
         },
         "mycardj/lock", {{"cardId", "5000000104"}},
         [](QOXDeckLayer* page) {
             // Every copy of the unit shows the same lock.
             EXPECT_TRUE(slotOf(page, 0, 1)->isLocked());
             // Party 0's slot 1 and party 2's slot 2 hold the same card, 5000000104, as separate
             // unit objects, so a lock set on one has to be carried over to the other.
             EXPECT_TRUE(slotOf(page, 2, 2)->isLocked());
         }},
        {"slot 1 exchanged with slot 3",
         [](QOXDeckLayer* page) {
             // The first call selects slot 1 and the second, on another slot, carries out the
             // exchange. The request then lists the whole party, including slot 2, which did not
             // move, so the server receives the complete order.
             page->selectedUnit(1, 1, slotOf(page, 1, 1));
             page->selectedUnit(1, 3, slotOf(page, 1, 3));
         },
         kOrderPath, {{"deck_no", "1"}, {"deck1", "5000000103"}, {"deck2", "5000000101"}, {"deck3", "3000000042"}},
         [](QOXDeckLayer* page) {
             // Slots 1 and 3 have changed places: 1 Lancer, 2 Archer, 3 Guard became 1 Guard, 2
             // Archer, 3 Lancer. The finished exchange also ends the selection.
             EXPECT_EQ(slotsOf(page, 1), (std::map<int, long long>{{1, kGuard}, {2, kArcher}, {3, kLancer}}));
             EXPECT_EQ(forcedTypeOf(page), QOXDeckUILayer::kDisplayTypeNone);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QOXDeckLayer* page = reopenDeck();
        ASSERT_NE(page, nullptr);
        // Read only after the page is open, because the load raises the indicator count itself and
        // would hide the difference between a one-way and a waiting request.
        const int shows = indicatorShows();
        const int clicks = clickSounds();
        c.act(page);
        // The page's own parties change before any reply.
        c.check(page);
        const std::vector<server::LoopbackGameServer::Request> sent = sentOn(c.path);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(ownFields(sent[0]), c.fields);
        EXPECT_EQ(indicatorShows(), shows) << "sent one way, without the busy indicator";
        // Compared as "more than" and not "one more", since a case may call more than one handler,
        // as the exchange does.
        EXPECT_GT(clickSounds(), clicks);
        EXPECT_TRUE(page->isVisible());
    }
}

TEST_F(QOXDeckLayerTest, HomeTwiceSendsThePartyThenZero)
{
    QOXDeckLayer* page = reopenDeck();
    ASSERT_NE(page, nullptr);
    page->switchHomeSettingOfDeck();
    // One-way requests may reach the server in any order; the second tap comes once the first is in.
    sentOn("mycardj/setHomeDeck");
    page->switchHomeSettingOfDeck();
    // The first request is still in the server's list, since looking it up does not take it out;
    // hence two entries, in the order of the taps. Party 0 in the second one stands for "no home
    // party".
    const std::vector<server::LoopbackGameServer::Request> sent = sentOn("mycardj/setHomeDeck");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].field("deck_no"), std::optional<std::string>("1"));
    EXPECT_EQ(sent[1].field("deck_no"), std::optional<std::string>("0"));
    // Goes through the whole container, so the second tap must clear the mark without passing it
    // to another party.
    for (int number : containerOf(page)->getDeckNumbers()) {
        EXPECT_FALSE(deckOf(page, number)->isHome()) << number;
    }
}

TEST_F(QOXDeckLayerTest, TheLeaderWaitsForItsReplyWhichMarksEveryCopy)
{
    // The reply names the new leader by card id, and it is this id that the page looks for among
    // its parties.
    _server.setRoute("mycardj/setLeader", R"({"error_cd":0,"cardId":"5000000104"})");
    QOXDeckLayer* page = reopenDeck();
    ASSERT_NE(page, nullptr);
    QOXUnit* cleric = slotOf(page, 2, 2);
    const int shows = indicatorShows();
    // Unlike the one-way changes, this one must leave the old leader in place until the server
    // agrees; the two checks that follow run before any frame is stepped here.
    page->onSetUnitToLeader(cleric);
    // Nothing changes before the reply.
    EXPECT_TRUE(slotOf(page, 1, 1)->isLeader());
    EXPECT_FALSE(cleric->isLeader());
    // The checks below rely on the reply having been handled by the time the request is returned:
    // the new leader is already marked in them.
    const std::vector<server::LoopbackGameServer::Request> sent = sentOn("mycardj/setLeader");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(ownFields(sent[0]), (PostFields{{"cardId", "5000000104"}}));
    EXPECT_EQ(indicatorShows(), shows + 1);
    EXPECT_TRUE(cleric->isLeader());
    EXPECT_TRUE(slotOf(page, 0, 1)->isLeader()) << "the tower party's copy";
    // The mark moves from the old leader to the new one, so the unit in party 1's first slot has
    // to lose it.
    EXPECT_FALSE(slotOf(page, 1, 1)->isLeader());

    // The leader already leads: nothing is sent.
    _server.clearRequests();
    // The list was emptied just before, so an empty result here speaks for this second call alone.
    page->onSetUnitToLeader(cleric);
    EXPECT_TRUE(sentOn("mycardj/setLeader").empty());
}

// ---- the order change ----------------------------------------------------------------------

TEST_F(QOXDeckLayerTest, TheOrderChangeBySelectedAndTappedSlot)
{
    // Slots is the party expected afterwards, sent the number of order requests and forcedType
    // tells whether the selection is over (None) or still waits for a target (Skill).
    struct Case {
        const char* name;
        int selected;
        int tapped;
        std::map<int, long long> slots;
        int sent;
        int forcedType;
    };
    const std::map<int, long long> stored = {{1, kLancer}, {2, kArcher}, {3, kGuard}};
    // Slot 1 may be exchanged but not emptied: tapping empty slot 5 changes nothing, sends nothing
    // and keeps the selection, so that another slot can be tapped. Slot 3 may move to slot 5 and
    // leaves a gap behind. Tapping the selected slot again cancels without a request.
    const std::vector<Case> cases = {
        {"the leader slot onto an empty slot", 1, 5, stored, 0, QOXDeckUILayer::kDisplayTypeSkill},
        {"the leader slot onto a filled slot", 1, 2, {{1, kArcher}, {2, kLancer}, {3, kGuard}}, 1,
         QOXDeckUILayer::kDisplayTypeNone},
        {"slot 3 into the empty slot 5", 3, 5, {{1, kLancer}, {2, kArcher}, {5, kGuard}}, 1,
         QOXDeckUILayer::kDisplayTypeNone},
        {"the selected slot again", 2, 2, stored, 0, QOXDeckUILayer::kDisplayTypeNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QOXDeckLayer* page = reopenDeck();
        ASSERT_NE(page, nullptr);
        // The first tap only selects, whatever the slot; party 1 is the main party and stays so
        // throughout the table.
        page->selectedUnit(1, c.selected, slotOf(page, 1, c.selected));
        EXPECT_EQ(forcedTypeOf(page), QOXDeckUILayer::kDisplayTypeSkill);
        page->selectedUnit(1, c.tapped, slotOf(page, 1, c.tapped));
        EXPECT_EQ(slotsOf(page, 1), c.slots);
        EXPECT_EQ(forcedTypeOf(page), c.forcedType);
        const std::vector<server::LoopbackGameServer::Request> sent = sentOn(kOrderPath);
        ASSERT_EQ(static_cast<int>(sent.size()), c.sent);
        if (c.sent == 1) {
            PostFields fields = {{"deck_no", "1"}};
            // The expected fields are built from the filled slots only. Moving slot 3 to slot 5
            // gives deck_no, deck1, deck2 and deck5; there is no deck3 field for the slot left
            // empty.
            for (const auto& [slot, id] : c.slots) {
                fields.insert({"deck" + std::to_string(slot), std::to_string(id)});
            }
            EXPECT_EQ(ownFields(sent[0]), fields);
        }
    }
}

TEST_F(QOXDeckLayerTest, ANewMainPartyOrADoubleTapEndsOrStartsTheSelection)
{
    QOXDeckLayer* page = reopenDeck();
    ASSERT_NE(page, nullptr);
    // A double tap starts the order change just as a single tap in the plain view does.
    page->selectedUnitWithDoubleTouch(1, 2, slotOf(page, 1, 2));
    EXPECT_EQ(forcedTypeOf(page), QOXDeckUILayer::kDisplayTypeSkill);
    // The selected slot belongs to party 1, so choosing party 2 as the main one has to drop the
    // selection; otherwise the next tap would pair slots of two parties.
    page->selectedDeckNumber(2);
    EXPECT_EQ(forcedTypeOf(page), QOXDeckUILayer::kDisplayTypeNone);
    // A party that does not exist selects nothing.
    page->selectedUnitWithDoubleTouch(7, 1, nullptr);
    EXPECT_EQ(forcedTypeOf(page), QOXDeckUILayer::kDisplayTypeNone);
    // Selections were started and dropped but never completed, so no order may have been sent.
    EXPECT_TRUE(sentOn(kOrderPath).empty());
}

// ---- views ---------------------------------------------------------------------------------

TEST_F(QOXDeckLayerTest, TheEquipmentViewOpensTheWebPageOfAUnitWithoutEquipment)
{
    // View 3 is the equipment view, where a tap on a unit depends on whether it wears anything.
    QOXDeckLayer* page = reopenDeck("?deck_tab=3");
    ASSERT_NE(page, nullptr);
    // The Ember Lancer wears its Spear: it is selected for the order change.
    page->selectedUnit(1, 1, slotOf(page, 1, 1));
    EXPECT_EQ(forcedTypeOf(page), QOXDeckUILayer::kDisplayTypeSkill);
    // The Lancer is still selected at this point, and the next tap would count as the target of
    // the exchange, so the selection is ended first.
    page->getUILayer()->deselectUnitReplacement();
    // The Tide Archer wears nothing: its equipment web page opens.
    page->selectedUnit(1, 2, slotOf(page, 1, 2));
    // The Archer's card id is part of the address, so the web page opens for the tapped unit.
    EXPECT_EQ(WebScene::_accessUrl, "/mycard/eq_set/0/5000000101/103/");
    EXPECT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; }));
}

TEST_F(QOXDeckLayerTest, EquipmentTapsActOnlyInTheEquipmentView)
{
    QOXDeckLayer* page = reopenDeck();
    ASSERT_NE(page, nullptr);
    QOXUnit* lancer = slotOf(page, 1, 1);
    page->selectedEquipmentWithLongTouch(1, lancer);
    page->selectedEquipment(1, lancer);
    // A few frames are given so that a popup or page change, had one been started, would be
    // visible to the checks that follow.
    settle(4);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(shownPage(), page);

    // From here on the same calls must act, which shows that the view alone held them back above.
    // The first argument is the kind of equipment: 1 is the Lancer's Spear, 2 the armour it lacks.
    page->getUILayer()->changeDisplayType(QOXDeckUILayer::kDisplayTypeEquipment);
    // No armour: no popup.
    page->selectedEquipmentWithLongTouch(2, lancer);
    EXPECT_EQ(shownModal(), nullptr);
    page->selectedEquipmentWithLongTouch(1, lancer);
    EXPECT_NE(shownModalContent<QOXEquipmentDetailLayer>(), nullptr);
    // The popup is closed before the tap that leaves for the equipment set page, so the two
    // outcomes stay apart.
    menuScene()->dismissModalLayer();

    page->selectedEquipment(2, lancer);
    ASSERT_TRUE(_driver.stepUntil([] {
        QOXPageLayer* shown = shownPage();
        return shown != nullptr && shown->getPageId() == QOXDeckLayer::kEquipmentSetPageId;
    }));
    // Category comes from the tap, card_id and r from the unit. deck_tab is the view now on show,
    // 3, although the page was opened without one, and deck_no is the main party.
    EXPECT_EQ(parametersOf(QOXDeckLayer::kEquipmentSetPageId),
              (std::map<std::string, std::string>{
                  {"category", "2"}, {"card_id", "3000000042"}, {"r", "103"}, {"deck_tab", "3"}, {"deck_no", "1"}}));
}

TEST_F(QOXDeckLayerTest, AFormTapActsOnlyInTheRarityViewOnACollectedForm)
{
    QOXDeckLayer* page = reopenDeck();
    ASSERT_NE(page, nullptr);
    QOXUnit* lancer = slotOf(page, 1, 1);
    // Not the Rarity view.
    page->selectedUnitWithDisplaySwitching(1, lancer, 10011);
    page->getUILayer()->changeDisplayType(QOXDeckUILayer::kDisplayTypeRarity);
    // A form the unit has not collected.
    page->selectedUnitWithDisplaySwitching(1, lancer, 30092);
    EXPECT_EQ(lancer->getParameter().disp_m_card_id, 10011);
    EXPECT_TRUE(sentOn("mycardj/setDisplayUnitOfDeck/").empty());
}

// ---- links ---------------------------------------------------------------------------------

TEST_F(QOXDeckLayerTest, TheLinksCarryTheirParametersAndThoseThatBringThePageBack)
{
    // The main party is set before act runs, because most links take their deck_no from it.
    struct Case {
        const char* name;
        int mainParty;
        std::function<void(QOXDeckLayer*)> act;
        int pageId;
        std::map<std::string, std::string> parameters;
    };
    // The deck set links hand on the battle parameters the page was opened with, such as r=7,
    // whereas the collection and equipment links use r=103 and add the view as deck_tab. In the
    // collection link the tower party, number 0, is written as deck_no 100.
    const std::vector<Case> cases = {
        {"the Deck button", 1, [](QOXDeckLayer* page) { page->jumpToDeckSet(); }, QOXDeckLayer::kDeckSetPageId,
         {{"r", "7"}, {"vs_id", "5"}, {"league", "0"}, {"bossId", "2"}, {"free_flg", "1"}, {"deck_no", "1"}}},
        {"an empty slot's Select button", 2, [](QOXDeckLayer* page) { page->selectedUnit(2, 4, nullptr); },
         QOXDeckLayer::kDeckSetPageId,
         {{"r", "7"}, {"vs_id", "5"}, {"league", "0"}, {"bossId", "2"}, {"free_flg", "1"}, {"deck_no", "2"}}},
        {"a long tap on an empty slot", 3, [](QOXDeckLayer* page) { page->selectedUnitWithLongTouch(3, 1, nullptr); },
         QOXDeckLayer::kDeckSetPageId,
         {{"r", "7"}, {"vs_id", "5"}, {"league", "0"}, {"bossId", "2"}, {"free_flg", "1"}, {"deck_no", "3"}}},
        {"the Many button", 0, [](QOXDeckLayer* page) { page->jumpToManyBattle(); }, QOXDeckLayer::kManyBattlePageId,
         {}},
        {"the collection from the tower party", 0,
         [](QOXDeckLayer* page) { page->onJummpToCollection(slotOf(page, 0, 1)); }, QOXDeckLayer::kCollectionPageId,
         {{"card_id", "5000000104"}, {"m_card_id", "30011"}, {"r", "103"}, {"deck_tab", "2"}, {"deck_no", "100"}}},
        {"the equipment set page from the panel", 1,
         [](QOXDeckLayer* page) { page->onSetEquipment(slotOf(page, 1, 2), 3); }, QOXDeckLayer::kEquipmentSetPageId,
         {{"category", "3"}, {"card_id", "5000000101"}, {"r", "103"}, {"deck_tab", "2"}, {"deck_no", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // League is left out of the query on purpose: the deck set links must still carry it, as
        // "0".
        QOXDeckLayer* page = reopenDeck("?deck_no=1&r=7&vs_id=5&bossId=2&free_flg=1&deck_tab=2");
        ASSERT_NE(page, nullptr);
        page->selectedDeckNumber(c.mainParty);
        c.act(page);
        // The link changes the page over several frames, so its parameters are read only once the
        // target page is on show.
        ASSERT_TRUE(_driver.stepUntil([&] {
            QOXPageLayer* shown = shownPage();
            return shown != nullptr && shown->getPageId() == c.pageId;
        })) << "page " << c.pageId;
        EXPECT_EQ(parametersOf(c.pageId), c.parameters);
        settle();
    }
}

TEST_F(QOXDeckLayerTest, TheTowerPartyIsShownButNeverSentAsTheMainParty)
{
    QOXDeckLayer* page = reopenDeck();
    ASSERT_NE(page, nullptr);
    // Party 0 becomes the main one on the page only. No setDeck request goes out for it, unlike
    // for party 2 in the table of changes.
    page->selectedDeckNumber(0);
    EXPECT_EQ(containerOf(page)->getMainDeckNumber(), 0);
    EXPECT_TRUE(sentOn("mycardj/setDeck").empty());
    // Nor as the home party.
    page->switchHomeSettingOfDeck();
    // A request does go out here, but it carries 0, the same value that is sent to clear the home
    // party.
    const std::vector<server::LoopbackGameServer::Request> home = sentOn("mycardj/setHomeDeck");
    ASSERT_EQ(home.size(), 1u);
    EXPECT_EQ(home[0].field("deck_no"), std::optional<std::string>("0"));
}

// ---- panels and the back key ---------------------------------------------------------------

TEST_F(QOXDeckLayerTest, ALongTapOpensTheDetailThatPagesOverTheMainPartyInSlotOrder)
{
    QOXDeckLayer* page = reopenDeck();
    ASSERT_NE(page, nullptr);
    QOXUnit* guard = slotOf(page, 1, 3);
    // The long tap opens the detail on a filled slot; on an empty one the same handler goes to the
    // deck set page.
    page->selectedUnitWithLongTouch(1, 3, guard);
    ASSERT_NE(shownModalContent<QOXUnitListDetail>(), nullptr);
    QOXUnitListDetail* detail = page->getDetail();
    EXPECT_EQ(detail->getTarget(), guard);
    EXPECT_EQ(detail->getEvoMateNum(), page->getDataSource()->getEvoMateNum());
    // The handler is given the unit on show and a direction. Party 1 fills slots 1 to 3, so +1
    // from slot 3 wraps to slot 1, and -1 from slot 1 wraps back to slot 3.
    page->changeDetailUnit(guard, 1);
    EXPECT_EQ(detail->getTarget(), slotOf(page, 1, 1)) << "past the last filled slot to the first";
    page->changeDetailUnit(slotOf(page, 1, 1), -1);
    EXPECT_EQ(detail->getTarget(), guard);
}

TEST_F(QOXDeckLayerTest, TheBackKeyClosesTheOpenPanelFirstThenLeavesByTheBackUrl)
{
    QOXDeckLayer* page = reopenDeck();
    ASSERT_NE(page, nullptr);
    page->selectedUnitWithLongTouch(1, 1, slotOf(page, 1, 1));
    ASSERT_NE(shownModal(), nullptr);
    // Read after the panel is open, so that the difference counts only the sound of the back key.
    const int cancels = cancelSounds();
    _fingers.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(cancelSounds(), cancels + 1);
    EXPECT_EQ(shownPage(), page);
    // With no panel left, the same key now leaves the page, to the address the load reply gave as
    // its back URL.
    _fingers.pressKey(engine::KeyCode::Back);
    EXPECT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; }));
    EXPECT_EQ(WebScene::_accessUrl, "/mypage/index");
}

// ---- a reply without parties ---------------------------------------------------------------

TEST_F(QOXDeckLayerTest, AReplyWithoutPartiesShowsThePageAndTheSwitchesSendPartyZero)
{
    // The reply holds a JSON null in place of the parties. The page must still become usable, with
    // an empty container.
    serveDecksWith({{"deck_info", "null"}});
    QOXDeckLayer* page = reopenDeck();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(containerOf(page)->getDeckNumbers().empty());
    // With no parties there is no deck whose flag could be flipped, yet each switch must get
    // through and send one request with party 0.
    page->switchHomeSettingOfDeck();
    page->switchBenchSettingOfDeck();
    page->switchDefenceSettingOfDeck();
    for (const char* path : {"mycardj/setHomeDeck", "mycardj/setBench", "mycardj/setDefenseDeck"}) {
        SCOPED_TRACE(path);
        const std::vector<server::LoopbackGameServer::Request> sent = sentOn(path);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].field("deck_no"), std::optional<std::string>("0"));
    }
}

} // namespace
