#include "Battle/JSONDataInitializer.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Core/Json/KWJSON.h"
#include "Core/Save/PreparedRandom.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/Log.h"

#include <cstring>

namespace {

constexpr const char* kTag = "JSONDataInitializer";
// The failed-load step.
constexpr int kStepFailedLoadData = 40;

} // namespace

JSONDataInitializer::~JSONDataInitializer() = default;

bool JSONDataInitializer::init()
{
    if (!OrderProcessor::init()) {
        return false;
    }
    addWithKeys({PROCESS_KEY_LOAD});
    return true;
}

void JSONDataInitializer::execute()
{
    Process* process = getProcessOfStandBy();
    if (process == nullptr) {
        return;
    }
    // A failure clears the list, which ends the entry: its name is copied first.
    const std::string key = process->name;
    process->status = PROCESS_STATUS_FINISHED;
    if (key == PROCESS_KEY_LOAD) {
        loadRoot();
    } else if (key == "stage_data_dic") {
        loadStage();
    } else if (key == "commands" || key == "mys" || key == "battles") {
        loadArrayPart(key.c_str());
    } else if (key == "sv_random_list.txt") {
        PreparedRandom::getInstance()->load();
        PreparedRandom::getInstance()->save();
    }
}

void JSONDataInitializer::loadRoot()
{
    BattleDataManager* manager = Battle::System::sharedSystem()->getDataManager();
    KWJSON* root = manager != nullptr ? manager->loadBattleJson() : nullptr;
    if (!validate(root, "Json root is null.")) {
        return;
    }
    _root = root;
    _loadedData = engine::Dictionary::create();
}

void JSONDataInitializer::loadStage()
{
    if (_root.get() == nullptr) {
        return;
    }
    BattleDataManager* manager = Battle::System::sharedSystem()->getDataManager();
    engine::Dictionary* stage = manager != nullptr ? manager->createStageDataWithJSON(_root.get()) : nullptr;
    if (!validate(stage, "Stage data is null.")) {
        return;
    }
    _loadedData->setObject(stage, "stage_data_dic");
}

void JSONDataInitializer::loadArrayPart(const char* key)
{
    if (_root.get() == nullptr) {
        return;
    }
    KWJSON* part = _root->getArrayByKey(key);
    if (!validate(part, "Json part is null.")) {
        return;
    }
    BattleDataManager* manager = Battle::System::sharedSystem()->getDataManager();
    engine::Array* converted = nullptr;
    if (manager != nullptr) {
        if (std::strcmp(key, "commands") == 0) {
            converted = manager->createCommandsDataWithJSON(part);
        } else if (std::strcmp(key, "mys") == 0) {
            converted = manager->createCharactersDataWithJSON(part);
        } else {
            converted = manager->createBattlesAndEnemiesDataWithJSON(part);
        }
    }
    if (!validate(converted, "Converted data is null.")) {
        return;
    }
    _loadedData->setObject(converted, key);
}

bool JSONDataInitializer::validate(const void* object, const char* message)
{
    if (object != nullptr) {
        return true;
    }
    failed(message);
    return false;
}

void JSONDataInitializer::failed(const char* message)
{
    engine::Log::warning(kTag, message);
    clearAll();
    Battle::System::sharedSystem()->changeStep(kStepFailedLoadData);
}
