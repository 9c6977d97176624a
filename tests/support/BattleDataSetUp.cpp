#include "support/BattleDataSetUp.h"

#include "Battle/BattleDataManager.h"

namespace testsupport {

bool setUpBattleData(BattleDataManager* data, const std::string& document)
{
    if (!data->saveBattleDataWithString(document)) {
        return false;
    }
    data->initBattleData();
    // Each call sets up one part; a set-up that has not finished after this many never will.
    for (int call = 0; call < 400 && data->getDataSettingPhase() != BattleDataManager::PHASE_FINISHED; ++call) {
        data->settingBattleData();
    }
    return data->getDataSettingPhase() == BattleDataManager::PHASE_FINISHED;
}

} // namespace testsupport
