/*
 * Carries out the steps of a battle's set-up, one for each call of execute(): the order's stand-by
 * process gives the step's name, and the name picks the setup method. Each of these methods asks
 * managerWithSetup() for the data manager and does nothing without one, so the set-up data must be
 * given before the first step. The parts are read from that one dictionary under the names of the
 * steps, apart from the combo, which reads the stage part again, and the drop items, which read
 * nothing from it.
 */
#include "Battle/BattleDataInitializer.h"

#include "Battle/BattleDataManager.h"
#include "Battle/PartyData.h"
#include "Battle/System.h"
#include "Core/Json/DataConverter.h"

#include "engine/base/Dictionary.h"

#include <string>

namespace {

BattleDataManager* dataManager()
{
    Battle::System* system = Battle::System::sharedSystem();
    return system != nullptr ? system->getDataManager() : nullptr;
}

} // namespace

BattleDataInitializer::~BattleDataInitializer() = default;

void BattleDataInitializer::execute()
{
    Process* process = getProcessOfStandBy();
    if (process == nullptr) {
        return;
    }
    // Set before the work and whatever its outcome: a step whose part is missing from the set-up
    // data counts as finished as well.
    process->status = PROCESS_STATUS_FINISHED;
    const std::string& key = process->name;
    if (key == "stage_data_dic") {
        setupStage();
    } else if (key == "commands") {
        setupCommands();
    } else if (key == "mys") {
        setupUnits();
    } else if (key == "battles") {
        setupBattles();
    } else if (key == "combo_data") {
        setupCombo();
    } else if (key == "drop_item") {
        setupDropItems();
    } else if (key == "party_data") {
        setupPartyData();
    }
}

BattleDataManager* BattleDataInitializer::managerWithSetup()
{
    return _setupData.get() != nullptr ? dataManager() : nullptr;
}

// Uses _setupData without a check of its own, so a caller must first have got a manager from
// managerWithSetup().
engine::Dictionary* BattleDataInitializer::stageOfSetup()
{
    return DataConverter::toDictionaryObject(_setupData->objectForKey("stage_data_dic"));
}

void BattleDataInitializer::setupStage()
{
    if (BattleDataManager* manager = managerWithSetup()) {
        manager->setupStageWithData(stageOfSetup());
    }
}

void BattleDataInitializer::setupCommands()
{
    if (BattleDataManager* manager = managerWithSetup()) {
        manager->setupCommandsMasterWithData(DataConverter::toArrayObject(_setupData->objectForKey("commands")));
    }
}

void BattleDataInitializer::setupUnits()
{
    if (BattleDataManager* manager = managerWithSetup()) {
        manager->setupUnitsWithData(DataConverter::toArrayObject(_setupData->objectForKey("mys")));
    }
}

void BattleDataInitializer::setupBattles()
{
    if (BattleDataManager* manager = managerWithSetup()) {
        manager->setupBattleAndEnemiesWithData(DataConverter::toArrayObject(_setupData->objectForKey("battles")));
    }
}

void BattleDataInitializer::setupCombo()
{
    if (BattleDataManager* manager = managerWithSetup()) {
        manager->setupComboData(stageOfSetup());
    }
}

void BattleDataInitializer::setupDropItems()
{
    if (BattleDataManager* manager = managerWithSetup()) {
        manager->setupDropItemConfigs();
    }
}

void BattleDataInitializer::setupPartyData()
{
    BattleDataManager* manager = managerWithSetup();
    if (manager == nullptr || manager->getPartyData() == nullptr) {
        return;
    }
    if (auto* party = DataConverter::toDictionaryObject(_setupData->objectForKey("party_data"))) {
        manager->getPartyData()->setup(party);
    }
}
