#include "Classes/Web/WebLayerTestFixture.h"

#include "Core/Platform/CollaboSupport.h"
#include "Core/Platform/TwitterHandlers.h"

#include "engine/base/Base64.h"
#include "engine/java/HeadlessPlatformSupportJava.h"
#include "engine/java/JavaBridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Request = server::LoopbackGameServer::Request;
using Fault = server::LoopbackGameServer::Fault;

class HVWebLayerActionHooksTest : public WebLayerTestFixture {
public:
    void SetUp() override
    {
        // The base fixture comes up first. The fatal page is then served for every test here, so a
        // hook that ends in it loads a real page that pageShown can recognise.
        WebLayerTestFixture::SetUp();
        servePage("err/fatal", "");
    }

    // A field that was sent with an empty value still counts as present; a missing one is nullopt.
    // That is why absence is tested with this and not by comparing with "".
    bool fieldsHave(const Request& request, const std::string& key) const { return request.field(key).has_value(); }
    bool pageShown(const std::string& path) const
    {
        // rfind with position 0 matches at the start of the URL and nowhere else, so a query after
        // the path does not matter. Without a web view the answer is false, which lets runUntil
        // poll this across scene changes.
        return webView() != nullptr && webView()->currentUrl().rfind(_server.url() + path, 0) == 0;
    }
};

// ---- battle start -------------------------------------------------------------------------------

TEST_F(HVWebLayerActionHooksTest, TheBattleLinkKeepsTheReplyAndOpensTheBattle)
{
    const std::string reply = R"({"error_cd":0,"stage":{"id":3}})";
    _server.setRoute("battle/start", reply);
    // Seeded with 2 so that the reset to 0 can be seen. The read further down defaults to -1, so a
    // removed key would not pass for a stored 0.
    settings()->setIntegerForKey("battleContinueCount", 2);
    servePage(kHomePage, "native://battle/start/12");
    openWebScene();

    // False means that the web view did not load the link. The four checks from here on describe
    // the moment before the reply has been handled: the indicator is up, the page is hidden and
    // the link is already remembered as the last URI.
    EXPECT_FALSE(tap("native://battle/start/12"));
    EXPECT_TRUE(busy());
    EXPECT_FALSE(webView()->isVisible()) << "the battle is drawn natively";
    EXPECT_EQ(webLayer()->getLastUri()->uri(), "native://battle/start/12") << "a retry repeats the battle start";
    ASSERT_TRUE(runUntil([] { return shownSceneId() == scene_def::SCENE_BATTLE; }));

    ASSERT_EQ(requestsOn("battle/start").size(), 1u);
    EXPECT_EQ(lastOn("battle/start").field("ldata"), kBlob);
    EXPECT_TRUE(battleFileExists());
    EXPECT_EQ(settings()->getIntegerForKey("battleContinueCount", -1), 0);
    BattleDataManager* data = Battle::System::sharedSystem()->getDataManager();
    EXPECT_TRUE(data->isSaveJsonData());
}

TEST_F(HVWebLayerActionHooksTest, TheTutorialBattleOpensTheTutorialScene)
{
    _server.setRoute("battle/tutobattle", R"({"error_cd":0})");
    openWebScene();
    // The home page has no such link in this test, so the hook is started directly instead of by a
    // tap.
    runHooks("native://tutobattle/start");
    ASSERT_TRUE(runUntil([] { return shownSceneId() == scene_def::SCENE_BATTLE_TUTORIAL; }));
    EXPECT_EQ(requestsOn("battle/tutobattle").size(), 1u);
}

// One unusable reply to the battle start. The arrange function sets the route or the fault on the
// server before the scene opens, and retryAlert selects which of the two endings the test body
// expects.
struct BattleReplyCase {
    const char* name;
    std::function<void(server::LoopbackGameServer&)> arrange;
    bool retryAlert; // else the fatal page
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case type. Without it a failure would print the raw bytes of the struct instead of the case
// name.
void PrintTo(const BattleReplyCase& c, std::ostream* out)
{
    *out << c.name;
}

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class BattleReplyTest : public HVWebLayerActionHooksTest, public ::testing::WithParamInterface<BattleReplyCase> {};

TEST_P(BattleReplyTest, AReplyThatCannotBeKeptNeverOpensTheBattle)
{
    GetParam().arrange(_server);
    openWebScene();
    runHooks("native://battle/start/12");
    // The server has recorded the request at this point, but the reply may still be on its way.
    // The settle lets it be handled, and the wait after it lets the fatal page finish loading in
    // the cases that go there.
    ASSERT_TRUE(runUntil([&] { return !requestsOn("battle/start").empty(); }));
    settle(20);
    ASSERT_TRUE(runUntilLoaded());

    EXPECT_EQ(shownSceneId(), scene_def::SCENE_WEB);
    EXPECT_FALSE(battleFileExists());
    // A reply that arrived but cannot be used ends on the fatal page without an alert. A transfer
    // that failed offers a retry instead, and the rest of the body follows that one.
    if (!GetParam().retryAlert) {
        EXPECT_TRUE(pageShown("err/fatal"));
        EXPECT_TRUE(webView()->isVisible());
        EXPECT_EQ(alertShown(), nullptr);
        return;
    }
    ASSERT_NE(alertShown(), nullptr);
    EXPECT_EQ(alertShown()->getMessage(), "<ConnectionError_Retry>");
    EXPECT_FALSE(busy());
    // The fault has to go and a good reply has to stand before the alert is pressed, because the
    // press sends the request again. The count of 2 below is the failed attempt plus this retry.
    _server.clearFaults();
    _server.setRoute("battle/start", R"({"error_cd":0})");
    pressAlert();
    ASSERT_TRUE(runUntil([] { return shownSceneId() == scene_def::SCENE_BATTLE; })) << "the retry starts it again";
    EXPECT_EQ(requestsOn("battle/start").size(), 2u);
}

// setRoute sends its JSON as Base64, which the take-over test relies on when it encodes its own
// reply for comparison. The case with "%%%" therefore needs setRawRoute, as the percent sign is
// outside the Base64 alphabet. An error_cd of 1, a missing error_cd and undecodable text share one
// ending.
INSTANTIATE_TEST_SUITE_P(
    Cases, BattleReplyTest,
    ::testing::Values(
        BattleReplyCase{"ErrorCode", [](auto& s) { s.setRoute("battle/start", R"({"error_cd":1})"); }, false},
        BattleReplyCase{"NoErrorCode", [](auto& s) { s.setRoute("battle/start", R"({"stage":{}})"); }, false},
        BattleReplyCase{"NotBase64", [](auto& s) { s.setRawRoute("battle/start", "%%%", "text/plain"); }, false},
        BattleReplyCase{"TransferFailed", [](auto& s) { s.failPath("battle/start", Fault::serverError(503)); }, true}),
    CaseName());

// ---- account take-over --------------------------------------------------------------------------

TEST_F(HVWebLayerActionHooksTest, ATakeOverKeepsTheNewCredentialsOnlyInTheProtectedStore)
{
    // The take-over takes two requests. The first goes out with the old blob and brings the new
    // credentials; the second has to carry the new blob, so the credentials must be stored between
    // the two.
    const std::string reply = R"({"error_cd":0,"user_data":"UD-1","num_key":"N-1","str_key":"S-1","member_id":"77"})";
    _server.setRoute("xxx/hand/K123", reply);
    _server.setRoute("xxx/hand2/K123", R"({"error_cd":0})");
    servePage("handover2/end", "");
    // Leftovers of the old account, each with a value that differs from the cleared one, so the
    // checks at the end can tell a reset from a setting that was never there.
    settings()->setStringForKey("homeGuestHistory", "1,2,3");
    settings()->setBoolForKey("tutoBattleFLg", false);
    settings()->setIntegerForKey("battleContinueCount", 4);
    writeEndedBattle("");
    openWebScene();
    // Cleared after the scene has opened, so the log lines checked at the end come from the
    // take-over alone.
    clearLog();

    runHooks("native://handover/code/K123");
    EXPECT_EQ(webLayer()->getHandKey(), "K123");
    ASSERT_TRUE(runUntil([&] { return pageShown("handover2/end"); }));

    // The new blob is the Base64 text of the whole reply, not a field taken out of it. The same
    // text is expected as the ldata of the confirming request and as the stored preRequestData.
    const std::string newBlob = engine::Base64::encode(reply);
    EXPECT_EQ(lastOn("xxx/hand/K123").field("ldata"), kBlob) << "the old account asks";
    EXPECT_EQ(lastOn("xxx/hand2/K123").field("ldata"), newBlob) << "the new account confirms";
    // Dropping the instance makes the reads below come from what was written out, so a value held
    // only in memory would fail here.
    engine::SecureStore::destroyInstance();
    EXPECT_EQ(credentials()->getStringForKey("preRequestData"), newBlob) << "as the server sent it, kept on disk";
    EXPECT_EQ(credentials()->getStringForKey("userData"), "UD-1");
    EXPECT_EQ(credentials()->getStringForKey("numKey"), "N-1");
    EXPECT_EQ(credentials()->getStringForKey("strKey"), "S-1");
    EXPECT_EQ(credentials()->getStringForKey("userId"), "77");
    for (const char* key : {"preRequestData", "userData", "numKey", "strKey", "userId"}) {
        EXPECT_FALSE(settings()->hasKey(key)) << key << " never in the plain store";
    }
    // hasKey covers the known key names. Searching the text of the settings file also catches the
    // value if it was written under some other key.
    std::string stored = engine::FileUtils::getInstance()->getStringFromFile(_dir.file("UserDefault.xml"));
    EXPECT_EQ(stored.find("UD-1"), std::string::npos);
    EXPECT_EQ(settings()->getStringForKey("homeGuestHistory", "x"), "");
    EXPECT_EQ(settings()->getIntegerForKey("battleContinueCount", -1), 0);
    EXPECT_FALSE(battleFileExists()) << "the old account's battle is gone";
    for (const std::string& line : logLines()) {
        EXPECT_EQ(line.find("N-1"), std::string::npos) << line;
    }
}

// One way for the first take-over request to fail, with the alert it must lead to. toTitle tells
// an alert that sends the player to the title from one that repeats the take-over.
struct TakeOverCase {
    const char* name;
    std::function<void(server::LoopbackGameServer&)> arrange;
    std::string message;
    bool toTitle; // else a retry of the take-over
};

void PrintTo(const TakeOverCase& c, std::ostream* out)
{
    *out << c.name;
}

class TakeOverReplyTest : public HVWebLayerActionHooksTest, public ::testing::WithParamInterface<TakeOverCase> {};

TEST_P(TakeOverReplyTest, AFailedTakeOverKeepsTheOldAccountAndEndsInItsAlert)
{
    GetParam().arrange(_server);
    openWebScene();
    runHooks("native://handover/code/K123");
    ASSERT_TRUE(runUntil([] { return alertShown() != nullptr; }));

    EXPECT_EQ(alertShown()->getMessage(), GetParam().message);
    EXPECT_FALSE(busy());
    EXPECT_FALSE(webView()->isVisible());
    // Whatever the reply was, the stored blob is still the old one, so the old account stays
    // usable after a failed take-over.
    EXPECT_EQ(credentials()->getStringForKey("preRequestData"), kBlob);
    if (!GetParam().toTitle) {
        // The remembered URI must still be the take-over link. If a later page had replaced it,
        // the retry would load that page instead.
        EXPECT_EQ(webLayer()->getLastUri()->uri(), "native://handover/code/K123") << "what the retry runs again";
        return;
    }
    pressAlert();
    ASSERT_TRUE(runUntil([] { return shownSceneId() == scene_def::SCENE_TITLE; }));
}

// Code 200009 and a broken connection can be retried. Code 5 has no alert of its own and gets the
// one of 200001, while a reply without any error_cd gets a different text; these three end at the
// title.
INSTANTIATE_TEST_SUITE_P(
    Cases, TakeOverReplyTest,
    ::testing::Values(
        TakeOverCase{"Retry200009", [](auto& s) { s.setRoute("xxx/hand/K123", R"({"error_cd":200009})"); },
                     "<ConnectionError_Retry>", false},
        TakeOverCase{"Refused200001", [](auto& s) { s.setRoute("xxx/hand/K123", R"({"error_cd":200001})"); },
                     "<HVWebLayer_001>", true},
        TakeOverCase{"OtherCode", [](auto& s) { s.setRoute("xxx/hand/K123", R"({"error_cd":5})"); }, "<HVWebLayer_001>",
                     true},
        TakeOverCase{"NoErrorCode", [](auto& s) { s.setRoute("xxx/hand/K123", R"({"a":1})"); },
                     "<ConnectionError_Retry_Contact>", true},
        TakeOverCase{"TransferFailed", [](auto& s) { s.failPath("xxx/hand/K123", Fault::closeWithoutAnswer()); },
                     "<ConnectionError_Retry>", false}),
    CaseName());

// ---- re-login -----------------------------------------------------------------------------------

TEST_F(HVWebLayerActionHooksTest, AReloginPostsTheBlobToTheLastPageAndNeverPutsItInTheQuery)
{
    for (const std::string& href : {std::string("/quest/list?area=3"), std::string("/quest/top")}) {
        SCOPED_TRACE(href);
        // For "/quest/list?area=3" the question mark is at 11, so substr(1, 10) gives
        // "quest/list". Without one, npos - 1 is far past the end and substr stops there, which
        // gives "quest/top".
        const std::string path = href.substr(1, href.find('?') - 1);
        servePage(kHomePage, href);
        servePage(path, "");
        // The first pass opens the scene. The second keeps it and loads the home page again,
        // because the page now carries the other link to tap.
        if (webLayer() == nullptr) {
            openWebScene();
        } else {
            webLayer()->loadURLWithPost(_server.url() + kHomePage, "");
            ASSERT_TRUE(runUntilLoaded());
        }
        ASSERT_TRUE(tap(href));
        ASSERT_TRUE(runUntilLoaded());
        // The starting point matters: the page was fetched by GET and so had no posted body. The
        // relogin has to turn that into a POST while the original query stays as it was.
        ASSERT_EQ(lastOn(path).method, "GET");

        runHooks("native://relogin");
        ASSERT_TRUE(runUntilLoaded());
        const Request again = lastOn(path);
        EXPECT_EQ(again.method, "POST");
        EXPECT_EQ(again.field("ldata"), kBlob);
        EXPECT_EQ(again.queryField("ldata"), std::nullopt);
        EXPECT_EQ(again.query, href.find('?') == std::string::npos ? "" : "area=3");
        EXPECT_FALSE(busy());
    }
}

// A page that was posted with its blob (the first page is) gets the fresh blob in its place: the
// body holds "ldata" once, its other fields as they were.
TEST_F(HVWebLayerActionHooksTest, AReloginOfAPostedPageSendsTheBlobOnce)
{
    savePending({{"damage", "MTI="}});
    openWebScene();
    const Request first = lastOn(kHomePage);
    ASSERT_EQ(first.field("ldata"), kBlob);

    // A different blob is stored after the first page went out, so the second request shows
    // whether the current value was read or the old body was sent again.
    credentials()->setStringForKey("preRequestData", "RlJFU0g=");
    runHooks("native://relogin");
    ASSERT_TRUE(runUntilLoaded());
    ASSERT_EQ(requestsOn(kHomePage).size(), 2u);
    const Request again = lastOn(kHomePage);
    EXPECT_EQ(again.method, "POST");
    // field() gives back a single value and would hide a duplicate, so the entries are counted one
    // by one.
    std::size_t blobs = 0;
    for (const auto& [key, value] : again.fields) {
        blobs += key == "ldata" ? 1 : 0;
    }
    EXPECT_EQ(blobs, 1u) << again.body;
    EXPECT_EQ(again.field("ldata"), "RlJFU0g=");
    EXPECT_EQ(again.field("damage"), "MTI=");
    EXPECT_EQ(again.field("ver"), "1.2.3");
}

// ---- stored values ------------------------------------------------------------------------------

TEST_F(HVWebLayerActionHooksTest, StoredValuesArePostedButNoCredentialEver)
{
    settings()->setIntegerForKey("lv", 12);
    settings()->setStringForKey("name", "A&B");
    settings()->setFloatForKey("rate", 0.5f);
    settings()->setBoolForKey("flag", true);
    settings()->setIntegerForKey("noahGetOfferFlg", 9);
    // An old plain copy of a credential, and one kept where it belongs.
    settings()->setStringForKey("userId", "legacy-77");
    settings()->setStringForKey("numKey", "legacy-N");
    // This key is in both stores. Being in the protected store is enough to hold it back, even
    // though the plain settings could supply a value.
    credentials()->setStringForKey("secretThing", "S");
    settings()->setStringForKey("secretThing", "plain-S");
    savePending({{"result", "1"}});
    servePage("param/save", "");
    openWebScene();

    // The hook takes an encoded path and then pairs of key and type letter: i, s, f and b for
    // integer, string, float and bool. "param%2Fsave" becomes param/save, the float 0.5 is sent as
    // "0.500000" and true as "1". The stored 9 of noahGetOfferFlg is sent as "0".
    runHooks("native://getparam/param%2Fsave/"
             "lv,i,name,s,rate,f,flag,b,noahGetOfferFlg,i,odd,z,userId,s,numKey,s,preRequestData,s,secretThing,s");
    ASSERT_TRUE(runUntil([&] { return !requestsOn("param/save").empty(); }));
    const Request sent = lastOn("param/save");
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.field("result"), "1") << "the pending fields come along";
    EXPECT_EQ(sent.field("lv"), "12");
    EXPECT_EQ(sent.field("name"), "A&B");
    EXPECT_EQ(sent.field("rate"), "0.500000");
    EXPECT_EQ(sent.field("flag"), "1");
    EXPECT_EQ(sent.field("noahGetOfferFlg"), "0");
    EXPECT_EQ(sent.field("odd"), "") << "an unknown type letter sends the key alone";
    for (const char* key : {"userId", "numKey", "preRequestData", "secretThing", "ldata"}) {
        EXPECT_FALSE(fieldsHave(sent, key)) << key;
    }
    // The body is searched for the values as well, since a credential could otherwise travel under
    // a key that is not on the list above.
    for (const char* value : {"legacy-77", "legacy-N", "plain-S", kBlob}) {
        EXPECT_EQ(sent.body.find(value), std::string::npos) << value;
    }
}

TEST_F(HVWebLayerActionHooksTest, APathLeavingTheServerIsNotPosted)
{
    openWebScene();
    // Counted after the home page has loaded, so any increase would come from the hook. The path
    // decodes to one with two leading slashes, which a URL resolver reads as another host.
    const std::size_t before = _server.requestCount();
    runHooks("native://getparam/%2F%2Fevil.example%2Fx/lv,i");
    settle();
    EXPECT_EQ(_server.requestCount(), before);
    EXPECT_TRUE(webView()->currentUrl().rfind(_server.url(), 0) == 0);
}

// ---- collaboration ------------------------------------------------------------------------------

TEST_F(HVWebLayerActionHooksTest, ACollaborationRewardSendsTheSavedParameterAndOpensTheServersNextPage)
{
    _server.setRoute("collaboj/addReward", R"({"error_cd":0,"is_get":1})");
    servePage("collabo/done", "");
    openWebScene();
    // Saved after the scene has opened. The first page sends a saved parameter and forgets it, so
    // one added earlier would be gone before the hook runs.
    quorel::plugin::CollaboSupport::addParam({"appB", "k1", "v1"});

    runHooks("native://getcollabo/appB/collabo%2Fdone");
    ASSERT_TRUE(runUntil([&] { return pageShown("collabo/done"); }));
    const Request reward = lastOn("collaboj/addReward");
    EXPECT_EQ(reward.field("clbi"), "appB");
    EXPECT_EQ(reward.field("clbk"), "k1");
    EXPECT_EQ(reward.field("clbv"), "v1");
    EXPECT_EQ(reward.field("ldata"), kBlob);
    // The is_get of the reward reply is handed on as a field of the next page, whose path came
    // encoded in the link.
    EXPECT_EQ(lastOn("collabo/done").field("is_get"), "1");
    EXPECT_EQ(quorel::plugin::CollaboSupport::makeParamFromSaveDataWithAppli("appB").appli, "") << "sent once";
}

TEST_F(HVWebLayerActionHooksTest, ACollaborationTheServerRefusesShowsTheFatalPage)
{
    _server.setRoute("collaboj/addReward", R"({"error_cd":300001})");
    // A refusal must not use up the parameter, so it is looked up again at the end. As above, it
    // is added after the first page has gone out.
    openWebScene();
    quorel::plugin::CollaboSupport::addParam({"appB", "k1", "v1"});
    runHooks("native://getcollabo/appB/collabo%2Fdone");
    ASSERT_TRUE(runUntil([&] { return pageShown("err/fatal"); }));
    EXPECT_EQ(quorel::plugin::CollaboSupport::makeParamFromSaveDataWithAppli("appB").appli, "appB") << "kept";
}

// ---- Twitter ------------------------------------------------------------------------------------

TEST_F(HVWebLayerActionHooksTest, ATweetIsPostedAsItCame)
{
    servePage("sns/tw_callback", "");
    openWebScene();
    runHooks("native://twitter");
    EXPECT_TRUE(quorel::plugin::TwitterHandlers::getInstance()->hasHandler(webLayer()));
    // Plays the part of the platform's answer. The handler is gone as soon as the call returns,
    // while the page is posted later, when frames run.
    quorel::plugin::TwitterHandlers::getInstance()->successTweet("oauth_token=t&oauth_verifier=v");
    EXPECT_FALSE(quorel::plugin::TwitterHandlers::getInstance()->hasHandler(webLayer()));
    ASSERT_TRUE(runUntil([&] { return pageShown("sns/tw_callback"); }));
    // The whole body is compared, so login fields added around the answer would fail this.
    EXPECT_EQ(lastOn("sns/tw_callback").body, "oauth_token=t&oauth_verifier=v");
}

TEST_F(HVWebLayerActionHooksTest, AFailedTweetShowsTheAlertOfItsCodeOnTheNextFrame)
{
    struct Case {
        int code;
        std::string message;
        bool secondButton;
    };
    openWebScene();
    // Code 1 is the one with a second button. Code 7 stands for codes without a text of their own:
    // the number is appended to the message.
    for (const Case& c :
         {Case{1, "<HVWebLayer_007>", true}, Case{2, "<HVWebLayer_012>", false},
          Case{4, "<ConnectionError_Retry>", false}, Case{7, "<HVWebLayer_018>\n \n Error : 7", false}}) {
        SCOPED_TRACE(c.code);
        webLayer()->failedTweet(c.code);
        EXPECT_EQ(alertShown(), nullptr) << "not inside the platform's call";
        _driver.stepFrames(2);
        KWAlertLayer* alert = alertShown();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->getMessage(), c.message);
        engine::Node* menu = alert->getChildByTag(KWAlertLayer::kTagMenu);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getChildByTag(KWAlertLayer::kTagCloseButton) != nullptr, c.secondButton);
        EXPECT_FALSE(webView()->isVisible());
        // For code 1 the button hands a store page to the platform and the web view only has to
        // come back. For the other codes the load is waited for before visibility is checked and
        // the next case starts.
        if (c.code == 1) {
            pressAlert();
            auto& platform =
                static_cast<engine::HeadlessPlatformSupportJava&>(engine::JavaBridge::getInstance().platformSupport());
            EXPECT_EQ(platform.callTexts().back(), "launchUrl(market://details?id=com.twitter.android)");
        } else {
            pressAlert();
            ASSERT_TRUE(runUntilLoaded());
        }
        EXPECT_TRUE(webView()->isVisible());
    }
}

} // namespace
