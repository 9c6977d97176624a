/*
 * Drives a ManyBattleLayer page against a loopback game server and checks what it sends, which
 * layer or dialog it shows and where its links lead. Each test prepares the served replies, opens
 * the tower (mostly through openConfirmation when the confirmation is needed), calls the page's
 * own callbacks, then steps frames before reading requests, scene and sounds. Counts are relative:
 * requests are cleared and sound counters are read just before the action under test, so the order
 * of those steps matters. Table-driven tests reopen the page for each row, because a row may leave
 * the menu scene or change the party.
 */
#include "ManyBattlePageFixture.h"

#include "Core/Scene/ModalLayer.h"
#include "Core/Scene/SceneDef.h"
#include "ManyBattle/MBConfUILayer.h"
#include "ManyBattle/MBMapUILayer.h"
#include "ManyBattle/MBRewardDialog.h"
#include "QOX/Common/QOXPossessionFullDialog.h"
#include "QOX/Common/QOXRecoveryActDialog.h"
#include "QOX/HeaderFooter/QOXHeader.h"
#include "QOX/HeaderFooter/QOXHeaderInfo.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "UnitMenu/List/QOXUnitListDetail.h"
#include "UnitMenu/List/QOXUnitListDetailLayer.h"

#include "engine/input/EventKeyboard.h"
#include "engine/text/Label.h"
#include "support/NodeSearch.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using PostFields = std::set<std::pair<std::string, std::string>>;

// Adds to the page fixture the one starting point most tests share and two readers of the result:
// the coin in the scene header and the web page that was followed.
class ManyBattleLayerTest : public ManyBattlePageFixture {
public:
    // The tower opened on the confirmation of the open floor, by the page's own floor tap.
    ManyBattleLayer* openConfirmation(const std::vector<std::pair<std::string, std::string>>& members = {})
    {
        // The reply must be in place before the tower opens, since the page is built from it.
        // Member values are raw JSON, so a string has to bring its own quotes, as in "\"1004\"",
        // while a number such as 20 is written bare.
        serveTowerWith(members);
        ManyBattleLayer* page = openTower();
        if (page == nullptr) {
            return nullptr;
        }
        MBFloorData* floor = floorOf(page, kOpenFloorId);
        // The fatal ASSERT macros need a void function, so this helper records the failure with
        // EXPECT and guards the tap by hand. Callers must still check the returned page for null.
        EXPECT_NE(floor, nullptr);
        if (floor != nullptr) {
            page->onTappedFloor(floor);
        }
        _driver.stepFrames(2);
        EXPECT_EQ(shownLayerOf(page), "conf");
        // Clearing comes last, so the requests made while opening the tower do not count and a
        // test can expect an exact total after its own action.
        _server.clearRequests();
        return page;
    }
    // Walks from the scene to its header and on to the header's data, giving -1 as soon as one
    // link is missing. A missing header then fails a comparison with a real coin count instead of
    // crashing the test.
    static int headerCoin()
    {
        auto* scene = dynamic_cast<QOXBaseScene*>(menuScene());
        QOXHeader* header = scene != nullptr ? scene->getHeaderParts() : nullptr;
        QOXHeaderInfo* info = header != nullptr ? header->getDataSource() : nullptr;
        return info != nullptr ? info->getCoin() : -1;
    }
    // The web scene's page once the scene has changed to it ("" when it never does).
    std::string followedWebPage()
    {
        // _accessUrl is static and could still hold an earlier page's address, so it is read only
        // once the web scene is the one shown.
        const bool reached = _driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; });
        return reached ? WebScene::_accessUrl : std::string();
    }
};

// ---- the tower's request -------------------------------------------------------------------

TEST_F(ManyBattleLayerTest, TheTowerRequestCarriesOnlyTheLinksAcceptedParameters)
{
    struct Case {
        const char* name;
        // No parameters at all and an empty set of fields are separate inputs, and both must give
        // an empty query.
        std::optional<Fields> parameters;
        const char* path;
        const char* query;
        bool warned;
    };
    // stage_open=1 is added when the link gives some field but not stage_open itself, even without
    // a floor, as the last row shows; an explicit 0 is kept. A request_url on the tower's path
    // puts its own query first: event=3, then stage_id=1004, then stage_open=1. A request_url that
    // is refused falls back to manybattlej/index while the other fields still go out.
    const std::vector<Case> cases = {
        {"no parameters", std::nullopt, "manybattlej/index", "", false},
        {"an empty query", Fields{}, "manybattlej/index", "", false},
        {"the floor alone", Fields{{"stage_id", "1004"}}, "manybattlej/index", "stage_id=1004&stage_open=1", false},
        {"the floor kept closed", Fields{{"stage_id", "1004"}, {"stage_open", "0"}}, "manybattlej/index",
         "stage_id=1004&stage_open=0", false},
        {"another tower document", Fields{{"request_url", "manybattlej/index?event=3"}, {"stage_id", "1004"}},
         "manybattlej/index", "event=3&stage_id=1004&stage_open=1", false},
        {"a foreign host", Fields{{"request_url", "https://elsewhere.example/steal"}, {"stage_id", "1004"}},
         "manybattlej/index", "stage_id=1004&stage_open=1", true},
        {"a climb out of the root", Fields{{"request_url", "../admin"}}, "manybattlej/index", "stage_open=1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each row keeps a warning logged by one row from satisfying or failing
        // the next.
        testsupport::LogCapture log;
        ManyBattleLayer* page = openTower(c.parameters);
        ASSERT_NE(page, nullptr);
        const std::vector<server::LoopbackGameServer::Request> sent = requestsOn(c.path);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].query, c.query);
        // The whole set is compared, so one unexpected field in the body fails the row; order does
        // not matter. The floor travels in the query only.
        EXPECT_EQ(ownFields(sent[0]), PostFields{});
        EXPECT_EQ(log.contains("request_url is not a path on the game server"), c.warned);
        // The question mark is expected only when the query has a first character, so an empty
        // query must give the bare path.
        EXPECT_EQ(page->makeRequestPathOfIndex(), std::string(c.path) + (*c.query ? "?" : "") + c.query);
    }
}

TEST_F(ManyBattleLayerTest, ThePageIsHiddenUntilTheTowerComesAndTheSceneHeaderStaysHidden)
{
    // openTowerPage returns while the page is still hidden, which lets the state before the reply
    // be checked; neither layer has been made at that point.
    ManyBattleLayer* page = openTowerPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(page->getMapLayer(), nullptr);
    EXPECT_EQ(page->getConfLayer(), nullptr);
    ASSERT_TRUE(_driver.stepUntil([page] { return page->isVisible(); }));
    EXPECT_EQ(shownLayerOf(page), "map");
    ASSERT_NE(floorsOf(page), nullptr);
    EXPECT_GT(floorsOf(page)->getFloorNum(), 0);
    // The unit detail already exists once the tower is up but hangs under no parent, so it is
    // ready without being on screen.
    ASSERT_NE(page->getUnitDetail(), nullptr);
    EXPECT_EQ(page->getUnitDetail()->getParent(), nullptr);
}

TEST_F(ManyBattleLayerTest, AnOpenSpecifiedFloorOpensOnItsConfirmationElseTheMap)
{
    struct Case {
        const char* name;
        const char* stageId;
        const char* stageOpen;
        const char* shown;
    };
    // Only a floor id together with stage_open 1 opens the confirmation. Id 0 with 1, and id 1004
    // with 0, both end on the map.
    for (const Case& c : {Case{"no floor", "\"0\"", "1", "map"}, Case{"the floor opened", "\"1004\"", "1", "conf"},
                          Case{"the floor not opened", "\"1004\"", "0", "map"}}) {
        SCOPED_TRACE(c.name);
        serveTowerWith({{"stage_id", c.stageId}, {"stage_open", c.stageOpen}});
        ManyBattleLayer* page = openTower();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(shownLayerOf(page), c.shown);
        if (std::string(c.shown) == "conf") {
            ASSERT_NE(selectedFloorOf(page), nullptr);
            EXPECT_EQ(selectedFloorOf(page)->getFloorID(), kOpenFloorId);
            // The map, not yet made, is made when the confirmation goes back to it.
            page->onSelectBack(page->getConfLayer());
            EXPECT_EQ(shownLayerOf(page), "map");
            ASSERT_NE(page->getConfLayer(), nullptr);
            ASSERT_NE(page->getMapLayer(), nullptr);
            // Going back moves the confirmation aside to kHiddenLayerX and keeps it alive, so a
            // non-null layer does not mean a shown one; the position tells which is in view.
            EXPECT_EQ(page->getConfLayer()->getPositionX(), ManyBattleLayer::kHiddenLayerX);
            EXPECT_EQ(page->getMapLayer()->getPositionX(), 0.0f);
        }
    }
}

// ---- floors --------------------------------------------------------------------------------

TEST_F(ManyBattleLayerTest, ALockedFloorSendsNothingAndKeepsTheMapAnOpenOneIsConfirmed)
{
    ManyBattleLayer* page = openTower();
    ASSERT_NE(page, nullptr);
    MBFloorData* locked = floorOf(page, kLockedFloorId);
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(locked->isLocked());
    _server.clearRequests();
    // The counter is read once, before the locked tap, and used for both taps. The total of clicks
    // + 1 at the end therefore also proves that the locked tap made no sound.
    const int clicks = clickSounds();
    page->onTappedFloor(locked);
    settle();
    EXPECT_TRUE(_server.requests().empty());
    EXPECT_EQ(shownLayerOf(page), "map");
    EXPECT_EQ(clickSounds(), clicks);
    // The confirmation is made on first use, so a refused tap must leave it null.
    EXPECT_EQ(page->getConfLayer(), nullptr);

    page->onTappedFloor(floorOf(page, kOpenFloorId));
    EXPECT_EQ(shownLayerOf(page), "conf");
    ASSERT_NE(selectedFloorOf(page), nullptr);
    EXPECT_EQ(selectedFloorOf(page)->getFloorID(), kOpenFloorId);
    EXPECT_EQ(clickSounds(), clicks + 1);
    ASSERT_NE(page->getMapLayer(), nullptr);
    EXPECT_EQ(page->getMapLayer()->getPositionX(), ManyBattleLayer::kHiddenLayerX);
}

// ---- the battle check ----------------------------------------------------------------------

TEST_F(ManyBattleLayerTest, TheBattleCheckIsSentOnlyForAFloorALeaderAndACostWithinTheMaximum)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> members;
        bool selectFloor;
        bool dropLeader;
        bool sent;
    };
    // The served cost acts as the limit on the party: 20 stops the battle and 35 lets it through,
    // so a party costing exactly the limit is accepted.
    const std::vector<Case> cases = {
        {"everything in place", {}, true, false, true},
        {"no floor to choose", {{"floors", "{}"}}, false, false, false},
        {"no leader", {}, true, true, false},
        {"over the cost", {{"cost", "20"}}, true, false, false},
        {"exactly the cost", {{"cost", "35"}}, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serveTowerWith(c.members);
        ManyBattleLayer* page = openTower();
        ASSERT_NE(page, nullptr);
        if (c.selectFloor) {
            page->onTappedFloor(floorOf(page, kOpenFloorId));
        }
        if (c.dropLeader) {
            ASSERT_NE(partyOf(page), nullptr);
            // Party slots count from 1 and slot 1 holds the leader, so emptying it leaves a party
            // without one.
            partyOf(page)->setUnit(1, nullptr);
        }
        // Cleared after the floor tap and just before the battle button, so the total below covers
        // the button alone.
        _server.clearRequests();
        page->onSelectBattle(page->getConfLayer());
        const std::vector<server::LoopbackGameServer::Request> sent = sentOn(kCheckPath);
        // Counts requests on every path, so a refused battle must send nothing whatever, and an
        // accepted one nothing besides the check.
        EXPECT_EQ(_server.requests().size(), c.sent ? 1u : 0u);
        if (c.sent) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(ownFields(sent[0]), (PostFields{{"stage_id", "1004"}}));
        }
    }
}

// Each row answers the battle check with a different starting error. Codes 1 to 4 put a dialog
// over the confirmation, while code 0 follows the reply's url, or does nothing when the url is
// empty.
TEST_F(ManyBattleLayerTest, EachStartingErrorShowsItsDialogOrFollowsTheReplysLink)
{
    struct Case {
        const char* name;
        int startingError;
        const char* url;
        const char* dialog; // "recovery", "units", "equipment", "both" or "" for none
        bool followed;
    };
    const std::vector<Case> cases = {
        {"short of stamina", 1, "", "recovery", false},
        {"unit storage full", 2, "", "units", false},
        {"equipment storage full", 3, "", "equipment", false},
        {"both storages full", 4, "", "both", false},
        {"no error and no link", 0, "", "", false},
        {"no error with a link", 0, "/quest/index", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManyBattleLayer* page = openConfirmation();
        ASSERT_NE(page, nullptr);
        // The route is set after the tower has opened but before the button is pressed, so this
        // press is what receives the row's reply.
        _server.setRoute(kCheckPath, checkReply(c.startingError, c.url));
        const int clicks = clickSounds();
        page->onSelectBattle(page->getConfLayer());
        // A followed link leaves the menu scene, so the header, dialog and layer checks below have
        // nothing to look at and are skipped.
        if (c.followed) {
            EXPECT_EQ(followedWebPage(), "/quest/index");
            continue;
        }
        // Waiting for the request first matters for the rows that expect no dialog: without it
        // they could pass before the check had even gone out.
        ASSERT_TRUE(_driver.stepUntil([&] { return !requestsOn(kCheckPath).empty(); }));
        settle();
        EXPECT_EQ(shownSceneId(), scene_def::SCENE_MENU_PAGE);
        EXPECT_EQ(headerCoin(), 900) << "the reply's bars are applied";
        const std::string dialog = c.dialog;
        // Both dialog types are looked up in every row, so showing the wrong one fails as surely
        // as showing none.
        auto* recovery = shownModalContent<QOXRecoveryActDialog>();
        auto* full = shownModalContent<QOXPossessionFullDialog>();
        EXPECT_EQ(recovery != nullptr, dialog == "recovery");
        EXPECT_EQ(full != nullptr, dialog == "units" || dialog == "equipment" || dialog == "both");
        if (recovery != nullptr) {
            // The page has to be the dialog's observer, since the player's choice comes back
            // through its onClosedActDialog.
            EXPECT_EQ(recovery->getObserver(), page);
            EXPECT_EQ(recovery->getItemCount(), 3);
            EXPECT_EQ(recovery->getCoinCount(), 900);
        }
        if (full != nullptr) {
            // Code 2 is the row "units" and takes the first title, code 3 is "equipment" and takes
            // the second, and code 4 falls through to the title naming both stashes.
            const std::string title = dialog == "units"       ? "Your Unit Stash is full."
                                      : dialog == "equipment" ? "Your Equipment Stash is full."
                                                              : "Your Unit and Equipment Stashes are full.";
            // The title is found by its text anywhere below the dialog, so the test does not
            // depend on how the dialog arranges its nodes.
            EXPECT_NE(testsupport::findNode(full, [&](engine::Node* node) {
                          auto* label = dynamic_cast<engine::Label*>(node);
                          return label != nullptr && label->getString() == title;
                      }),
                      nullptr);
        }
        // The expected click belongs to the dialog: a reply with neither error nor link must stay
        // silent.
        EXPECT_EQ(clickSounds(), clicks + (dialog.empty() ? 0 : 1));
        EXPECT_EQ(shownLayerOf(page), "conf");
        menuScene()->dismissModalLayer();
    }
}

// ---- stamina recovery ----------------------------------------------------------------------

TEST_F(ManyBattleLayerTest, EachRecoveryChoiceCarriesItselfOut)
{
    // The two replies carry different coins, 800 and 700, so the header's value shows which of
    // them was applied.
    _server.setRoute(kCoinPath, R"({"error_cd": 0, "HEADER": {"coin": "800", "act_now": "60"}, "FOOTER": {}})");
    _server.setRoute(kItemPath, R"({"error_cd": 0, "HEADER": {"coin": "700", "act_now": "60"}, "FOOTER": {}})");
    struct Case {
        int action;
        const char* path;   // the request sent, "" for none
        const char* page;   // the web page followed, "" for none
        int clicks;
        int coin;           // the header's coin after the reply, -1 unchecked
    };
    // Choice 0 only closes, 1 and 2 each send one request and stay on the page, and 3 and 4 go to
    // a web page. The last two expect no click from the page.
    const std::vector<Case> cases = {
        {0, "", "", 1, -1},
        {1, kCoinPath, "", 1, 800},
        {2, kItemPath, "", 1, 700},
        {3, "", "/shop/cri", 0, -1},
        {4, "", "/shop/free", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        ManyBattleLayer* page = openConfirmation();
        ASSERT_NE(page, nullptr);
        const int clicks = clickSounds();
        // The observer's callback is called directly, without opening the dialog, so the sounds
        // and requests counted here are the page's own.
        page->onClosedActDialog(static_cast<QOXRecoveryActDialogObserver::Action>(c.action));
        EXPECT_EQ(clickSounds(), clicks + c.clicks);
        if (*c.page != '\0') {
            EXPECT_EQ(followedWebPage(), c.page);
            continue;
        }
        settle();
        // openConfirmation has emptied the request list, so this is the full total for the choice,
        // and choice 0 must leave it at zero.
        EXPECT_EQ(_server.requests().size(), *c.path != '\0' ? 1u : 0u);
        if (*c.path != '\0') {
            ASSERT_EQ(requestsOn(c.path).size(), 1u);
            EXPECT_EQ(ownFields(requestsOn(c.path)[0]), PostFields{});
            EXPECT_EQ(headerCoin(), c.coin);
        }
        EXPECT_EQ(shownSceneId(), scene_def::SCENE_MENU_PAGE);
    }
}

// ---- the back key --------------------------------------------------------------------------

TEST_F(ManyBattleLayerTest, TheBackKeyClosesOnlyAShownModal)
{
    // The three modals are opened in different ways, but the back key must treat them alike: the
    // modal goes and the layer beneath stays.
    for (const char* modal : {"reward", "recovery", "detail"}) {
        SCOPED_TRACE(modal);
        ManyBattleLayer* page = openConfirmation();
        ASSERT_NE(page, nullptr);
        const std::string which = modal;
        if (which == "reward") {
            // The reward list belongs to the map, so the page first goes back to it. The layer
            // expected under this modal is then the map, while for the other two it is the
            // confirmation.
            page->onSelectBack(page->getConfLayer());
            page->onSelectReward(page->getMapLayer());
            EXPECT_NE(shownModalContent<MBRewardDialog>(), nullptr);
        } else if (which == "recovery") {
            page->showDialogOfActShortage();
            EXPECT_NE(shownModalContent<QOXRecoveryActDialog>(), nullptr);
        } else {
            page->tappedDeckSelectionNumber(1);
            EXPECT_NE(shownModalContent<QOXUnitListDetail>(), nullptr);
        }
        // Read after the modal is up, because the reward row has changed layers by now; reading it
        // earlier would compare with the wrong one.
        const std::string before = shownLayerOf(page);
        const int cancels = cancelSounds();
        _driver.stepFrames(2);
        _fingers.pressKey(engine::KeyCode::Back);
        _driver.stepFrames(2);
        EXPECT_EQ(shownModal(), nullptr);
        EXPECT_EQ(shownLayerOf(page), before);
        EXPECT_GE(cancelSounds(), cancels);
        EXPECT_EQ(shownSceneId(), scene_def::SCENE_MENU_PAGE);
    }
}

TEST_F(ManyBattleLayerTest, TheBackKeyTakesTheConfirmationToTheMapAndTheMapToTheBackUrl)
{
    ManyBattleLayer* page = openConfirmation();
    ASSERT_NE(page, nullptr);
    // The key is pressed twice with different results. The first press has no modal to close, so
    // it returns to the map with one cancel sound; the second finds the map and leaves for the web
    // scene.
    const int cancels = cancelSounds();
    _fingers.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(2);
    EXPECT_EQ(shownLayerOf(page), "map");
    EXPECT_EQ(cancelSounds(), cancels + 1);
    EXPECT_EQ(shownSceneId(), scene_def::SCENE_MENU_PAGE);

    _fingers.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(followedWebPage(), "mypage/");
}

// ---- the party's units ---------------------------------------------------------------------

TEST_F(ManyBattleLayerTest, ATappedPartySlotShowsItsUnitAndAnEmptySlotNothing)
{
    ManyBattleLayer* page = openConfirmation({{"deck", kPartyMembers}});
    ASSERT_NE(page, nullptr);
    const int clicks = clickSounds();
    // Slot 4 is empty in this party, so the long tap must neither open a detail nor click. Slot 2
    // is filled and does both on a plain tap.
    page->longTappedDeckSelectionNumber(4);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(clickSounds(), clicks);

    page->tappedDeckSelectionNumber(2);
    auto* detail = shownModalContent<QOXUnitListDetail>();
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->getTarget(), nullptr);
    // Card ids go beyond 32 bits (5000000101 is more than 4294967295), so they are compared as
    // long long.
    EXPECT_EQ(detail->getTarget()->getParameter().t_member_card_id, 5000000101LL);
    EXPECT_EQ(detail->getEvoMateNum(), page->getDataSource()->getEvoMateNum());
    EXPECT_EQ(clickSounds(), clicks + 1);

    // Stepping goes to the next filled slot, round the party.
    page->changeDetailUnit(detail->getTarget(), 1);
    // A step of 1 from slot 2 lands on 3000000042, the card in slot 1: the empty slots after it
    // are passed over and the search wraps to the start.
    EXPECT_EQ(detail->getTarget()->getParameter().t_member_card_id, 3000000042LL);
}

TEST_F(ManyBattleLayerTest, ALockToggleUpdatesThePartyBeforeItsOneWayRequestWhoseReplyChangesNothing)
{
    ManyBattleLayer* page = openConfirmation({{"deck", kPartyMembers}});
    ASSERT_NE(page, nullptr);
    page->tappedDeckSelectionNumber(1);
    auto* detail = shownModalContent<QOXUnitListDetail>();
    ASSERT_NE(detail, nullptr);
    QOXUnit* unit = detail->getTarget();
    ASSERT_NE(unit, nullptr);
    // The reply deliberately disagrees with the local state: it says lock_flg 0 while the unit is
    // being locked. If the page applied it, the party's unit would read as unlocked.
    _server.setRoute(kLockPath, R"({"error_cd": 0, "lock_flg": "0"})");
    _server.clearRequests();
    const int shows = indicatorShows();
    const int clicks = clickSounds();

    unit->setLockStatus(true);
    // The caller sets the lock on the unit first and then hands it to the page, which brings the
    // party into line and sends the request.
    page->onSetUnitToLock(unit);
    // Before any reply: the party's copy is locked already.
    EXPECT_TRUE(partyOf(page)->getUnit(1)->isLocked());
    EXPECT_EQ(clickSounds(), clicks + 1);
    const std::vector<server::LoopbackGameServer::Request> sent = sentOn(kLockPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(ownFields(sent[0]), (PostFields{{"cardId", "3000000042"}}));
    // The busy indicator's counter was read before the toggle, so an unchanged value means the
    // player is not held up by this request.
    EXPECT_EQ(indicatorShows(), shows) << "one way: no busy indicator";
    EXPECT_TRUE(partyOf(page)->getUnit(1)->isLocked());
    EXPECT_EQ(shownLayerOf(page), "conf");
}

TEST_F(ManyBattleLayerTest, TheLeaderRequestGoesOnlyForAnotherOwnedUnitAndItsReplyMovesTheLeader)
{
    ManyBattleLayer* page = openConfirmation({{"deck", kPartyMembers}});
    ASSERT_NE(page, nullptr);
    QOXDeck* party = partyOf(page);
    ASSERT_NE(party, nullptr);
    page->onSetUnitToLeader(party->getUnit(1));
    // Slot 1 already leads the party, so asking for it again must send nothing.
    EXPECT_TRUE(sentOn(kLeaderPath).empty()) << "already the leader";

    _server.setRoute(kLeaderPath, R"({"error_cd": 0, "cardId": "5000000101"})");
    page->tappedDeckSelectionNumber(2);
    page->onSetUnitToLeader(party->getUnit(2));
    // The leader changes when the reply arrives, so the test waits on the flag itself. This is the
    // opposite of the lock, which changes before its request.
    ASSERT_TRUE(_driver.stepUntil([&] { return party->getUnit(2)->isLeader(); }));
    // Leadership moves, so the old leader must lose the flag in the same update; otherwise the
    // party would have two.
    EXPECT_FALSE(party->getUnit(1)->isLeader());
    const std::vector<server::LoopbackGameServer::Request> sent = requestsOn(kLeaderPath);
    // The list was last cleared in openConfirmation, so a count of one also confirms that the
    // earlier call for slot 1 sent nothing.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(ownFields(sent[0]), (PostFields{{"cardId", "5000000101"}}));
}

// ---- page jumps ----------------------------------------------------------------------------

TEST_F(ManyBattleLayerTest, ThePartyButtonFollowsTheDeckUrlWithTheReturnAndTheFloor)
{
    ManyBattleLayer* page = openConfirmation({{"url_deck", "\"/deck/tower?deck_no=0\""}});
    ASSERT_NE(page, nullptr);
    page->onSelectDeck(page->getConfLayer());
    // The served link already has a query, so the additions are joined with an ampersand:
    // deck_no=0 stays first, then come r=200 and the id of the floor tapped in openConfirmation.
    EXPECT_EQ(followedWebPage(), "/deck/tower?deck_no=0&r=200&stage_id=1004");
}

TEST_F(ManyBattleLayerTest, TheMapsButtonsFollowTheTowersLinks)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the page comes
        // in as an argument, as each row opens its own.
        void (*press)(ManyBattleLayer*);
        const char* page;
    };
    const std::vector<Case> cases = {
        {"back", [](ManyBattleLayer* page) { page->onSelectBack(page->getMapLayer()); }, "mypage/"},
        {"how-to", [](ManyBattleLayer* page) { page->onSelectHowto(page->getMapLayer()); }, "help/manybattle/"},
        {"exchange", [](ManyBattleLayer* page) { page->onSelectExchange(page->getMapLayer()); },
         "manybattle/exchange/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every button here leaves for the web scene, so each row needs a newly opened tower.
        ManyBattleLayer* page = openTower();
        ASSERT_NE(page, nullptr);
        c.press(page);
        EXPECT_EQ(followedWebPage(), c.page);
    }
}

TEST_F(ManyBattleLayerTest, TheDifficultyButtonTurnsToTheNextDifficultyWithAClick)
{
    ManyBattleLayer* page = openTower();
    ASSERT_NE(page, nullptr);
    const int clicks = clickSounds();
    const int before = page->getDataSource()->getSelectedDifficulty();
    page->onSelectDifficulty(page->getMapLayer());
    // Only a change is required, not a particular value, so the served tower must offer at least
    // two difficulties for this to hold.
    EXPECT_NE(page->getDataSource()->getSelectedDifficulty(), before);
    EXPECT_EQ(clickSounds(), clicks + 1);
    EXPECT_EQ(shownLayerOf(page), "map");
}

TEST_F(ManyBattleLayerTest, TheRewardListClosesWithAClickAndOpensOnlyOverNoOtherModal)
{
    ManyBattleLayer* page = openTower();
    ASSERT_NE(page, nullptr);
    const int clicks = clickSounds();
    page->onSelectReward(page->getMapLayer());
    auto* dialog = shownModalContent<MBRewardDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(clickSounds(), clicks + 1);
    // The layer's address is kept so that the check below can tell the same modal from a new one
    // of equal kind.
    ModalLayer* shown = shownModal();
    page->showDialogOfActShortage();
    EXPECT_EQ(shownModal(), shown) << "a modal layer already shown stays";
    page->onCloseRewardDialog(dialog);
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    // One click for opening the list and one for closing it; the dialog that was turned away in
    // between must add none.
    EXPECT_EQ(clickSounds(), clicks + 2);
    EXPECT_EQ(shownSceneId(), scene_def::SCENE_MENU_PAGE) << "no choice made: no exchange page";
}

} // namespace
