#include "Battle/BattleCacheCreator.h"

BattleCacheCreator::~BattleCacheCreator() = default;

void BattleCacheCreator::execute()
{
    if (Process* process = getProcessOfStandBy()) {
        process->status = PROCESS_STATUS_FINISHED;
    }
}
