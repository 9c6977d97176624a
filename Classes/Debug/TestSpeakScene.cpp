/*
 * Offers the test player only when the story data has records; otherwise it returns null and
 * leaves the speak layer unset.
 */
#include "Debug/TestSpeakScene.h"

#include "Debug/TestSpeakLayer.h"
#include "Speak/Direction/SpeakData.h"

TestSpeakScene::~TestSpeakScene() = default;

KWLayer* TestSpeakScene::createContentsLayer()
{
    const SpeakData* data = getSpeakData();
    if (data == nullptr || !data->hasRecords()) {
        return nullptr;
    }
    TestSpeakLayer* layer = TestSpeakLayer::create();
    setSpeakLayer(layer);
    return layer;
}
