#pragma once

#include "Process/OrderProcessor.h"

namespace engine {
class Dictionary;
}

class KWJSON;

// Reads a new battle from the kept battle-start document, one part per step: the document's root
// first, then the stage, the commands, the units and the waves, each converted by the data manager
// into its set-up form. A part that is missing abandons the rest and moves the battle to the
// failed-load step.
class JSONDataInitializer : public OrderProcessor {
public:
    static constexpr const char* PROCESS_KEY_LOAD = "load-root";

    ENGINE_CREATE_FUNC(JSONDataInitializer)
    ~JSONDataInitializer() override;

    // Adds the root's key, so the root is read before any part.
    bool init() override;
    void execute() override;
    virtual KWJSON* getRootJson() { return _root.get(); }
    // What was read, by key; null until the root is read.
    virtual engine::Dictionary* getLoadedData() { return _loadedData.get(); }

private:
    void loadRoot();
    void loadStage();
    // The converted array part of the root under the key, stored under the same key.
    void loadArrayPart(const char* key);
    bool validate(const void* object, const char* message);
    void failed(const char* message);

    engine::RefPtr<KWJSON> _root;
    engine::RefPtr<engine::Dictionary> _loadedData;
};
