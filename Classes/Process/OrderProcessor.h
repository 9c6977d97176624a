#pragma once

#include "engine/base/Ref.h"

#include <list>
#include <string>
#include <vector>

// A long preparation cut into named steps that run one per call, so the owner can spread them
// over frames. A subclass names its steps (process keys) and, in execute(), takes the first
// stand-by entry, runs what its name stands for and marks it finished; the owner calls execute()
// once per frame until isCompleted().
class OrderProcessor : public engine::Ref {
public:
    static constexpr int PROCESS_STATUS_STANDBY = 1;
    static constexpr int PROCESS_STATUS_FINISHED = 2;

    struct Process {
        std::string name;
        // 0 until the entry is added, then PROCESS_STATUS_STANDBY or PROCESS_STATUS_FINISHED.
        int status = 0;
    };

    ENGINE_CREATE_FUNC(OrderProcessor)

    ~OrderProcessor() override;

    virtual bool init();
    // Appends a copy of the entry at stand-by.
    virtual void add(Process process);
    // One entry per non-empty key, in order, each through add().
    virtual void addWithKeys(const std::vector<std::string>& keys);
    virtual void clearAll();
    // The first stand-by entry in list order, or nullptr. The entry stays valid while entries
    // are added, and ends with clearAll(): a step that calls clearAll() must not touch it after.
    virtual Process* getProcessOfStandBy();
    // Nothing in the base.
    virtual void execute();
    // True when no entry is at stand-by (an empty list is complete).
    virtual bool isCompleted();
    virtual std::vector<Process> getProcesses();

private:
    std::list<Process> _processes;
};
