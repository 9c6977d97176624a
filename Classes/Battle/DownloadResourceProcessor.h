#pragma once

#include "Process/OrderProcessor.h"

namespace engine {
class Node;
}

// Fetches the stage's background pictures that are not on the device yet. The battle's own
// set-up does not start it.
class DownloadResourceProcessor : public OrderProcessor {
public:
    static constexpr const char* PROCESS_START_BG = "start_bg";
    static constexpr const char* PROCESS_CONNECTING = "connecting";

    ENGINE_CREATE_FUNC(DownloadResourceProcessor)
    ~DownloadResourceProcessor() override;

    // "start_bg" finishes; "connecting" keeps the processor incomplete until the downloads end.
    void execute() override;
    virtual engine::Node* getDisplayTargetNode() { return _displayTargetNode; }
    void setDisplayTargetNode(engine::Node* node) { _displayTargetNode = node; }
    void complete() { clearAll(); }

private:
    engine::Node* _displayTargetNode = nullptr;
};
