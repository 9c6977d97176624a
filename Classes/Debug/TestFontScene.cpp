#include "Debug/TestFontScene.h"

#include "Core/Scene/KWLayer.h"
#include "Debug/TestFontLayer.h"

#include "engine/platform/Log.h"

namespace {
constexpr const char* kTag = "TestFontScene";
} // namespace

TestFontScene::~TestFontScene() = default;

bool TestFontScene::init()
{
    if (!KWScene::init()) {
        return false;
    }
    changeRunningLayerId(0);
    pushPlaceholderLayer();
    changeRunningLayerId(kStateShowList);
    scheduleUpdate();
    return true;
}

KWLayer* TestFontScene::changeToContentsLayer()
{
    switch (getRunningLayerId()) {
    case kStateShowList: {
        TestFontLayer* layer = createTestFontLayer();
        if (layer == nullptr) {
            engine::Log::warning(kTag, "the font list could not be made; the screen stays empty");
            return nullptr;
        }
        replaceCurrentContentsLayer(layer);
        changeRunningLayerId(kStateListRunning);
        return layer;
    }
    case kStateListRunning:
        if (KWLayer* running = getRunningLayer()) {
            running->setRunning(true);
        }
        return getRunningLayer();
    default:
        return nullptr;
    }
}

TestFontLayer* TestFontScene::createTestFontLayer()
{
    return TestFontLayer::create();
}

void TestFontScene::onExit()
{
    KWScene::onExit();
}
