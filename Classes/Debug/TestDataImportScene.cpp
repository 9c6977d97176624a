#include "Debug/TestDataImportScene.h"

#include "Core/Scene/KWLayer.h"
#include "Debug/Page/TestDataImportLayer.h"

#include "engine/platform/Log.h"

namespace {

constexpr int kStateImport = 1;
constexpr int kStateResume = 2;

} // namespace

TestDataImportScene::~TestDataImportScene() = default;

bool TestDataImportScene::init()
{
    if (!QOXBaseScene::init()) {
        return false;
    }
    changeRunningLayerId(0);
    return true;
}

void TestDataImportScene::onEnter()
{
    QOXBaseScene::onEnter();
    changeRunningLayerId(kStateImport);
}

void TestDataImportScene::changePage()
{
}

KWLayer* TestDataImportScene::changeToContentsLayer()
{
    switch (getRunningLayerId()) {
    case kStateImport: {
        TestDataImportLayer* layer = TestDataImportLayer::create();
        if (layer == nullptr) {
            engine::Log::warning("TestDataImportScene", "the import page could not be made");
            return nullptr;
        }
        layer->setPosition(getVisibleOrigin());
        layer->setContentSize(getVisibleSize());
        pushContentsLayer(layer);
        layer->setRunning(true);
        return layer;
    }
    case kStateResume:
        if (KWLayer* layer = getRunningLayer()) {
            layer->setRunning(true);
            return layer;
        }
        return nullptr;
    default:
        return nullptr;
    }
}

void TestDataImportScene::initFrameLayers()
{
    QOXBaseScene::initFrameLayers();
    hideHeader();
    hideFooter();
}

void TestDataImportScene::initFrameBG()
{
}
