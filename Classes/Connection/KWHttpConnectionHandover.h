#pragma once

#include "Connection/KWHttpConnection.h"

#include <string>

// The account take-over of the web layer: the hand key goes into the URL path
// ("xxx/hand/" and the key), the login blob into the body.
//
// A key that would change the request path (holding "/", "?", "#", "..", "%" or a control
// character) is refused: nothing is sent and the callback gets a failed reply (status -1).
class KWHttpConnectionHandover : public KWHttpConnection {
public:
    static constexpr const char* kRequestTag = "POST xxx/hand";
    static constexpr const char* kRequestPath = "xxx/hand/";

    KW_HTTP_CONNECTION_CREATE_FUNCS(KWHttpConnectionHandover)

    void setHandKey(const std::string& key) { _handKey = key; }

    void httpConnectStart() override;

private:
    std::string _handKey;
};
