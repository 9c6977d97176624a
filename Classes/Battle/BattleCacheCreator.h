#pragma once

#include "Process/OrderProcessor.h"

// Prepares caches the battle would otherwise build on first use. The set-up's command cache
// prepares nothing: the directions load fast enough when they are played.
class BattleCacheCreator : public OrderProcessor {
public:
    static constexpr const char* PROCESS_COMMAND_CACHE = "command_cache";

    ENGINE_CREATE_FUNC(BattleCacheCreator)
    ~BattleCacheCreator() override;

    // Every key is finished by one step; only the command cache's runs anything.
    void execute() override;
    // Prepares nothing.
    virtual void createCommandCache();
    // Caches the layout file of every layout-file effect of the command's directions, by making and
    // running each such effect once per file.
    virtual void createCommandCache(int commandId);
};
