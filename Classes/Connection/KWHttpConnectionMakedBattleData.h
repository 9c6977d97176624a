#pragma once

#include "Connection/KWHttpConnection.h"

// Tells the server that the battle data has been set up (the stamina use); the battle sends it
// with two resends.
// The body is "ldata=" with the stored login blob, then the post parameters and the common fields.
class KWHttpConnectionMakedBattleData : public KWHttpConnection {
public:
    static constexpr const char* kRequestTag = "POST battle/maked";
    static constexpr const char* kRequestPath = "battle/onset";

    KW_HTTP_CONNECTION_CREATE_FUNCS(KWHttpConnectionMakedBattleData)

    // Sends to the game-server root + kRequestPath, tagged kRequestTag.
    void httpConnectStart() override;
};
