/*
 * Each execute call takes one waiting process, reads its name as a character number for the atlas
 * copy, and marks it finished even when no data manager exists.
 */
#include "Resource/TempAtlasInitializer.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"

#include <cstdlib>

TempAtlasInitializer::~TempAtlasInitializer() = default;

void TempAtlasInitializer::execute()
{
    Process* process = getProcessOfStandBy();
    if (process == nullptr) {
        return;
    }
    if (BattleDataManager* manager = Battle::System::sharedSystem()->getDataManager()) {
        manager->copyCharacterAtlasFiles(manager->getCharacterByNumber(std::atoi(process->name.c_str())));
    }
    process->status = PROCESS_STATUS_FINISHED;
}
