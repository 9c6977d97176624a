#include "Classes/Debug/DebugServerSceneFixture.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Debug/ImpersonateScene.h"
#include "Debug/Scene.h"

#include "engine/base/Base64.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SecureStore.h"
#include "engine/platform/UserDefault.h"
#include "support/KeptBattle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Fault = server::LoopbackGameServer::Fault;

constexpr const char* kPath = "devj/impersonate/";

// The login the device has before the test; each value is one no reply uses.
constexpr const char* kOldBlob = "T0xELUJMT0I=";
constexpr const char* kOldUserId = "31337";
const std::vector<std::pair<const char*, const char*>> kOldLogin = {{"preRequestData", kOldBlob},
                                                                    {"userData", "OLD-UD"},
                                                                    {"numKey", "OLD-NK"},
                                                                    {"strKey", "OLD-SK"},
                                                                    {"userId", kOldUserId}};

constexpr const char* kSuccess =
    R"({"error_cd":0,"user_data":"UD-4d2f","num_key":"NK-88e1","str_key":"SK-19c7","member_id":"804211"})";

class ImpersonateSceneTest : public DebugServerSceneFixture {
protected:
    void SetUp() override
    {
        DebugServerSceneFixture::SetUp();
        engine::SecureStore* store = credentials();
        for (const auto& [key, value] : kOldLogin) {
            store->setStringForKey(key, value);
        }
        ASSERT_TRUE(store->flush());
        ASSERT_TRUE(testsupport::writeKeptBattle(testsupport::KeptBattle{.fullSet = true}));
    }

    static engine::SecureStore* credentials() { return engine::SecureStore::getInstance(); }
    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }

    ImpersonateScene* openScene()
    {
        _scene = open<ImpersonateScene>(scene_def::SCENE_IMPERSONATE);
        return _scene;
    }

    engine::Label* userIdLabel() const
    {
        return _scene != nullptr ? _scene->getChildByTag<engine::Label>(ImpersonateScene::kUserIdTag) : nullptr;
    }

    // Taps Exec and runs frames until a toast has come in; false when none came within the wall
    // bound.
    bool execUntilToast()
    {
        if (!tap(buttonTitled(_scene, "Exec"))) {
            return false;
        }
        return _driver.stepUntil([&] { return toast() != nullptr; });
    }

    // The label sliding over the scene, or null.
    engine::Label* toast() const
    {
        for (const char* text : {"通信に失敗しました...", "<ERROR>相手が登録されていません", "<ERROR>相手が不正です",
                                 "<ERROR>相手のPreMemberが存在しません", "なりすましに成功しました！"}) {
            if (engine::Label* label = labelShowing(_scene, text)) {
                return label;
            }
        }
        return nullptr;
    }

    bool busy() const { return _activity->isProgressShow().value_or(false); }

    bool battleFileExists(const std::string& name) const
    {
        return engine::FileUtils::getInstance()->isFileExist(_dir.file(name));
    }

    ImpersonateScene* _scene = nullptr;
};

TEST_F(ImpersonateSceneTest, TheSceneShowsTheStoredUserIdInItsLabelAndHopsIt)
{
    ASSERT_NE(openScene(), nullptr);
    engine::Label* label = userIdLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), kOldUserId);
    EXPECT_EQ(label->getColor(), engine::Color3B::YELLOW);
    const float restY = 960.0f / 2.0f + 60.0f;
    _driver.stepSeconds(0.1);
    EXPECT_GT(label->getPositionY(), restY) << "in the air during the hop";
    _driver.stepSeconds(0.5);
    EXPECT_EQ(label->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(label->getPositionY(), restY) << "lands where it began";
}

TEST_F(ImpersonateSceneTest, ExecSendsOnlyTheStoredLoginToTheImpersonationPathWhileBusy)
{
    _server.setRoute(kPath, R"({"error_cd":2})");
    ASSERT_NE(openScene(), nullptr);
    _server.failNext(Fault::stallFor(std::chrono::milliseconds(300)));
    ASSERT_TRUE(tap(buttonTitled(_scene, "Exec")));
    EXPECT_TRUE(busy()) << "the indicator shows while the request is out";
    ASSERT_TRUE(_driver.stepUntil([&] { return toast() != nullptr; }));
    EXPECT_FALSE(busy());

    const server::LoopbackGameServer::Request request = _server.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, kPath);
    EXPECT_EQ(request.field("ldata"), std::optional<std::string>(kOldBlob));
}

struct RefusedCase {
    const char* name;
    std::function<void(server::LoopbackGameServer&)> arrange;
    const char* toast;
};

void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.name;
}

class ImpersonateRefusedTest : public ImpersonateSceneTest, public ::testing::WithParamInterface<RefusedCase> {};

// Every failure ends in its toast with the busy indicator gone, and the device keeps its login,
// its id on screen and its battle.
TEST_P(ImpersonateRefusedTest, AFailureShowsItsToastAndLeavesTheLoginAsItWas)
{
    GetParam().arrange(_server);
    settings()->setIntegerForKey("battleContinueCount", 3);
    ASSERT_NE(openScene(), nullptr);
    ASSERT_TRUE(execUntilToast());

    EXPECT_EQ(toast()->getString(), GetParam().toast);
    EXPECT_FALSE(busy());
    EXPECT_EQ(userIdLabel()->getString(), kOldUserId);
    engine::SecureStore::destroyInstance();
    for (const auto& [key, value] : kOldLogin) {
        EXPECT_EQ(credentials()->getStringForKey(key), value) << key;
    }
    EXPECT_EQ(settings()->getIntegerForKey("battleContinueCount", -1), 3);
    EXPECT_TRUE(battleFileExists(BattleDataManager::kBattleJsonFileName));
}

constexpr const char* kFailed = "通信に失敗しました...";

std::function<void(server::LoopbackGameServer&)> replying(std::string json)
{
    return [json](server::LoopbackGameServer& server) { server.setRoute(kPath, json); };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImpersonateRefusedTest,
    ::testing::Values(
        RefusedCase{"NotRegistered", replying(R"({"error_cd":1})"), "<ERROR>相手が登録されていません"},
        RefusedCase{"Invalid", replying(R"({"error_cd":2})"), "<ERROR>相手が不正です"},
        RefusedCase{"NoPreMember", replying(R"({"error_cd":3})"), "<ERROR>相手のPreMemberが存在しません"},
        RefusedCase{"OtherCode", replying(R"({"error_cd":4})"), kFailed},
        RefusedCase{"NoCode", replying(R"({"user_data":"U","num_key":"N","str_key":"S","member_id":"9"})"), kFailed},
        RefusedCase{"CodeAsText", replying(R"({"error_cd":"0","user_data":"U","num_key":"N","str_key":"S",
                                              "member_id":"9"})"),
                    kFailed},
        RefusedCase{"EmptyDocument", replying("{}"), kFailed},
        RefusedCase{"EmptyStrKey",
                    replying(R"({"error_cd":0,"user_data":"U","num_key":"N","str_key":"","member_id":"9"})"), kFailed},
        RefusedCase{"NoMemberId", replying(R"({"error_cd":0,"user_data":"U","num_key":"N","str_key":"S"})"), kFailed},
        RefusedCase{"KeyOfOtherType",
                    replying(R"({"error_cd":0,"user_data":{"a":1},"num_key":"N","str_key":"S","member_id":"9"})"),
                    kFailed},
        RefusedCase{"NotBase64", [](auto& s) { s.setRawRoute(kPath, "%%%", "text/plain"); }, kFailed},
        RefusedCase{"EmptyBody", [](auto& s) { s.setRawRoute(kPath, "", "text/plain"); }, kFailed},
        RefusedCase{"ServerError", [](auto& s) { s.failPath(kPath, Fault::serverError(503)); }, kFailed},
        RefusedCase{"ConnectionClosed", [](auto& s) { s.failPath(kPath, Fault::closeWithoutAnswer()); }, kFailed}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(ImpersonateSceneTest, ASuccessPutsTheNewLoginInTheProtectedStoreOnlyAndForgetsTheBattle)
{
    _server.setRoute(kPath, kSuccess);
    settings()->setIntegerForKey("battleContinueCount", 3);
    settings()->setBoolForKey("tutoBattleFLg", true);
    settings()->setStringForKey("homeGuestHistory", "5,6");
    settings()->flush();
    ASSERT_NE(openScene(), nullptr);
    const engine::RefPtr<Battle::System> oldSystem(Battle::System::sharedSystem());
    ASSERT_TRUE(execUntilToast());

    EXPECT_EQ(toast()->getString(), "なりすましに成功しました！");
    EXPECT_FALSE(busy());
    EXPECT_EQ(userIdLabel()->getString(), "804211");
    EXPECT_GT(userIdLabel()->getNumberOfRunningActions(), 0u) << "the new id hops";

    const std::string newBlob = engine::Base64::encode(kSuccess);
    engine::SecureStore::destroyInstance();
    EXPECT_EQ(credentials()->getStringForKey("preRequestData"), newBlob) << "as the server sent it, on disk";
    EXPECT_EQ(credentials()->getStringForKey("userData"), "UD-4d2f");
    EXPECT_EQ(credentials()->getStringForKey("numKey"), "NK-88e1");
    EXPECT_EQ(credentials()->getStringForKey("strKey"), "SK-19c7");
    EXPECT_EQ(credentials()->getStringForKey("userId"), "804211");

    engine::UserDefault::destroyInstance();
    for (const auto& [key, value] : kOldLogin) {
        EXPECT_FALSE(settings()->hasKey(key)) << key << " never in the plain store";
    }
    const std::string plain = engine::FileUtils::getInstance()->getStringFromFile(_dir.file("UserDefault.xml"));
    for (const char* secret : {"UD-4d2f", "NK-88e1", "SK-19c7", "804211"}) {
        EXPECT_EQ(plain.find(secret), std::string::npos) << secret;
    }
    EXPECT_EQ(settings()->getIntegerForKey("battleContinueCount", -1), 0);
    EXPECT_FALSE(settings()->getBoolForKey("tutoBattleFLg", true));
    EXPECT_TRUE(settings()->hasKey("homeGuestHistory"));
    EXPECT_EQ(settings()->getStringForKey("homeGuestHistory", "x"), "");

    for (int id :
         {BattleDataManager::SAVE_DATA_STAGE, BattleDataManager::SAVE_DATA_UNITS, BattleDataManager::SAVE_DATA_BATTLES,
          BattleDataManager::SAVE_DATA_COMMANDS, BattleDataManager::SAVE_DATA_PARTY}) {
        EXPECT_FALSE(battleFileExists(BattleDataManager::fileNameOfDataID(id))) << id;
    }
    EXPECT_FALSE(battleFileExists(BattleDataManager::kBattleJsonFileName)) << "no battle can be resumed";
    EXPECT_NE(Battle::System::sharedSystem(), oldSystem.get()) << "the old battle system is gone";
}

TEST_F(ImpersonateSceneTest, NoLogLineCarriesTheReplyOrAnyCredential)
{
    _server.setRoute(kPath, kSuccess);
    ASSERT_NE(openScene(), nullptr);
    _log->clear();
    ASSERT_TRUE(execUntilToast());
    ASSERT_EQ(userIdLabel()->getString(), "804211");
    // The next request goes out with the new login.
    _server.setRoute(kPath, R"({"error_cd":2})");
    _driver.stepSeconds(2.0);
    ASSERT_TRUE(execUntilToast());
    ASSERT_EQ(_server.requestCount(), 2u);
    EXPECT_EQ(_server.requests().back().field("ldata"), std::optional<std::string>(engine::Base64::encode(kSuccess)));

    const std::vector<std::string> lines = _log->lines();
    EXPECT_FALSE(lines.empty()) << "the requests are logged";
    for (const std::string& line : lines) {
        for (const std::string& secret :
             {std::string("UD-4d2f"), std::string("NK-88e1"), std::string("SK-19c7"), std::string("804211"),
              std::string(kOldUserId), std::string("OLD-"), engine::Base64::encode(kSuccess), std::string(kOldBlob)}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

// The server may send the keys as numbers; they are stored as their text.
TEST_F(ImpersonateSceneTest, NumericKeysAreStoredAsTheirText)
{
    _server.setRoute(kPath, R"({"error_cd":0,"user_data":"UD","num_key":7301,"str_key":"SK","member_id":804211})");
    ASSERT_NE(openScene(), nullptr);
    ASSERT_TRUE(execUntilToast());
    EXPECT_EQ(toast()->getString(), "なりすましに成功しました！");
    engine::SecureStore::destroyInstance();
    EXPECT_EQ(credentials()->getStringForKey("numKey"), "7301");
    EXPECT_EQ(credentials()->getStringForKey("userId"), "804211");
    EXPECT_EQ(userIdLabel()->getString(), "804211");
}

// The id shows in its label and nowhere else on the screen.
TEST_F(ImpersonateSceneTest, TheUserIdLabelIsTheOnlyPlaceTheIdShows)
{
    _server.setRoute(kPath, kSuccess);
    ASSERT_NE(openScene(), nullptr);
    ASSERT_TRUE(execUntilToast());
    int shown = 0;
    testsupport::findNode(_scene, [&](engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(node);
        shown += label != nullptr && label->getString().find("804211") != std::string::npos ? 1 : 0;
        return false;
    });
    EXPECT_EQ(shown, 1);
}

TEST_F(ImpersonateSceneTest, TheToastSlidesInStaysAndLeaves)
{
    _server.setRoute(kPath, R"({"error_cd":2})");
    ASSERT_NE(openScene(), nullptr);
    ASSERT_TRUE(execUntilToast());
    engine::RefPtr<engine::Label> shown(toast());
    const float y = 960.0f / 2.0f - 10.0f;
    EXPECT_FLOAT_EQ(shown->getPositionY(), y);
    _driver.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(shown->getPositionX(), 320.0f) << "in the middle while it stays";
    _driver.stepSeconds(1.3);
    EXPECT_EQ(shown->getParent(), nullptr) << "gone after sliding out";
}

TEST_F(ImpersonateSceneTest, BackShowsTheDebugMenuPage)
{
    ASSERT_NE(openScene(), nullptr);
    ASSERT_TRUE(tap(buttonTitled(_scene, "Back")));
    ASSERT_TRUE(_driver.stepUntil([] { return dynamic_cast<Debug::Scene*>(shownScene()) != nullptr; }));
    EXPECT_EQ(dynamic_cast<Debug::Scene*>(shownScene())->getPageId(), 14);
}

} // namespace
