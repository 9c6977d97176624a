/*
 * Supplies the story-specific steps of a script-driven scene: turning the reply into a script,
 * making the player and mask, and naming the URL to leave by. The script lives in the base class's
 * record slot and is read back by a checked cast. The player is held as a plain pointer, valid
 * only while the scene is on stage.
 */
#include "Speak/Direction/SpeakScene.h"

#include "Core/Json/KWJSON.h"
#include "Core/Platform/Loading.h"
#include "Speak/Direction/SpeakData.h"
#include "Speak/Direction/SpeakLayer.h"
#include "Speak/Direction/SpeakMaskLayer.h"
#include "Web/HVWebLayerSupport.h"

#include "engine/director/Director.h"
#include "engine/platform/Log.h"

std::string SpeakScene::_accessUrl;
KWJSON* SpeakScene::_json = nullptr;

SpeakScene::~SpeakScene() = default;

bool SpeakScene::init()
{
    return KWScene::init();
}

void SpeakScene::onExit()
{
    ScriptDirectionScene::onExit();
    // The player went with the contents stack's children; its pointer is not to be followed now.
    _speakLayer = nullptr;
}

SpeakData* SpeakScene::getSpeakData() const
{
    return dynamic_cast<SpeakData*>(getRecord());
}

void SpeakScene::setSpeakData(SpeakData* speakData)
{
    // Returning before the retain keeps repeated calls with the script already held from adding
    // references.
    if (speakData == getRecord()) {
        return;
    }
    if (speakData != nullptr) {
        speakData->retain();
    }
    setRecord(speakData);
}

int SpeakScene::getTalkIndex() const
{
    return _speakLayer != nullptr ? _speakLayer->getTalkIndex() : 0;
}

// Also null when no scene runs at all, as the cast passes null through; callers must check.
SpeakScene* SpeakScene::running()
{
    return dynamic_cast<SpeakScene*>(engine::Director::getInstance()->getRunningScene());
}

std::string SpeakScene::resultUrl() const
{
    const SpeakData* data = getSpeakData();
    return data != nullptr ? data->getResultUrl() : std::string();
}

engine::Ref* SpeakScene::createRecord(KWJSON* json)
{
    SpeakData* data = SpeakData::create();
    if (data != nullptr) {
        data->setup(json);
    }
    return data;
}

KWLayer* SpeakScene::createContentsLayer()
{
    const SpeakData* data = getSpeakData();
    // The player starts at message 0, so it is made only for a script that has one.
    if (data == nullptr || !data->hasRecords()) {
        return nullptr;
    }
    _speakLayer = SpeakLayer::create();
    return _speakLayer;
}

engine::Node* SpeakScene::createMaskLayer()
{
    return SpeakMaskLayer::createFromCcbi();
}

void SpeakScene::contentsLayerMissing()
{
    // The player starts at message 0: a script without one has nothing to show.
    engine::Log::warning(logTag(), "the story script holds no message; leaving through its result URL");
    // The loading display goes before the alert comes up; the alert's callback then follows the
    // result URL.
    Loading::dismiss();
    showAlert(HVWebLayerSupport::translate("ConnectionError_Retry_Contact"),
              ENGINE_CALLFUNCN_SELECTOR(SpeakScene::followResultUrl), kContactCaption);
}
