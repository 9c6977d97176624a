#pragma once

#include "Process/OrderProcessor.h"

namespace engine {
class Dictionary;
}

// Reads an interrupted battle back from its resume files into the set-up form a new battle is
// read into, so that both are set up by the same code. A file that is missing moves the battle to
// the failed-load step.
class SaveDataInitializer : public OrderProcessor {
public:
    ENGINE_CREATE_FUNC(SaveDataInitializer)
    ~SaveDataInitializer() override;

    bool init() override;
    void execute() override;
    virtual engine::Dictionary* getLoadedData() { return _loadedData.get(); }

private:
    // The resume set read at once by the data manager; its parts are stored by the later keys.
    void loadAll();
    void failed();

    engine::RefPtr<engine::Dictionary> _loadedData;
    engine::RefPtr<engine::Dictionary> _resumed;
};
