/*
 * Each execute call handles one waiting process: a name such as "12" selects character 12 for the
 * motion copy, and the process finishes with or without a data manager.
 */
#include "Resource/TempMotionInitializer.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"

#include <cstdlib>

TempMotionInitializer::~TempMotionInitializer() = default;

void TempMotionInitializer::execute()
{
    Process* process = getProcessOfStandBy();
    if (process == nullptr) {
        return;
    }
    if (BattleDataManager* manager = Battle::System::sharedSystem()->getDataManager()) {
        manager->copyCharacterMotionFiles(manager->getCharacterByNumber(std::atoi(process->name.c_str())));
    }
    process->status = PROCESS_STATUS_FINISHED;
}
