/*
 * Drives the sound test as a chain of paired states: a "show" id makes changeToContentsLayer build
 * the matching screen, and showLayer then moves the id on to its "running" partner, so a screen is
 * built once per visit. The two grids share createLayerOf, which reads the sound mapping afresh
 * for each new grid and hands the list to the layer.
 */
#include "Debug/TestSoundScene.h"

#include "Core/Scene/KWLayer.h"
#include "Debug/TestSoundCategorySelectLayer.h"
#include "Debug/TestSoundLayer.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr const char* kTag = "TestSoundScene";

const char* markerOf(int category)
{
    // A category other than SE falls to the music folder.
    return category == TestSoundData::kCategorySE ? "/se/" : "/bgm/";
}

} // namespace

TestSoundScene::TestSoundScene() = default;

TestSoundScene::~TestSoundScene() = default;

bool TestSoundScene::init()
{
    if (!KWScene::init()) {
        return false;
    }
    changeRunningLayerId(0);
    // This layer gives the first replaceCurrentContentsLayer something to replace; the category
    // state is set only after it is in place.
    pushPlaceholderLayer();
    changeRunningLayerId(kStateShowCategories);
    scheduleUpdate();
    return true;
}

void TestSoundScene::onExit()
{
    unscheduleUpdate();
    KWScene::onExit();
}

KWLayer* TestSoundScene::showLayer(KWLayer* layer, int runningState)
{
    // The id stays at its "show" value here, so the next call of changeToContentsLayer tries to
    // build the screen again.
    if (layer == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "the screen of state %d could not be made",
                            getRunningLayerId());
        return nullptr;
    }
    replaceCurrentContentsLayer(layer);
    changeRunningLayerId(runningState);
    return layer;
}

KWLayer* TestSoundScene::changeToContentsLayer()
{
    switch (getRunningLayerId()) {
    case kStateShowCategories:
        return showLayer(TestSoundCategorySelectLayer::create(), kStateCategoriesRunning);
    case kStateShowSE:
        return showLayer(createTestSELayer(), kStateSERunning);
    case kStateShowBGM:
        return showLayer(createTestBGMLayer(), kStateBGMRunning);
    case kStateCategoriesRunning:
    case kStateSERunning:
    case kStateBGMRunning:
        if (KWLayer* running = getRunningLayer()) {
            running->setRunning(true);
        }
        return getRunningLayer();
    default:
        return nullptr;
    }
}

std::vector<TestSoundData> TestSoundScene::loadSoundDataByType(int category)
{
    std::vector<TestSoundData> list;
    const std::string relative = ResourcesManager::makeFileUrl(kMappingFolder, kMappingFile)->getString();
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(relative);
    engine::Dictionary* mapping = path.empty() ? nullptr : ResourcesManager::sharedManager()->loadPlist(path);
    if (mapping == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "\"%s\" is not a readable dictionary; no sounds listed",
                            relative.c_str());
    } else {
        std::vector<std::string> keys = mapping->keys();
        // The keys are sorted as text, not as numbers: "10" comes before "2".
        std::sort(keys.begin(), keys.end());
        const std::string marker = markerOf(category);
        for (const std::string& key : keys) {
            auto* file = dynamic_cast<engine::String*>(mapping->objectForKey(key));
            // Values that are not strings are skipped along with files of the other category.
            if (file == nullptr || file->getString().find(marker) == std::string::npos) {
                continue;
            }
            // A key with leading zeros loses them, "012" giving 12, and one that does not begin
            // with a number gives 0.
            list.push_back(TestSoundData{std::atoi(key.c_str()), file->getString(), category});
        }
    }
    // Added on both paths, so a grid without sounds still has its way back.
    list.push_back(TestSoundData{TestSoundData::kBackNumber, TestSoundData::kBackPath, category});
    return list;
}

TestSoundLayer* TestSoundScene::createLayerOf(int category)
{
    TestSoundLayer* layer = TestSoundLayer::create();
    if (layer != nullptr) {
        layer->setupWithData(loadSoundDataByType(category));
    }
    return layer;
}

TestSoundLayer* TestSoundScene::createTestSELayer()
{
    return createLayerOf(TestSoundData::kCategorySE);
}

TestSoundLayer* TestSoundScene::createTestBGMLayer()
{
    return createLayerOf(TestSoundData::kCategoryBGM);
}
