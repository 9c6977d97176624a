/*
 * Holds the reply in the scene class's slot around the base's build, and gives script scenes their
 * way out and their fallback music.
 */
#include "Speak/Direction/ScriptDirectionScene.h"

#include "Battle/Result/Base/BattleResultLinks.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Json/KWJSON.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

void ScriptDirectionScene::initialize(KWJSON* json)
{
    // The reply is autoreleased: held here, it outlives every read the build makes of the slot.
    KWJSON*& slot = replySlot();
    if (json != nullptr) {
        json->retain();
    }
    slot = json;
    ResultDirectionScene::initialize(json);
    // Cleared only while it still holds this reply, so another document put there during the build
    // is left alone.
    if (slot == json) {
        slot = nullptr;
    }
    if (json != nullptr) {
        json->release();
    }
}

void ScriptDirectionScene::followResultUrl(engine::Node*)
{
    if (!BattleResultLinks::follow(resultUrl(), BattleResultLinks::Source::ResultPage)) {
        engine::Log::warning(logTag(), "the script's result URL may not be followed");
        showContactAlert();
    }
}

void ScriptDirectionScene::placeContentsLayer(KWLayer*)
{
}

int ScriptDirectionScene::playableBgmNo(int mappingNo)
{
    AudioManager* mapping = AudioManager::sharedManager();
    if (mapping == nullptr) {
        return kFallbackBgmNo;
    }
    const std::string file = mapping->getFilenameWithMappingNo(mappingNo);
    // An empty name is turned down before the disk is asked, so a number without a mapping gets
    // the fallback just as one with a missing file does.
    return !file.empty() && engine::FileUtils::getInstance()->isFileExist(file) ? mappingNo : kFallbackBgmNo;
}
