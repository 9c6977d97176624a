#include "Battle/BattleDataInitializer.h"

#include "Battle/BattleDataManager.h"
#include "Battle/PartyData.h"
#include "Battle/System.h"
#include "Core/Json/DataConverter.h"

#include "engine/base/Dictionary.h"

BattleDataInitializer::~BattleDataInitializer() = default;

void BattleDataInitializer::execute()
{
    Process* process = getProcessOfStandBy();
    if (process == nullptr) {
        return;
    }
    process->status = PROCESS_STATUS_FINISHED;
    BattleDataManager* manager = Battle::System::sharedSystem()->getDataManager();
    engine::Dictionary* setup = _setupData.get();
    if (manager == nullptr || setup == nullptr) {
        return;
    }
    const std::string& key = process->name;
    auto* stage = DataConverter::toDictionaryObject(setup->objectForKey("stage_data_dic"));
    if (key == "stage_data_dic") {
        manager->setupStageWithData(stage);
    } else if (key == "commands") {
        manager->setupCommandsMasterWithData(DataConverter::toArrayObject(setup->objectForKey("commands")));
    } else if (key == "mys") {
        manager->setupUnitsWithData(DataConverter::toArrayObject(setup->objectForKey("mys")));
    } else if (key == "battles") {
        manager->setupBattleAndEnemiesWithData(DataConverter::toArrayObject(setup->objectForKey("battles")));
    } else if (key == "combo_data") {
        manager->setupComboData(stage);
    } else if (key == "drop_item") {
        manager->setupDropItemConfigs();
    } else if (key == "party_data") {
        if (auto* party = DataConverter::toDictionaryObject(setup->objectForKey("party_data"))) {
            manager->getPartyData()->setup(party);
        }
    }
}
