#pragma once

#include "Connection/KWHttpConnection.h"

// The battle's continue: the caller adds the post parameters "key" (the stage's encryption key) and
// "bid" (the battle id in decimal).
// The body is "ldata=" with the stored login blob, then the post parameters and the common fields.
class KWHttpConnectionBattleContinue : public KWHttpConnection {
public:
    static constexpr const char* kRequestTag = "POST vvv/con";
    static constexpr const char* kRequestPath = "vvv/con";

    KW_HTTP_CONNECTION_CREATE_FUNCS(KWHttpConnectionBattleContinue)

    // Sends to the game-server root + kRequestPath, tagged kRequestTag.
    void httpConnectStart() override;
};
