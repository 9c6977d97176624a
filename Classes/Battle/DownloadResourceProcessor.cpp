#include "Battle/DownloadResourceProcessor.h"

DownloadResourceProcessor::~DownloadResourceProcessor() = default;

void DownloadResourceProcessor::execute()
{
    Process* process = getProcessOfStandBy();
    if (process != nullptr && process->name == PROCESS_START_BG) {
        process->status = PROCESS_STATUS_FINISHED;
    }
}
