/*
 * Takes DebugConfig through a save and a load of its plist file, then through a damaged file and a
 * missing writable folder. In the first two tests one object saves and another loads, so whatever
 * the second one finds under a saved key must come from the file.
 */
#include "Classes/Core/Scene/SceneTestFixture.h"

#include "Debug/DebugConfig.h"

#include "engine/base/Value.h"
#include "engine/platform/FileUtils.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

class DebugConfigTest : public SceneTestFixture {
protected:
    std::string configFile() const { return _dir.file("AppData/save/debug_conf.plist"); }
};

TEST_F(DebugConfigTest, WhatIsSavedOnAFreshInstallIsLoadedByTheNextConfig)
{
    // The folder must not exist yet, so that save() is shown to create it.
    ASSERT_FALSE(engine::FileUtils::getInstance()->isDirectoryExist(_dir.file("AppData/save")));
    {
        DebugConfig config;
        EXPECT_FALSE(config.load()) << "nothing saved yet";
        config.set(DebugConfig::PARTY_ID_LIST, engine::Value("101,102,103"));
        config.set(DebugConfig::ENEMY_ID_LIST, engine::Value("9001"));
        EXPECT_TRUE(config.save());
    }
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(configFile()));

    DebugConfig config;
    ASSERT_TRUE(config.load());
    // The keys are written out here instead of using the constants, so a changed constant, which
    // would no longer match files already saved, fails the test.
    EXPECT_EQ(config.get("BattleSaveMaker::PartyIdList").asString(), "101,102,103");
    EXPECT_EQ(config.get("BattleSaveMaker::EnemyIdList").asString(), "9001");
    EXPECT_TRUE(config.get("other").isNull());
}

TEST_F(DebugConfigTest, ADamagedFileLoadsNothingAndKeepsTheMap)
{
    DebugConfig first;
    first.set(DebugConfig::PARTY_ID_LIST, engine::Value("1"));
    ASSERT_TRUE(first.save());
    // Cuts the plist off inside a key. The temporary stream closes at the end of the statement, so
    // the text is in the file before load() reads it.
    std::ofstream(configFile(), std::ios::trunc) << "<plist><dict><key>x";

    DebugConfig config;
    config.set(DebugConfig::ENEMY_ID_LIST, engine::Value("7"));
    EXPECT_FALSE(config.load());
    EXPECT_EQ(config.get(DebugConfig::ENEMY_ID_LIST).asString(), "7");
}

TEST_F(DebugConfigTest, WithoutAWritableFolderNothingIsSaved)
{
    engine::FileUtils::getInstance()->setWritablePath("");
    testsupport::LogCapture log;
    DebugConfig config;
    config.set(DebugConfig::PARTY_ID_LIST, engine::Value("1"));
    EXPECT_FALSE(config.save());
    EXPECT_FALSE(config.load());
    EXPECT_TRUE(log.contains("not saved"));
}

} // namespace
