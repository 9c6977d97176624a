#pragma once

#include "Process/OrderProcessor.h"

// Prepares caches the battle would otherwise build on first use. The command cache prepares
// nothing: the directions load fast enough when they are played.
class BattleCacheCreator : public OrderProcessor {
public:
    static constexpr const char* PROCESS_COMMAND_CACHE = "command_cache";

    ENGINE_CREATE_FUNC(BattleCacheCreator)
    ~BattleCacheCreator() override;

    // Every key is finished by one step; none does any work yet.
    void execute() override;
};
