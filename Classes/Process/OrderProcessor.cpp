/*
 * Keeps named steps in the order they were added and finds the next pending one by scanning from
 * the front. Entries that are done stay in the list until clearAll() or destruction.
 */
#include "Process/OrderProcessor.h"

OrderProcessor::~OrderProcessor()
{
    _processes.clear();
}

bool OrderProcessor::init()
{
    return true;
}

void OrderProcessor::add(Process process)
{
    // Overwrites the status the caller passed in, so a copy of a finished entry is pending again.
    process.status = PROCESS_STATUS_STANDBY;
    _processes.push_back(std::move(process));
}

void OrderProcessor::addWithKeys(const std::vector<std::string>& keys)
{
    for (const std::string& key : keys) {
        if (key.empty()) {
            continue;
        }
        Process process;
        process.name = key;
        add(process);
    }
}

void OrderProcessor::clearAll()
{
    _processes.clear();
}

OrderProcessor::Process* OrderProcessor::getProcessOfStandBy()
{
    for (Process& process : _processes) {
        if (process.status == PROCESS_STATUS_STANDBY) {
            // The caller sets the status through this pointer; until it does, each call returns
            // the same entry.
            return &process;
        }
    }
    return nullptr;
}

void OrderProcessor::execute()
{
}

bool OrderProcessor::isCompleted()
{
    return getProcessOfStandBy() == nullptr;
}

std::vector<OrderProcessor::Process> OrderProcessor::getProcesses()
{
    return {_processes.begin(), _processes.end()};
}
