/*
 * Runs the title screen against a loopback server and checks how its layer moves through its
 * phases, registers a player, sends a kept crash log and reacts to keys and buttons. The tests
 * prepare stored values, files and server routes or faults first, because the layer acts on them
 * once it is entered, and then step frames until a phase, a request or an alert is reached.
 * Results are read from the two key-value stores, the files and the server's record of requests.
 * The parameterized suites build on TitleLayerTest and run one body over a table of named cases.
 * Tests that take the title off stage hold a reference of their own to keep the layer alive.
 */
#include "Classes/Title/TitleTestFixture.h"

#include "Title/TitleMenuLayer.h"
#include "Title/TitleScene.h"

#include "engine/base/Base64.h"
#include "engine/director/TransitionScene.h"
#include "engine/input/EventKeyboard.h"
#include "engine/scene/Scene.h"
#include "support/KeptBattle.h"

#include <utime.h>

#include <chrono>
#include <ctime>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Fault = server::LoopbackGameServer::Fault;
using namespace std::chrono_literals;

class TitleLayerTest : public TitleTestFixture {
protected:
    // Both stores are fetched anew on each call and not kept as pointers, so a test can destroy
    // the secure store and read it again from what was written.
    static engine::SecureStore* secure() { return engine::SecureStore::getInstance(); }
    static engine::UserDefault* plain() { return engine::UserDefault::getInstance(); }

    bool battleJsonExists() const
    {
        return engine::FileUtils::getInstance()->isFileExist(_dir.file(BattleDataManager::kBattleJsonFileName));
    }

    // A kept battle whose document was last written `age` seconds before the clock's whole second.
    void writeBattleAged(long age)
    {
        ASSERT_TRUE(testsupport::writeKeptBattle({}));
        // File times are whole seconds here. Rounding the clock up would make a save of 259200 s
        // look up to a second younger and push it below the three-day limit.
        const std::time_t now = static_cast<std::time_t>(std::floor(engine::Clock::nowSeconds()));
        // Access time and modification time are set alike.
        utimbuf times{now - age, now - age};
        ASSERT_EQ(utime(_dir.file(BattleDataManager::kBattleJsonFileName).c_str(), &times), 0);
    }

    std::string crashLogPath() const { return _dir.file(TitleLayer::kCrashLogFile); }

    bool crashLogExists() const { return engine::FileUtils::getInstance()->isFileExist(crashLogPath()); }

    int decideSounds() const
    {
        int count = 0;
        for (const engine::AudioCall& call : _audio->calls()) {
            // A true comparison adds 1. The arguments are checked for being empty before the first
            // one is read.
            count += call.name == "playEffect" && !call.args.empty() && call.args[0] == TitleLayer::kDecideSound;
        }
        return count;
    }
};

// ---- the layout -------------------------------------------------------------------------------

TEST_F(TitleLayerTest, ThePackagedLayoutShowsTheStartButtonAndBindsTheIdLabels)
{
    TitleLayer* layer = enterTitle();
    ASSERT_NE(layer, nullptr) << "the layout ships with the app";
    auto* start = dynamic_cast<engine::ControlButton*>(layer->getChildByTag(kStartButtonTag));
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isVisible());
    EXPECT_NE(dynamic_cast<engine::ControlButton*>(layer->getChildByTag(kMenuButtonTag)), nullptr);
    // Label numbers start at 1; a number past either end gives null.
    for (int number = 1; number <= TitleLayer::kIdLabelCount; ++number) {
        EXPECT_NE(layer->getIdLabel(number), nullptr) << "id" << number;
    }
    EXPECT_EQ(layer->getIdLabel(0), nullptr);
    EXPECT_EQ(layer->getIdLabel(6), nullptr);
    EXPECT_NE(layer->getAnimationManager(), nullptr);
    _driver.stepFrames(1);
    EXPECT_TRUE(layer->isRunning()) << "the scene's last contents state, a frame later, runs its layer";
    EXPECT_FALSE(_log->contains("not found")) << ::testing::PrintToString(_log->lines());
}

TEST_F(TitleLayerTest, WithoutItsLayoutTheTitleShowsItsBareFrame)
{
    // With a root that holds no layout the scene is still created and run, but its contents stack
    // stays empty and the log names the file.
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(_dir.file("nowhere/"));
    KWScene* scene = SceneManager::sharedManager()->create(scene_def::SCENE_TITLE);
    ASSERT_NE(scene, nullptr);
    director()->runWithScene(scene);
    _driver.stepFrames(5);
    EXPECT_TRUE(scene->isEmptyContentsLayerStack());
    EXPECT_TRUE(_log->contains(TitleLayer::kLayoutFile));
}

// ---- phases -----------------------------------------------------------------------------------

// The scene steps its running layer from the frame the layer is pushed, while the white fade is
// still on: nothing may happen before the fade has ended.
TEST_F(TitleLayerTest, NothingRunsUntilTheFadeIntoTheTitleHasEnded)
{
    // Four days, 345600 s, is past the limit, so the clean-up would delete this save as soon as it
    // ran.
    writeBattleAged(4 * 86400);
    plain()->setBoolForKey("tutoBattleFLg", true);
    // Something for the title to fade in from.
    director()->runWithScene(engine::Scene::create());
    _driver.stepFrames(1);
    SceneManager::sharedManager()->replace(scene_def::SCENE_TITLE, scene_def::TRANSITION_FADE_WHITE, 0.5f);

    std::vector<int> phasesDuringFade;
    TitleLayer* layer = nullptr;
    for (int frame = 0; frame < 120; ++frame) {
        _driver.stepFrames(1);
        // The fade is over once the director's running scene is no longer a transition; 120 frames
        // are the upper bound for a fade of 0.5 s.
        if (dynamic_cast<engine::TransitionScene*>(director()->getRunningScene()) == nullptr) {
            break;
        }
        // Looked up in each frame, because the layer may not be there in the first ones.
        layer = layerOf(shownScene());
        if (layer != nullptr) {
            phasesDuringFade.push_back(layer->getPhase());
        }
    }
    ASSERT_NE(layer, nullptr);
    // Without enough samples the comparison below would hold even for an empty list.
    ASSERT_GT(phasesDuringFade.size(), 10u) << "the layer is stepped during the fade";
    // Compared as a whole list, so a failure prints the full sequence of phases.
    EXPECT_EQ(phasesDuringFade, std::vector<int>(phasesDuringFade.size(), TitleLayer::PHASE_WAIT_TRANSITION));
    EXPECT_EQ(_server.requestCount(), 0u);
    EXPECT_TRUE(battleJsonExists());
    EXPECT_TRUE(plain()->getBoolForKey("tutoBattleFLg", false));

    // The same save, flag and server now show the work that was held back: the battle is deleted
    // and one registration goes out.
    ASSERT_TRUE(untilPhase(layer, TitleLayer::PHASE_READY));
    EXPECT_FALSE(battleJsonExists()) << "the clean-up ran after the fade";
    EXPECT_EQ(requestsTo(kRegistrationPath), 1);
}

struct CleanUpCase {
    const char* name;
    // Seconds since the battle document was written; negative for no document at all.
    long age;
    // Whether the clean-up is expected to act: it clears the flag and deletes the save, if there
    // is one.
    bool cleaned;
};

// gtest finds this by the argument's type and prints the case name; without it a failure would
// show the struct's raw bytes.
void PrintTo(const CleanUpCase& c, std::ostream* out)
{
    *out << c.name;
}

// Inherits the fixture's helpers and adds the case read through GetParam().
class TitleCleanUpTest : public TitleLayerTest, public ::testing::WithParamInterface<CleanUpCase> {};

TEST_P(TitleCleanUpTest, ABattleSaveIsDeletedOnceItIsThreeDaysOld)
{
    const CleanUpCase& c = GetParam();
    if (c.age >= 0) {
        writeBattleAged(c.age);
    }
    plain()->setBoolForKey("tutoBattleFLg", true);
    TitleLayer* layer = enterTitle();
    ASSERT_NE(layer, nullptr);
    // The phases are ordered numbers, so a greater one means that the clean-up is behind.
    ASSERT_TRUE(_driver.stepUntil([&] { return layer->getPhase() > TitleLayer::PHASE_CLEAN_UP; }));

    // The save remains when it was written and not cleaned. With an age of -1 nothing was written,
    // so none is expected although that case counts as cleaned.
    EXPECT_EQ(battleJsonExists(), c.age >= 0 && !c.cleaned);
    EXPECT_EQ(plain()->getBoolForKey("tutoBattleFLg", false), !c.cleaned);
    // The stage data must go or stay together with the battle document.
    const bool stageSaved = engine::FileUtils::getInstance()->isFileExist(
        _dir.file(BattleDataManager::fileNameOfDataID(BattleDataManager::SAVE_DATA_STAGE)));
    EXPECT_EQ(stageSaved, c.age >= 0 && !c.cleaned);
}

// Three days are 3 * 86400 = 259200 s. At exactly that age the save goes, one second earlier it
// stays.
INSTANTIATE_TEST_SUITE_P(Ages, TitleCleanUpTest,
                         ::testing::Values(CleanUpCase{"ThreeDays", 259200, true},
                                           CleanUpCase{"OneSecondLess", 259199, false},
                                           CleanUpCase{"JustWritten", 0, false},
                                           // The platform reads a missing file's time as 0.
                                           CleanUpCase{"NoDocumentCountsAsOld", -1, true}),
                         [](const ::testing::TestParamInfo<CleanUpCase>& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // so the case names are single words.
                             return std::string(info.param.name);
                         });

// ---- registration -----------------------------------------------------------------------------

TEST_F(TitleLayerTest, AFirstStartReportsTheInstallThenRegistersAndKeepsTheLoginProtected)
{
    // The delay holds the layer in its registering phase long enough for the tap on start to fall
    // into it.
    _server.failPath(kRegistrationPath, Fault::stallFor(300ms));
    TitleLayer* layer = enterTitle();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(untilPhase(layer, TitleLayer::PHASE_REGISTERING));
    tapStart(layer);
    EXPECT_EQ(advertisingIdRequests(), 0) << "start waits for the registration";
    _server.clearFaults();
    ASSERT_TRUE(untilPhase(layer, TitleLayer::PHASE_READY));

    // The install report and the registration; the early tap on start has added nothing.
    ASSERT_EQ(_server.requestCount(), 2u);
    std::optional<server::LoopbackGameServer::Request> report = lastRequestTo(kNewInstallPath);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->method, "GET");
    EXPECT_TRUE(report->body.empty()) << "the one-way report carries no body";
    std::optional<server::LoopbackGameServer::Request> registration = lastRequestTo(kRegistrationPath);
    ASSERT_TRUE(registration.has_value());
    EXPECT_EQ(registration->method, "POST");
    // rfind() with position 0 can match only at the very start, so this checks how the body
    // begins.
    EXPECT_EQ(registration->body.rfind("ver_app=", 0), 0u);
    // There is no login to send along yet.
    EXPECT_FALSE(registration->field("ldata").has_value());
    EXPECT_TRUE(plain()->getBoolForKey("eeafNewFlg", false));

    // The login blob is the reply's body as it came; the keys are the reply's fields.
    EXPECT_EQ(secure()->getStringForKey("preRequestData"), engine::Base64::encode(kRegistered));
    EXPECT_EQ(secure()->getStringForKey("userData"), "ud-1");
    EXPECT_EQ(secure()->getStringForKey("numKey"), "nk-2");
    EXPECT_EQ(secure()->getStringForKey("strKey"), "sk-3");
    EXPECT_EQ(secure()->getStringForKey("userId"), "10042");
    // The account keys must not appear in the ordinary preferences, not even as empty entries.
    for (const char* key : {"preRequestData", "userData", "numKey", "strKey", "userId"}) {
        EXPECT_FALSE(plain()->hasKey(key)) << key << " stays out of the plain store";
    }
    EXPECT_EQ(layer->getIdLabel(1)->getString(), "ID:10042");

    // Written, not only held: a fresh read of the protected store finds them.
    engine::SecureStore::destroyInstance();
    EXPECT_EQ(secure()->getStringForKey("userId"), "10042");
    EXPECT_EQ(secure()->getStringForKey("preRequestData"), engine::Base64::encode(kRegistered));
}

TEST_F(TitleLayerTest, ARegistrationReplyWithoutTheFieldsStoresEmptyTexts)
{
    // A success code without account fields is accepted, unlike a field of the wrong type, which
    // the failure cases below turn into an alert.
    _server.setRoute(kRegistrationPath, R"({"error_cd": 0})");
    TitleLayer* layer = enterReadyTitle();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(secure()->getStringForKey("preRequestData"), engine::Base64::encode(kAccepted));
    EXPECT_TRUE(secure()->hasKey("userId"));
    // With "unset" as fallback, an empty result means that an empty text was really stored.
    EXPECT_EQ(secure()->getStringForKey("userId", "unset"), "");
    EXPECT_EQ(secure()->getStringForKey("numKey", "unset"), "");
}

// What is stored before the title starts, and which of the two requests it should cause.
struct StoredLoginCase {
    const char* name;
    // Null for no stored login blob.
    const char* blob;
    // Also the expected value of "eeafNewFlg", which is set when the report goes out.
    bool reportsInstall;
    bool registers;
};

void PrintTo(const StoredLoginCase& c, std::ostream* out)
{
    *out << c.name;
}

class TitleStoredLoginTest : public TitleLayerTest, public ::testing::WithParamInterface<StoredLoginCase> {};

TEST_P(TitleStoredLoginTest, TheStoredLoginDecidesReportAndRegistration)
{
    const StoredLoginCase& c = GetParam();
    if (c.blob != nullptr) {
        storeLoginData(c.blob);
    }
    TitleLayer* layer = enterReadyTitle();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(requestsTo(kNewInstallPath), c.reportsInstall ? 1 : 0);
    EXPECT_EQ(requestsTo(kRegistrationPath), c.registers ? 1 : 0);
    EXPECT_EQ(plain()->getBoolForKey("eeafNewFlg", false), c.reportsInstall);
    // A registration replaces the blob, so it is compared where none took place. This also keeps
    // the null blob of the first case out of the comparison.
    if (!c.registers) {
        EXPECT_EQ(secure()->getStringForKey("preRequestData"), c.blob);
    }
}

// A missing and an empty blob both count as a new install. The text "nothing" registers without a
// report, and any real blob here sends neither request.
INSTANTIATE_TEST_SUITE_P(Blobs, TitleStoredLoginTest,
                         ::testing::Values(StoredLoginCase{"None", nullptr, true, true},
                                           StoredLoginCase{"Empty", "", true, true},
                                           StoredLoginCase{"PlaceholderNothing", "nothing", false, true},
                                           StoredLoginCase{"Registered", "bG9naW4=", false, false}),
                         [](const ::testing::TestParamInfo<StoredLoginCase>& info) {
                             return std::string(info.param.name);
                         });

// How the server reacts: with a JSON document, by closing the connection unanswered, or with a raw
// body that does not decode.
enum class Answer { Json, NoResponse, Undecodable };

struct RegistrationFailureCase {
    const char* name;
    Answer answer;
    // Served for Answer::Json and null for the other two kinds.
    const char* reply;
    // The alert over the title; empty when the title is left.
    const char* alert;
};

void PrintTo(const RegistrationFailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class TitleRegistrationFailureTest : public TitleLayerTest,
                                     public ::testing::WithParamInterface<RegistrationFailureCase> {};

TEST_P(TitleRegistrationFailureTest, AFailedRegistrationStoresNothingAndAlerts)
{
    const RegistrationFailureCase& c = GetParam();
    // The route is prepared before the title is entered, because the registration starts without
    // any action of the player.
    if (c.answer == Answer::NoResponse) {
        _server.failPath(kRegistrationPath, Fault::closeWithoutAnswer());
    } else if (c.answer == Answer::Undecodable) {
        _server.setRawRoute(kRegistrationPath, "not base64 at all!", "text/plain");
    } else {
        _server.setRoute(kRegistrationPath, c.reply);
    }
    TitleLayer* layer = enterTitle();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(_driver.stepUntil([&] {
        // Once the title is replaced its layer is gone.
        return shownScene()->getSceneId() != scene_def::SCENE_TITLE || alertOf(layer) != nullptr;
    }));
    // Whatever the failure, no part of an account may be kept, or the next start would take the
    // player for registered.
    EXPECT_FALSE(secure()->hasKey("preRequestData"));
    EXPECT_FALSE(secure()->hasKey("userId"));

    if (*c.alert == '\0') {
        // Lets the change of scene finish before the maintenance scene and its document are read.
        _driver.stepFrames(2);
        EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_MAINTENANCE);
        ASSERT_NE(MaintenanceScene::getDownloadJsonList(), nullptr);
        EXPECT_EQ(MaintenanceScene::getDownloadJsonList()->getStringByKey("message", ""), "closed");
        // The title's layer has gone with its scene, so the checks below must not touch it.
        return;
    }
    KWAlertLayer* alert = alertOf(layer);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getMessage(), c.alert);
    EXPECT_EQ(layer->getPhase(), TitleLayer::PHASE_REGISTERING);
    // The phase has to stay the same over these frames; nothing is sent again until the alert is
    // answered.
    _driver.stepFrames(30);
    EXPECT_EQ(layer->getPhase(), TitleLayer::PHASE_REGISTERING) << "a failure waits for the player";
}

// Success needs a numeric error_cd of 0 and account keys of a usable type. 0.5 cut to an integer,
// or false read as a number, would also give 0 and pass as success, hence their own cases. Most
// refused codes come with a member_id, so that the code alone decides. 999996 leads to the store
// alert, and 999998 leaves the title for the maintenance scene.
INSTANTIATE_TEST_SUITE_P(
    Replies, TitleRegistrationFailureTest,
    ::testing::Values(
        RegistrationFailureCase{"NoResponse", Answer::NoResponse, nullptr, "[retry]"},
        RegistrationFailureCase{"Undecodable", Answer::Undecodable, nullptr, "[retry]"},
        RegistrationFailureCase{"EmptyDocument", Answer::Json, "{}", "[retry]"},
        RegistrationFailureCase{"NoErrorCode", Answer::Json, R"({"member_id": "1"})", "[retry]"},
        RegistrationFailureCase{"OtherCode", Answer::Json, R"({"error_cd": 5, "member_id": "1"})", "[retry]"},
        // A code that is not a number is no success, whatever it would read as.
        RegistrationFailureCase{"NullCode", Answer::Json, R"({"error_cd": null, "member_id": "1"})", "[retry]"},
        RegistrationFailureCase{"TextCode", Answer::Json, R"({"error_cd": "0", "member_id": "1"})", "[retry]"},
        RegistrationFailureCase{"ObjectCode", Answer::Json, R"({"error_cd": {}, "member_id": "1"})", "[retry]"},
        RegistrationFailureCase{"ArrayCode", Answer::Json, R"({"error_cd": [0], "member_id": "1"})", "[retry]"},
        RegistrationFailureCase{"FractionCode", Answer::Json, R"({"error_cd": 0.5, "member_id": "1"})", "[retry]"},
        RegistrationFailureCase{"FalseCode", Answer::Json, R"({"error_cd": false, "member_id": "1"})", "[retry]"},
        // Account keys of another type would be stored empty and the account lost.
        RegistrationFailureCase{"ObjectKey", Answer::Json, R"({"error_cd": 0, "member_id": {"id": 1}})", "[retry]"},
        RegistrationFailureCase{"ArrayKey", Answer::Json, R"({"error_cd": 0, "num_key": ["nk"]})", "[retry]"},
        RegistrationFailureCase{"NullKey", Answer::Json, R"({"error_cd": 0, "str_key": null})", "[retry]"},
        RegistrationFailureCase{"BooleanKey", Answer::Json, R"({"error_cd": 0, "user_data": true})", "[retry]"},
        RegistrationFailureCase{"StoreUpdate", Answer::Json, R"({"error_cd": 999996})",
                                "DuskHollow[latest]DuskHollow[store]"},
        RegistrationFailureCase{"Maintenance", Answer::Json, R"({"error_cd": 999998, "message": "closed"})", ""}),
    [](const ::testing::TestParamInfo<RegistrationFailureCase>& info) { return std::string(info.param.name); });

TEST_F(TitleLayerTest, TheRetryOfAFailedRegistrationRegisters)
{
    _server.setRoute(kRegistrationPath, R"({"error_cd": 5})");
    TitleLayer* layer = enterTitle();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(_driver.stepUntil([&] { return alertOf(layer) != nullptr; }));

    // The route is changed before the press, because the press sends the second request.
    _server.setRoute(kRegistrationPath, kRegistered);
    alertOf(layer)->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    ASSERT_TRUE(untilPhase(layer, TitleLayer::PHASE_READY));
    // The refused request and its retry.
    EXPECT_EQ(requestsTo(kRegistrationPath), 2);
    EXPECT_EQ(secure()->getStringForKey("userId"), "10042");
    EXPECT_EQ(decideSounds(), 1);
}

TEST_F(TitleLayerTest, TheStoreAlertOfTheRegistrationOpensTheStore)
{
    _server.setRoute(kRegistrationPath, R"({"error_cd": 999996})");
    TitleLayer* layer = enterTitle();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(_driver.stepUntil([&] { return alertOf(layer) != nullptr; }));
    // Drops the calls made while entering the title, so the list below holds what the press
    // caused.
    _platform->clearCalls();
    alertOf(layer)->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    EXPECT_EQ(_platform->callTexts(),
              std::vector<std::string>{"launchUrl(market://details?id=" + KWScene::getStorePackageId() + ")"});
    // Going to the store is not a retry: no second registration is sent.
    EXPECT_EQ(requestsTo(kRegistrationPath), 1);
}

// ---- the crash log ----------------------------------------------------------------------------

struct CrashLogCase {
    const char* name;
    Answer answer;
    // Null where no JSON body is served.
    const char* reply;
    // For Answer::Json, a value other than 200 makes the server fail with that status and ignore
    // the reply. The 0 of the unanswered case is never used.
    int status;
    // True for the accepted case alone; after any other outcome the log must still be there for a
    // later attempt.
    bool deleted;
};

void PrintTo(const CrashLogCase& c, std::ostream* out)
{
    *out << c.name;
}

class TitleCrashLogTest : public TitleLayerTest, public ::testing::WithParamInterface<CrashLogCase> {};

TEST_P(TitleCrashLogTest, TheCrashLogIsDeletedOnlyOnceTheServerTookIt)
{
    const CrashLogCase& c = GetParam();
    // Field separators, escapes and line ends must all arrive as they are, in one field.
    const std::string log = "assert failed: a&b=c%2Fd#e\nline 2\tldata=forged&bdj=x\n";
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(log, crashLogPath()));
    // With a login stored the title skips its registration and sends the login along with the log.
    storeLoginData("bG9naW4=");
    // The kind of answer is tested before the status, so the status 0 of the unanswered case is
    // not served as a server error.
    if (c.answer == Answer::NoResponse) {
        _server.failPath(kCrashLogPath, Fault::closeWithoutAnswer());
    } else if (c.answer == Answer::Undecodable) {
        _server.setRawRoute(kCrashLogPath, "not base64 at all!", "text/plain");
    } else if (c.status != 200) {
        _server.failPath(kCrashLogPath, Fault::serverError(c.status));
    } else {
        _server.setRoute(kCrashLogPath, c.reply);
    }
    TitleLayer* layer = enterReadyTitle();
    ASSERT_NE(layer, nullptr);
    // Being ready does not mean that the log has been answered, so the reply is awaited before the
    // file is checked.
    answersArrive();

    std::optional<server::LoopbackGameServer::Request> sent = lastRequestTo(kCrashLogPath);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->method, "POST");
    // Sent without escaping, the text would break at its first "&" and arrive as "assert failed:
    // a".
    EXPECT_EQ(sent->field(TitleLayer::kCrashLogField), log);
    EXPECT_EQ(sent->field("ldata"), "bG9naW4=");
    int bdjFields = 0;
    for (const auto& field : sent->fields) {
        // Counts the fields of this name. The "&bdj=x" inside the log must not arrive as a field
        // of its own.
        bdjFields += field.first == TitleLayer::kCrashLogField;
    }
    EXPECT_EQ(bdjFields, 1);
    EXPECT_EQ(crashLogExists(), !c.deleted);
}

// A status of 200 is not enough: the reply must decode and carry an error_cd of 0, so a refusal or
// a missing code keeps the file.
INSTANTIATE_TEST_SUITE_P(Replies, TitleCrashLogTest,
                         ::testing::Values(CrashLogCase{"Accepted", Answer::Json, R"({"error_cd": 0})", 200, true},
                                           CrashLogCase{"Refused", Answer::Json, R"({"error_cd": 1})", 200, false},
                                           CrashLogCase{"NoErrorCode", Answer::Json, R"({"ok": true})", 200, false},
                                           CrashLogCase{"ServerError", Answer::Json, nullptr, 503, false},
                                           CrashLogCase{"NoResponse", Answer::NoResponse, nullptr, 0, false},
                                           CrashLogCase{"Undecodable", Answer::Undecodable, nullptr, 200, false}),
                         [](const ::testing::TestParamInfo<CrashLogCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TitleLayerTest, ALongCrashLogGoesOutAsItsEndOnWholeCharacters)
{
    const std::size_t cap = TitleLayer::kCrashLogMaxBytes;
    EXPECT_EQ(TitleLayer::crashLogText("short"), "short");
    // A text of exactly the limit goes out whole; cutting starts one byte above it.
    const std::string exact(cap, 'x');
    EXPECT_EQ(TitleLayer::crashLogText(exact), exact);

    // The cut falls inside a two-byte character: the text starts after it.
    std::string log = "head" + std::string("\xC3\xA9") + std::string(cap - 4, 'y') + "END";
    // The length is 4 + 2 + (cap - 4) + 3 = cap + 5. Dropping 5 bytes removes "head" and the
    // character's first byte. Its second byte cannot stand alone and is dropped too, which leaves
    // cap - 1 bytes.
    ASSERT_EQ(log.size() - cap, 5u) << "the cut falls on the character's second byte";
    std::string sent = TitleLayer::crashLogText(log);
    // Compared inside EXPECT_TRUE, so a failure prints the size and not two very long texts.
    EXPECT_TRUE(sent == std::string(cap - 4, 'y') + "END") << sent.size() << " bytes";

    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(log, crashLogPath()));
    // The log is now sent for real, and the field must equal what crashLogText() returned.
    ASSERT_NE(enterReadyTitle(), nullptr);
    answersArrive();
    std::optional<server::LoopbackGameServer::Request> request = lastRequestTo(kCrashLogPath);
    ASSERT_TRUE(request.has_value());
    EXPECT_TRUE(request->field(TitleLayer::kCrashLogField) == sent);
}

TEST_F(TitleLayerTest, TheCrashLogIsDeletedEvenWhenTheTitleIsGoneByTheAnswer)
{
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("boom\n", crashLogPath()));
    // The answer is held back so that it comes after the title has been replaced.
    _server.failPath(kCrashLogPath, Fault::stallFor(300ms));
    storeLoginData("bG9naW4=");
    ASSERT_NE(enterTitle(), nullptr);
    // A stored login means no install report and no registration, so the first request counted is
    // the one for the crash log.
    ASSERT_TRUE(_driver.stepUntil([&] { return _server.requestCount() >= 1; }));
    SceneManager::sharedManager()->replace(scene_def::SCENE_WEB);
    _driver.stepFrames(2);
    ASSERT_EQ(shownScene()->getSceneId(), scene_def::SCENE_WEB);

    answersArrive();
    // Deleting the file must therefore not depend on the layer that sent it.
    EXPECT_FALSE(crashLogExists());
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_WEB);
}

// ---- a title that has gone --------------------------------------------------------------------

TEST_F(TitleLayerTest, ATitleRemovedWhileItsCheckIsOutChangesNothing)
{
    storeLoginData("bG9naW4=");
    // A marker: if the answer to the check were processed, this value would not stay as it is.
    plain()->setStringForKey("pushNoticeId", "notice-7");
    TitleLayer* layer = enterReadyTitle();
    ASSERT_NE(layer, nullptr);
    KWScene* title = shownScene();
    _server.failPath(kVersionPath, Fault::stallFor(300ms));
    tapStart(layer);
    // The check goes out once the advertising id is known, so the test delivers one by hand.
    quorel::plugin::PlatformSupport::receiveAdvertisingId("ad-1", true);
    ASSERT_TRUE(_driver.stepUntil([&] { return _server.requestCount() >= 1; }));

    // Off stage but alive: the scene's contents stack still holds it.
    engine::RefPtr<TitleLayer> kept(layer);
    layer->removeFromParent();
    answersArrive();
    // Extra frames in which a late reaction to the answer would still show.
    _driver.stepFrames(10);

    EXPECT_EQ(requestsTo(kVersionPath), 1);
    EXPECT_EQ(director()->getRunningScene(), title) << "the answer led nowhere";
    EXPECT_EQ(alertOf(layer), nullptr);
    EXPECT_EQ(plain()->getStringForKey("pushNoticeId"), "notice-7") << "nobody read the answer";
}

TEST_F(TitleLayerTest, ATitleRemovedBeforeTheAdvertisingIdArrivesSendsNoCheck)
{
    storeLoginData("bG9naW4=");
    TitleLayer* layer = enterReadyTitle();
    ASSERT_NE(layer, nullptr);
    tapStart(layer);
    // The id has been asked for but not delivered, which is the moment the title is taken away.
    ASSERT_EQ(advertisingIdRequests(), 1);
    engine::RefPtr<TitleLayer> kept(layer);
    layer->removeFromParent();

    // The late id must neither be stored in the layer nor start the version check.
    quorel::plugin::PlatformSupport::receiveAdvertisingId("ad-1", true);
    _driver.stepFrames(5);
    EXPECT_EQ(requestsTo(kVersionPath), 0);
    EXPECT_EQ(layer->getAdvertisingId(), "");
}

TEST_F(TitleLayerTest, ATitleRemovedDuringItsRegistrationRegistersAgainWhenBack)
{
    _server.failPath(kRegistrationPath, Fault::stallFor(300ms));
    TitleLayer* layer = enterTitle();
    ASSERT_NE(layer, nullptr);
    KWScene* title = shownScene();
    ASSERT_TRUE(untilPhase(layer, TitleLayer::PHASE_REGISTERING));
    // Waits until the server has the request, so that the removal falls between the request and
    // its answer.
    ASSERT_TRUE(_driver.stepUntil([&] { return requestsTo(kRegistrationPath) == 1; }));

    engine::RefPtr<TitleLayer> kept(layer);
    layer->removeFromParent();
    _driver.stepFrames(5);
    EXPECT_FALSE(secure()->hasKey("preRequestData")) << "the answer reached nobody";
    EXPECT_EQ(alertOf(layer), nullptr);

    _server.clearFaults();
    // Back on stage, the layer must send the registration again. The first answer was dropped, so
    // waiting for it would never end.
    title->getContainerLayer()->addChild(layer);
    ASSERT_TRUE(untilPhase(layer, TitleLayer::PHASE_READY));
    // The abandoned request and the new one.
    EXPECT_EQ(requestsTo(kRegistrationPath), 2);
    EXPECT_EQ(secure()->getStringForKey("userId"), "10042");
}

// ---- keys and the menu ------------------------------------------------------------------------

TEST_F(TitleLayerTest, TheBackKeyAsksToQuitAndASecondOneClosesTheQuestion)
{
    storeLoginData("bG9naW4=");
    TitleLayer* layer = enterReadyTitle();
    ASSERT_NE(layer, nullptr);
    // Cleared so that the empty list at the end speaks of the two key presses alone.
    _activity->clearCalls();
    _touches.pressKey(engine::KeyCode::Back);
    KWAlertLayer* question = alertOf(layer);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getMessage(), "[quit]");
    EXPECT_NE(question->getChildByTag(KWAlertLayer::kTagMenu)->getChildByTag(KWAlertLayer::kTagCloseButton), nullptr);

    _touches.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(2);
    EXPECT_EQ(alertOf(layer), nullptr);
    // One sound for opening the question and one for closing it.
    EXPECT_EQ(decideSounds(), 2);
    EXPECT_TRUE(_activity->callTexts().empty()) << "the title takes the key, not the platform's quit dialog";
}

TEST_F(TitleLayerTest, TheMenuButtonOpensTheTitleMenuUnlessAnAlertShows)
{
    storeLoginData("bG9naW4=");
    TitleLayer* layer = enterReadyTitle();
    ASSERT_NE(layer, nullptr);
    // Counts the menus among the layer's direct children; each successful cast adds 1.
    auto menus = [&] {
        int count = 0;
        for (engine::Node* child : layer->getChildren()) {
            count += dynamic_cast<TitleMenuLayer*>(child) != nullptr;
        }
        return count;
    };
    tapButton(layer, kMenuButtonTag);
    EXPECT_EQ(menus(), 1);
    EXPECT_EQ(decideSounds(), 1);

    // Raises the quit question while the menu from the tap is still open.
    layer->keyClick(KeyEventHandleLayerObserver::KEY_BACK);
    ASSERT_NE(alertOf(layer), nullptr);
    // Calling the handler directly shows that it refuses by itself, and not merely because an
    // alert caught the tap.
    layer->onPressButtonToHandover(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(menus(), 1);
}

} // namespace
