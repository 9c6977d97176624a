#include "Speak/Direction/ScriptDirectionScene.h"

#include "Battle/Result/Base/BattleResultLinks.h"
#include "Core/Json/KWJSON.h"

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
