#include "Battle/SaveDataInitializer.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Core/Save/PreparedRandom.h"

#include "engine/base/Dictionary.h"

namespace {

constexpr int kStepFailedLoadData = 40;

} // namespace

SaveDataInitializer::~SaveDataInitializer() = default;

bool SaveDataInitializer::init()
{
    if (!OrderProcessor::init()) {
        return false;
    }
    _loadedData = engine::Dictionary::create();
    return _loadedData.get() != nullptr;
}

void SaveDataInitializer::execute()
{
    Process* process = getProcessOfStandBy();
    if (process == nullptr) {
        return;
    }
    const std::string key = process->name;
    process->status = PROCESS_STATUS_FINISHED;
    if (key == "sv_random_list.txt") {
        PreparedRandom::getInstance()->load();
        return;
    }
    if (_resumed.get() == nullptr) {
        loadAll();
    }
    if (_resumed.get() == nullptr) {
        return;
    }
    // The party file may be missing: a battle resumes without it.
    if (engine::Ref* part = _resumed->objectForKey(key)) {
        _loadedData->setObject(part, key);
    }
}

void SaveDataInitializer::loadAll()
{
    BattleDataManager* manager = Battle::System::sharedSystem()->getDataManager();
    engine::Dictionary* all = manager != nullptr ? manager->loadAll() : nullptr;
    if (all == nullptr) {
        failed();
        return;
    }
    _resumed = all;
}

void SaveDataInitializer::failed()
{
    clearAll();
    Battle::System::sharedSystem()->changeStep(kStepFailedLoadData);
}
