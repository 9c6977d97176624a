/*
 * Exercises ResourcesManager through real files and the real engine singletons. Each test starts
 * from a fresh manager whose resources are looked up in a "pack" folder of a temporary directory,
 * while downloaded and stored data lie under the writable path beside it. Tests write the files
 * they need, call the manager and compare names, pointers or cache contents. Pointer equality
 * shows that something was cached, and rewriting a file between two loads shows whether it was
 * read again. Since the singletons outlive a test, set-up and tear-down both reset them.
 */
#include "Resource/ResourcesManager.h"

#include "Battle/Action/BattleAttackTypeConfig.h"
#include "Battle/System.h"
#include "Core/Layout/KWGLProgramCache.h"
#include "Core/Layout/KWPlistCache.h"
#include "Resource/MotionResources.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::FileUtils;

// Builds the game's class of a layout file, marked with a tag.
class MarkedLoader : public engine::NodeLoader {
public:
    // The tag is how a test recognises a node made by this loader, as nodes of the library's own
    // loaders do not carry it unless their layout file sets it.
    explicit MarkedLoader(int tag) : _tag(tag) {}
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override
    {
        (void)parent;
        (void)reader;
        engine::Node* node = engine::Node::create();
        if (node) {
            node->setTag(_tag);
        }
        return node;
    }

private:
    int _tag;
};

// Gives every test its own folder and newly made singletons, so no cached frame, texture, setting
// or loader leaks from one test into the next.
class ResourcesManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::getInstance()->resetForTests();
        FileUtils::getInstance()->setWritablePath(_dir.path());
        // The test's own resource folder stands in for the downloaded files.
        ASSERT_TRUE(FileUtils::getInstance()->createDirectory(_dir.file("pack")));
        // Names given to the manager are relative to this folder: "data/good.plist" is found as
        // "pack/data/good.plist" in the temporary directory.
        FileUtils::getInstance()->addSearchPath(_dir.file("pack/"));
        engine::UserDefault::destroyInstance();
        engine::Director::resetForTests();
        engine::NodeLoaderLibrary::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        // A manager left from an earlier test would still hold its resolution group, attack type
        // configurations and motion set, so it is dropped before sharedManager makes the one under
        // test.
        ResourcesManager::Destroy();
        _manager = ResourcesManager::sharedManager();
        ASSERT_NE(_manager, nullptr);
    }
    void TearDown() override
    {
        // The manager goes first, before the caches and engine singletons it worked with. The
        // autorelease pool is emptied after the caches, and the file utilities are reset last.
        ResourcesManager::Destroy();
        Battle::System::Destroy();
        KWPlistCache::destroyInstance();
        KWGLProgramCache::destroyShaderCache();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::AutoreleasePool::getInstance().clear();
        engine::NodeLoaderLibrary::destroyInstance();
        engine::Director::resetForTests();
        engine::UserDefault::destroyInstance();
        FileUtils::getInstance()->resetForTests();
    }

    // Writes a text file, making its folder first by cutting the path at the last slash. The path
    // counts from the temporary directory, not from the search path, so callers spell out "pack/"
    // or "AppData/". A failed assertion here leaves this helper only; the test itself goes on with
    // the failure recorded.
    void put(const std::string& relative, const std::string& text)
    {
        const std::string path = _dir.file(relative);
        ASSERT_TRUE(FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/'))));
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(text, path));
    }
    void copyFixture(const std::string& fixture, const std::string& relative)
    {
        // The empty file is written just to get the parent folder made; the copy then replaces it.
        put(relative, "");
        ASSERT_TRUE(FileUtils::getInstance()->copyFile(std::string(DH_TEST_DATA_DIR) + "/" + fixture, _dir.file(relative)));
    }
    // Wraps the given key and value lines in a complete XML property list with one top-level
    // dictionary.
    static std::string plist(const std::string& entries)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + entries +
               "</dict>\n</plist>\n";
    }

    testsupport::TempAppDir _dir;
    ResourcesManager* _manager = nullptr;
};

// One row: the frame width that is set, then the group size and directory name expected from it.
struct GroupCase {
    float width;
    float groupWidth;
    float groupHeight;
    const char* directory;
};

TEST_F(ResourcesManagerTest, TheFrameWidthChoosesTheResolutionGroup)
{
    // The limit lies between 320 and 321: up to 320 gives the small group of 320 by 480, anything
    // wider the large one of 640 by 1136. The rows 240 and 1080 show that widths further out fall
    // into the same two groups.
    const std::vector<GroupCase> cases = {
        {320.0f, 320.0f, 480.0f, "resources-small"},
        {321.0f, 640.0f, 1136.0f, "resources-large"},
        {240.0f, 320.0f, 480.0f, "resources-small"},
        {1080.0f, 640.0f, 1136.0f, "resources-large"},
    };
    EXPECT_EQ(_manager->resourceDirectoryName(), nullptr);
    for (const GroupCase& c : cases) {
        // The height is twice the width, for example 2160 for 1080, which matches neither group's
        // height; the expected group follows from the width alone.
        engine::Director::getInstance()->setFrameSize({c.width, 2.0f * c.width});
        _manager->setResorutionGroupSize();
        EXPECT_EQ(_manager->resorutionGroupSize().width, c.groupWidth) << c.width;
        EXPECT_EQ(_manager->resorutionGroupSize().height, c.groupHeight) << c.width;
        ASSERT_NE(_manager->resourceDirectoryName(), nullptr);
        EXPECT_EQ(_manager->resourceDirectoryName()->getString(), c.directory) << c.width;
    }
    // Cleaning brings back the state before the first choice, in which there is no directory name.
    _manager->cleanResorutionGroupSize();
    EXPECT_EQ(_manager->resourceDirectoryName(), nullptr);
}

TEST_F(ResourcesManagerTest, PicturesByIdFallBackToTheUndefinedPicture)
{
    // Pictures exist for unit 10011 and equipment 300 only. The picture for undefined ids is not
    // written either, yet its name is returned, so a caller gets a name and no promise that the
    // file is there.
    put("pack/phtml/sp/image/card/ss/10011.png", "png");
    put("pack/phtml/sp/image/eq/ss/300.png", "png");
    put("pack/phtml/sp/image/card/char/10011.png", "png");
    EXPECT_EQ(_manager->getUnitIconFileNameByID(10011), "phtml/sp/image/card/ss/10011.png");
    EXPECT_EQ(_manager->getUnitIconFileNameByID(10012), "phtml/sp/image/com/undefined.png");
    EXPECT_EQ(_manager->getEquipmentIconFileNameByID(300), "phtml/sp/image/eq/ss/300.png");
    EXPECT_EQ(_manager->getEquipmentIconFileNameByID(301), "phtml/sp/image/com/undefined.png");
    EXPECT_EQ(_manager->getUnitStandFileNameByID(10011), "phtml/sp/image/card/char/10011.png");
    EXPECT_EQ(_manager->getUnitStandFileNameByID(1), "phtml/sp/image/com/undefined.png");

    // No background file is written in this test: the three names are built from the id, with the
    // suffixes 1, 2 and 3 for floor, back and most distant layer.
    engine::Dictionary* background = _manager->getBackGroundFileNameByID(5);
    EXPECT_EQ(background->valueForKey("bg_floor")->getString(), "images/battle_bg/5-1.png");
    EXPECT_EQ(background->valueForKey("bg_back")->getString(), "images/battle_bg/5-2.png");
    EXPECT_EQ(background->valueForKey("bg_most_back")->getString(), "images/battle_bg/5-3.png");
    EXPECT_EQ(ResourcesManager::makeFileUrl("images/common", "a.png")->getString(), "images/common/a.png");
}

TEST_F(ResourcesManagerTest, AttributePicturesOutsideOneToSixShowTheFirst)
{
    // Pairs of attribute and expected picture number. The bounds 1 and 6 map to themselves, while
    // 0, 7 and -2 lie outside and map to 1, so a bad attribute still gives a usable picture name.
    const std::vector<std::pair<int, int>> cases = {{0, 1}, {1, 1}, {3, 3}, {6, 6}, {7, 1}, {-2, 1}};
    for (const auto& [attribute, picture] : cases) {
        const std::string n = std::to_string(picture);
        EXPECT_EQ(ResourcesManager::getGaugeFileNameByAttribute(attribute), "gage" + n + ".png") << attribute;
        EXPECT_EQ(ResourcesManager::getMarkFileNameByAttribute(attribute), "attr_mark" + n + ".png") << attribute;
        // The frame picture has a hyphen before its number, unlike the gauge and the mark:
        // attribute 3 gives "unit_frame-3.png" but "gage3.png".
        EXPECT_EQ(ResourcesManager::getFrameFileNameByAttribute(attribute), "unit_frame-" + n + ".png") << attribute;
    }
}

TEST_F(ResourcesManagerTest, ASheetWithoutAFolderIsLookedUpUnderImagesAndAMissingOneIsSkipped)
{
    copyFixture("scene/sheet.plist", "pack/images/battle_pack.plist");
    copyFixture("scene/sheet.png", "pack/images/battle_pack.png");
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The frame must be absent beforehand, or finding it later would not show that the battle call
    // loaded it.
    ASSERT_EQ(frames->getSpriteFrameByName("plain.png"), nullptr);

    // The other sheets of the battle are not there: each is skipped.
    _manager->addResourcesCacheForBattle();
    EXPECT_NE(frames->getSpriteFrameByName("plain.png"), nullptr);
    // A null file name has to be tolerated. There is nothing to compare, so the call passes by
    // returning.
    _manager->addSpriteFrameCacheWithFile("images/common", nullptr);
}

TEST_F(ResourcesManagerTest, AFontsPageTextureIsKeptUntilTheFullSweep)
{
    copyFixture("text/test.fnt", "pack/fonts/gsan-serif2.fnt");
    // The font file is stored under the name the manager loads, while its page picture keeps the
    // name "test.png" and lies in the same folder.
    copyFixture("text/test.png", "pack/fonts/test.png");
    _manager->cacheFontTexture(nullptr);
    _manager->cacheFontTexture("fonts/missing.fnt");
    // The array of kept textures is not made until a page is really kept, so null and a missing
    // font leave it null instead of empty.
    EXPECT_EQ(_manager->getSelfHandlingTextures(), nullptr);

    _manager->addResourcesCacheForWebAndQOX();
    ASSERT_NE(_manager->getSelfHandlingTextures(), nullptr);
    ASSERT_EQ(_manager->getSelfHandlingTextures()->count(), 1u);
    // The unused sweep would drop a texture that nobody holds; the reference kept in the manager's
    // array is what saves this one.
    _manager->clearResourcesCacheUnused();
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureCount(), 1u) << "the kept page survives the sweep";

    // The two shader sources let the bright program be built, so that the full sweep has a cached
    // program to remove as well as a texture.
    put("pack/shader/bright.vsh", "void main() {}\n");
    put("pack/shader/bright.fsh", "uniform vec4 u_brightColor;\nvoid main() {}\n");
    ASSERT_NE(KWGLProgramCache::getInstance()->getOrCreateProgramByKey(KWGLProgramCache::SHADER_NAME_BRIGHT), nullptr);
    _manager->clearResourcesCacheAll();
    EXPECT_EQ(_manager->getSelfHandlingTextures(), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureCount(), 0u);
    // getProgram only looks a key up, where getOrCreateProgramByKey would build it again, so null
    // here means the program has left the cache.
    EXPECT_EQ(KWGLProgramCache::getProgram(KWGLProgramCache::SHADER_NAME_BRIGHT), nullptr);
}

TEST_F(ResourcesManagerTest, OnlyXmlPropertyListsAreLoaded)
{
    put("pack/data/good.plist", plist("<key>a</key><string>1</string>\n"));
    put("pack/data/binary.plist", "bplist00 binary");
    // This text begins as XML but stops inside the dictionary, so it must fail in the parser,
    // while the binary one is no XML from its first byte. Both end in null, the same answer as for
    // a missing file.
    put("pack/data/damaged.plist", "<?xml version=\"1.0\"?><plist><dict><key>a</key>");
    engine::Dictionary* good = _manager->loadPlist("data/good.plist");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->valueForKey("a")->getString(), "1");
    EXPECT_EQ(_manager->loadPlist("data/binary.plist"), nullptr);
    EXPECT_EQ(_manager->loadPlist("data/damaged.plist"), nullptr);
    EXPECT_EQ(_manager->loadPlist("data/missing.plist"), nullptr);
}

TEST_F(ResourcesManagerTest, CommandDirectionsAreCachedExceptInBattleDebugMode)
{
    put("pack/commands/7.plist", plist("<key>v</key><string>first</string>\n"));
    engine::Dictionary* first = _manager->loadCommandDirectionData(7);
    ASSERT_NE(first, nullptr);
    // The file changes after the first load. Getting the same pointer back therefore means the
    // cache answered and the disk was not read.
    put("pack/commands/7.plist", plist("<key>v</key><string>edited</string>\n"));
    EXPECT_EQ(_manager->loadCommandDirectionData(7), first) << "the cached dictionary is returned unchanged";

    Battle::System::sharedSystem()->setDebugMode(true);
    // Emptying the cache removes the entry made before debug mode, so the next load has to take
    // the edited text from the file.
    KWPlistCache::getInstance()->removeAllCache();
    engine::Dictionary* debug = _manager->loadCommandDirectionData(7);
    ASSERT_NE(debug, nullptr);
    EXPECT_EQ(debug->valueForKey("v")->getString(), "edited") << "still valid after leaving the cache";
    put("pack/commands/7.plist", plist("<key>v</key><string>again</string>\n"));
    // The cache is not emptied this time, and still the newest text comes back: in debug mode each
    // load reads the file.
    EXPECT_EQ(_manager->loadCommandDirectionData(7)->valueForKey("v")->getString(), "again");
    EXPECT_EQ(_manager->loadCommandDirectionData(8), nullptr);
}

TEST_F(ResourcesManagerTest, ALayoutLoaderIsRegisteredForOneLoadOnly)
{
    put("pack/ccbi/dialog.ccbi", R"({"root": {"class": "QOXTestDialog"}})");
    put("pack/ccbi/layer.ccbi", R"({"root": {"class": "Layer", "tag": 1}})");
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    // The RefPtr holds a reference of its own, so the one from new is given back at once; from
    // then on the RefPtr keeps the loader alive for all the loads below.
    engine::RefPtr<MarkedLoader> loader(new MarkedLoader(40));
    loader->release();

    engine::Node* dialog = _manager->loadCcbi("ccbi/dialog.ccbi", "QOXTestDialog", loader.get());
    ASSERT_NE(dialog, nullptr);
    // The layout file of the dialog sets no tag, so the 40 from the loader remains and proves
    // which loader built the node.
    EXPECT_EQ(dialog->getTag(), 40);
    EXPECT_FALSE(library->isRegistered("QOXTestDialog"));

    // A name that already had a loader keeps it afterwards.
    engine::NodeLoader* layerLoader = library->getNodeLoader("Layer");
    ASSERT_NE(layerLoader, nullptr);
    engine::Node* marked = _manager->loadCcbi("ccbi/layer.ccbi", "Layer", loader.get());
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->getTag(), 1) << "the file's tag is set on the node the loader made";
    // The very same loader object must be back, not just some loader for "Layer"; otherwise one
    // special load would change how every later layout builds its layers.
    EXPECT_EQ(library->getNodeLoader("Layer"), layerLoader);

    // A missing class name, a missing loader and a missing file each give null.
    EXPECT_EQ(_manager->loadCcbi("ccbi/dialog.ccbi", nullptr, loader.get()), nullptr);
    EXPECT_EQ(_manager->loadCcbi("ccbi/dialog.ccbi", "QOXTestDialog", nullptr), nullptr);
    EXPECT_EQ(_manager->loadCcbi("ccbi/missing.ccbi", "QOXTestDialog", loader.get()), nullptr);
}

TEST_F(ResourcesManagerTest, RemakingTheBattleTemporaryFoldersLeavesThemAllEmpty)
{
    _manager->createDirectoryOfBattleTemp();
    const std::string temp = _dir.file("AppData/battle_tmp/");
    // Leftovers are planted in one folder of each kind, so that a remake which merely creates
    // absent folders would be caught by the emptiness checks below.
    put("AppData/battle_tmp/spine/3/base.json", "{}");
    put("AppData/battle_tmp/images/4/face.png", "png");

    _manager->remakeDirectoryOfBattleTemp();
    FileUtils* files = FileUtils::getInstance();
    std::vector<std::string> expected = {temp + "images/", temp + "spine/"};
    EXPECT_EQ(files->listFiles(temp), expected);
    std::vector<std::string> spine;
    std::vector<std::string> images;
    // Both kinds have the folders 1 to 21; the spine side has 950 and 999 in addition.
    for (int i = 1; i <= 21; ++i) {
        spine.push_back(temp + "spine/" + std::to_string(i) + "/");
        images.push_back(temp + "images/" + std::to_string(i) + "/");
        EXPECT_TRUE(files->listFiles(spine.back()).empty()) << i;
        EXPECT_TRUE(files->listFiles(images.back()).empty()) << i;
    }
    spine.push_back(temp + "spine/950/");
    spine.push_back(temp + "spine/999/");
    // The listing is compared in string order, not by number: "10/" comes before "2/", so the
    // lists built by counting have to be sorted first.
    std::sort(spine.begin(), spine.end());
    std::sort(images.begin(), images.end());
    EXPECT_EQ(files->listFiles(temp + "spine/"), spine);
    EXPECT_EQ(files->listFiles(temp + "images/"), images);

    _manager->deleteDirectoryOfBattleTemp();
    EXPECT_FALSE(files->isDirectoryExist(temp));
}

TEST_F(ResourcesManagerTest, TheMasterVersionDefaultsAndIsStored)
{
    EXPECT_EQ(_manager->getMasterVersion(), "0000.0000");
    _manager->setMasterVersion("0012.0345");
    // Dropping the settings object discards its values in memory. The next read builds a new one
    // from the file, which fails if the version was never flushed.
    engine::UserDefault::destroyInstance();
    EXPECT_EQ(_manager->getMasterVersion(), "0012.0345") << "flushed to the store's file";
}

TEST_F(ResourcesManagerTest, AttackTypeConfigurationsAreMadeOncePerType)
{
    // No attack type file is written in this test, so these values for type 4 do not depend on one
    // in the pack or among the downloads.
    BattleAttackTypeConfig* first = _manager->getAttackTypeConfigByType(4);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getAttackType(), 4);
    EXPECT_EQ(first->getMotionFileNameAttack(), "sword.json");
    EXPECT_EQ(first->getAtlasFileName(), "character.atlas");
    EXPECT_EQ(first->getDamageEffectNames(), std::vector<std::string>{"Sword"});
    EXPECT_EQ(first->getDamageEffectSEMapNumbers(), std::vector<int>{1226});
    EXPECT_EQ(_manager->getAttackTypeConfigByType(4), first);
    // The second request returned the first object and added nothing, hence one entry after two
    // calls.
    EXPECT_EQ(_manager->getAttackTypeConfigs()->count(), 1u);

    _manager->initAttackTypeConfigs();
    EXPECT_EQ(_manager->getAttackTypeConfigs()->count(), 0u);
}

TEST_F(ResourcesManagerTest, ADownloadedAttackTypeFileWinsOverThePackagedOne)
{
    // Makes a property list with a given type and attack motion; the sub-texture is the same in
    // each, and the face keys are left out on purpose for the scale check at the end.
    const auto config = [](const char* type, const char* motion) {
        return plist(std::string("<key>AttackType</key><string>") + type + "</string>\n<key>AttackMotion</key><string>" +
                     motion + "</string>\n<key>SubTextures</key><array><string>horse.png</string></array>\n");
    };
    // Type 2 exists in both places with different motions, so the motion name tells which file was
    // read. Type 16 is in the pack alone and covers the way back to it.
    put("pack/attack_type/2.plist", config("2", "packaged.json"));
    put("pack/attack_type/16.plist", config("16", "horse-spear.json"));
    put("AppData/attack_type/2.plist", config("2", "downloaded.json"));
    EXPECT_EQ(_manager->getAttackTypeConfigByType(2)->getMotionFileNameAttack(), "downloaded.json");
    BattleAttackTypeConfig* horse = _manager->getAttackTypeConfigByType(16);
    EXPECT_EQ(horse->getMotionFileNameAttack(), "horse-spear.json");
    EXPECT_EQ(horse->getSubTextureKeys(), std::vector<std::string>{"horse.png"});
    EXPECT_EQ(horse->getFaceIconScale().x, 1.0f) << "a file without the face keys gets scale 1";
}

TEST_F(ResourcesManagerTest, MotionResourcesExistOnlyOnceMade)
{
    EXPECT_EQ(_manager->getMotionResources(), nullptr);
    // Without a motion set, setting up does not make one; initMotionResources has to come first.
    EXPECT_EQ(_manager->setupMotionResources(nullptr, 999), nullptr);
    MotionResources* set = _manager->initMotionResources();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(_manager->getMotionResources(), set);
    // An empty list of units is valid: the same set comes back, with spine data that is present
    // but has no entries.
    EXPECT_EQ(_manager->setupMotionResources(engine::Array::create(), 999), set);
    ASSERT_NE(set->getSpineData(), nullptr);
    EXPECT_EQ(set->getSpineData()->count(), 0u);
    _manager->cleanMotionResources();
    EXPECT_EQ(_manager->getMotionResources(), nullptr);
}

TEST_F(ResourcesManagerTest, DebugWidgetsUseTheCommonPicturesAndScaleWithTheDesignWidth)
{
    EXPECT_EQ(ResourcesManager::createSlider(0.0f, 10.0f, 3), nullptr) << "no pictures, no slider";
    // The first three pictures belong to the slider, the last two to the button in its normal and
    // highlighted states.
    for (const char* name : {"ex_sliderTrack", "ex_sliderProgress", "ex_sliderThumb", "ex_button", "ex_button_hl"}) {
        copyFixture("scene/tiny.png", std::string("pack/images/common/") + name + ".png");
    }
    engine::ControlSlider* slider = ResourcesManager::createSlider(0.0f, 10.0f, 3);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getMinimumValue(), 0.0f);
    EXPECT_EQ(slider->getMaximumValue(), 10.0f);
    EXPECT_EQ(slider->getTag(), 3);

    // With a design width of 320 the requested font size of 24 comes out as 12, so a caller's size
    // is scaled by one half here.
    engine::Director::getInstance()->setDesignResolutionSize(320.0f, 480.0f, engine::ResolutionPolicy::ShowAll);
    engine::ControlButton* button = ResourcesManager::createButton("Reset", 9, 24.0f);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), 9);
    EXPECT_EQ(button->getTitleForState(engine::Control::State::NORMAL), "Reset");
    auto* label = dynamic_cast<engine::Label*>(button->getTitleLabelForState(engine::Control::State::NORMAL));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getSystemFontName(), "Helvetica-Bold");
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 12.0f);
    // The two states must have separate sprite objects; the comparison is of pointers, not of
    // pictures.
    EXPECT_NE(button->getBackgroundSpriteForState(engine::Control::State::HIGH_LIGHTED),
              button->getBackgroundSpriteForState(engine::Control::State::NORMAL));
}

} // namespace
