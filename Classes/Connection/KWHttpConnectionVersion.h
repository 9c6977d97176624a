#pragma once

#include "Connection/KWHttpConnection.h"

#include <string>

// The version check "ver/cf" (title, title menu, download and maintenance screens): the login
// blob, the app and data versions, the size class, the device's fields, the push settings the
// platform side stores, and the advertising id when the platform gave one with its flag set.
class KWHttpConnectionVersion : public KWHttpConnection {
public:
    static constexpr const char* kRequestTag = "POST ver/cf";
    static constexpr const char* kRequestPath = "ver/cf";

    // The advertising id and the flag the platform delivers with it.
    struct TAdvertisingInfo {
        std::string id;
        bool flag = false;
    };

    KW_HTTP_CONNECTION_CREATE_FUNCS(KWHttpConnectionVersion)

    // Stores the id and the flag and marks the info as set.
    void setAdvertisingInfo(const TAdvertisingInfo& info);

    // "ldata", "ver_app", "ver" (dataVersion()), "size", "uid", "push_notice_id",
    // "push_active_type", "device_name", "os_ver", "token" and, only when the advertising info is
    // set with its flag true, "ad_id"; then the post parameters and the common fields.
    void httpConnectStart() override;

private:
    std::string _advertisingId;
    bool _advertisingFlag = false;
    bool _advertisingInfoSet = false;
};
