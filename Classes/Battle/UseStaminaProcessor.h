#pragma once

#include "Process/OrderProcessor.h"
#include "engine/scene/Node.h"

namespace engine {
class HttpClient;
class HttpResponse;
class Node;
} // namespace engine

class KWJSON;

// Reports the start of the battle to the game server, which spends the stamina, and keeps the
// reply's stamina figures in the stage record. It completes only when the server accepted the
// start (or when no request is needed); until then the battle's loading screen stays. A request
// that failed on the way offers a retry; a reply the server did not accept (one that does not
// parse, is empty, or has an "error_cd" other than 100000) offers only the way to the title, and
// the battle is never set up further from it.
class UseStaminaProcessor : public OrderProcessor {
public:
    static constexpr const char* PROCESS_START = "start";
    static constexpr const char* PROCESS_CONNECTING = "connecting";
    // The "error_cd" of a reply that spent the stamina.
    static constexpr int kErrorCodeSuccess = 100000;
    static constexpr const char* kDecideSound = "sounds/web/se/dec.mp3";

    ENGINE_CREATE_FUNC(UseStaminaProcessor)
    ~UseStaminaProcessor() override;

    // "start" starts and is finished; any other key stays at stand-by, so the processor stays
    // incomplete until the request ends in complete().
    void execute() override;
    virtual engine::Node* getDisplayTargetNode() { return _displayTargetNode.get(); }
    // Where alerts are shown. Held while the processor lives: the loading layer it usually is may
    // close before a late reply arrives, and the alert must then not reach a freed node. Without
    // one no alert is shown.
    void setDisplayTargetNode(engine::Node* node) { _displayTargetNode = node; }
    // Completes at once when the stamina of this stage is spent already and no retry of the quest
    // is open; otherwise sends the request.
    void start();
    void onHttpRequestCompleted(engine::HttpClient* client, const engine::HttpResponse* response);
    // The stage says the stamina is spent, takes the reply's stamina figures (none without a reply)
    // and its file is written.
    void successfulInUseStamina(KWJSON* json);
    // The stamina counts as spent without a request.
    void forceSuccessNoRequest();
    void complete() { clearAll(); }
    // The alert buttons: the request again, or the title.
    void retry(engine::Node* node);
    void toTitle(engine::Node* node);

private:
    // An alert with the text of the message key and the button caption on the display node.
    void showAlert(const char* messageKey, const char* caption, void (UseStaminaProcessor::*button)(engine::Node*));

    engine::RefPtr<engine::Node> _displayTargetNode;
};
