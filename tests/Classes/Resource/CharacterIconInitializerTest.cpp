#include "Resource/CharacterIconInitializer.h"

#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Character.h"
#include "Battle/PartyStatus/BattleUnitStatusIcon.h"
#include "Battle/PartyStatus/BattleUnitStatusLayer.h"
#include "Battle/System.h"
#include "Core/File/KWFileUtils.h"
#include "Resource/MotionResources.h"
#include "Resource/ResourcesManager.h"
#include "Resource/SpineData.h"
#include "support/BattleDataSetUp.h"
#include "support/BattleSystemReset.h"
#include "support/EngineTestFixture.h"
#include "support/ResourcePack.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/TreeDump.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The road battle's three units (the embedded server's battle-start reply) set up on the sample
// pack, their skeletal files loaded as at battle start; then the unit icon step and the units'
// status panels.
class CharacterIconInitializerTest : public testsupport::EngineTestFixture {
protected:
    std::vector<std::string> searchPaths() const override
    {
        return {KWFileUtils::writablePathForApp(), testsupport::serverResourcesPath()};
    }
    void resetMore() override { testsupport::resetBattleSystem(); }

    void SetUp() override
    {
        EngineTestFixture::SetUp();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(testsupport::packagedResourcesPath());
        ResourcesManager::sharedManager()->initMotionResources();
        // The stamina request of the set-up has no server to go to here.
        data()->setStaminaConnectionFlag(false);
        ASSERT_TRUE(testsupport::setUpBattleData(data(), testsupport::serverFixtureText("battle_road_start.json")))
            << "phase " << data()->getDataSettingPhase();
        ASSERT_EQ(data()->getUnits()->count(), 3u);
        // The frame pictures of the battle's sprite sheet, as the battle screen loads them.
        ResourcesManager::sharedManager()->addResourcesCacheForBattle();
        clearLog();
    }

    static BattleDataManager* data() { return Battle::System::sharedSystem()->getDataManager(); }

    // Runs the unit icon step for the three units, one unit a frame as the set-up does; the frames
    // it took.
    int runIconStep()
    {
        engine::RefPtr<CharacterIconInitializer> icons(CharacterIconInitializer::create());
        icons->addWithKeys({"1", "2", "3"});
        int frames = 0;
        while (!icons->isCompleted() && frames < 10) {
            icons->execute();
            ++frames;
        }
        return frames;
    }

    // The dump of the unit's status panel, set up as the party status layer sets one up.
    std::string panelDump(int number)
    {
        BattleUnitStatusLayer* panel = BattleUnitStatusLayer::create();
        panel->setupWithUnit(data()->getCharacterByNumber(number));
        return engine::dumpTree(panel);
    }

    static std::string iconImage(int number)
    {
        return "image=\"" + CharacterIconInitializer::iconFilePath(static_cast<unsigned int>(number)) + "\"";
    }
};

TEST_F(CharacterIconInitializerTest, EachUnitsPanelShowsTheIconRenderedFromItsSkeleton)
{
    EXPECT_EQ(runIconStep(), 3);
    EXPECT_EQ(logCount(), 0u) << logLines().front();
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        const std::string path = CharacterIconInitializer::iconFilePath(static_cast<unsigned int>(number));
        EXPECT_NE(path.find("AppData/battle_tmp/images/" + std::to_string(number) + "/unit_icon.png"),
                  std::string::npos)
            << path;
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(path));
        const std::string dump = panelDump(number);
        EXPECT_NE(dump.find("Sprite pos=(50,50) size=(100,100) visible=1 opacity=255 color=(255,255,255) " +
                            iconImage(number)),
                  std::string::npos)
            << dump;
        for (int other = 1; other <= 3; ++other) {
            if (other != number) {
                EXPECT_EQ(dump.find(iconImage(other)), std::string::npos) << dump;
            }
        }
    }
}

// Without its atlas (as when the file was not downloaded) a unit keeps the placeholder face; the
// step names it once and finishes, and the other units get their icons.
TEST_F(CharacterIconInitializerTest, AUnitWithoutItsAtlasKeepsThePlaceholderAndTheStepGoesOn)
{
    Character* record = data()->getCharacterByNumber(2)->getCharacterData();
    SpineData* spine =
        ResourcesManager::sharedManager()->getMotionResources()->getSpineDataByMasterId(record->getMasterID());
    ASSERT_NE(spine, nullptr);
    spine->releaseAtlas();
    // A picture a unit of that number had in an earlier battle goes too.
    const std::string stale = CharacterIconInitializer::iconFilePath(2);
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("old", stale));

    EXPECT_EQ(runIconStep(), 3);
    ASSERT_EQ(logCount(), 1u);
    EXPECT_NE(logLines()[0].find("unit 2 has no icon skeleton or atlas"), std::string::npos) << logLines()[0];
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(stale));

    const std::string placeholder = panelDump(2);
    EXPECT_EQ(placeholder.find("unit_icon.png"), std::string::npos) << placeholder;
    EXPECT_NE(placeholder.find("Sprite pos=(50,50) size=(100,100) visible=1"), std::string::npos) << placeholder;
    EXPECT_NE(panelDump(1).find(iconImage(1)), std::string::npos);
    EXPECT_NE(panelDump(3).find(iconImage(3)), std::string::npos);
}

TEST_F(CharacterIconInitializerTest, AnUnknownNumberDoesNothingAndFinishes)
{
    engine::RefPtr<CharacterIconInitializer> icons(CharacterIconInitializer::create());
    icons->addWithKeys({"7", "x"});
    icons->execute();
    icons->execute();
    EXPECT_TRUE(icons->isCompleted());
    EXPECT_EQ(logCount(), 0u);
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(CharacterIconInitializer::iconFilePath(7)));
}

} // namespace
