#pragma once

#include "Connection/KWHttpConnection.h"

#include <string>

// The account take-over of the web layer, second step: the hand key goes into the URL path
// ("xxx/hand2/" and the key), the login blob into the body.
//
// A key that would change the request path (holding "/", "?", "#", "..", "%" or a control
// character) is refused: nothing is sent and the callback gets a failed reply (status -1).
class KWHttpConnectionHandover2 : public KWHttpConnection {
public:
    static constexpr const char* kRequestTag = "POST xxx/hand2";
    static constexpr const char* kRequestPath = "xxx/hand2/";

    KW_HTTP_CONNECTION_CREATE_FUNCS(KWHttpConnectionHandover2)

    void setHandKey(const std::string& key) { _handKey = key; }

    void httpConnectStart() override;

private:
    std::string _handKey;
};
