#pragma once

#include "Process/OrderProcessor.h"

namespace engine {
class Node;
}

class KWJSON;

// Reports the start of the battle to the game server, which spends the stamina, and keeps the
// reply's stamina figures in the stage record. It completes only when the server accepted the
// start (or when no request is needed); until then the battle's loading screen stays.
class UseStaminaProcessor : public OrderProcessor {
public:
    static constexpr const char* PROCESS_START = "start";
    static constexpr const char* PROCESS_CONNECTING = "connecting";

    ENGINE_CREATE_FUNC(UseStaminaProcessor)
    ~UseStaminaProcessor() override;

    // "start" starts; "connecting" is never run: it keeps the processor incomplete until the
    // request ends.
    void execute() override;
    virtual engine::Node* getDisplayTargetNode() { return _displayTargetNode; }
    // Where alerts are shown; not retained.
    void setDisplayTargetNode(engine::Node* node) { _displayTargetNode = node; }
    // Completes at once when the stamina of this stage is spent already.
    void start();
    // The stamina counts as spent without a request: the stage says so and its file is written.
    void forceSuccessNoRequest();
    void complete() { clearAll(); }

private:
    engine::Node* _displayTargetNode = nullptr;
};
