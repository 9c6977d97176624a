#pragma once

#include "Connection/KWHttpConnection.h"

// The first registration of a device (title and download screens), sent before any login blob
// exists: the body begins with the device's own fields and carries no "ldata". The caller stores
// the returned login blob and user keys in engine::SecureStore.
class KWHttpConnectionPreMember : public KWHttpConnection {
public:
    static constexpr const char* kRequestTag = "POST entry/pre_entry";
    static constexpr const char* kRequestPath = "entry/pre_entry";

    KW_HTTP_CONNECTION_CREATE_FUNCS(KWHttpConnectionPreMember)

    // "ver_app", "uid", "device_name", "os_ver" and "pfid" from the platform, then the post
    // parameters and the common fields (so "pfid" goes twice, with the same value).
    void httpConnectStart() override;
};
