/*
 * Runs the profile page of another player in the menu scene against a loopback server. A case sets
 * the reply, opens the page and waits until the reply makes it visible, then looks at the card,
 * the garden behind it, the requests sent and the sounds played. Further requests are handed
 * straight to the page, while keys and touches go through the injector. The folded state of the
 * comment lives in the app's stored settings and outlasts a page, so the setup resets it. Leaving
 * the page replaces it, so page pointers have to be fetched again after that.
 */
#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Core/File/KWFileUtils.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalLayer.h"
#include "Core/Scene/SceneDef.h"
#include "Core/Touch/GardenTouchLayer.h"
#include "Core/Touch/TouchUtils.h"
#include "Garden/View/GardenForeLayer.h"
#include "Garden/View/GardenLayer.h"
#include "Garden/View/GardenObject.h"
#include "Garden/View/GardenObjectContainer.h"
#include "Garden/View/GardenObjectParameter.h"
#include "Garden/View/GardenSerifEffect.h"
#include "Garden/View/GardenUnitDetail.h"
#include "Garden/View/GardenUnitDetailLayer.h"
#include "Garden/View/HomeGarden.h"
#include "Profile/QOXProfileCommentNode.h"
#include "Profile/QOXProfileLayer.h"
#include "Profile/QOXProfileUILayer.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/Unit/QOXUnit.h"
#include "Resource/MotionResources.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/input/EventKeyboard.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/UserDefault.h"
#include "engine/text/Label.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kProfilePath = "profj/getData";
// This path and the next match the URLs inside kProfile, but the cases pass them to the page
// themselves instead of tapping the card's buttons.
constexpr const char* kFriendPath = "profj/addFriend/7";
constexpr const char* kLikePath = "profj/like/7";
// Both ids are above 2147483647, the largest signed 32-bit value, so they need a 64-bit type all
// the way from the reply to the unit.
constexpr long long kShownUnit = 3000000042LL; // the Ember Lancer, the profile's unit
constexpr long long kArcher = 5000000101LL;

// The profile of another player: the Ember Lancer as the shown unit, a like link, a friend button
// and, unless a case drops it, a return URL.
const char* const kProfile = R"({
  "name": "Mira",
  "comment": "Hello from the hollow.",
  "is_like": "0",
  "like_num": "4",
  "like_url": "profj/like/7",
  "return_url": "/quest/index",
  "unit": {"t_member_card_id": "3000000042", "m_card_id": "10011", "lv": "18", "lv_max": "40",
           "exp": "300", "cost": "9", "hp": "1200", "atk": "300", "def": "200", "re": "100",
           "spd": "80", "per": "40", "restExp": "120", "leader": "1", "lock_flg": "0",
           "t_member_eq_id": "0", "m_eq_id": "0", "eq_open_num": "1"},
  "buttons": {"1": {"text": "Add friend", "url": "profj/addFriend/7", "replace": "0"}}
})";

// The profile page (menu page 3) on the loopback server. Its reply is the home document of the
// fixture set (header, footer and a garden of three party units and a guest, each with its balloon
// lines) with the test's profile added, so the page shows the same garden as the home page.
class QOXProfileLayerTest : public UnitListPageFixture {
public:
    void SetUp() override
    {
        UnitListPageFixture::SetUp();
        // The garden's units gather their skeletons in the app folder, found first, as on the
        // phone: without them a unit has no touch area to tap.
        engine::FileUtils::getInstance()->addSearchPath(KWFileUtils::writablePathForApp(), true);
        ResourcesManager* resources = ResourcesManager::sharedManager();
        resources->createDirectoryOfBattleTemp();
        resources->initMotionResources();
        // The flag is kept in the stored settings, so a comment folded by one case would otherwise
        // still be folded in the next.
        engine::UserDefault::getInstance()->setBoolForKey(QOXProfileLayer::kCommentHideKey, false);
        // This is only the default reply. A case that needs another calls serveProfileWith again
        // before it opens the page.
        serveProfileWith({{"PROFILE", kProfile}});
    }

    void serveProfileWith(const std::vector<std::pair<std::string, std::string>>& members)
    {
        // Each pair is a member name and its raw JSON text, added to the home document. An empty
        // list therefore gives a reply with a garden but no profile.
        serveReplyWith(kProfilePath, "mypagej_get_data.json", members);
    }
    // The page of id 3 opened as a link opens it, once its reply has come (null when it never does).
    QOXProfileLayer* openProfile()
    {
        // Earlier requests are forgotten, so what a case counts afterwards belongs to this visit.
        _server.clearRequests();
        auto* page = openPageAs<QOXProfileLayer>(QOXProfileLayer::kPageId);
        if (page == nullptr) {
            return nullptr;
        }
        // A wait that runs out marks the case as failed but does not end it here, and the page is
        // still returned.
        EXPECT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the profile never came";
        _driver.stepFrames(2);
        return page;
    }
    // Another page replaces the profile page in the menu scene.
    void leaveProfile()
    {
        // Opening any other page would do, as the menu scene shows one page at a time. Pointers to
        // the old page or its card are not to be used after this unless the caller holds a
        // reference.
        openPage(QOXUnitListLayer::kPageId);
        settle();
    }
    static bool modalShown(QOXProfileLayer* page)
    {
        auto* scene = dynamic_cast<KWScene*>(page->getScene());
        // A page that is not in a KWScene counts as showing no modal layer.
        return scene != nullptr && scene->getDisplayedModalLayer() != nullptr;
    }
    static GardenObject* objectOf(QOXProfileLayer* page, long long memberCardId)
    {
        GardenLayer* layer = page->getGarden()->getGardenLayer();
        // Null stands both for a garden without its layer and for an id that no object carries, so
        // callers check the result before using it.
        return layer != nullptr ? layer->getObjectContainer()->getObjectByMemberCardId(memberCardId) : nullptr;
    }
    // The texts of the balloons the garden's fore layer shows.
    static std::vector<std::string> balloonTexts(QOXProfileLayer* page)
    {
        std::vector<std::string> texts;
        for (engine::Node* child : page->getGarden()->getForeLayer()->getChildren()) {
            // The fore layer may hold other nodes too, so only balloons that have a label count.
            // The texts keep the order of the children, which lets a caller take the last one as
            // the newest.
            if (auto* balloon = dynamic_cast<GardenSerifEffect*>(child); balloon != nullptr && balloon->getLabel()) {
                texts.push_back(balloon->getLabel()->getString());
            }
        }
        return texts;
    }
    static engine::Vec2 touchPointOf(const GardenObject* object)
    {
        const GardenTouchLayer* area = object->getTouchNode();
        // The size is zero until the unit's skeleton has loaded, and the point would then be the
        // area's origin instead of its middle. Callers wait for a width first.
        const engine::Size size = area->getContentSize();
        return area->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // The stored comment flag as a fresh start of the app reads it from its file.
    static bool storedCommentHidden()
    {
        // Dropping the instance makes the next getInstance read the stored values again, so the
        // answer does not come from memory.
        engine::UserDefault::destroyInstance();
        // The default is true, so a false answer can only come from a stored false and not from a
        // missing flag.
        return engine::UserDefault::getInstance()->getBoolForKey(QOXProfileLayer::kCommentHideKey, true);
    }
    static std::string commentTimeline(QOXProfileLayer* page)
    {
        engine::AnimationManager* manager = page->getUILayer()->getCommentNode()->getCCBAnimationManager();
        const std::string running = manager->getRunningSequenceName();
        // The instant "hiding" timeline may be over before a case looks, so with nothing running
        // the last completed one is reported.
        return running.empty() ? manager->getLastCompletedSequenceName() : running;
    }
    // The count runs on through a case, so callers take it before an action and compare the
    // difference.
    int clickSounds() const { return audioCalls("playEffect", QOXPageLayer::kClickSound); }

    // Open sky between the card's parts and above the units, where only the page takes the touch.
    const engine::Vec2 _sky{320.0f, 760.0f};
};

// ---- entering and the reply --------------------------------------------------------------------

TEST_F(QOXProfileLayerTest, ThePageAsksForTheProfileWithTheUnitStampAndWaitsHidden)
{
    const int shows = indicatorShows();
    _server.clearRequests();
    auto* page = openPageAs<QOXProfileLayer>(QOXProfileLayer::kPageId);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isVisible()) << "hidden until the profile comes";
    ASSERT_TRUE(_driver.stepUntil([page] { return page->isVisible(); }));
    const auto loads = requestsOn(kProfilePath);
    ASSERT_EQ(loads.size(), 1u);
    // A set makes the check independent of the order in which the fields were sent.
    std::set<std::pair<std::string, std::string>> fields(loads[0].fields.begin(), loads[0].fields.end());
    const std::string stamp = QOXStaticDataCollection::sharedInstance()->getUnitMaster()->getLastModified();
    // An empty stamp would leave the next check with nothing real to compare.
    ASSERT_FALSE(stamp.empty());
    EXPECT_EQ(fields.count({"modified", stamp}), 1u);
    EXPECT_EQ(indicatorShows(), shows + 1);
    // The card lies above the garden.
    ASSERT_NE(page->getGarden(), nullptr);
    ASSERT_NE(page->getUILayer(), nullptr);
    EXPECT_EQ(page->getGarden()->getParent(), page);
    EXPECT_EQ(page->getUILayer()->getParent(), page);
    const std::vector<engine::Node*>& drawn = page->getChildren();
    const auto card = std::find(drawn.begin(), drawn.end(), page->getUILayer());
    // The parent checks above ensure that both searches find an entry, so the difference compares
    // two real places in the child list. A positive one puts the card later, and so on top.
    EXPECT_GT(card - std::find(drawn.begin(), drawn.end(), page->getGarden()), 0) << "drawn after the garden";
}

TEST_F(QOXProfileLayerTest, AnEmptyUnitTableSendsNoStamp)
{
    // With the shared static data gone there is no unit table to take a stamp from. The request is
    // built through the static method, so no page is needed.
    QOXStaticDataCollection::destroy();
    QOXHttpConnection::RequestParam param;
    QOXProfileLayer::setRequestParamOfProfile(param);
    EXPECT_EQ(param.path, "profj/getData");
    EXPECT_EQ(param.tag, "profile");
    EXPECT_EQ(param.postData.find("modified"), std::string::npos) << param.postData;
}

TEST_F(QOXProfileLayerTest, TheReplyFillsTheCardAndTheHeaderStaysHidden)
{
    QOXProfileLayer* page = openProfile();
    ASSERT_NE(page, nullptr);
    QOXProfileUILayer* card = page->getUILayer();
    EXPECT_EQ(card->getTitle()->getString(), "Mira");
    ASSERT_NE(card->getUnit(), nullptr);
    EXPECT_EQ(card->getUnit()->getParameter().t_member_card_id, kShownUnit);
    EXPECT_EQ(card->getObserver(), page);
    // The path is kept as the reply gave it, with its leading slash.
    EXPECT_EQ(card->getReturnUrl(), "/quest/index");
    ASSERT_NE(menuScene(), nullptr);
    ASSERT_NE(menuScene()->getHeaderLayer(), nullptr);
    EXPECT_FALSE(menuScene()->getHeaderLayer()->isVisible()) << "the profile is shown without the header bar";
}

TEST_F(QOXProfileLayerTest, AReplyWithoutAProfileStillShowsTheGarden)
{
    serveProfileWith({});
    QOXProfileLayer* page = openProfile();
    ASSERT_NE(page, nullptr);
    // The garden comes from the home document and not from the profile, so the unit stands there
    // although the card has none.
    EXPECT_NE(objectOf(page, kShownUnit), nullptr);
    EXPECT_EQ(page->getUILayer()->getUnit(), nullptr);
    // Without a profile the card falls back to this path, the same one the back key uses when a
    // profile names no return URL.
    EXPECT_EQ(page->getUILayer()->getReturnUrl(), "/mypage/index");
}

// ---- the garden ------------------------------------------------------------------------------------

TEST_F(QOXProfileLayerTest, TheGardenIsReadOnlyAndItsUnitsTellThePage)
{
    QOXProfileLayer* page = openProfile();
    ASSERT_NE(page, nullptr);
    HomeGarden* garden = page->getGarden();
    // The page sets no observer on the garden; the taps reach it through the listener on each
    // object, checked below.
    EXPECT_EQ(garden->getObserver(), nullptr);
    EXPECT_FALSE(garden->isOwnGarden());
    GardenLayer* layer = garden->getGardenLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getResourceDelegate(), page);
    int units = 0;
    for (engine::Ref* entry : *layer->getObjectContainer()->getObjects()) {
        auto* object = static_cast<GardenObject*>(entry);
        EXPECT_EQ(object->getEffectEventListener(), page);
        // The listener is checked on every object, but only those that carry a unit are counted,
        // which gives the party of three.
        units += object->getUnit() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(units, 3);
}

TEST_F(QOXProfileLayerTest, ATappedUnitSaysOneOfItsLinesAndOneWithoutLinesSaysNothing)
{
    QOXProfileLayer* page = openProfile();
    ASSERT_NE(page, nullptr);
    struct Case {
        const char* name;
        long long unit;
        std::vector<std::string> lines;
    };
    // Both cases use the same unit. The second swaps its two lines for an empty list, so only the
    // lines can explain a different result.
    const std::vector<Case> cases = {
        {"two lines", kArcher, {"Good morning!", "Lovely day."}},
        {"no line", kArcher, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GardenObject* object = objectOf(page, c.unit);
        ASSERT_NE(object, nullptr);
        // The object does not own its lines: the test keeps them for the case.
        engine::RefPtr<engine::Array> lines(engine::Array::create());
        for (const std::string& line : c.lines) {
            lines->addObject(engine::String::create(line));
        }
        object->setSerif(lines.get());
        // The touch area takes its size from the unit's skeleton once that has loaded.
        ASSERT_TRUE(_driver.stepUntil([object] { return object->getTouchNode()->getContentSize().width > 0.0f; }));
        // A balloon from the case before may still be showing, so the number is compared with this
        // one and not with zero.
        const std::size_t before = balloonTexts(page).size();
        _fingers.tap(touchPointOf(object));
        const std::vector<std::string> texts = balloonTexts(page);
        if (c.lines.empty()) {
            EXPECT_EQ(texts.size(), before);
            continue;
        }
        ASSERT_EQ(texts.size(), before + 1);
        // Either line is accepted, as the case does not fix which one the unit says.
        EXPECT_NE(std::find(c.lines.begin(), c.lines.end(), texts.back()), c.lines.end()) << texts.back();
    }
}

TEST_F(QOXProfileLayerTest, TheShownUnitsDetailOpensWithoutItsPreviousAndNextButtons)
{
    QOXProfileLayer* page = openProfile();
    ASSERT_NE(page, nullptr);
    QOXProfileUILayer* card = page->getUILayer();
    // Both gestures on the card have to end in the same detail view.
    for (bool longTouch : {false, true}) {
        SCOPED_TRACE(longTouch ? "long touch" : "tap");
        if (longTouch) {
            card->selectedUnitWithLongTouch();
        } else {
            card->selectedUnit();
        }
        settle();
        ASSERT_TRUE(modalShown(page));
        GardenUnitDetail* detail = page->getGarden()->getDetail();
        ASSERT_NE(detail, nullptr);
        GardenUnitDetailLayer* layer = detail->getDetailLayer();
        ASSERT_NE(layer, nullptr);
        EXPECT_FALSE(layer->getPrevUnitButton()->isVisible());
        EXPECT_FALSE(layer->getNextUnitButton()->isVisible());
        // The detail was opened from the card and not from a unit in the garden, so the garden
        // names no object for it.
        EXPECT_EQ(page->getGarden()->getDetailObject(), nullptr);
        // The layer has to go before the next round, or the modal check there would pass on the
        // layer left by this one.
        menuScene()->dismissModalLayer();
        settle();
    }
}

TEST_F(QOXProfileLayerTest, TheGardensUnitsStayCachedWhileShownAndAreLetGoOnLeaving)
{
    QOXProfileLayer* page = openProfile();
    ASSERT_NE(page, nullptr);
    MotionResources* motions = ResourcesManager::sharedManager()->getMotionResources();
    ASSERT_NE(motions, nullptr);
    // Comparing vectors makes the order count as well as the ids. The first, 10011, is the
    // m_card_id of the shown unit in kProfile.
    EXPECT_EQ(motions->getKeepIds(QOXProfileLayer::kMotionKeepKey), (std::vector<int>{10011, 10012, 10014, 10013}));
    leaveProfile();
    // The motion resources belong to the shared manager, so they can still be asked after the page
    // has gone.
    EXPECT_TRUE(motions->getKeepIds(QOXProfileLayer::kMotionKeepKey).empty());
}

// ---- the card's requests and the comment ----------------------------------------------------------

TEST_F(QOXProfileLayerTest, AFriendReplyReplacesTheShownProfileInPlace)
{
    QOXProfileLayer* page = openProfile();
    ASSERT_NE(page, nullptr);
    // The reply names only the title, the return URL and the buttons. The unit is left out on
    // purpose, so that the checks below can show it survives.
    _server.setRoute(kFriendPath, R"({"error_cd": 0, "name": "Mira, now a friend", "return_url": "/gacha/index",
                                      "buttons": {"1": {"text": "Friends", "url": "/friend/list", "replace": "1"}}})");
    const int shows = indicatorShows();
    QOXHttpConnection::RequestParam param;
    param.path = kFriendPath;
    param.tag = QOXProfileUILayer::kFriendRequestTag;
    // The request carries the tag of the card's friend request and goes straight to the page, in
    // place of a tap on the button.
    page->bothRequest(param);
    ASSERT_TRUE(_driver.stepUntil(
        [page] { return page->getUILayer()->getTitle()->getString() == "Mira, now a friend"; }));
    EXPECT_EQ(requestsOn(kFriendPath).size(), 1u);
    // The indicator shows once for this request, unlike the one-way like, which shows none.
    EXPECT_EQ(indicatorShows(), shows + 1);
    EXPECT_EQ(page->getUILayer()->getReturnUrl(), "/gacha/index");
    // What the friend reply did not name stays: the unit, and the garden behind.
    ASSERT_NE(page->getUILayer()->getUnit(), nullptr);
    EXPECT_EQ(page->getUILayer()->getUnit()->getParameter().t_member_card_id, kShownUnit);
    EXPECT_NE(objectOf(page, kArcher), nullptr);
    // The same page object is still shown, so the new profile was put in place without opening a
    // page again.
    EXPECT_EQ(shownPage(), page);
}

TEST_F(QOXProfileLayerTest, ALikeGoesOneWayAndItsReplyChangesNothing)
{
    QOXProfileLayer* page = openProfile();
    ASSERT_NE(page, nullptr);
    // The reply carries a different name, so a page that applied it would give itself away by its
    // title.
    _server.setRoute(kLikePath, R"({"error_cd": 0, "name": "Someone else"})");
    const int shows = indicatorShows();
    QOXHttpConnection::RequestParam param;
    param.path = kLikePath;
    param.tag = QOXProfileUILayer::kLikeRequestTag;
    page->unidirectionalRequest(param);
    // Nothing on the page marks the arrival of this reply, so the wait is for the request, and the
    // settling after it leaves time for the answer.
    ASSERT_TRUE(_driver.stepUntil([this] { return !requestsOn(kLikePath).empty(); }));
    settle();
    EXPECT_EQ(indicatorShows(), shows);
    EXPECT_EQ(page->getUILayer()->getTitle()->getString(), "Mira");
}

TEST_F(QOXProfileLayerTest, AFoldedCommentIsStoredAndShownFoldedOnTheNextProfile)
{
    QOXProfileLayer* page = openProfile();
    ASSERT_NE(page, nullptr);
    QOXProfileCommentNode* comment = page->getUILayer()->getCommentNode();
    ASSERT_NE(comment, nullptr);
    // The setup stored false, so the first profile starts with its comment unfolded.
    EXPECT_NE(commentTimeline(page), "hiding");
    // The card is called as the comment node's observer, the same call that a press of the fold
    // button makes.
    page->getUILayer()->selectedHide(comment);
    EXPECT_TRUE(storedCommentHidden());

    leaveProfile();
    page = openProfile();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(commentTimeline(page), "hiding") << "the stored flag folds the new profile's comment";

    // The node belongs to the new page's card; the one fetched earlier went with the old page.
    comment = page->getUILayer()->getCommentNode();
    page->getUILayer()->selectedAppear(comment);
    // Unfolding has to write the flag back, or the next profile would still open folded.
    EXPECT_FALSE(storedCommentHidden());
    leaveProfile();
    page = openProfile();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(commentTimeline(page), "hiding");
}

// ---- keys and touches ---------------------------------------------------------------------------------

TEST_F(QOXProfileLayerTest, TheBackKeyClosesTheCardsDialogWithAClickOnlyThenAModalLayerWithACancel)
{
    // Held: a key that wrongly went back would take the page away.
    engine::RefPtr<QOXProfileLayer> page(openProfile());
    ASSERT_NE(page, nullptr);
    engine::Dictionary* dialog = engine::Dictionary::create();
    dialog->setObject(engine::String::create("Send a friend request?"), "text");
    dialog->setObject(engine::String::create("Send"), "ok");
    dialog->setObject(engine::String::create("Cancel"), "close");
    // The dialog belongs to the card and is no modal layer of the scene, which is why the back key
    // has two things to close in this case.
    ASSERT_TRUE(page->getUILayer()->showDialog(dialog));
    ASSERT_NE(page->getUILayer()->getDisplayedDialog(), nullptr);
    int clicks = clickSounds();
    // The two sounds are counted apart: closing the dialog must add a click and no cancel, closing
    // the modal layer a cancel and no click.
    int cancels = cancelSounds();
    _fingers.pressKey(engine::KeyCode::Back);
    settle();
    ASSERT_EQ(shownPage(), page.get()) << "the dialog only";
    EXPECT_EQ(page->getUILayer()->getDisplayedDialog(), nullptr);
    EXPECT_EQ(clickSounds(), clicks + 1);
    EXPECT_EQ(cancelSounds(), cancels);

    page->selectedUnit(page->getUILayer()->getUnit());
    settle();
    ASSERT_TRUE(modalShown(page.get()));
    // Clicks are counted afresh, so a sound made while the detail opened does not matter. The
    // cancel count still stands from the start, so the total over both presses is one.
    clicks = clickSounds();
    _fingers.pressKey(engine::KeyCode::Back);
    settle();
    ASSERT_EQ(shownPage(), page.get()) << "the modal layer only";
    EXPECT_FALSE(modalShown(page.get()));
    EXPECT_EQ(cancelSounds(), cancels + 1);
    EXPECT_EQ(clickSounds(), clicks);
}

TEST_F(QOXProfileLayerTest, TheBackKeyOtherwiseOpensTheReturnUrlOrMyPageInTheWebScene)
{
    struct Case {
        const char* name;
        std::string profile;
        const char* path;
    };
    std::string withoutReturn = kProfile;
    const std::size_t at = withoutReturn.find("\"return_url\"");
    // The erased range runs from the key through the line break, hence the + 1. The comma at the
    // end of that line goes with it, so the rest stays valid JSON.
    withoutReturn.erase(at, withoutReturn.find('\n', at) + 1 - at);
    const std::vector<Case> cases = {
        {"the profile's return URL", kProfile, "quest/index"},
        {"no return URL", withoutReturn, "mypage/index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serveProfileWith({{"PROFILE", c.profile}});
        QOXProfileLayer* page = openProfile();
        ASSERT_NE(page, nullptr);
        // The list is emptied after the page has loaded, so a match below must come from the back
        // key.
        _server.clearRequests();
        _fingers.pressKey(engine::KeyCode::Back);
        // The page is left behind once the web scene shows, so from here on the case asks only the
        // scene and the server.
        ASSERT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; }));
        ASSERT_TRUE(_driver.stepUntil([this, &c] { return !requestsOn(c.path).empty(); }))
            << "the web scene never asked for " << c.path;
    }
}

TEST_F(QOXProfileLayerTest, AStillSecondOnThePageTogglesTheCard)
{
    QOXProfileLayer* page = openProfile();
    ASSERT_NE(page, nullptr);
    QOXProfileUILayer* card = page->getUILayer();
    ASSERT_TRUE(card->isVisible());
    // The presses below lie on either side of this limit: 0.9 s falls short of it and 1.1 s passes
    // it.
    ASSERT_DOUBLE_EQ(page->getTouchUtils()->getLongTouchSeconds(), 1.0);
    _fingers.longPress(_sky, 0.9);
    settle();
    EXPECT_TRUE(card->isVisible()) << "0.9 s is no long touch";
    _fingers.longPress(_sky, 1.1);
    settle();
    EXPECT_FALSE(card->isVisible());
    _fingers.longPress(_sky, 1.1);
    settle();
    EXPECT_TRUE(card->isVisible()) << "a second long touch brings the card back";
}

TEST_F(QOXProfileLayerTest, ATouchMovedTwentyPointsOrOverAModalLayerTogglesNothing)
{
    QOXProfileLayer* page = openProfile();
    ASSERT_NE(page, nullptr);
    QOXProfileUILayer* card = page->getUILayer();
    struct Case {
        const char* name;
        float moved;
        bool toggles;
    };
    const std::vector<Case> cases = {
        {"moved 19 points", 19.0f, true},
        {"moved 20 points", 20.0f, false},
        {"moved 20 points and back", 20.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The card's state carries over from case to case. The first hides it and the other two
        // leave it hidden, so each compares with its own start.
        const bool before = card->isVisible();
        _fingers.began(_sky);
        _driver.stepSeconds(0.4);
        _fingers.moved(_sky + engine::Vec2(0.0f, c.moved));
        if (std::string(c.name).find("back") != std::string::npos) {
            _fingers.moved(_sky);
        }
        // The finger is down for 0.4 + 0.8 = 1.2 s, past the limit of one second, so only the
        // distance moved decides the result.
        _driver.stepSeconds(0.8);
        _fingers.ended(_sky);
        settle();
        EXPECT_EQ(card->isVisible() != before, c.toggles);
    }

    page->selectedUnit(card->getUnit());
    settle();
    ASSERT_TRUE(modalShown(page));
    const bool before = card->isVisible();
    // The toggle is called directly, so the refusal has to come from the page itself and not from
    // a layer above taking the touch.
    page->toggleUILayer();
    EXPECT_EQ(card->isVisible(), before) << "not over a modal layer";
}

} // namespace
