/*
 * Drives the battle save debug page end to end against a loopback game server: a test types two id
 * lists, presses Make and steps frames until the page reports its result. The outcome is then read
 * from outside the page, through the requests the server received, the plist files in the writable
 * path, the stored DebugConfig and the battle system's resumable state. A good reply is routed
 * during set-up, so a test that needs another answer replaces the route before it presses Make.
 * The refusal cases send unusable replies through the same steps and expect files and config to
 * stay as they were.
 */
#include "Classes/Debug/DebugSceneTestFixture.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Save/SaveData.h"
#include "Debug/DebugConfig.h"
#include "Debug/Page/BattleSaveMaker.h"
#include "Debug/TestBattleEditBox.h"
#include "support/LogCapture.h"
#include "support/ResourcePack.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/PropertyList.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

using Fault = server::LoopbackGameServer::Fault;
using Maker = Debug::BattleSaveMaker;

// The refusal test plants a file under each of these names and reads each one back, so a save left
// out of this list would go unchecked there.
constexpr std::array<const char*, 3> kTestFiles = {Maker::kStageFile, Maker::kUnitsFile, Maker::kBattlesFile};

class BattleSaveMakerTest : public DebugSceneTestFixture {
public:
    void SetUp() override
    {
        DebugSceneTestFixture::SetUp();
        // Set before a page is opened, so a test that sets no route of its own is answered with
        // this battle.
        _server.setRoute(Maker::kRequestPath, testsupport::serverFixtureText("battle_start.json"));
    }

    Maker* openMaker() { return openDebugPageAs<Maker>(Maker::kPageId); }

    static std::string testFile(const char* name) { return KWFileUtils::writablePathForApp(name); }
    static bool exists(const std::string& path) { return std::filesystem::exists(path); }

    // Null means that no label with the completion text is on the page, which holds both before a
    // make is done and after the label has gone. The cast inside the predicate skips nodes that
    // are not labels before their text is read.
    static engine::Label* completeLabel(Maker* page)
    {
        return dynamic_cast<engine::Label*>(testsupport::findNode(page, [](engine::Node* node) {
            auto* label = dynamic_cast<engine::Label*>(node);
            return label != nullptr && label->getString() == Maker::kCompleteText;
        }));
    }
    // The substitute text lets a missing box fail the caller's comparison with a readable value
    // instead of a null access.
    static std::string boxText(Maker* page, int tag)
    {
        TestBattleEditBox* box = page->getEditBox(tag);
        return box != nullptr ? box->getBoxString() : "(no box)";
    }
    // Sets the box strings directly, without going through a keyboard. Both boxes are checked
    // before either is written, so a missing one leaves the other unchanged. A failed ASSERT
    // returns from this helper only; the calling test carries on.
    static void type(Maker* page, const std::string& party, const std::string& enemy)
    {
        ASSERT_NE(page->getEditBox(Maker::kPartyBoxTag), nullptr);
        ASSERT_NE(page->getEditBox(Maker::kEnemyBoxTag), nullptr);
        page->getEditBox(Maker::kPartyBoxTag)->setBoxString(party);
        page->getEditBox(Maker::kEnemyBoxTag)->setBoxString(enemy);
    }
    // Returns a bool so that callers can stop with ASSERT_TRUE. EXPECT is used inside because
    // googletest's ASSERT macros need a void function, and the null test before the tap keeps a
    // missing button from being tapped.
    bool pressMake(Maker* page)
    {
        auto* button = dynamic_cast<engine::ControlButton*>(page->getChildByTag(Maker::kMakeButtonTag));
        EXPECT_NE(button, nullptr) << "no Make button";
        return button != nullptr && _touches.tap(button);
    }
    // Frames until "Complete!" shows, bounded by wall time.
    bool waitForComplete(Maker* page)
    {
        return _driver.stepUntil([&] { return completeLabel(page) != nullptr; });
    }

    // Stores both lists as if a previous make had left them. Call it before openMaker, since the
    // page fills its boxes when it is entered.
    static void remember(const std::string& party, const std::string& enemy)
    {
        DebugConfig config;
        config.set(DebugConfig::PARTY_ID_LIST, engine::Value(party));
        config.set(DebugConfig::ENEMY_ID_LIST, engine::Value(enemy));
        ASSERT_TRUE(config.save());
    }
    // Loads through a new DebugConfig, so the answer is what was saved and not what the page holds
    // in memory. A failed load and an absent key both give nullopt, which compares unequal to
    // every string, the empty one included.
    static std::optional<std::string> remembered(const char* key)
    {
        DebugConfig config;
        if (!config.load() || config.get(key).isNull()) {
            return std::nullopt;
        }
        return config.get(key).asString();
    }

    // An unreadable file, an absent key and a value that is not an array all end as null, so
    // callers assert the pointer before they count.
    static engine::Array* arrayOfFile(const char* name, const char* key)
    {
        engine::Dictionary* root = engine::PropertyList::readDictionaryFromFile(testFile(name));
        return root != nullptr ? dynamic_cast<engine::Array*>(root->objectForKey(key)) : nullptr;
    }
    // Either kind of save is enough to make a battle resumable, so false means that both checks
    // came back negative.
    static bool battleResumable()
    {
        BattleDataManager* manager = Battle::System::sharedSystem()->getDataManager();
        return manager->isSaveJsonData() || manager->isSaveData();
    }
};

TEST_F(BattleSaveMakerTest, AGoodReplyWritesTheThreeTestSavesAndRemembersTheInput)
{
    Maker* page = openMaker();
    ASSERT_NE(page, nullptr);
    // The enemy list has a space after its comma, and the same text is expected in the request and
    // in the config. Trimming or reformatting the input on the way would fail the checks below.
    type(page, "10011,10012", "20011, 20012");
    ASSERT_TRUE(pressMake(page));
    ASSERT_TRUE(waitForComplete(page)) << "no Complete!";

    const auto requests = requestsOn(Maker::kRequestPath);
    // Exactly one request, so a press that sent twice fails here. Being an ASSERT, it also guards
    // the index 0 used next.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].field("party"), "10011,10012");
    EXPECT_EQ(requests[0].field("enemy"), "20011, 20012");

    engine::Dictionary* stage = engine::PropertyList::readDictionaryFromFile(testFile(Maker::kStageFile));
    ASSERT_NE(stage, nullptr) << "the stage file is a plain plist";
    EXPECT_GT(stage->count(), 0u);
    engine::Array* units = arrayOfFile(Maker::kUnitsFile, "mys");
    ASSERT_NE(units, nullptr);
    // The server answers with a fixed text whatever was typed, so the two units here and the
    // single wave below come from battle_start.json, not from the number of ids in the boxes.
    EXPECT_EQ(units->count(), 2u);
    engine::Array* waves = arrayOfFile(Maker::kBattlesFile, "battles");
    ASSERT_NE(waves, nullptr);
    EXPECT_EQ(waves->count(), 1u);

    // No resumable battle is left behind: the document and the battle's own files are gone.
    EXPECT_FALSE(SaveData::create(BattleDataManager::kBattleJsonFileName)->isExist());
    EXPECT_FALSE(battleResumable());

    EXPECT_EQ(remembered(DebugConfig::PARTY_ID_LIST), "10011,10012");
    EXPECT_EQ(remembered(DebugConfig::ENEMY_ID_LIST), "20011, 20012");

    // The label rises, fades and goes.
    _driver.stepSeconds(1.0);
    EXPECT_EQ(completeLabel(page), nullptr);
}

// Nothing is typed and no remembered list is planted. Empty input is not refused by the page: the
// request still goes out with both fields empty and the make completes.
TEST_F(BattleSaveMakerTest, EmptyBoxesSendEmptyFields)
{
    Maker* page = openMaker();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pressMake(page));
    ASSERT_TRUE(waitForComplete(page));
    const auto requests = requestsOn(Maker::kRequestPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].field("party"), "");
    EXPECT_EQ(requests[0].field("enemy"), "");
}

// A party without units gives the stage and the waves; a units file from an earlier make would
// pair the old party with the new stage, so it goes.
TEST_F(BattleSaveMakerTest, APartyWithoutUnitsWritesTheStageAndTheWavesOnly)
{
    Maker* page = openMaker();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pressMake(page));
    ASSERT_TRUE(waitForComplete(page));
    // Shows that the first make really left a units file. Without this the later check for its
    // absence would also pass if none had ever been written.
    ASSERT_TRUE(exists(testFile(Maker::kUnitsFile)));
    // Lets the first completion label disappear. If it were still on the page, the next
    // waitForComplete would succeed at once on the old label, before the second reply was handled.
    _driver.stepSeconds(1.0);

    // Swapped between the two presses, so only the second make sees a party without units.
    _server.setRoute(Maker::kRequestPath, testsupport::testDataText("Debug/battle_start_no_units.json"));
    type(page, "", "20011");
    ASSERT_TRUE(pressMake(page));
    ASSERT_TRUE(waitForComplete(page));
    EXPECT_TRUE(exists(testFile(Maker::kStageFile)));
    EXPECT_FALSE(exists(testFile(Maker::kUnitsFile)));
    engine::Array* waves = arrayOfFile(Maker::kBattlesFile, "battles");
    ASSERT_NE(waves, nullptr);
    EXPECT_EQ(waves->count(), 1u);
    // A make without units still counts as complete, so its input is remembered like that of any
    // other successful make.
    EXPECT_EQ(remembered(DebugConfig::ENEMY_ID_LIST), "20011");
    EXPECT_FALSE(battleResumable());
    // The reader's refusal of the empty party is the make's affair: no battle is sent to its
    // failed-load step.
    EXPECT_EQ(Battle::System::sharedSystem()->getReservedStep(), 0);
}

// One way for the server to give no usable battle. The two nullable fields steer the test: reply
// decides how the server behaves, and waitedLogLine decides which signal ends the wait. With a
// null log line the test waits for an alert on screen instead.
struct RefusalCase {
    const char* name;
    const char* reply;         // served as the game server's reply; null: the request fails
    const char* waitedLogLine; // what the page logs when it is done with the reply
};

// Builds on the fixture above to reuse its helpers and its set-up; WithParamInterface adds only
// GetParam, without a second test base class.
class BattleSaveMakerRefusalTest : public BattleSaveMakerTest, public ::testing::WithParamInterface<RefusalCase> {};

// Nothing is written, nothing remembered and nothing completed; the boxes keep what was typed and
// the test saves of the last make stay.
TEST_P(BattleSaveMakerRefusalTest, WritesAndRemembersNothing)
{
    const RefusalCase& refusal = GetParam();
    // These differ from the lists typed below (1 against 10011, 2 against 20011), so an unwanted
    // save of the input would show.
    remember("1", "2");
    for (const char* name : kTestFiles) {
        // An ofstream does not create folders, and a failed open would pass silently here, so the
        // parent path is made first. The stream is a temporary that closes at the end of its
        // statement, which puts the text on disk before the page runs.
        std::filesystem::create_directories(std::filesystem::path(testFile(name)).parent_path());
        std::ofstream(testFile(name)) << "earlier";
    }
    // Both branches act on the path that set-up has already given a good reply; this has to happen
    // before the press.
    if (refusal.reply != nullptr) {
        _server.setRoute(Maker::kRequestPath, refusal.reply);
    } else {
        _server.failPath(Maker::kRequestPath, Fault::serverError());
    }
    Maker* page = openMaker();
    ASSERT_NE(page, nullptr);
    type(page, "10011", "20011");
    // Capturing starts before the press, so a line logged while the tap is being handled is not
    // missed.
    testsupport::LogCapture log;
    ASSERT_TRUE(pressMake(page));
    if (refusal.waitedLogLine != nullptr) {
        ASSERT_TRUE(_driver.stepUntil([&] { return log.contains(refusal.waitedLogLine); }))
            << testing::PrintToString(log.lines());
    } else {
        ASSERT_TRUE(_driver.stepUntil([&] { return alertOnScreen() != nullptr; })) << "no retry alert";
    }
    // Most checks below are about things that must not happen. Looking right after the signal
    // could miss a late write or a late label, so the page is settled first.
    settle();

    EXPECT_EQ(completeLabel(page), nullptr);
    EXPECT_EQ(remembered(DebugConfig::PARTY_ID_LIST), "1");
    EXPECT_EQ(remembered(DebugConfig::ENEMY_ID_LIST), "2");
    EXPECT_EQ(boxText(page, Maker::kPartyBoxTag), "10011");
    EXPECT_EQ(boxText(page, Maker::kEnemyBoxTag), "20011");
    for (const char* name : kTestFiles) {
        std::ifstream in(testFile(name));
        std::string content;
        // A deleted file leaves content empty and an overwritten one changes it, so this
        // comparison catches both.
        std::getline(in, content);
        EXPECT_EQ(content, "earlier") << name;
    }
}

// NoBattle is valid JSON with error code 0 but without a battle, and it ends in a log line.
// Unparsable text, error code 500 and a failed request all end in the alert, which is why their
// last field is null.
INSTANTIATE_TEST_SUITE_P(Replies, BattleSaveMakerRefusalTest,
                         ::testing::Values(RefusalCase{"NoBattle", R"({"error_cd":0})", "nothing written"},
                                           RefusalCase{"NotJson", "not a battle", nullptr},
                                           RefusalCase{"RefusedByErrorCode", R"({"error_cd":500})", nullptr},
                                           RefusalCase{"ServerError", nullptr, nullptr}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                             // Becomes the suffix of the test name, so googletest needs it to be
                             // unique and free of spaces and punctuation.
                             return std::string(info.param.name);
                         });

TEST_F(BattleSaveMakerTest, TheBoxesAreRefilledOnEntering)
{
    remember("10011,10012", "20011");
    Maker* page = openMaker();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(boxText(page, Maker::kPartyBoxTag), "10011,10012");
    EXPECT_EQ(boxText(page, Maker::kEnemyBoxTag), "20011");

    // After a make, Back to the resource menu and in again shows the lists of that make.
    type(page, "10013", "20012,20013");
    ASSERT_TRUE(pressMake(page));
    ASSERT_TRUE(waitForComplete(page));
    auto* back = dynamic_cast<engine::ControlButton*>(page->getChildByTag(Maker::kBackButtonTag));
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(_touches.tap(back));
    ASSERT_NE(waitForPage(Maker::kBackPageId), nullptr);
    // The old pointer belongs to the page that was just left and must not be used again, so the
    // variable takes the newly opened page.
    page = openMaker();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(boxText(page, Maker::kPartyBoxTag), "10013");
    EXPECT_EQ(boxText(page, Maker::kEnemyBoxTag), "20012,20013");
}

TEST_F(BattleSaveMakerTest, ItsMembersSitByTagAndTheBoxesAskForCommaSeparatedIds)
{
    Maker* page = openMaker();
    ASSERT_NE(page, nullptr);
    for (int tag : {Maker::kPartyBoxTag, Maker::kEnemyBoxTag}) {
        TestBattleEditBox* box = page->getEditBox(tag);
        ASSERT_NE(box, nullptr) << tag;
        ASSERT_NE(box->getEditBox(), nullptr) << tag;
        EXPECT_EQ(box->getEditBox()->getPlaceHolder(), Maker::kPlaceholder);
        // The inner edit box is expected to keep tag 0. The tag that tells party from enemy is the
        // one given to the page's own getEditBox.
        EXPECT_EQ(box->getEditBox()->getTag(), 0);
    }
    // Both boxes were asserted in the loop above, so the lookups by tag are not checked again from
    // here on.
    EXPECT_EQ(page->getEditBox(Maker::kPartyBoxTag)->getEditTitle()->getString(), "Party unit id");
    EXPECT_EQ(page->getEditBox(Maker::kEnemyBoxTag)->getEditTitle()->getString(), "Enemy unit id");
    // The party box lies above the enemy box.
    EXPECT_GT(page->getEditBox(Maker::kPartyBoxTag)->getPositionY(),
              page->getEditBox(Maker::kEnemyBoxTag)->getPositionY());
    EXPECT_NE(dynamic_cast<engine::ControlButton*>(page->getChildByTag(Maker::kMakeButtonTag)), nullptr);
    EXPECT_NE(dynamic_cast<engine::ControlButton*>(page->getChildByTag(Maker::kBackButtonTag)), nullptr);
}

} // namespace
