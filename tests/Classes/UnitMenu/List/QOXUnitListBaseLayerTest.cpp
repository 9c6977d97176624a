/*
 * Runs the unit list page inside a menu scene against a loopback game server and checks both what
 * the player sees and what is sent. The usual path is to set the server's reply, open the page,
 * wait until the list arrives and the page shows, then tap with simulated fingers or call the page
 * directly. Results are read from the grid's order, the units' marks and numbers, the modal layer,
 * the sounds, and the recorded requests. Server routes, faults and reply fields have to be set
 * before the action that sends the request. Pointers to units hold only until the next list reply,
 * so the tests look units up again by id.
 */
#include "UnitListPageFixture.h"

#include "Core/Scene/ModalCloseInTapLayer.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "QOX/Unit/QOXUnitFilterCreator.h"
#include "QOX/Unit/QOXUnitPickerByUnitList.h"
#include "QOX/Unit/QOXUnitSortPanel.h"
#include "UnitMenu/List/QOXUnitListDetail.h"
#include "UnitMenu/List/QOXUnitListDetailLayer.h"
#include "Web/WebScene.h"

#include "engine/input/EventKeyboard.h"
#include "engine/ui/ControlButton.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// These ids lie above 2^32, so code that narrowed one to 32 bits would miss its unit: 5000000101
// would become 705032805. The levels and locks noted here are what the expected orders and filter
// results below are built on.
constexpr long long kArcher = 5000000101LL;  // Tide Archer, level 18, unlocked, in the party
constexpr long long kMage = 5000000102LL;    // Gale Mage, level 30, locked
constexpr long long kGuard = 5000000103LL;   // Stone Guard, level 12
constexpr long long kCleric = 5000000104LL;  // Dawn Cleric, level 40
constexpr long long kBlade = 5000000105LL;   // Dusk Blade, level 55, locked
constexpr long long kLancer2 = 5000000106LL; // a second Ember Lancer, level 5
constexpr long long kArcher2 = 5000000107LL; // a second Tide Archer, level 30
constexpr long long kStone = 5000000109LL;   // a Training Stone (material)
constexpr long long kStone2 = 5000000110LL;  // another Training Stone
constexpr long long kGuard2 = 5000000111LL;  // a second Stone Guard, level 33

// A page that offers no locked filter, as the training material list does.
class NoLockedFilterPage : public QOXUnitListLayer {
public:
    ENGINE_CREATE_FUNC(NoLockedFilterPage)
    bool init() override
    {
        // Added before the base init() runs, so the page is set up with the menu already disabled.
        disabledFilterMenus.push_back(kFilterMenuLocked);
        return QOXUnitListLayer::init();
    }
};

class QOXUnitListBaseLayerTest : public UnitListPageFixture {
protected:
    // A page of id 5 in a new menu scene, from the maker, with the link's parameters kept for it.
    template <typename Page = QOXUnitListLayer>
    Page* openListInNewScene(const std::optional<Fields>& parameters = std::nullopt)
    {
        // The maker ignores the id it is asked for and always builds the page type under test,
        // which lets a subclass stand in for the usual list page.
        MadePageScene* scene = MadePageScene::create([](int) -> QOXPageLayer* { return Page::create(); });
        // EXPECT with an early return is used because the ASSERT macros return void and cannot
        // stand in a function that returns a pointer.
        EXPECT_NE(scene, nullptr);
        if (scene == nullptr) {
            return nullptr;
        }
        scene->setPageId(QOXUnitListLayer::kPageId);
        if (parameters) {
            // The parameters are stored under the page id before the scene is shown, so that they
            // are there by the time the page looks for them.
            scene->setUrlParameters(QOXUnitListLayer::kPageId, query(*parameters));
        }
        SceneManager::sharedManager()->replace(scene);
        // The scene shown until then may show a page of the same id.
        EXPECT_TRUE(_driver.stepUntil([scene] {
            // The scene is compared first. Without that, the old scene's page, which has the same
            // id, could end the wait at once and the test would go on with the wrong page.
            auto* shown = menuScene() == scene ? dynamic_cast<QOXPageLayer*>(scene->getRunningLayer()) : nullptr;
            return shown != nullptr && shown->getPageId() == QOXUnitListLayer::kPageId;
        }));
        auto* page = dynamic_cast<Page*>(shownPage());
        EXPECT_NE(page, nullptr);
        if (page != nullptr) {
            // The page turns visible only when the list reply has been read, so after this wait
            // the units can be looked up.
            EXPECT_TRUE(_driver.stepUntil([page] { return page->isVisible(); }));
            _driver.stepFrames(2);
        }
        return page;
    }

    // The detail controller's unit while its panel is shown in the modal layer; null otherwise.
    static QOXUnit* shownDetailUnit(QOXUnitListLayer* page)
    {
        // A panel counts as shown only if the modal layer is up, the page has made its detail
        // controller, and that controller has a parent.
        ModalLayer* modal = shownModal();
        QOXUnitListDetail* detail = page->getDetail();
        if (modal == nullptr || detail == nullptr || detail->getParent() == nullptr) {
            return nullptr;
        }
        const std::vector<engine::Node*>& contents = modal->getContentsNode();
        // Having a parent is not enough, since the modal layer may hold something else, such as
        // the sort panel.
        const bool inModal = std::find(contents.begin(), contents.end(), detail) != contents.end();
        return inModal ? detail->getTarget() : nullptr;
    }
    // Turns null into 0, the value the case tables use for "no panel".
    static long long idOf(const QOXUnit* unit) { return unit != nullptr ? unit->getParameter().t_member_card_id : 0; }

    // The named fields of the last request on the path, in their order.
    std::vector<std::pair<std::string, std::string>> lastFields(const std::string& path,
                                                                const std::vector<std::string>& names) const
    {
        // The result follows the order of the request, not that of the names, so a comparison also
        // checks the order in which fields were sent. A field that was not sent is simply missing,
        // and without any request the result is empty.
        std::vector<std::pair<std::string, std::string>> fields;
        const auto requests = requestsOn(path);
        if (requests.empty()) {
            return fields;
        }
        for (const auto& [name, value] : requests.back().fields) {
            if (std::find(names.begin(), names.end(), name) != names.end()) {
                fields.emplace_back(name, value);
            }
        }
        return fields;
    }
    bool waitForRequests(const std::string& path, std::size_t count)
    {
        // Counts from the start of the test, so a wait for a second request on the same path must
        // pass 2, not 1.
        return _driver.stepUntil([&] { return requestsOn(path).size() >= count; });
    }
    static engine::ControlButton* panelButton(QOXUnitListLayer* page, int tag)
    {
        // Matches on type as well as tag, because a tag alone may also belong to a node that is
        // not a button. Before the page has a detail controller there is no panel to search in.
        QOXUnitListDetailLayer* panel = page->getDetail() != nullptr ? page->getDetail()->getDetailLayer() : nullptr;
        return dynamic_cast<engine::ControlButton*>(testsupport::findNode(panel, [tag](engine::Node* node) {
            return node->getTag() == tag && dynamic_cast<engine::ControlButton*>(node) != nullptr;
        }));
    }
    static QOXUnitSortPanel* shownSortPanel()
    {
        return dynamic_cast<QOXUnitSortPanel*>(testsupport::findNode(
            shownScene(), [](engine::Node* node) { return dynamic_cast<QOXUnitSortPanel*>(node) != nullptr; }));
    }
    static const std::vector<std::string>& sortFieldNames()
    {
        // Limits the comparison to the sort request's own choices; other fields in the request are
        // left out of the expected lists.
        static const std::vector<std::string> names{"sort_priority", "sort_order",  "filter_locked", "filter_mate",
                                                    "filter_attr",   "filter_rare", "share_number"};
        return names;
    }
};

TEST_F(QOXUnitListBaseLayerTest, TheListIsAskedForWaitingAndThePageShowsOnItsReply)
{
    // The stall must be set before the page opens, as opening it sends the request. It leaves half
    // a second in which the waiting state can be seen.
    _server.failNext(server::LoopbackGameServer::Fault::stallFor(500ms));
    auto* page = openPageAs<QOXUnitListLayer>(QOXUnitListLayer::kPageId);
    ASSERT_NE(page, nullptr);

    // Hidden, behind the busy indicator, with the header bar hidden, until the list comes.
    EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(busy());
    EXPECT_FALSE(menuScene()->getHeaderLayer()->isVisible());
    ASSERT_TRUE(_driver.stepUntil([page] { return page->isVisible(); }));
    EXPECT_FALSE(busy());
    // The header bar stays hidden after the reply too; only the indicator goes away.
    EXPECT_FALSE(menuScene()->getHeaderLayer()->isVisible());

    // The reply's dozen units in its stored sort (level, largest first), every one on screen.
    QOXUnitListDataSource* source = page->getDataSource();
    EXPECT_EQ(source->getUnitContainer()->getUnits()->count(), 12u);
    EXPECT_EQ(source->getBackUrl(), "/mypage/index");
    // Sort id 4 is the level sort, which the force sort further down relies on as well.
    EXPECT_EQ(page->getSortCondition()->getSortPriority(), 4);
    EXPECT_TRUE(page->getSortCondition()->isDescOrder());
    const std::vector<long long> order = shownOrder(page);
    ASSERT_EQ(order.size(), 12u);
    // Levels 55, 40 and 33.
    EXPECT_EQ(std::vector<long long>(order.begin(), order.begin() + 3),
              (std::vector<long long>{kBlade, kCleric, kGuard2}));
    for (long long id : order) {
        QOXUnitIcon* icon = iconOf(page, unitOf(page, id));
        EXPECT_NE(icon, nullptr) << id;
    }
    // Rows of five under a spacer row, one spacer row below: 5, 5 and 2 units.
    QOXUnitPicker* picker = pickerOf(page);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getTopExtraRowCount(), 1);
    std::vector<long> filled;
    for (const auto& row : picker->getDataIds()) {
        // A cell without a unit holds a negative id, so a spacer row counts as 0 and the last row
        // as 2 out of five.
        filled.push_back(std::count_if(row.begin(), row.end(), [](int id) { return id >= 0; }));
    }
    EXPECT_EQ(filled, (std::vector<long>{0, 5, 5, 2, 0}));
    EXPECT_EQ(shownModal(), nullptr) << "no unit was asked for";
    EXPECT_EQ(listRequests(), 1);
}

TEST_F(QOXUnitListBaseLayerTest, LockAndSortGoOneWayWithTheirFields)
{
    QOXUnitListLayer* page = openList();
    ASSERT_NE(page, nullptr);
    // Comparing this count at the end catches an indicator that came and went between two checks,
    // which busy() would miss.
    const int shows = indicatorShows();
    auto* picker = dynamic_cast<QOXUnitPickerByUnitList*>(pickerOf(page));
    ASSERT_NE(picker, nullptr);

    // The lock mode, then a finger on the archer: locked at once, the server told without waiting.
    ASSERT_TRUE(_fingers.tap(picker->getModeSelectMenu()->getChildByTag(QOXUnitPickerByUnitList::kTagLock)));
    ASSERT_TRUE(_fingers.tap(iconOf(page, unitOf(page, kArcher))));
    ASSERT_TRUE(waitForRequests("mycardj/lock", 1));
    EXPECT_EQ(lastFields("mycardj/lock", {"cardId"}),
              (std::vector<std::pair<std::string, std::string>>{{"cardId", "5000000101"}}));
    // The mark is set on the unit in the grid by the tap itself, without a list reply.
    EXPECT_TRUE(unitOf(page, kArcher)->isLocked());
    EXPECT_FALSE(busy());

    // The sort button opens the panel; the speed sort and OK send the choice under share number 1.
    ASSERT_TRUE(_fingers.tap(page->getSelectLayer()->getSortButton()));
    QOXUnitSortPanel* panel = shownSortPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(dynamic_cast<ModalCloseInTapLayer*>(shownModal()), nullptr);
    _driver.stepSeconds(0.5);
    // The menu items carry the sort id as their tag, so tag 9 is what appears as sort_priority
    // below.
    ASSERT_TRUE(_fingers.tap(panel->getSortMenu()->getChildByTag(9)));
    ASSERT_TRUE(_fingers.tap(panel->getExecButton()));
    ASSERT_TRUE(waitForRequests("mycardj/sort", 1));
    // The direction is taken from the page after the choice rather than fixed here, and the check
    // of the order at the end uses the same value.
    const std::string order = page->getSortCondition()->isDescOrder() ? "1" : "0";
    EXPECT_EQ(lastFields("mycardj/sort", sortFieldNames()),
              (std::vector<std::pair<std::string, std::string>>{{"sort_priority", "9"},
                                                                {"sort_order", order},
                                                                {"filter_locked", "0"},
                                                                {"filter_mate", "0"},
                                                                {"filter_attr", "0"},
                                                                {"filter_rare", "0"},
                                                                {"share_number", "1"}}));
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(page->getSortCondition()->getSortPriority(), 9);
    // Lets the pending replies come in before the counts are read; otherwise an indicator or list
    // request they set off would be missed.
    settle();
    EXPECT_EQ(indicatorShows(), shows) << "neither waited for its reply";
    EXPECT_EQ(listRequests(), 1) << "the replies were not read";

    // The list follows the speed sort.
    const std::vector<long long> shown = shownOrder(page);
    // Compares neighbours only and allows equal speeds, so the order among units of the same speed
    // is left open.
    for (std::size_t i = 1; i < shown.size(); ++i) {
        const int before = unitOf(page, shown[i - 1])->getParameter().spd;
        const int after = unitOf(page, shown[i])->getParameter().spd;
        EXPECT_TRUE(order == "1" ? before >= after : before <= after) << i;
    }
}

TEST_F(QOXUnitListBaseLayerTest, ALongTapOpensTheDetailInAnyModeAndATapInNoneModeToo)
{
    QOXUnitListLayer* page = openList();
    ASSERT_NE(page, nullptr);
    QOXUnitPicker* picker = pickerOf(page);
    ASSERT_NE(picker, nullptr);
    struct Case {
        int mode;
        bool longTap;
        long long opened; // 0: no panel
    };
    // The long taps use the lock and leader modes on purpose: a plain tap there would send a
    // request, so the empty request lists at the end show that the long tap took its place. Mode
    // 999 is an unknown mode, in which a tap does nothing.
    const Case cases[] = {
        {QOXUnitListBaseLayer::kModeLock, true, kCleric},
        {QOXUnitListBaseLayer::kModeLeader, true, kCleric},
        {QOXUnitListBaseLayer::kModeNone, false, kCleric},
        {QOXUnitListBaseLayer::kModeDetail, false, kCleric},
        {200, false, kCleric}, // the unit list's today mode opens it as the detail mode does
        {999, false, 0},
    };
    for (const Case& c : cases) {
        picker->setModeType(c.mode);
        QOXUnitIcon* icon = iconOf(page, unitOf(page, kCleric));
        ASSERT_NE(icon, nullptr);
        const engine::Rect box = icon->getBoundingBox();
        // The bounding box is in the coordinates of the icon's parent, so the parent converts its
        // middle to the world point a finger needs.
        const engine::Vec2 middle = icon->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
        if (c.longTap) {
            _fingers.longPress(middle, 0.6);
        } else {
            _fingers.tap(middle);
        }
        EXPECT_EQ(idOf(shownDetailUnit(page)), c.opened) << c.mode;
        EXPECT_EQ(page->getSelectingIcon(), c.opened != 0 ? icon : nullptr) << c.mode;
        // Clears away the panel and the selection by hand, so that the next case cannot pass on
        // what this one left behind.
        if (QOXScene* scene = menuScene()) {
            scene->dismissModalLayer();
        }
        page->setSelectingUnit(nullptr);
        page->setSelectingIcon(nullptr);
        _driver.stepFrames(2);
    }
    EXPECT_TRUE(requestsOn("mycardj/lock").empty()) << "a long tap never locks";
    EXPECT_TRUE(requestsOn("mycardj/setLeader").empty());
}

TEST_F(QOXUnitListBaseLayerTest, TheLeaderRequestWaitsAndThenMovesTheMark)
{
    // The route has to exist before the leader button is tapped further down.
    _server.setRoute("mycardj/setLeader", R"({"error_cd":0})");
    QOXUnitListLayer* page = openList();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(unitOf(page, kLinkedUnit)->isLeader());

    // The detail mode: a finger on the second archer opens its panel.
    ASSERT_TRUE(_fingers.tap(iconOf(page, unitOf(page, kArcher2))));
    ASSERT_EQ(idOf(shownDetailUnit(page)), kArcher2);
    EXPECT_EQ(idOf(page->getSelectingUnit()), kArcher2);

    // Its leader button asks the server and waits; the marks move only with the reply.
    _server.failNext(server::LoopbackGameServer::Fault::stallFor(400ms));
    // The stall set above takes the next request the server gets, so nothing else may be sent
    // before the tap on this button.
    engine::ControlButton* leader = panelButton(page, QOXUnitListDetailLayer::kTagLeader);
    ASSERT_NE(leader, nullptr);
    ASSERT_TRUE(_fingers.tap(leader));
    ASSERT_TRUE(waitForRequests("mycardj/setLeader", 1));
    EXPECT_EQ(lastFields("mycardj/setLeader", {"cardId"}),
              (std::vector<std::pair<std::string, std::string>>{{"cardId", "5000000107"}}));
    EXPECT_TRUE(busy());
    // Read while the reply is held back: the mark must not move before the server has agreed.
    EXPECT_FALSE(unitOf(page, kArcher2)->isLeader());
    ASSERT_TRUE(_driver.stepUntil([&] { return !busy(); }));
    _driver.stepFrames(2);
    EXPECT_TRUE(unitOf(page, kArcher2)->isLeader());
    EXPECT_FALSE(unitOf(page, kLinkedUnit)->isLeader());
    // Checks the container's own record of the leader as well as the flags on the units; both must
    // change together.
    EXPECT_EQ(page->getDataSource()->getUnitContainer()->getLeaderUnit(), unitOf(page, kArcher2));
    EXPECT_EQ(idOf(shownDetailUnit(page)), kArcher2) << "the panel stays";

    // The leader mode on the grid: the current leader again sends nothing; another unit goes one way.
    page->selectedUnit(unitOf(page, kArcher2), iconOf(page, unitOf(page, kArcher2)), QOXUnitListBaseLayer::kModeLeader);
    settle();
    // Still the one request from the panel, as choosing the present leader again has no effect.
    EXPECT_EQ(requestsOn("mycardj/setLeader").size(), 1u);
    const int shows = indicatorShows();
    page->selectedUnit(unitOf(page, kGuard), iconOf(page, unitOf(page, kGuard)), QOXUnitListBaseLayer::kModeLeader);
    // Unlike the panel's button, the grid's leader mode moves the mark before the reply arrives
    // and shows no indicator.
    EXPECT_TRUE(unitOf(page, kGuard)->isLeader()) << "at once";
    EXPECT_FALSE(unitOf(page, kArcher2)->isLeader());
    ASSERT_TRUE(waitForRequests("mycardj/setLeader", 2));
    settle();
    EXPECT_EQ(indicatorShows(), shows);
    // A material cannot lead.
    page->selectedUnit(unitOf(page, kStone), iconOf(page, unitOf(page, kStone)), QOXUnitListBaseLayer::kModeLeader);
    settle();
    EXPECT_EQ(requestsOn("mycardj/setLeader").size(), 2u);
    EXPECT_FALSE(unitOf(page, kStone)->isLeader());
}

TEST_F(QOXUnitListBaseLayerTest, ALinkedUnitsPanelOpensOnceAndALinkIdMustBeAllDigits)
{
    // The link's unit, whose id is above 2^31: its panel opens over the list, once.
    QOXUnitListLayer* page = openList(Fields{{"card_id", "3000000042"}});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(idOf(shownDetailUnit(page)), kLinkedUnit);
    EXPECT_NE(dynamic_cast<ModalCloseInTapLayer*>(shownModal()), nullptr);
    // The fallback passed here is 0, so reading -1 proves that the page itself wrote the value
    // back after using the linked id.
    EXPECT_EQ(
        QOXUserSelectDataCache::sharedInstance()->getLongLongByKey(QOXUserSelectDataCache::KEY_UNIT_LIST_SELECT_ID, 0),
        -1);
    // A second page without a link finds no stored id, so the panel does not open again.
    QOXUnitListLayer* again = openListInNewScene();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(shownModal(), nullptr);

    struct Case {
        const char* cardId;
        long long opened; // 0: no panel
    };
    // Only the first case opens a panel. The others are a letter among digits, a sign, an empty
    // text, a number longer than the 19 digits a 64-bit integer can hold, and a well-formed id
    // that leads to no unit.
    const Case cases[] = {
        {"5000000104", kCleric},        {"30000000x2", 0}, {"-5", 0}, {"", 0},
        {"99999999999999999999999", 0}, {"5000000999", 0},
    };
    for (const Case& c : cases) {
        QOXUnitListLayer* linked = openListInNewScene(Fields{{"card_id", c.cardId}});
        ASSERT_NE(linked, nullptr) << c.cardId;
        EXPECT_EQ(idOf(shownDetailUnit(linked)), c.opened) << c.cardId;
        // A refused id must not stay stored either, or the next list page would try it again.
        EXPECT_EQ(QOXUserSelectDataCache::sharedInstance()->getLongLongByKey(
                      QOXUserSelectDataCache::KEY_UNIT_LIST_SELECT_ID, 0),
                  -1)
            << c.cardId;
    }
}

TEST_F(QOXUnitListBaseLayerTest, TheBackKeyClosesTheDialogThenTheModalLayerThenLeaves)
{
    QOXUnitListLayer* page = openList();
    ASSERT_NE(page, nullptr);
    page->selectedUnit(unitOf(page, kCleric), iconOf(page, unitOf(page, kCleric)), QOXUnitListBaseLayer::kModeDetail);
    // The panel is open at this point, so this shows that the dialog closes the modal layer and
    // does not stack on top of it.
    page->showLeaderSettedDialog();
    ASSERT_NE(dynamic_cast<QOXInfoDialog*>(page->getChildByTag(QOXUnitListBaseLayer::kInfoDialogTag)), nullptr);
    EXPECT_EQ(shownModal(), nullptr) << "the dialog takes the modal layer's place";
    // Opening the panel again while the dialog is still there gives the back key both to deal
    // with, in a known order.
    page->selectedUnit(unitOf(page, kCleric), iconOf(page, unitOf(page, kCleric)), QOXUnitListBaseLayer::kModeDetail);
    _driver.stepFrames(2);
    ASSERT_NE(shownModal(), nullptr);

    _fingers.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(page->getChildByTag(QOXUnitListBaseLayer::kInfoDialogTag), nullptr);
    EXPECT_NE(shownModal(), nullptr);
    // Counted after the first press, so the difference of one belongs to the second press, which
    // closes the modal layer.
    const int cancels = cancelSounds();
    _fingers.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(cancelSounds(), cancels + 1);
    EXPECT_EQ(shownSceneId(), scene_def::SCENE_MENU_PAGE);

    _fingers.pressKey(engine::KeyCode::Back);
    ASSERT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; }));
    // The same address that the list reply gives as its back URL.
    EXPECT_EQ(WebScene::_accessUrl, "/mypage/index");
}

TEST_F(QOXUnitListBaseLayerTest, ThePanelsLinksLeadToTheEquipmentCollectionAndTrainingPages)
{
    // Materials have no equipment, and a unit the collection hides has no collection page: the
    // panel stays.
    QOXUnitListLayer* page = openList();
    ASSERT_NE(page, nullptr);
    page->selectedUnit(unitOf(page, kStone), iconOf(page, unitOf(page, kStone)), QOXUnitListBaseLayer::kModeDetail);
    ASSERT_NE(shownModal(), nullptr);
    page->onSetEquipment(unitOf(page, kStone), 1);
    page->onSetEquipment(nullptr, 1);
    QOXUnit* hidden = unitOf(page, kGuard);
    // Set straight on the unit's master data, because the list reply has no hidden unit to offer.
    hidden->getMaster().hide_flg = 1;
    page->onJummpToCollection(hidden);
    page->onJummpToCollection(nullptr);
    // A few frames give a wrongly started page change the chance to show before the page is
    // checked.
    _driver.stepFrames(3);
    EXPECT_NE(shownModal(), nullptr);
    EXPECT_EQ(shownPage(), page);

    // The armour slot of the linked unit: the equipment set page with card_id, category and r, in
    // that order, and the panel gone.
    page->selectedUnit(unitOf(page, kLinkedUnit), iconOf(page, unitOf(page, kLinkedUnit)),
                       QOXUnitListBaseLayer::kModeDetail);
    page->onSetEquipment(unitOf(page, kLinkedUnit), 2);
    EXPECT_EQ(shownModal(), nullptr);
    ASSERT_TRUE(_driver.stepUntil([] { return shownPage() != nullptr && shownPage()->getPageId() == 20; }));
    engine::Dictionary* query = menuScene()->getUrlParametersById(20);
    ASSERT_NE(query, nullptr);
    // Checks names and order together. The value of r is not compared, only its presence.
    EXPECT_EQ(query->keys(), (std::vector<std::string>{"card_id", "category", "r"}));
    EXPECT_EQ(query->valueForKey("card_id")->getString(), "3000000042");
    // The slot number passed to onSetEquipment() goes out unchanged as the category.
    EXPECT_EQ(query->valueForKey("category")->getString(), "2");

    // The collection page of a unit, with its member and master card ids.
    page = openListInNewScene();
    ASSERT_NE(page, nullptr);
    page->selectedUnit(unitOf(page, kCleric), iconOf(page, unitOf(page, kCleric)), QOXUnitListBaseLayer::kModeDetail);
    const int clicks = decideSounds();
    page->onJummpToCollection(unitOf(page, kCleric));
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_GT(decideSounds(), clicks);
    // Waits for the parameters stored under page id 4 and not for that page to be shown, as the
    // parameters are all that is read.
    ASSERT_TRUE(_driver.stepUntil([] { return menuScene()->getUrlParametersById(4) != nullptr; }));
    query = menuScene()->getUrlParametersById(4);
    EXPECT_EQ(query->valueForKey("card_id")->getString(), "5000000104");
    // This is the master card id, shared by units of one kind, whereas card_id above names the
    // single unit.
    EXPECT_EQ(query->valueForKey("m_card_id")->getString(), "30011");
    EXPECT_NE(query->valueForKey("r"), nullptr);

    // Training keeps the observer's own page: the training web page of the unit as its base.
    page = openListInNewScene();
    ASSERT_NE(page, nullptr);
    page->onJummpToMix(unitOf(page, kLinkedUnit));
    ASSERT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; }));
    // Here the unit's id is part of the path and not a query parameter.
    EXPECT_EQ(WebScene::_accessUrl, "/mix/set_base/3000000042/");
}

TEST_F(QOXUnitListBaseLayerTest, SteppingThroughThePanelSkipsFilteredUnitsAndWraps)
{
    // Unlocked units only: the locked mage and blade are filtered out.
    serveListWith({{"filter_locked", "\"2\""}});
    QOXUnitListLayer* page = openList();
    ASSERT_NE(page, nullptr);
    const std::vector<long long> shown = shownOrder(page);
    // Twelve units less the two locked ones.
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), kMage), 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), kBlade), 0);

    page->selectedUnit(unitOf(page, shown.back()), iconOf(page, unitOf(page, shown.back())),
                       QOXUnitListBaseLayer::kModeDetail);
    ASSERT_EQ(idOf(shownDetailUnit(page)), shown.back());
    // Forwards from the last: every shown unit once, from the first.
    std::vector<long long> visited;
    // Starting from the last unit, the first step wraps to the front and the tenth ends on the
    // last again, so visited must equal shown in the same order.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        page->changeDetailUnit(page->getDetail()->getTarget(), 1);
        visited.push_back(idOf(page->getDetail()->getTarget()));
    }
    EXPECT_EQ(visited, shown);
    // The page's selection moves along with the panel, so what the panel's buttons do applies to
    // the unit on view.
    EXPECT_EQ(idOf(page->getSelectingUnit()), shown.back());
    // Backwards from the first wraps to the last, and the panel's arrows step the same way.
    page->changeDetailUnit(unitOf(page, shown.front()), -1);
    EXPECT_EQ(idOf(page->getDetail()->getTarget()), shown.back());
    engine::ControlButton* next = panelButton(page, QOXUnitListDetailLayer::kTagNext);
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(_fingers.tap(next));
    EXPECT_EQ(idOf(page->getDetail()->getTarget()), shown.front());
}

TEST_F(QOXUnitListBaseLayerTest, AListReplyMidSelectionDropsTheUnitPointersAndKeepsItsId)
{
    _server.setRoute("mycardj/setLeader", R"({"error_cd":0})");
    QOXUnitListLayer* page = openList();
    ASSERT_NE(page, nullptr);
    page->selectedUnit(unitOf(page, kArcher2), iconOf(page, unitOf(page, kArcher2)), QOXUnitListBaseLayer::kModeDetail);
    ASSERT_EQ(idOf(page->getSelectingUnit()), kArcher2);
    ASSERT_NE(page->getSelectingIcon(), nullptr);

    // The list again: its units are new.
    QOXUnit* before = unitOf(page, kArcher2);
    QOXHttpConnection::RequestParam param;
    // Fills in the same parameters the page uses for its own list request; the send that follows
    // shows the indicator, which the wait below relies on.
    page->setRequestParamOfUnitLists(param);
    page->startConnectionByBothDirection(param);
    ASSERT_TRUE(_driver.stepUntil([&] { return listRequests() == 2 && !busy(); }));
    _driver.stepFrames(2);
    EXPECT_NE(unitOf(page, kArcher2), before);
    EXPECT_EQ(page->getSelectingUnit(), nullptr);
    EXPECT_EQ(page->getSelectingIcon(), nullptr);
    // The id outlives the units it came from, which is what lets a later reply find the matching
    // unit in the new list.
    EXPECT_EQ(page->getSelectingMemberCardId(), kArcher2);

    // The panel still shown acts on its unit: lock goes out, and the leader reply finds the unit
    // of that id in the new list.
    ASSERT_NE(shownDetailUnit(page), nullptr);
    engine::ControlButton* lock = panelButton(page, QOXUnitListDetailLayer::kTagLock);
    ASSERT_NE(lock, nullptr);
    ASSERT_TRUE(_fingers.tap(lock));
    ASSERT_TRUE(waitForRequests("mycardj/lock", 1));
    EXPECT_EQ(lastFields("mycardj/lock", {"cardId"}),
              (std::vector<std::pair<std::string, std::string>>{{"cardId", "5000000107"}}));
    // The panel still holds the unit object of the old list, so the lock has to be carried over to
    // the grid's object by id.
    EXPECT_TRUE(unitOf(page, kArcher2)->isLocked()) << "the grid's unit of that id";
    // Stepping goes on from the grid's unit of that id.
    std::vector<long long> order = shownOrder(page);
    const auto at = std::find(order.begin(), order.end(), kArcher2);
    ASSERT_NE(at, order.end());
    // Takes the first unit when the archer is last, the same wrap that the page makes.
    const long long following = at + 1 != order.end() ? *(at + 1) : order.front();
    page->changeDetailUnit(page->getDetail()->getTarget(), 1);
    EXPECT_EQ(idOf(page->getDetail()->getTarget()), following);
    page->changeDetailUnit(page->getDetail()->getTarget(), -1);
    // Compares objects and not ids: after one step forward and one back, the panel holds the new
    // list's unit instead of the old one.
    ASSERT_EQ(page->getDetail()->getTarget(), unitOf(page, kArcher2));
    ASSERT_TRUE(_fingers.tap(panelButton(page, QOXUnitListDetailLayer::kTagLeader)));
    ASSERT_TRUE(waitForRequests("mycardj/setLeader", 1));
    ASSERT_TRUE(_driver.stepUntil([&] { return unitOf(page, kArcher2)->isLeader(); }));
    EXPECT_FALSE(unitOf(page, kLinkedUnit)->isLeader());
}

// Numbered selection of several units, each case on a fresh list that allows three.
TEST_F(QOXUnitListBaseLayerTest, NumberedSelectionFollowsTheLimitTheAlignFlagAndTheFilters)
{
    // The field reply adds to the list reply, numbers gives the expected selection number per
    // unit, with 0 for not chosen, and clicks counts the taps that were accepted.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> reply;
        bool align;
        bool canSelectFiltered;
        // Taps by finger (or, for a unit the list hides, by the page's selection call), in order.
        std::vector<long long> taps;
        std::map<long long, int> numbers;
        int clicks;
    };
    // In the second case the archer, guard and cleric take 1, 2 and 3; dropping the guard moves
    // the cleric to 2, and the second guard gets 3. In the third case the cleric keeps 3 and the
    // second guard fills the free 2. Unselecting clicks as well, hence five clicks for five taps,
    // while a refused tap is silent.
    const std::vector<Case> cases = {
        {"a fourth unit beyond the limit is refused silently",
         {},
         true,
         false,
         {kArcher, kGuard, kCleric, kGuard2},
         {{kArcher, 1}, {kGuard, 2}, {kCleric, 3}, {kGuard2, 0}},
         3},
        {"with align, unselecting 2 turns 3 into 2 and the next takes 3",
         {},
         true,
         false,
         {kArcher, kGuard, kCleric, kGuard, kGuard2},
         {{kArcher, 1}, {kGuard, 0}, {kCleric, 2}, {kGuard2, 3}},
         5},
        {"without align a gap stays and the next takes it",
         {},
         false,
         false,
         {kArcher, kGuard, kCleric, kGuard, kGuard2},
         {{kArcher, 1}, {kGuard, 0}, {kCleric, 3}, {kGuard2, 2}},
         5},
        {"the same unit twice is refused when the list forbids it",
         {{"selectable_same_unit", "\"0\""}},
         true,
         false,
         {kArcher, kArcher2, kGuard},
         {{kArcher, 1}, {kArcher2, 0}, {kGuard, 2}},
         2},
        {"a unit the filter hides cannot be chosen",
         {{"filter_locked", "\"2\""}},
         true,
         false,
         {kMage, kArcher},
         {{kMage, 0}, {kArcher, 1}},
         1},
        {"unless filtered units may be",
         {{"filter_locked", "\"2\""}},
         true,
         true,
         {kMage, kArcher},
         {{kMage, 1}, {kArcher, 2}},
         2},
    };
    for (const Case& c : cases) {
        // The limit of three comes from the server's reply. The values carry their own quotes
        // because they are put into the reply as JSON text.
        std::vector<std::pair<std::string, std::string>> reply{{"multi_selection", "\"3\""}};
        reply.insert(reply.end(), c.reply.begin(), c.reply.end());
        serveListWith(reply);
        QOXUnitListLayer* page = openListInNewScene();
        ASSERT_NE(page, nullptr) << c.name;
        // Both flags are set on the open page before the first tap, since they decide how each tap
        // is numbered or refused.
        page->setAlignSelectionNumber(c.align);
        page->setCanSelectFilteredUnit(c.canSelectFiltered);
        pickerOf(page)->setModeType(QOXUnitListBaseLayer::kModeMultiSelection);
        // Taken after the page has opened, so sounds from earlier cases do not count.
        const int clicks = decideSounds();
        for (long long id : c.taps) {
            QOXUnit* unit = unitOf(page, id);
            ASSERT_NE(unit, nullptr) << c.name;
            // A unit the filter hides is not valid and has no icon to tap, so the page is called
            // directly with a null icon.
            if (unit->isValid()) {
                ASSERT_TRUE(_fingers.tap(iconOf(page, unit))) << c.name << " " << id;
            } else {
                page->selectedUnit(unit, nullptr, QOXUnitListBaseLayer::kModeMultiSelection);
            }
        }
        for (const auto& [id, number] : c.numbers) {
            EXPECT_EQ(unitOf(page, id)->getSelectionNumber(), number) << c.name << " " << id;
        }
        EXPECT_EQ(decideSounds() - clicks, c.clicks) << c.name;
        EXPECT_EQ(shownModal(), nullptr) << c.name;
        // At the limit the others are greyed out, the chosen ones not.
        const bool full = page->getDataSource()->getSelectionNum() >= 3;
        for (long long id : shownOrder(page)) {
            QOXUnit* unit = unitOf(page, id);
            EXPECT_EQ(iconOf(page, unit)->isGrayout(), full && unit->getSelectionNumber() == 0) << c.name << " " << id;
        }
    }

    // A filter that hides a chosen unit drops its number and closes the gap.
    serveListWith({{"multi_selection", "\"3\""}});
    QOXUnitListLayer* page = openListInNewScene();
    ASSERT_NE(page, nullptr);
    // Gives the archer 1, the mage 2 and the guard 3.
    for (long long id : {kArcher, kMage, kGuard}) {
        page->selectedUnit(unitOf(page, id), iconOf(page, unitOf(page, id)), QOXUnitListBaseLayer::kModeMultiSelection);
    }
    // The first argument is the locked filter, and 2 keeps unlocked units only. The mage is locked
    // and loses its 2, so the guard moves from 3 to 2.
    page->execSortAndFilter(page->getSortCondition(), filterOf(2, 0, 0, 0));
    EXPECT_EQ(unitOf(page, kMage)->getSelectionNumber(), 0);
    EXPECT_EQ(unitOf(page, kGuard)->getSelectionNumber(), 2);
    page->unselectOfMultiSelection();
    EXPECT_EQ(page->getDataSource()->getSelectionNum(), 0);
}

TEST_F(QOXUnitListBaseLayerTest, ForceFiltersRuleTheListButThePanelsValuesStillGoOut)
{
    QOXUnitListLayer* page = openList();
    ASSERT_NE(page, nullptr);
    // Both kinds of filter are set at once, so the result below shows which one wins.
    page->addDefaultFilter(QOXUnitFilterCreator::createFilter(QOXUnitFilterCreator::LOCKED));
    page->addForceFilter(QOXUnitFilterCreator::createFilter(QOXUnitFilterCreator::MATERIAL));
    EXPECT_TRUE(page->hasSetForceFilter());

    page->showSortPanel();
    ASSERT_NE(shownSortPanel(), nullptr);
    // Four different filter values make a mix-up between two fields visible in the request.
    page->sortTypeChosen(shownSortPanel(), sortOf(5, false), filterOf(1, 2, 3, 4));
    ASSERT_TRUE(waitForRequests("mycardj/sort", 1));
    EXPECT_EQ(lastFields("mycardj/sort", sortFieldNames()),
              (std::vector<std::pair<std::string, std::string>>{{"sort_priority", "5"},
                                                                {"sort_order", "0"},
                                                                {"filter_locked", "1"},
                                                                {"filter_mate", "2"},
                                                                {"filter_attr", "3"},
                                                                {"filter_rare", "4"},
                                                                {"share_number", "1"}}));
    std::vector<long long> shown = shownOrder(page);
    // Sorted by id because only the membership matters here, not the order on screen.
    std::sort(shown.begin(), shown.end());
    // Neither the default locked filter nor the panel's four choices had any say in this result.
    EXPECT_EQ(shown, (std::vector<long long>{kStone, kStone2})) << "the materials alone";
    EXPECT_EQ(page->getFilterCondition()->getRareFilter(), 4) << "the panel's choice is kept";

    // Without force filters the default filter joins the panel's.
    page->resetForceFilter();
    page->execSortAndFilter(page->getSortCondition(), filterOf(0, 2, 0, 0));
    shown = shownOrder(page);
    std::sort(shown.begin(), shown.end());
    // The mage and the blade are the two locked units of the list, so the default filter is at
    // work again.
    EXPECT_EQ(shown, (std::vector<long long>{kMage, kBlade}));

    // A force sort orders the list but the panel's sort is what is kept and sent.
    page->resetDefaultFilter();
    // Level, largest first, in contrast to the speed sort in rising order that the next call
    // passes.
    page->enableForceSort(sortOf(4, true));
    // The choice is accepted without a panel, which lets the sort be tested on its own.
    page->sortTypeChosen(nullptr, sortOf(9, false), filterOf(0, 0, 0, 0));
    ASSERT_TRUE(waitForRequests("mycardj/sort", 2));
    EXPECT_EQ(lastFields("mycardj/sort", {"sort_priority"}),
              (std::vector<std::pair<std::string, std::string>>{{"sort_priority", "9"}}));
    EXPECT_EQ(page->getSortCondition()->getSortPriority(), 9);
    // The blade has the highest level, 55. Had the panel's sort ruled, the slowest unit would
    // stand here.
    EXPECT_EQ(shownOrder(page).front(), kBlade) << "by level, largest first";
}

TEST_F(QOXUnitListBaseLayerTest, AnUnknownSortIdLeavesTheOrderAndDisabledMenusIgnoreTheStoredFilter)
{
    QOXUnitListLayer* page = openList();
    ASSERT_NE(page, nullptr);
    const std::vector<long long> before = shownOrder(page);
    page->sortTypeChosen(nullptr, sortOf(15, false), filterOf(0, 0, 0, 0));
    EXPECT_EQ(shownOrder(page), before);
    // The unknown id is still kept and sent, although it does not reorder the grid.
    EXPECT_EQ(page->getSortCondition()->getSortPriority(), 15);
    ASSERT_TRUE(waitForRequests("mycardj/sort", 1));
    EXPECT_EQ(lastFields("mycardj/sort", {"sort_priority", "sort_order"}),
              (std::vector<std::pair<std::string, std::string>>{{"sort_priority", "15"}, {"sort_order", "0"}}));

    // A page without the locked filter shows every unit of a list stored as locked only, and its
    // sort panel offers no locked filter.
    serveListWith({{"filter_locked", "\"1\""}, {"filter_rare", "\"4\""}});
    auto* plain = openListInNewScene();
    ASSERT_NE(plain, nullptr);
    // The usual page obeys both stored filters: the blade is locked too, but it does not pass the
    // rarity filter.
    EXPECT_EQ(shownOrder(plain), (std::vector<long long>{kMage}));
    auto* page2 = openListInNewScene<NoLockedFilterPage>();
    ASSERT_NE(page2, nullptr);
    // Only the disabled menu's value is dropped to 0; the stored rarity filter stays in force.
    EXPECT_EQ(page2->getFilterCondition()->getLockedFilter(), 0);
    EXPECT_EQ(page2->getFilterCondition()->getRareFilter(), 4);
    std::vector<long long> rare4 = shownOrder(page2);
    std::sort(rare4.begin(), rare4.end());
    // With the locked filter gone, two more units of that rarity join the mage.
    EXPECT_EQ(rare4, (std::vector<long long>{kMage, kCleric, 5000000108LL}));
    page2->showSortPanel();
    QOXUnitSortPanel* panel = shownSortPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getFilterLockedNode(), nullptr);
    // The locked section is still built and merely hidden, so the pointer is valid and the
    // material section beside it stays visible.
    EXPECT_FALSE(panel->getFilterLockedNode()->isVisible());
    EXPECT_TRUE(panel->getFilterMaterialNode()->isVisible());
    page2->sortTypeCancel(panel);
    EXPECT_EQ(shownModal(), nullptr);
}

} // namespace
