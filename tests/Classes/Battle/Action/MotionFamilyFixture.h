#pragma once

#include "Battle/Action/BattleCharacterMotion.h"
#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Core/File/KWFileUtils.h"
#include "Resource/MotionResources.h"
#include "Resource/ResourcesManager.h"
#include "Resource/SpineData.h"
#include "support/BattleStageFixture.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Motions played on the views of a built stage (units 1.., enemies 11..), their skeletons read
// from the fixture files of tests/data/Battle/motion through the motion resources' cache, so every
// animation has a known length (see make_fixtures.py there).
class MotionFamilyFixture : public BattleStageFixture {
protected:
    static constexpr int kFixtureFolder = 900;
    static constexpr int kFixtureMasterId = 90001;
    static constexpr float kFrame = 1.0f / 60.0f;

    // A battle of `units` units against one wave of `enemies`, its stage built and every
    // character's skeletons cached.
    void buildBattle(int units = 2, int enemies = 2)
    {
        setUpBattle(units, {enemies});
        buildStage();
        std::vector<unsigned int> numbers;
        for (int i = 0; i < units; ++i) {
            numbers.push_back(static_cast<unsigned int>(i + 1));
        }
        for (int i = 0; i < enemies; ++i) {
            numbers.push_back(static_cast<unsigned int>(i + 11));
        }
        cacheSkeletons(numbers);
    }

    // Copies the fixture files into a folder of the battle's temporary directory and caches them
    // for the character numbers.
    static void cacheSkeletons(const std::vector<unsigned int>& numbers)
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->addSearchPath(KWFileUtils::writablePathForApp(), true);
        ResourcesManager::sharedManager()->createDirectoryOfBattleTemp();
        const std::string folder =
            KWFileUtils::writablePathForApp() + SpineData::relativePathInFolder(kFixtureFolder, "");
        ASSERT_TRUE(files->createDirectory(folder));
        const std::string source = std::string(DH_TEST_DATA_DIR) + "/Battle/motion/";
        for (const char* name :
             {"character.atlas", "character.png", "base.json", "attack.json", "damage.json", "icon.json"}) {
            ASSERT_TRUE(files->copyFile(source + name, folder + name)) << name;
        }
        SpineData* data = SpineData::create();
        ASSERT_TRUE(data->createAtlas("character.atlas", kFixtureFolder));
        data->createActions(kFixtureFolder);
        ResourcesManager* resources = ResourcesManager::sharedManager();
        MotionResources* cache = resources->getMotionResources() != nullptr ? resources->getMotionResources()
                                                                            : resources->initMotionResources();
        ASSERT_NE(cache, nullptr);
        if (cache->getSpineData() == nullptr) {
            cache->initSpineData();
        }
        cache->getSpineData()->setObject(data, std::to_string(kFixtureMasterId));
        for (unsigned int number : numbers) {
            cache->addCharacterIDToList(number, kFixtureMasterId);
        }
    }

    // Settings of the entries, kept for the test (frames drain the autorelease pool).
    engine::Dictionary* settings(std::initializer_list<std::pair<const char*, engine::Ref*>> entries = {})
    {
        engine::Dictionary* data = engine::Dictionary::create();
        _keptData.emplace_back(data);
        for (const auto& [key, value] : entries) {
            data->setObject(value, key);
        }
        return data;
    }
    static engine::Ref* number(float value) { return engine::Float::create(value); }
    static engine::Ref* text(const char* value) { return engine::String::create(value); }

    // The motion of the id set up from the executor's view toward the target's, kept for the
    // test as a view keeps its current motion.
    BattleCharacterMotion* makeMotion(MotionID id, BattleCharacterLayer* executor, BattleCharacterLayer* target,
                                      engine::Dictionary* data)
    {
        BattleCharacterMotion* motion = BattleCharacterMotionCreator::createByID(id);
        _kept.emplace_back(motion);
        motion->setup(executor, target, data);
        return motion;
    }

    // Plays the motion on the view's skeleton layer as the view's own motion change does.
    static void playOn(BattleCharacterLayer* view, BattleCharacterMotion* motion)
    {
        motion->executeAndPlay(view->getSkeletonLayer());
    }

    // Frames stepped until the motion reports finished (the frame it did so in, counted from 1);
    // -1 when it has not within the bound.
    int framesUntilFinished(const BattleCharacterMotion* motion, int bound = 600)
    {
        for (int frame = 1; frame <= bound; ++frame) {
            _driver.stepFrames(1);
            if (motion->isFinished()) {
                return frame;
            }
        }
        return -1;
    }

    // The name playing on track 0 of the motion's skeleton node; empty without one.
    static std::string playing(const BattleCharacterMotion* motion)
    {
        engine::SkeletonAnimation* skeleton = motion->getSkeletonNode();
        engine::TrackEntry* entry = skeleton != nullptr ? skeleton->getCurrent(0) : nullptr;
        return entry != nullptr ? entry->getAnimationName() : "";
    }

    // A view moved away from its home position by the offset, nothing running on it.
    BattleCharacterLayer* viewAt(unsigned int number, const engine::Vec2& position)
    {
        BattleCharacterLayer* layer = view(number);
        layer->stopAllActions();
        layer->setPosition(position);
        return layer;
    }

    void TearDown() override
    {
        _kept.clear();
        _keptData.clear();
        BattleStageFixture::TearDown();
    }

    std::vector<engine::RefPtr<BattleCharacterMotion>> _kept;
    std::vector<engine::RefPtr<engine::Dictionary>> _keptData;
};

} // namespace testsupport
