/*
 * Checks how the skeletal files of battle characters get from the resource pack to the screen's
 * skeletons. One half has the creator copy pictures, motion files and atlases into a folder per
 * character under battle_tmp/spine and compares the bytes with the pack. A table of plain texts
 * covers the rewriting of atlas page names. The other half loads skeleton data into a cache keyed
 * by master id, which a separate list from character number to master id makes reachable. File
 * paths, textures and the resources manager are process-wide, so the fixture resets them around
 * each test.
 */
#include "Resource/MotionResources.h"

#include "Battle/BattleEnemy.h"
#include "Battle/BattleUnit.h"
#include "Battle/Character.h"
#include "Core/File/KWFileUtils.h"
#include "Resource/MotionResourcesCreator.h"
#include "Resource/ResourcesManager.h"
#include "Resource/SpineActionData.h"
#include "Resource/SpineData.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/TextureCache.h"
#include "engine/skeleton/SkeletonData.h"
#include "support/FakeBattle.h"
#include "support/LogCapture.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::FileUtils;
using Texts = std::vector<std::pair<const char*, const char*>>;

// Ends in a slash because relative paths are appended to it directly, and it also serves as a
// search path.
const std::string kPack = std::string(DH_TEST_DATA_DIR) + "/Resource/motion_pack/";

std::string skin(const std::string& relative)
{
    return kPack + "images/character_skin/" + relative;
}

// Copies of the battle characters' skeletal files, on the fixture pack of tests/data/Resource: the
// app data folder comes first on the search paths, as the start-up sets it, then the pack in place
// of the downloaded resources.
class MotionResourcesTest : public ::testing::Test {
protected:
    // The file utilities are reset first, as a reset after the next two lines would undo them. The
    // writable path is set before the app folder is asked for and before the battle's directory is
    // made, so the copies land in this test's temporary folder.
    void SetUp() override
    {
        FileUtils::getInstance()->resetForTests();
        FileUtils::getInstance()->setWritablePath(_dir.path());
        FileUtils::getInstance()->setSearchPaths({KWFileUtils::writablePathForApp(), kPack});
        // Textures are cached under file paths, so a picture left from an earlier test could
        // answer for a file of this one.
        engine::TextureCache::destroyInstance();
        ResourcesManager::sharedManager()->createDirectoryOfBattleTemp();
    }
    void TearDown() override
    {
        ResourcesManager::Destroy();
        engine::TextureCache::destroyInstance();
        // No frame loop runs here to empty the pool, so the objects that create() made are let go
        // by hand, after the manager and the texture cache have gone.
        engine::AutoreleasePool::getInstance().clear();
        FileUtils::getInstance()->resetForTests();
    }

    // A character of the class set up from a master record of texts.
    template <typename T = BattleUnit> static T* character(unsigned int number, const Texts& master)
    {
        // The template parameter decides whether a unit or an enemy is made; the steps after it
        // are the same for both.
        T* made = T::createWithCharacterNumber(number);
        engine::Dictionary* data = engine::Dictionary::create();
        engine::Dictionary* record = engine::Dictionary::create();
        for (const auto& [key, value] : master) {
            record->setObject(engine::String::create(value), key);
        }
        // Set after the loop, so each character has 10 hit points whatever the texts say.
        record->setObject(engine::String::create("10"), "hp");
        data->setObject(record, "character_data");
        made->setupWithData(data);
        return made;
    }
    // Unit 10011: attack type 2 (which has a "weapon" sub texture), flying, attribute 3.
    static BattleUnit* flyer(unsigned int number = 1)
    {
        return character(number, {{"m_card_id", "10011"}, {"atk_type", "2"}, {"move", "2"}, {"attribute", "3"}});
    }
    // Unit 10012: attack type 1, on land, attribute 9; the pack has no body, face or effect of its own.
    static BattleUnit* walker(unsigned int number = 2)
    {
        return character(number, {{"m_card_id", "10012"}, {"atk_type", "1"}, {"move", "1"}, {"attribute", "9"}});
    }
    // A boss: sboss_type names both its folder in the pack and the files in it, as in
    // motion/boss/gorgon/gorgon-base.json. Its number 11 keeps its folder apart from those of the
    // units 1 and 2.
    static BattleEnemy* gorgon(unsigned int number = 11)
    {
        return character<BattleEnemy>(number, {{"m_card_id", "30533"}, {"sboss_type", "gorgon"}, {"atk_type", "6"}});
    }
    // Takes base pointers so that units and enemies can stand in one list, as the copy methods
    // accept them mixed.
    static engine::Array* arrayOf(std::initializer_list<engine::Ref*> items)
    {
        engine::Array* array = engine::Array::create();
        for (engine::Ref* item : items) {
            array->addObject(item);
        }
        return array;
    }
    // A file of a character's folder of the battle's temporary directory.
    static std::string spineFile(int folder, const std::string& name)
    {
        return KWFileUtils::writablePathForApp() + "battle_tmp/spine/" + std::to_string(folder) + "/" + name;
    }
    static std::string bytesOf(const std::string& path) { return FileUtils::getInstance()->getStringFromFile(path); }

    // A member, so the folder is there before SetUp() and is removed only after TearDown() has
    // finished with it.
    testsupport::TempAppDir _dir;
};

// The flyer has pictures of its own, and its attribute 3 selects effect_3.png. The walker has none
// and its attribute 9 has no effect picture, so it gets base/2.png, face/2.png and effect_1.png.
// The boss finds its body by master id but takes 10095-icon.png as its icon.
TEST_F(MotionResourcesTest, TexturesAreCopiedFromTheirSourcesOrTheFallbackOfTheirKind)
{
    MotionResourcesCreator* creator = MotionResourcesCreator::create();
    creator->copyCharacterTextureFiles(arrayOf({flyer(), walker(), gorgon()}));
    struct Case {
        int folder;
        const char* name;
        std::string source;
    };
    const Case cases[] = {
        {1, "base.png", skin("base/10011.png")},
        {1, "face.png", skin("face/10011.png")},
        {1, "effect.png", skin("effect/effect_3.png")},
        {1, "weapon.png", skin("sub/weapon_10011.png")},
        {2, "base.png", skin("base/2.png")},
        {2, "face.png", skin("face/2.png")},
        {2, "effect.png", skin("effect/effect_1.png")},
        {11, "base.png", skin("boss/30533.png")},
        {11, "icon.png", skin("boss/10095-icon.png")},
        {11, "effect.png", skin("effect/effect_1.png")},
    };
    for (const Case& c : cases) {
        const std::string target = spineFile(c.folder, c.name);
        // Asserted before the bytes are compared, so a copy that was never made is reported by its
        // path and not as a difference in content.
        ASSERT_TRUE(FileUtils::getInstance()->isFileExist(target)) << target;
        EXPECT_EQ(bytesOf(target), bytesOf(c.source)) << target;
    }
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(spineFile(2, "weapon.png"))) << "type 1 has no sub textures";
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(spineFile(11, "face.png"))) << "a boss has an icon instead";
    // A null list and an empty one are both accepted; the test passes here by returning from the
    // calls.
    creator->copyCharacterTextureFiles(nullptr);
    creator->copyCharacterTextureFiles(engine::Array::create());
}

// Folders are named by character number, so the next battle's unit 1 writes to the same path as
// the last one's. A texture cached under that path would go on showing the old picture, so the
// copy has to drop it as well as replace the file.
TEST_F(MotionResourcesTest, ACopiedTextureReplacesTheOneCachedForItsFolder)
{
    MotionResourcesCreator* creator = MotionResourcesCreator::create();
    creator->copyCharacterTextureFiles(arrayOf({walker(1)}));
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // Makes sure the texture is in the cache; otherwise the null expected below would prove
    // nothing.
    ASSERT_NE(cache->addImage(spineFile(1, "base.png")), nullptr);
    creator->copyCharacterTextureFiles(arrayOf({flyer(1)}));
    EXPECT_EQ(cache->getTextureForKey(spineFile(1, "base.png")), nullptr) << "an earlier battle's picture";
    EXPECT_EQ(bytesOf(spineFile(1, "base.png")), bytesOf(skin("base/10011.png")));
}

TEST_F(MotionResourcesTest, MotionFilesComeFromTheFolderOfTheMoveType)
{
    MotionResourcesCreator* creator = MotionResourcesCreator::create();
    // Flying by its move type, but with attack type 0 its files are expected from the land folder:
    // the move type counts only together with an attack type.
    BattleUnit* noAttackType = character(3, {{"m_card_id", "10013"}, {"atk_type", "0"}, {"move", "2"}});
    // With false the atlas is copied as it is, which lets the table compare atlases byte for byte
    // like the motion files.
    creator->copyCharacterMotionFiles(arrayOf({flyer(), walker(), noAttackType, gorgon()}), false);
    struct Case {
        int folder;
        const char* name;
        const char* source;
    };
    // The copies have the same names for every character, so a boss's gorgon-base.json becomes
    // base.json and its gorgon.json becomes attack.json. Only the boss's second atlas keeps its
    // own name. The attack types 1 and 2 both use sword.json, each from its own move folder.
    const Case cases[] = {
        {1, "attack.json", "motion/fly/sword.json"},
        {1, "base.json", "motion/fly/base.json"},
        {1, "damage.json", "motion/fly/damage.json"},
        {1, "icon.json", "motion/fly/icon.json"},
        {1, "character.atlas", "atlas/fly/character.atlas"},
        {2, "attack.json", "motion/land/sword.json"},
        {2, "character.atlas", "atlas/land/character.atlas"},
        {3, "base.json", "motion/land/base.json"},
        {11, "attack.json", "motion/boss/gorgon/gorgon.json"},
        {11, "base.json", "motion/boss/gorgon/gorgon-base.json"},
        {11, "damage.json", "motion/boss/gorgon/gorgon-damage.json"},
        {11, "icon.json", "motion/boss/gorgon/gorgon-icon.json"},
        {11, "character.atlas", "atlas/boss/gorgon.atlas"},
        {11, "gorgon_icon.atlas", "atlas/boss/gorgon_icon.atlas"},
    };
    for (const Case& c : cases) {
        const std::string target = spineFile(c.folder, c.name);
        ASSERT_TRUE(FileUtils::getInstance()->isFileExist(target)) << target;
        EXPECT_EQ(bytesOf(target), bytesOf(kPack + "spine/character/" + c.source)) << target;
    }
}

// The forced number is a setting of the creator and stays in force for the copies that follow.
// Character 4 therefore goes to folder 999, and nothing is written to folder 4.
TEST_F(MotionResourcesTest, AForcedFolderNumberWinsOverTheCharactersNumber)
{
    MotionResourcesCreator* creator = MotionResourcesCreator::create();
    EXPECT_EQ(creator->getCharacterDirNumber(4), 4);
    creator->setForcingUseCharacterDirNumber(MotionResourcesCreator::TEMP_DIR_NUMBER_MOTION_RESOURCE);
    EXPECT_EQ(creator->getCharacterDirNumber(4), 999);
    creator->copyCharacterMotionFiles(arrayOf({walker(4)}));
    EXPECT_TRUE(FileUtils::getInstance()->isFileExist(spineFile(999, "base.json")));
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(spineFile(4, "base.json")));
}

// The rewrite names the source pictures by full path on the page lines and nowhere else.
TEST_F(MotionResourcesTest, TheRemadeAtlasNamesTheSourcePicturesOnItsPageLinesOnly)
{
    MotionResourcesCreator::create()->copyCharacterMotionFiles(arrayOf({flyer()}), true);
    std::string remade;
    ASSERT_TRUE(KWFileUtils::readFile(remade, spineFile(1, "character.atlas").c_str()));
    // The expected text starts from the pack's own atlas and changes four page lines, so any other
    // difference in the remade file fails the comparison.
    std::string expected = bytesOf(kPack + "spine/character/atlas/fly/character.atlas");
    auto full = [](const std::string& source) { return FileUtils::getInstance()->fullPathForFilename(source); };
    // The first page line opens the file; the others follow a blank line.
    ASSERT_EQ(expected.rfind("base.png\n", 0), 0u);
    expected.replace(0, std::string("base.png").size(), full(skin("base/10011.png")));
    const std::pair<std::string, std::string> pages[] = {
        {"face.png", skin("face/10011.png")},
        {"effect.png", skin("effect/effect_3.png")},
        {"weapon.png", skin("sub/weapon_10011.png")},
    };
    for (const auto& [page, source] : pages) {
        // The blank line in front is part of the search, so a region line of the same name is not
        // taken for a page. Adding 2 to the position skips the two line ends, which stay in the
        // text.
        const std::size_t at = expected.find("\n\n" + page + "\n");
        ASSERT_NE(at, std::string::npos) << page;
        expected.replace(at + 2, page.size(), full(source));
    }
    EXPECT_EQ(remade, expected);
    // These region names contain page names: "interface.png" ends in "face.png" and
    // "base.png.shadow" begins with "base.png". A plain search and replace would have damaged
    // both.
    EXPECT_NE(remade.find("\nbase.png.shadow\n"), std::string::npos);
    EXPECT_NE(remade.find("\ninterface.png\n"), std::string::npos);
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct RewriteCase {
    const char* name;
    std::string atlas;
    std::string expected;
};

// GoogleTest prints a failing parameter with this operator; without it the report would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const RewriteCase& c)
{
    return out << c.name;
}

// Needs no folders or resets, as the rewrite is a static function from text to text.
class AtlasRewriteTest : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(AtlasRewriteTest, ReplacesWholePageLinesOnly)
{
    // An empty source stands for a picture that was not found; its page line has to stay as
    // written.
    const std::vector<std::pair<std::string, std::string>> pages{
        {"base.png", "/src/b.png"}, {"face.png", "/src/f.png"}, {"weapon.png", ""}};
    EXPECT_EQ(MotionResourcesCreator::replaceAtlasPageNames(GetParam().atlas, pages), GetParam().expected);
}

// A line is a page line only if it is the first one with text or follows a blank line, and if its
// whole trimmed text is a page name. In RegionsNamedLikePagesStay the opening face.png is
// replaced, while base.png directly below interface.png is a region and stays. Spaces around a
// replaced name are dropped, but a carriage return is kept, and a line holding nothing else counts
// as blank.
INSTANTIATE_TEST_SUITE_P(
    Texts, AtlasRewriteTest,
    ::testing::Values(
        RewriteCase{"FirstLineIsAPage", "base.png\nsize: 4,4\nbody\n", "/src/b.png\nsize: 4,4\nbody\n"},
        RewriteCase{"PageAfterABlankLine", "base.png\nbody\n\nface.png\nx\n", "/src/b.png\nbody\n\n/src/f.png\nx\n"},
        RewriteCase{"RegionsNamedLikePagesStay", "face.png\ninterface.png\nbase.png\n  xy: 0, 0\nface.png.old\n",
                    "/src/f.png\ninterface.png\nbase.png\n  xy: 0, 0\nface.png.old\n"},
        RewriteCase{"LeadingBlankLinesAndSpaces", "\n\n  base.png  \nbody\n", "\n\n/src/b.png\nbody\n"},
        RewriteCase{"CarriageReturnsStay", "base.png\r\nbody\r\n\r\nface.png\r\n",
                    "/src/b.png\r\nbody\r\n\r\n/src/f.png\r\n"},
        RewriteCase{"APageWithANameInsideIsNotThePage", "mybase.png\nbase.png.x\n", "mybase.png\nbase.png.x\n"},
        RewriteCase{"APictureNotFoundStaysAsWritten", "weapon.png\nblade\n", "weapon.png\nblade\n"},
        RewriteCase{"NoLineEndAtTheEnd", "face.png", "/src/f.png"}, RewriteCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<RewriteCase>& info) { return std::string(info.param.name); });

// ---- the cache ---------------------------------------------------------------------------------

TEST_F(MotionResourcesTest, SkeletonDataIsLoadedOncePerMasterIdAndFoundByCharacterNumber)
{
    MotionResources* motions = ResourcesManager::sharedManager()->initMotionResources();
    ASSERT_NE(motions, nullptr);
    EXPECT_EQ(motions->getSpineData(), nullptr);
    // Both characters pass through the one folder 999, where the walker's files replace the
    // flyer's. The hashes checked below, fly-base and land-sword, show that the flyer's data was
    // read before that happened.
    motions->setupCharactersSpineData(arrayOf({flyer(1), walker(2)}),
                                      MotionResourcesCreator::TEMP_DIR_NUMBER_MOTION_RESOURCE);
    SpineData* data = motions->getSpineDataByMasterId(10011);
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->getAtlas(), nullptr) << "the remade atlas finds its pictures";
    EXPECT_EQ(data->getActions()->count(), 4u);
    // The same master id again (another number, another folder) loads nothing new.
    motions->setupCharacterSpineData(flyer(5), 3);
    EXPECT_EQ(motions->getSpineDataByMasterId(10011), data);
    // The missing file shows that a master id already cached skips the copying too, not just the
    // loading.
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(spineFile(3, "base.json")));

    // Loading fills the cache by master id only. A lookup by character number goes through the
    // list first, so it finds nothing until addCharacterIDToList() has been called.
    EXPECT_EQ(motions->getSkeletonData(1, "base.json"), nullptr) << "no character list yet";
    motions->addCharacterIDToList(1, 10011);
    motions->addCharacterIDToList(2, 10012);
    for (const char* motion : {"base.json", "attack.json", "damage.json", "icon.json"}) {
        auto skeleton = motions->getSkeletonData(1, motion);
        ASSERT_NE(skeleton, nullptr) << motion;
        EXPECT_NE(skeleton->findSlot("face"), nullptr);
    }
    EXPECT_EQ(motions->getSkeletonData(1, "base.json")->getHash(), "fly-base");
    EXPECT_EQ(motions->getSkeletonData(2, "attack.json")->getHash(), "land-sword");
    EXPECT_EQ(motions->getSkeletonData(1, "walk.json"), nullptr);
    EXPECT_EQ(motions->getSkeletonData(9, "base.json"), nullptr);
    EXPECT_EQ(motions->getMasterIdByCharacterNumber(2), 10012);
    // 0 is the answer for a number that is not in the list.
    EXPECT_EQ(motions->getMasterIdByCharacterNumber(9), 0);
    motions->removeSpineData(10012);
    EXPECT_EQ(motions->getSkeletonData(2, "attack.json"), nullptr);
}

TEST_F(MotionResourcesTest, TrimmingLeavesTheIdsAskedForOrKept)
{
    MotionResources* motions = MotionResources::create();
    // Fills the cache with one entry per number, the master id being 10010 plus the number: 3
    // gives 10013.
    auto cacheOf = [&](std::initializer_list<unsigned int> numbers) {
        motions->initSpineData();
        for (unsigned int number : numbers) {
            // The text made by to_string lives until this whole statement ends, so the pointer
            // from c_str() is still valid while character() reads it.
            motions->setupCharacterSpineData(
                character(number, {{"m_card_id", std::to_string(10010 + number).c_str()}, {"atk_type", "1"}}), number);
        }
    };
    // Sorted because the order of a dictionary's keys is not something to compare against.
    auto cached = [&]() {
        std::vector<std::string> keys = motions->getSpineData()->keys();
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    cacheOf({1, 3});
    // The argument lists what may stay, not what must be there: 10013 goes, and 10012, which was
    // never cached, is ignored and not loaded.
    motions->removeSpineDataToLeaveSome({10011, 10012});
    EXPECT_EQ(cached(), (std::vector<std::string>{"10011"}));
    motions->removeSpineDataToLeaveSome({});
    EXPECT_TRUE(cached().empty());

    cacheOf({1, 2, 3});
    // Each owner keeps a list under its own name, and an entry stays if any list has it. Of 10011,
    // 10012 and 10013 only 10012 is in neither list; 10099 is kept by name but has no data to
    // keep.
    motions->replaceKeepIds("unit list", {10011});
    motions->replaceKeepIds("gacha", {10013, 10099});
    EXPECT_EQ(motions->getKeepIds("gacha"), (std::vector<int>{10013, 10099}));
    EXPECT_TRUE(motions->getKeepIds("nobody").empty());
    // Counts the owners' lists, not the three ids in them.
    EXPECT_EQ(motions->getKeepIdsAll().size(), 2u);
    motions->removeSpineDataToLeaveKeepIds();
    EXPECT_EQ(cached(), (std::vector<std::string>{"10011", "10013"}));

    // A new object, as the first one still holds its two keep lists.
    MotionResources* fresh = MotionResources::create();
    fresh->initSpineData();
    fresh->setupCharacterSpineData(walker(), 2);
    fresh->removeSpineDataToLeaveKeepIds();
    EXPECT_EQ(fresh->getSpineData()->count(), 0u) << "with no keep lists everything goes";
}

TEST_F(MotionResourcesTest, TheCharacterListFollowsTheBattle)
{
    testsupport::FakeBattle battle;
    MotionResources* motions = MotionResources::create();
    motions->addCharacterIDToList(7, 77);
    motions->setupCharacterIDList(0);
    EXPECT_EQ(motions->getMasterIdByCharacterNumber(7), 77) << "a battle without characters changes nothing";

    battle.addUnit(flyer(1));
    battle.addEnemy(0, gorgon(11));
    // Has the same number 11 as the boss of battle 0, so the id found for 11 tells which battle
    // the list was made from.
    battle.addEnemy(1, character<BattleEnemy>(11, {{"m_card_id", "40001"}}));
    battle.setRunningBattleIndex(1);
    // Stage start uses the running battle's index, here 1, so 11 leads to 40001; asking for battle
    // 0 afterwards leads to 30533.
    motions->setupForStageStart();
    EXPECT_EQ(motions->getMasterIdByCharacterNumber(1), 10011);
    EXPECT_EQ(motions->getMasterIdByCharacterNumber(11), 40001);
    EXPECT_EQ(motions->getMasterIdByCharacterNumber(7), 0) << "the list is made again";
    motions->setupCharacterIDList(0);
    EXPECT_EQ(motions->getMasterIdByCharacterNumber(11), 30533);
    // One unit and one enemy from each of the two battles, whichever battle is running.
    EXPECT_EQ(motions->getAllCharactersInBattle()->count(), 3u);
    motions->resetCharacterIDList();
    EXPECT_EQ(motions->getMasterIdByCharacterNumber(1), 0);
}

TEST_F(MotionResourcesTest, Description)
{
    MotionResources* motions = MotionResources::create();
    EXPECT_EQ(motions->description(), "< MotionResources > Resources data is none.");
    motions->initSpineData();
    motions->setupCharacterSpineData(walker(2), 2);
    motions->addCharacterIDToList(2, 10012);
    // The 4 counts the character's motions: base, attack, damage and icon.
    EXPECT_EQ(motions->description(),
              "[10012] = (SpineData) action[4]\n# CharacterIDList\n[2] = 10012\n[total] data: 1\n");
}

TEST_F(MotionResourcesTest, MissingFilesLeaveACharacterWithoutSkeletons)
{
    // Leaves the pack off the search paths, so none of the walker's source files can be found.
    FileUtils::getInstance()->setSearchPaths({KWFileUtils::writablePathForApp()});
    testsupport::LogCapture log;
    MotionResources* motions = MotionResources::create();
    motions->setupCharacterSpineData(walker(2), 2);
    motions->addCharacterIDToList(2, 10012);
    EXPECT_EQ(motions->getSkeletonData(2, "base.json"), nullptr);
    EXPECT_TRUE(log.contains("no base.json under spine/character/motion/land/"));
    // The entry is made even though nothing could be loaded, so a null skeleton does not mean that
    // the master id is absent from the cache.
    ASSERT_NE(motions->getSpineDataByMasterId(10012), nullptr) << "cached, so it is not tried again and again";
}

} // namespace
