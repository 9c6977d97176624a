#pragma once

#include "Connection/DisposableConnectionLayer.h"

// Fetches the battle-start data ("battle/start") and opens the battle with it. The URL transition
// makes one when it follows a "native://battle" link outside the web scene.
class BattleStartConnectionLayer : public DisposableConnectionLayer {
public:
    static constexpr const char* kRequestPath = "battle/start";
    static constexpr const char* kRequestTag = "battle-start";

    ENGINE_CREATE_FUNC(BattleStartConnectionLayer)

    // Keeps itself alive in the running scene and sends the request with the busy indicator.
    void startConnection();
    // The disposable's success; then the old battle's files and managers go and the reply is kept
    // as the battle-start document. Kept: "battleContinueCount" 0, the battle scene (8), and false,
    // so the busy indicator stays up across the change. Not kept: the fatal page, true.
    bool handleSuccess(HttpConnector* connector) override;
};
