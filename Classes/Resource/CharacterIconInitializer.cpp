#include "Resource/CharacterIconInitializer.h"

CharacterIconInitializer::~CharacterIconInitializer() = default;

void CharacterIconInitializer::execute()
{
    if (Process* process = getProcessOfStandBy()) {
        process->status = PROCESS_STATUS_FINISHED;
    }
}
