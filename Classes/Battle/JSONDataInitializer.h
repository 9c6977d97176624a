#pragma once

#include "Process/OrderProcessor.h"

namespace engine {
class Dictionary;
} // namespace engine

class KWJSON;

// Reads a new battle from the kept battle-start document, one part per step: the document's root
// first, then the stage, the commands, the units and the waves, each converted by the data manager
// into its set-up form, then the formation and clear-time files and the prepared random list. A
// part that is missing (or a document that does not parse, or was not accepted) abandons the rest
// and moves the battle to the failed-load step; a battle is never set up from half a document.
class JSONDataInitializer : public OrderProcessor {
public:
    static constexpr const char* PROCESS_KEY_LOAD = "load-root";

    ENGINE_CREATE_FUNC(JSONDataInitializer)
    ~JSONDataInitializer() override;

    // Adds the root's key, so the root is read before any part.
    bool init() override;
    // Unknown keys are finished without doing anything.
    void execute() override;
    virtual KWJSON* getRootJson() { return _root.get(); }
    // What was read, by key; null until the root is read.
    virtual engine::Dictionary* getLoadedData() { return _loadedData.get(); }

private:
    void loadRoot();
    void loadStage();
    void loadCommands();
    void loadBattles();
    void loadUnits();
    // Refusals of documents that read but cannot make a battle (see the .cpp).
    void checkBattleCount();
    void checkUnitCommands();
    void loadFormation();
    void loadClearTime();
    void prepareRandom();
    // The root's member under the key converted by `convert`, stored under the same key. A missing
    // member fails with `missingMessage`, a conversion that gives nothing (or no entry, when
    // `needsEntries`) with `emptyMessage`.
    template <typename Convert>
    void loadPart(const char* key, const char* missingMessage, const char* emptyMessage, bool needsEntries,
                  Convert convert);
    // True for an object; for none the processor fails with the message.
    bool validate(const void* object, const char* message);
    // Abandons every key left and reserves the failed-load step.
    void failed(const char* message);

    engine::RefPtr<KWJSON> _root;
    engine::RefPtr<engine::Dictionary> _loadedData;
};
