// The data resets on the test's own app folder: what a restart finds in the stores and on disk,
// read as the next request reads it.
#include "Classes/Debug/Menu/DebugMenuTestFixture.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Connection/KWHttpConnection.h"
#include "Core/Save/SaveData.h"
#include "Debug/Menu/DataResetMenu.h"
#include "Resource/ResourcesManager.h"

#include "engine/platform/SecureStore.h"
#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

constexpr const char* kBattleData = R"({"error_cd":0,"stage":{"id":12}})";
constexpr const char* kRegistrationPath = "entry/pre_entry";
constexpr const char* kRegistered =
    R"({"error_cd": 0, "user_data": "ud-1", "num_key": "nk-2", "str_key": "sk-3", "member_id": "10042"})";
constexpr const char* kCredentials[] = {"preRequestData", "userData", "numKey", "strKey", "userId"};

class DataResetMenuTest : public DebugMenuTestFixture {
public:
    void SetUp() override
    {
        DebugMenuTestFixture::SetUp();
        ASSERT_NE(showMenu<Debug::DataResetMenu>(), nullptr);
    }

    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static engine::SecureStore* credentials() { return engine::SecureStore::getInstance(); }

    // A player well into the game: a download of 1.2.3 (unless `dataVersion` is nullopt), newer
    // master data, a login and a battle kept for resuming.
    void playerWith(const std::optional<std::string>& dataVersion)
    {
        if (dataVersion) {
            store()->setStringForKey("dataVersion", *dataVersion);
        } else {
            store()->deleteValueForKey("dataVersion");
        }
        store()->setStringForKey("masterVersion", "0003.0004");
        store()->setBoolForKey("tutoClearFlg", true);
        store()->flush();
        for (const char* key : kCredentials) {
            credentials()->setStringForKey(key, std::string("kept-") + key);
        }
        credentials()->flush();
        ASSERT_TRUE(Battle::System::sharedSystem()->getDataManager()->saveBattleDataWithString(kBattleData));
        ASSERT_TRUE(battleFileExists());
    }

    static bool battleFileExists()
    {
        engine::RefPtr<SaveData> file(SaveData::create(BattleDataManager::kBattleJsonFileName));
        return file->isExist();
    }

    // The reset ran to its end: the title scene is on screen.
    void chooseAndWaitForTitle(unsigned int tag)
    {
        choose(tag);
        ASSERT_TRUE(runUntil([] { return shownSceneId() == scene_def::SCENE_TITLE; }));
    }

    // What a restart reads: the stores from their files.
    static void restart()
    {
        engine::UserDefault::destroyInstance();
        engine::SecureStore::destroyInstance();
    }

    static void expectNoLogin()
    {
        for (const char* key : kCredentials) {
            EXPECT_EQ(credentials()->getStringForKey(key, "absent"), "") << key;
        }
        EXPECT_EQ(KWHttpConnection::loginDataField(), "ldata=");
        EXPECT_FALSE(store()->getBoolForKey("tutoClearFlg", true));
    }
};

TEST_F(DataResetMenuTest, AllLeavesAFirstRunForTheTitle)
{
    _server.setRoute(kRegistrationPath, kRegistered);
    playerWith("1.2.3");
    chooseAndWaitForTitle(70);
    restart();
    expectNoLogin();
    EXPECT_EQ(KWHttpConnection::dataVersion(), "0.0.0");
    EXPECT_EQ(ResourcesManager::sharedManager()->getMasterVersion(), "0000.0000");
    EXPECT_FALSE(battleFileExists());

    // The title that follows registers the device as on its first start, with no old login.
    ASSERT_TRUE(runUntil([&] { return !requestsOn(kRegistrationPath).empty(); }));
    EXPECT_FALSE(requestsOn(kRegistrationPath).front().field("ldata").has_value());
}

struct KeptVersionCase {
    const char* name;
    std::optional<std::string> stored;
    std::string afterRestart;
};

void PrintTo(const KeptVersionCase& kept, std::ostream* out)
{
    *out << kept.name;
}

class DataOnlyResetTest : public DataResetMenuTest, public ::testing::WithParamInterface<KeptVersionCase> {};

TEST_P(DataOnlyResetTest, KeepsTheDataVersionAndResetsTheRest)
{
    playerWith(GetParam().stored);
    chooseAndWaitForTitle(71);
    restart();
    EXPECT_TRUE(store()->hasKey("dataVersion")) << "written even when it was never set";
    EXPECT_EQ(store()->getStringForKey("dataVersion", "absent"), GetParam().afterRestart);
    EXPECT_EQ(KWHttpConnection::dataVersion(), GetParam().afterRestart);
    expectNoLogin();
    EXPECT_EQ(ResourcesManager::sharedManager()->getMasterVersion(), "0000.0000");
    EXPECT_FALSE(battleFileExists());
}

INSTANTIATE_TEST_SUITE_P(Versions, DataOnlyResetTest,
                         ::testing::Values(KeptVersionCase{"Downloaded", "1.2.3", "1.2.3"},
                                           KeptVersionCase{"NeverSet", std::nullopt, "0.0.0"},
                                           KeptVersionCase{"Empty", "", ""}),
                         [](const ::testing::TestParamInfo<KeptVersionCase>& info) { return info.param.name; });

TEST_F(DataResetMenuTest, TheBattleRowTouchesNoData)
{
    playerWith("1.2.3");
    choose(72);
    _driver.stepFrames(3);
    EXPECT_TRUE(debugSceneShown());
    restart();
    EXPECT_EQ(store()->getStringForKey("dataVersion"), "1.2.3");
    EXPECT_EQ(store()->getStringForKey("masterVersion"), "0003.0004");
    for (const char* key : kCredentials) {
        EXPECT_EQ(credentials()->getStringForKey(key), std::string("kept-") + key) << key;
    }
    EXPECT_TRUE(battleFileExists());
}

} // namespace
