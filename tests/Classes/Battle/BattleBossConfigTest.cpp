/*
 * Checks how a boss's display configuration is found, read from a property list and filled with
 * defaults. create looks for a file by ID and folder, where a copy under AppData comes before one
 * reached through the search path, and gives null when there is none. Reading replaces the values
 * of an earlier read and falls back to a default where a key is missing or of the wrong kind, but
 * a dictionary that could not be read changes nothing. The tests therefore put their files in
 * place before they call create.
 */
#include "Battle/BattleBossConfig.h"

#include "BattleRecordFixture.h"
#include "Core/File/KWFileUtils.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::FileUtils;

class BattleBossConfigTest : public battletest::BattleRecordTest {
protected:
    void SetUp() override
    {
        BattleRecordTest::SetUp();
        // The packaged half of the resources, found through the search paths.
        ASSERT_TRUE(FileUtils::getInstance()->createDirectory(_dir.file("pack/")));
        FileUtils::getInstance()->addSearchPath(_dir.file("pack/"));
    }

    // Puts a fixture of tests/data/Battle where the game would find it.
    void place(const std::string& fixture, const std::string& destination)
    {
        const std::string to = _dir.file(destination);
        // Creates the folder part up to and including the last slash, so that the copy has
        // somewhere to go: AppData/boss_conf/30533.plist needs AppData/boss_conf/ first.
        ASSERT_TRUE(FileUtils::getInstance()->createDirectory(to.substr(0, to.rfind('/') + 1)));
        ASSERT_TRUE(FileUtils::getInstance()->copyFile(battletest::battleData(fixture), to)) << to;
    }
    // Serves contents for which a broken or nearly empty text is enough, without a fixture file of
    // their own.
    void write(const std::string& destination, const std::string& text)
    {
        const std::string to = _dir.file(destination);
        ASSERT_TRUE(FileUtils::getInstance()->createDirectory(to.substr(0, to.rfind('/') + 1)));
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(text, to));
    }
    // A null array comes out as an empty list, so checks that must tell missing from empty compare
    // the pointer itself. The cast requires each element to be a string.
    static std::vector<std::string> texts(engine::Array* array)
    {
        std::vector<std::string> out;
        if (!array) {
            return out;
        }
        for (engine::Ref* item : *array) {
            out.push_back(static_cast<engine::String*>(item)->getString());
        }
        return out;
    }
};

TEST_F(BattleBossConfigTest, AFullFileFillsEveryValue)
{
    place("boss_conf/30533.plist", "AppData/boss_conf/30533.plist");
    EXPECT_EQ(BattleBossConfig::getPathOfConfigFile(30533, "boss_conf"), "boss_conf/30533.plist");
    BattleBossConfig* config = BattleBossConfig::create(30533, "boss_conf");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->getBossMasterID(), 30533);
    EXPECT_EQ(
        texts(config->getAddCCBsOfFrontEffect()),
        (std::vector<std::string>{"ccbi/battle/boss/ef_front_aura.ccbi", "ccbi/battle/boss/ef_front_spark.ccbi"}));
    // A list that the file does not have is null and not an empty array, so callers have to check
    // before walking it.
    EXPECT_EQ(config->getAddCCBsOfBackEffect(), nullptr);
    EXPECT_EQ(config->getAddCCBsOfBGEffect(), nullptr);
    EXPECT_EQ(config->getAddCCBsByKey(""), nullptr);
    ASSERT_NE(config->getAddCCBs(), nullptr);
    EXPECT_EQ(config->getEmargencyCCBPath(), "ccbi/battle/boss/emergency_30533.ccbi");
    EXPECT_FLOAT_EQ(config->getATIconSizeRate(), 1.3f) << "a number read from its text";
    EXPECT_EQ(config->getATIconAtlasFile(), "images/battle/at_icon_30533.plist");
    EXPECT_FLOAT_EQ(config->getHPBarScale().x, 1.5f);
    EXPECT_FLOAT_EQ(config->getHPBarScale().y, 1.2f);
}

TEST_F(BattleBossConfigTest, ValuesOfTheWrongKindGiveTheDefaults)
{
    // With no copy under AppData, the file is found through the search path that SetUp added.
    place("boss_conf/30600.plist", "pack/boss_conf/30600.plist");
    BattleBossConfig* config = BattleBossConfig::create(30600, "boss_conf");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->getATIconSizeRate(), 0.0f) << "an array is no rate";
    EXPECT_EQ(config->getEmargencyCCBPath(), "");
    EXPECT_EQ(config->getAddCCBs(), nullptr);
    EXPECT_EQ(config->getAddCCBsOfFrontEffect(), nullptr);
    EXPECT_EQ(config->getATIconAtlasFile(), "");
    // Both axes fall back together to 0.6; the single value in the file is not used for the width
    // alone.
    EXPECT_FLOAT_EQ(config->getHPBarScale().x, 0.6f) << "one value is not enough";
    EXPECT_FLOAT_EQ(config->getHPBarScale().y, 0.6f);
}

TEST_F(BattleBossConfigTest, EachReadReplacesWhatTheLastLeft)
{
    BattleBossConfig* config = BattleBossConfig::create();
    // A new configuration has a scale of 0 by 0. The default of 0.6 comes only from reading a
    // dictionary, so the two values tell whether a read took place.
    EXPECT_EQ(config->getHPBarScale().x, 0.0f) << "nothing read yet";
    EXPECT_EQ(config->getHPBarScale().y, 0.0f);
    // The first read fills the front effects, the emergency path and the atlas. The second
    // dictionary has none of them, so anything still set afterwards would be left over from this
    // read.
    config->setup(battletest::plistFixture("boss_conf/30533.plist"));
    ASSERT_NE(config->getAddCCBs(), nullptr);
    engine::Dictionary* next = engine::Dictionary::create();
    auto* layouts = engine::Dictionary::create();
    auto* back = engine::Array::create();
    back->addObject(engine::String::create("ccbi/battle/boss/ef_back.ccbi"));
    layouts->setObject(back, "Back");
    layouts->setObject(engine::String::create("not a list"), "BG");
    next->setObject(layouts, "AddCCBs");
    next->setObject(engine::String::create("0.75"), "ATIconSizeRate");
    // The place in the list decides the axis: 2 is the width, the dictionary in the second place
    // falls back to 0.6 for the height, and the third element is ignored rather than moved up.
    auto* scale = engine::Array::create();
    scale->addObject(engine::String::create("2"));
    scale->addObject(engine::Dictionary::create());
    scale->addObject(engine::String::create("9"));
    next->setObject(scale, "HPBarSizeRate");
    config->setup(next);
    EXPECT_EQ(config->getAddCCBsOfFrontEffect(), nullptr);
    EXPECT_EQ(texts(config->getAddCCBsOfBackEffect()), (std::vector<std::string>{"ccbi/battle/boss/ef_back.ccbi"}));
    EXPECT_EQ(config->getAddCCBsOfBGEffect(), nullptr);
    EXPECT_EQ(config->getEmargencyCCBPath(), "");
    EXPECT_EQ(config->getATIconAtlasFile(), "");
    EXPECT_FLOAT_EQ(config->getATIconSizeRate(), 0.75f);
    EXPECT_FLOAT_EQ(config->getHPBarScale().x, 2.0f);
    EXPECT_FLOAT_EQ(config->getHPBarScale().y, 0.6f) << "an element that is no number reads as the default";

    config->setup(nullptr);
    EXPECT_FLOAT_EQ(config->getATIconSizeRate(), 0.75f) << "nothing read, nothing changed";
    // Only create with an ID sets the boss's ID; reading a dictionary does not supply one.
    EXPECT_EQ(config->getBossMasterID(), 0);
}

TEST_F(BattleBossConfigTest, TheDownloadedFileWinsOverThePackagedOne)
{
    // The two fixtures are placed under one name, so the rate shows which was read: 1.3 comes from
    // the downloaded copy, while the packaged one would give 0.
    place("boss_conf/30600.plist", "pack/character_conf/10011.plist");
    place("boss_conf/30533.plist", "AppData/character_conf/10011.plist");
    BattleBossConfig* config = BattleBossConfig::create(10011, "character_conf");
    ASSERT_NE(config, nullptr);
    EXPECT_FLOAT_EQ(config->getATIconSizeRate(), 1.3f);

    // The folder is part of the lookup, so an ID present in one folder is unknown in another. A
    // failed lookup gives an empty path here and null from create.
    EXPECT_EQ(BattleBossConfig::getPathOfConfigFile(10011, "boss_conf"), "") << "another folder";
    EXPECT_EQ(BattleBossConfig::create(10011, "boss_conf"), nullptr);
    EXPECT_EQ(BattleBossConfig::create(10012, "character_conf"), nullptr);
}

TEST_F(BattleBossConfigTest, AnUnreadableFileLeavesTheValuesAsTheyWere)
{
    // Whether create succeeds depends on the file being there, not on its contents. The ID is set,
    // but nothing is read, so the scale stays at 0 and does not become 0.6.
    write("AppData/boss_conf/40001.plist", "not a property list");
    BattleBossConfig* config = BattleBossConfig::create(40001, "boss_conf");
    ASSERT_NE(config, nullptr) << "the file exists";
    EXPECT_EQ(config->getBossMasterID(), 40001);
    EXPECT_EQ(config->getHPBarScale().x, 0.0f);
    EXPECT_EQ(config->getATIconSizeRate(), 0.0f);

    // This text does parse, to an empty dictionary, so the read takes place and puts the defaults
    // in.
    write("pack/boss_conf/40002.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist><dict/></plist>");
    BattleBossConfig* empty = BattleBossConfig::create(40002, "boss_conf");
    ASSERT_NE(empty, nullptr);
    EXPECT_FLOAT_EQ(empty->getHPBarScale().x, 0.6f) << "a file without the key gives the default scale";
    EXPECT_EQ(empty->getAddCCBsOfFrontEffect(), nullptr);
}

} // namespace
