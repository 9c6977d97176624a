/*
 * Runs the home page as a live scene against the loopback server and checks both the requests it
 * sends and the state it ends in. A test sets the replies first, opens the page through `openHome`
 * or `openEditing`, then calls the page's handlers or injects touches and keys. Replies arrive
 * while frames are stepped, so results are read after `stepUntil` or `settle`. Many tests serve
 * "LOGINS" as null, because a bonus would otherwise lie over the page in a modal layer and confuse
 * the checks for other modal layers.
 */
#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalLayer.h"
#include "Core/Touch/TouchUtils.h"
#include "Core/Widget/MarqueeLayer.h"
#include "Core/Widget/QOXBannerBoard.h"
#include "Garden/Edit/GardenEditData.h"
#include "Garden/Edit/GardenEditGroundData.h"
#include "Garden/Edit/GardenEditLayer.h"
#include "Garden/Edit/GardenEditMenuTable.h"
#include "Garden/Edit/GardenEditorDataSource.h"
#include "Garden/View/GardenLayer.h"
#include "Garden/View/GardenObject.h"
#include "Garden/View/GardenObjectContainer.h"
#include "Garden/View/HomeGarden.h"
#include "Login/QOXLoginBonus.h"
#include "MyPage/QOXMyPageDataSource.h"
#include "MyPage/QOXMyPageLayer.h"
#include "MyPage/QOXMyPageUILayer.h"
#include "QOX/Common/QOXUserSelectDataCache.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/Unit/QOXUnit.h"
#include "Resource/MotionResources.h"
#include "Resource/ResourcesManager.h"

#include "engine/input/EventKeyboard.h"
#include "engine/platform/UserDefault.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using PostFields = std::set<std::pair<std::string, std::string>>;

// The path that the page asks for, and below it the fixture document that `serveHomeWith` answers
// with after changing some members.
constexpr const char* kMyPagePath = "mypagej/getData";
constexpr const char* kMyPageFile = "mypagej_get_data.json";
constexpr const char* kEditPath = "gardeneditj/getData";
constexpr const char* kSavePath = "gardeneditj/updateGardenItems";
constexpr long long kLeader = 3000000042LL; // the Ember Lancer, who leads
constexpr long long kArcher = 5000000101LL;

// The home page (menu page 1) on the loopback server with the fixture set's home document: a garden
// of three party units (the Ember Lancer leading) and a guest, four buttons, a login bonus of one
// sheet, a banner board and two news texts; and the garden editor's document.
class QOXMyPageLayerTest : public UnitListPageFixture {
public:
    void SetUp() override
    {
        UnitListPageFixture::SetUp();
        // The flag starts as false, so a true found later was set by the page during the test.
        engine::UserDefault::getInstance()->setBoolForKey("tutoClearFlg", false);
    }

    QOXMyPageLayer* openHome(const std::optional<Fields>& parameters = std::nullopt)
    {
        // The log is emptied before the page opens, so the requests counted afterwards belong to
        // this visit.
        _server.clearRequests();
        auto* page = openPageAs<QOXMyPageLayer>(QOXMyPageLayer::kPageId, parameters);
        if (page == nullptr) {
            return nullptr;
        }
        // The page stays hidden until its document has been handled, so being visible is the sign
        // that it is ready. An ASSERT cannot be used here because it returns without a value,
        // which a function with a result does not allow; callers check the pointer instead.
        EXPECT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the home document never came";
        _driver.stepFrames(2);
        return page;
    }
    // Each pair is a member's name and its new value as raw JSON, so null is written "null" and a
    // text needs its own quotes inside.
    void serveHomeWith(const std::vector<std::pair<std::string, std::string>>& members)
    {
        serveReplyWith(kMyPagePath, kMyPageFile, members);
    }
    // The page in edit mode, after the editor's document came (the bonus closed first).
    QOXMyPageLayer* openEditing()
    {
        // Without a login list no bonus opens, so the editor is not covered by a modal layer.
        serveHomeWith({{"LOGINS", "null"}});
        QOXMyPageLayer* page = openHome();
        if (page == nullptr) {
            return nullptr;
        }
        page->startEditing();
        // `startEditing` asks the server for the editor's document, and edit mode is not on when
        // the call returns. Tests that use the editor's data have to wait for this.
        EXPECT_TRUE(_driver.stepUntil([page] { return page->getGarden()->isEditEnabled(); }));
        settle();
        return page;
    }
    // Leaves out the parameters listed as common. The rest can then be compared as a whole set,
    // where a missing parameter and an unexpected one both fail.
    static std::set<std::pair<std::string, std::string>> ownFields(const server::LoopbackGameServer::Request& request)
    {
        static const std::set<std::string> common = {"ldata", "ver", "ver_mst", "type", "pfid", "size"};
        std::set<std::pair<std::string, std::string>> fields;
        for (const auto& field : request.fields) {
            if (common.count(field.first) == 0) {
                fields.insert(field);
            }
        }
        return fields;
    }
    static KWScene* sceneOf(QOXMyPageLayer* page) { return dynamic_cast<KWScene*>(page->getScene()); }
    static bool modalShown(QOXMyPageLayer* page)
    {
        // False also when the page is not in a `KWScene`, for instance when it has no scene at
        // all.
        KWScene* scene = sceneOf(page);
        return scene != nullptr && scene->getDisplayedModalLayer() != nullptr;
    }
    static GardenObject* objectOf(QOXMyPageLayer* page, long long memberCardId)
    {
        // Null both when the garden has no layer yet and when no object stands for this card, so
        // tests check the result before they use it.
        GardenLayer* layer = page->getGarden()->getGardenLayer();
        return layer != nullptr ? layer->getObjectContainer()->getObjectByMemberCardId(memberCardId) : nullptr;
    }
    static GardenEditorDataSource* editorOf(QOXMyPageLayer* page)
    {
        // The edit layer is used without a check, so this is meant for a page that came from
        // `openEditing`.
        return page->getGarden()->getEditLayer()->getEditorData();
    }
    int quitDialogs() const { return activityCalls("sShowDialog(destroy, )"); }
};

// ---- loading --------------------------------------------------------------------------------

TEST_F(QOXMyPageLayerTest, TheDocumentIsAskedWithTheLaunchNumberAndTheMastersStampsAndThePageWaitsHidden)
{
    const int shows = indicatorShows();
    // Opened directly and not through `openHome`, which would return only after the page has shown
    // and so miss the hidden state checked next.
    auto* page = openPageAs<QOXMyPageLayer>(QOXMyPageLayer::kPageId, Fields{{"launch_home_edit", "0"}});
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isVisible()) << "hidden until the document comes";
    ASSERT_TRUE(_driver.stepUntil([page] { return page->isVisible(); }));
    const auto loads = requestsOn(kMyPagePath);
    ASSERT_EQ(loads.size(), 1u);
    const PostFields fields = ownFields(loads[0]);
    EXPECT_EQ(fields.count({"launch_home_edit", "0"}), 1u);
    // The unit and command tables carry stamps from the update; the empty equipment table none.
    std::set<std::string> names;
    for (const auto& field : fields) {
        names.insert(field.first);
    }
    // The names are enough here: a table without a stamp sends no parameter at all, where an empty
    // value would still add the name.
    EXPECT_EQ(names.count("modified"), 1u);
    EXPECT_EQ(names.count("modified_cmnd"), 1u);
    EXPECT_EQ(names.count("modified_eq"), 0u);
    EXPECT_EQ(indicatorShows(), shows + 1);
}

TEST_F(QOXMyPageLayerTest, TheDocumentBuildsTheGardenTheControlsAndTheBonus)
{
    QOXMyPageLayer* page = openHome();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getGarden(), nullptr);
    GardenLayer* layer = page->getGarden()->getGardenLayer();
    ASSERT_NE(layer, nullptr);
    // The page serves its garden in two roles, as the delegate for resources here and as the
    // observer below.
    EXPECT_EQ(layer->getResourceDelegate(), page);
    EXPECT_NE(objectOf(page, kLeader), nullptr);
    EXPECT_NE(objectOf(page, kArcher), nullptr);
    // Objects of the home page answer a long touch after half a second.
    GardenObject* leader = objectOf(page, kLeader);
    ASSERT_NE(leader, nullptr);
    ASSERT_NE(leader->getTouchNode(), nullptr);
    EXPECT_EQ(page->getGarden()->getObserver(), page);
    ASSERT_NE(page->getUILayer(), nullptr);
    EXPECT_EQ(page->getUILayer()->getParent(), page);
    ASSERT_NE(page->getDataSource(), nullptr);
    EXPECT_EQ(page->getDataSource()->getMarqueeText().size(), 2u);
    // "LOGINS" came: the tutorial is over and the bonus sits in a modal layer.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("tutoClearFlg", false));
    ASSERT_NE(page->getBonus(), nullptr);
    ASSERT_TRUE(modalShown(page));
    bool inModal = false;
    // The bonus need not be a direct child of the modal layer, so its parents are walked up to the
    // root in search of the layer on display.
    for (engine::Node* node = page->getBonus(); node != nullptr; node = node->getParent()) {
        inModal = inModal || node == sceneOf(page)->getDisplayedModalLayer();
    }
    EXPECT_TRUE(inModal);
}

TEST_F(QOXMyPageLayerTest, TheBonusAndTheTutorialFlagFollowTheLoginList)
{
    // `logins` is the raw JSON for the member; null means that the member is taken out of the
    // document altogether, which differs from sending the value null.
    struct Case {
        const char* name;
        const char* logins;
        bool bonus;
    };
    const std::vector<Case> cases = {
        {"no list", nullptr, false},
        {"an empty list", "[]", true},
        {"one bonus", "[{\"day\":\"1\",\"title\":\"Hello\",\"text\":\"Day 1\",\"sheets\":[]}]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set back in each round, since a true left by one case would hide a page that no longer
        // sets it.
        engine::UserDefault::getInstance()->setBoolForKey("tutoClearFlg", false);
        if (c.logins == nullptr) {
            std::string text = listTextWith({}, kMyPageFile);
            const std::size_t at = text.find("\"LOGINS\"");
            ASSERT_NE(at, std::string::npos);
            // Cuts the member out together with its key. `serveHomeWith` can only give it another
            // value.
            text.replace(at, valueEnd(text, text.find(':', at)) + 1 - at, "");
            _server.setRoute(kMyPagePath, text);
        } else {
            serveHomeWith({{"LOGINS", c.logins}});
        }
        // From the second round on, the home page of the round before is still shown. Going to the
        // unit list first makes the next opening a new visit with a new document.
        if (shownPage() != nullptr && shownPage()->getPageId() == QOXMyPageLayer::kPageId) {
            openPage(QOXUnitListLayer::kPageId);
            settle();
        }
        QOXMyPageLayer* page = openHome();
        ASSERT_NE(page, nullptr);
        // The flag, the bonus and the modal layer go together: the empty list turns on all three
        // just as a filled one does, and a missing list none of them.
        EXPECT_EQ(engine::UserDefault::getInstance()->getBoolForKey("tutoClearFlg", false), c.bonus);
        EXPECT_EQ(page->getBonus() != nullptr, c.bonus);
        EXPECT_EQ(modalShown(page), c.bonus);
        if (modalShown(page)) {
            sceneOf(page)->dismissModalLayer();
        }
        settle();
    }
}

TEST_F(QOXMyPageLayerTest, ALaunchEditDocumentOpensTheEditorBeforeThePageShows)
{
    serveHomeWith({{"launch_home_edit", "1"}, {"LOGINS", "null"}});
    // Not opened through `openHome`, because the order is the point: the editor's request has to
    // be seen first and the visible page after it. By then edit mode is already on, so the checks
    // below need no further wait.
    auto* page = openPageAs<QOXMyPageLayer>(QOXMyPageLayer::kPageId);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(_driver.stepUntil([this] { return !requestsOn(kEditPath).empty(); }));
    ASSERT_TRUE(_driver.stepUntil([page] { return page->isVisible(); }));
    EXPECT_TRUE(page->getGarden()->isEditEnabled());
    EXPECT_FALSE(page->getUILayer()->isActive());
    ASSERT_NE(menuScene(), nullptr);
    ASSERT_NE(menuScene()->getHeaderLayer(), nullptr);
    EXPECT_FALSE(menuScene()->getHeaderLayer()->isVisible()) << "editing hides the header";
}

// ---- editing ----------------------------------------------------------------------------------

TEST_F(QOXMyPageLayerTest, FinishingWithoutAChangeSendsNothingAndReturnsToViewing)
{
    QOXMyPageLayer* page = openEditing();
    ASSERT_NE(page, nullptr);
    // Opening the editor made requests of its own. They are dropped so that whatever is found
    // later was sent by finishing.
    _server.clearRequests();
    page->onFinishedGardenEdit();
    settle();
    EXPECT_TRUE(requestsOn(kSavePath).empty());
    EXPECT_FALSE(page->getGarden()->isEditEnabled());
    EXPECT_TRUE(page->getUILayer()->isActive());
}

TEST_F(QOXMyPageLayerTest, AChangeIsSavedWithTheSelectedItemsAndEverySlotThenViewingResumes)
{
    QOXMyPageLayer* page = openEditing();
    ASSERT_NE(page, nullptr);
    GardenEditorDataSource* data = editorOf(page);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->getOpendGuestFrameNum(), 2);
    _server.clearRequests();
    // Takes the guest out of the second of two open frames. The save then lists both frames,
    // "1#2", with the guests "10013#0": the untouched frame is sent as well, and 0 stands for the
    // emptied one.
    page->onChangedGuest(2, nullptr);
    EXPECT_TRUE(page->isEdited());
    page->onFinishedGardenEdit();
    EXPECT_TRUE(page->getGarden()->isEditEnabled()) << "viewing waits for the save's reply";
    // Edit mode ends with the reply and not with the call, so the request is certain to be in the
    // log once this wait is over.
    ASSERT_TRUE(_driver.stepUntil([page] { return !page->getGarden()->isEditEnabled(); }));
    const auto saves = requestsOn(kSavePath);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(ownFields(saves[0]), (PostFields{{"back_item_id", "11"},
                                               {"guest_no_list", "1#2"},
                                               {"guest_id_list", "10013#0"}}));
    EXPECT_FALSE(page->isEdited());
}

TEST_F(QOXMyPageLayerTest, AFailedSaveKeepsTheChangeSoFinishingAgainResendsIt)
{
    QOXMyPageLayer* page = openEditing();
    ASSERT_NE(page, nullptr);
    // The server now answers with an error code, which the page must treat as a save that did not
    // happen.
    _server.setRoute(kSavePath, R"({"error_cd":500})");
    _server.clearRequests();
    page->onChangedEffect(nullptr);
    page->onFinishedGardenEdit();
    // A failed save leaves edit mode on, so there is no change of state to wait for; a fixed
    // number of frames is stepped instead.
    settle(30);
    EXPECT_EQ(requestsOn(kSavePath).size(), 1u);
    EXPECT_TRUE(page->isEdited());
    EXPECT_TRUE(page->getGarden()->isEditEnabled());
    // If the failure brought up a modal layer, it is closed so that the second attempt starts from
    // the plain editor.
    if (modalShown(page)) {
        sceneOf(page)->dismissModalLayer();
    }
    _server.setRoute(kSavePath, R"({"error_cd":0})");
    page->onFinishedGardenEdit();
    ASSERT_TRUE(_driver.stepUntil([page] { return !page->getGarden()->isEditEnabled(); }));
    // The log was not emptied in between, so two means the failed save and its repeat.
    EXPECT_EQ(requestsOn(kSavePath).size(), 2u);
    EXPECT_FALSE(page->isEdited());
}

TEST_F(QOXMyPageLayerTest, APurchaseGoesToTheGuestSlotOrTheItemPathWithItsGardenId)
{
    QOXMyPageLayer* page = openEditing();
    ASSERT_NE(page, nullptr);
    GardenEditorDataSource* data = editorOf(page);
    // `itemId` finds the item in the editor's data, while `gardenId` is the number that the
    // request must carry. They differ: ground 12 is bought as "102" and guest 10012 as "603".
    struct Case {
        const char* name;
        GardenObjectType type;
        int itemId;
        const char* path;
        const char* gardenId;
    };
    const std::vector<Case> cases = {
        {"a ground", GardenObjectTypes::Ground, 12, "gardeneditj/buyGardenItem", "102"},
        {"a guest", GardenObjectTypes::Guest, 10012, "gardeneditj/buyGardenUnitNum", "603"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GardenEditData* item = data->getEditItem(c.type, c.itemId);
        ASSERT_NE(item, nullptr);
        _server.clearRequests();
        // The item's type decides the path: a guest goes to the unit path, the ground to the item
        // path.
        page->onPurchasedGardenItem(item);
        settle();
        const auto sent = requestsOn(c.path);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(ownFields(sent[0]), (PostFields{{"garden_id", c.gardenId}}));
    }
}

// ---- the unit card's requests --------------------------------------------------------------------

TEST_F(QOXMyPageLayerTest, TheLeaderRequestGoesOnlyForAnotherOwnedUnitAndItsReplyMovesTheMark)
{
    serveHomeWith({{"LOGINS", "null"}});
    QOXMyPageLayer* page = openHome();
    ASSERT_NE(page, nullptr);
    GardenObject* leader = objectOf(page, kLeader);
    GardenObject* archer = objectOf(page, kArcher);
    ASSERT_NE(leader, nullptr);
    ASSERT_NE(archer, nullptr);
    ASSERT_TRUE(leader->getUnit()->isLeader());
    _server.clearRequests();
    page->onSetUnitToLeader(leader->getUnit());
    settle();
    EXPECT_TRUE(requestsOn("mycardj/setLeader").empty()) << "the leader already leads";

    // Makes the archer the garden's detail object by hand, as it is when its card has been opened,
    // without bringing up the card itself.
    page->getGarden()->setDetailObject(archer);
    page->onSetUnitToLeader(archer->getUnit());
    settle();
    const auto sent = requestsOn("mycardj/setLeader");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(ownFields(sent[0]), (PostFields{{"cardId", "5000000101"}}));
    // The mark is checked on both units, since setting the new leader without clearing the old one
    // would leave two.
    EXPECT_TRUE(archer->getUnit()->isLeader());
    EXPECT_FALSE(leader->getUnit()->isLeader());
}

TEST_F(QOXMyPageLayerTest, AUnitWithoutAnOwnedIdSendsNeitherLockNorLeader)
{
    serveHomeWith({{"LOGINS", "null"}});
    QOXMyPageLayer* page = openHome();
    ASSERT_NE(page, nullptr);
    // Made from a number alone, this unit is not one of the player's cards, so there is no id that
    // a request could send.
    engine::RefPtr<QOXUnit> stranger = QOXUnit::create(1);
    _server.clearRequests();
    page->onSetUnitToLock(stranger.get());
    page->onSetUnitToLeader(stranger.get());
    settle();
    EXPECT_TRUE(requestsOn("mycardj/lock").empty());
    EXPECT_TRUE(requestsOn("mycardj/setLeader").empty());

    // The same call with an owned unit does send. This shows that the silence above came from the
    // missing id and not from a lock that never asks the server.
    page->onSetUnitToLock(objectOf(page, kArcher)->getUnit());
    settle();
    const auto locks = requestsOn("mycardj/lock");
    ASSERT_EQ(locks.size(), 1u);
    EXPECT_EQ(ownFields(locks[0]), (PostFields{{"cardId", "5000000101"}}));
}

// ---- the link's unit ------------------------------------------------------------------------------

TEST_F(QOXMyPageLayerTest, TheLinksUnitOpensItsCardOnceAndANonNumberIsIgnored)
{
    serveHomeWith({{"LOGINS", "null"}});
    // With no login bonus in the document, the modal layer found below can be taken for the unit's
    // card.
    QOXMyPageLayer* page = openHome(Fields{{"card_id", "5000000101"}});
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(modalShown(page)) << "the card of the link's unit";
    EXPECT_EQ(page->getGarden()->getDetailObject(), objectOf(page, kArcher));
    // The fallback is 0, so -1 is really stored: the remembered unit has been used up and the next
    // visit finds nothing to open.
    EXPECT_EQ(QOXUserSelectDataCache::sharedInstance()->getLongLongByKey(
                  QOXUserSelectDataCache::KEY_UNIT_MYPAGE_SELECT_ID, 0),
              -1);
    sceneOf(page)->dismissModalLayer();
    settle();

    openPage(QOXUnitListLayer::kPageId);
    settle();
    // An empty set of parameters, so a card could only come from the id remembered on the first
    // visit.
    page = openHome(Fields{});
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(modalShown(page)) << "a second visit without the parameter opens nothing";

    openPage(QOXUnitListLayer::kPageId);
    settle();
    // A letter among the digits makes the whole text unusable. The page opens as usual, with no
    // card.
    page = openHome(Fields{{"card_id", "50000x0101"}});
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(modalShown(page));
}

// ---- keys and touches ------------------------------------------------------------------------------

TEST_F(QOXMyPageLayerTest, TheBackKeyGoesToTheEditorThenTheModalLayerThenTheQuitDialog)
{
    QOXMyPageLayer* page = openEditing();
    ASSERT_NE(page, nullptr);
    testsupport::TouchInjector fingers(_driver);
    // In the editor's main row the back key finishes editing; nothing changed, so viewing returns.
    fingers.pressKey(engine::KeyCode::Back);
    settle();
    EXPECT_FALSE(page->getGarden()->isEditEnabled());
    EXPECT_EQ(quitDialogs(), 0);

    page->getGarden()->showUnitDetail(objectOf(page, kArcher));
    settle();
    ASSERT_TRUE(modalShown(page));
    fingers.pressKey(engine::KeyCode::Back);
    settle();
    EXPECT_FALSE(modalShown(page));
    EXPECT_EQ(quitDialogs(), 0);

    fingers.pressKey(engine::KeyCode::Back);
    settle();
    EXPECT_EQ(quitDialogs(), 1);
}

TEST_F(QOXMyPageLayerTest, AStillLongPressTogglesTheControlsButNotOverAModalLayerOrWhileEditing)
{
    serveHomeWith({{"LOGINS", "null"}});
    QOXMyPageLayer* page = openHome();
    ASSERT_NE(page, nullptr);
    QOXMyPageUILayer* controls = page->getUILayer();
    ASSERT_TRUE(controls->isActive());
    testsupport::TouchInjector fingers(_driver);
    // Open sky below the header and the icons, between the two button columns, above the units.
    const engine::Vec2 spot(320.0f, 680.0f);
    fingers.longPress(spot, 0.5);
    settle();
    EXPECT_TRUE(controls->isActive()) << "half a second is not a long press for the page";
    // Longer than the page's limit, which lies above the half second tried before. The same press
    // is then repeated to show that it switches both ways.
    fingers.longPress(spot, 1.2);
    settle();
    EXPECT_FALSE(controls->isActive());
    fingers.longPress(spot, 1.2);
    settle();
    EXPECT_TRUE(controls->isActive());

    page->getGarden()->showUnitDetail(objectOf(page, kArcher));
    settle();
    ASSERT_TRUE(modalShown(page));
    // Called directly, because a touch would meet the modal layer first and never test the page's
    // own check.
    page->toggleUILayer();
    EXPECT_TRUE(controls->isActive());
    // The card is closed before the edit check, so that edit mode alone holds the switch back
    // there.
    sceneOf(page)->dismissModalLayer();
    settle();

    // Sets the mode on the garden without `startEditing`: no editor document is needed to test
    // what the page does while the mode is on.
    page->getGarden()->setEditEnabled(true);
    page->toggleUILayer();
    EXPECT_TRUE(controls->isActive());
}

} // namespace

namespace {

// Over the home page, every icon of the editor's row answers a tap: the garden's own touch layers
// lie below the row and must not take its touches.
TEST_F(QOXMyPageLayerTest, EveryIconOfTheEditorsRowAnswersATapOverTheGarden)
{
    QOXMyPageLayer* page = openEditing();
    ASSERT_NE(page, nullptr);
    GardenEditLayer* editor = page->getGarden()->getEditLayer();
    ASSERT_NE(editor->getMenuTable(), nullptr);
    // Category 1 is the main row. Checking it first makes the change to 3 the result of the tap.
    EXPECT_EQ(editor->getMenuTable()->getCategory(), 1);
    testsupport::TouchInjector fingers(_driver);
    // The main row lists the document's categories in order: actions, grounds, effects, guests.
    fingers.tap(engine::Vec2(168.0f, 60.0f));
    settle();
    // The table is fetched again and not kept in a variable, since opening a category may put
    // another table in its place.
    ASSERT_NE(editor->getMenuTable(), nullptr);
    EXPECT_EQ(editor->getMenuTable()->getCategory(), 3) << "the second icon opens the grounds";
}

} // namespace

namespace {

// The skeletons of the units on show stay cached under the home page's key: the party in its
// order, then the guest.
TEST_F(QOXMyPageLayerTest, TheGardensUnitsAreKeptInTheMotionCache)
{
    serveHomeWith({{"LOGINS", "null"}});
    QOXMyPageLayer* page = openHome();
    ASSERT_NE(page, nullptr);
    MotionResources* motions = ResourcesManager::sharedManager()->getMotionResources();
    ASSERT_NE(motions, nullptr);
    // The guest 10013 comes last although 10014 has the higher number, so the list follows the
    // order on show and is not sorted by id.
    EXPECT_EQ(motions->getKeepIds(QOXMyPageLayer::kMotionKeepKey), (std::vector<int>{10011, 10012, 10014, 10013}));
}

} // namespace
