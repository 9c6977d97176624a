#pragma once

#include "Connection/KWHttpConnection.h"

#include <string>

// Tells the server which data version the download screen has just finished ("ver/vdu").
class KWHttpConnectionSendVersion : public KWHttpConnection {
public:
    static constexpr const char* kRequestTag = "POST ver/vdu";
    static constexpr const char* kRequestPath = "ver/vdu";

    KW_HTTP_CONNECTION_CREATE_FUNCS(KWHttpConnectionSendVersion)

    void setDataVersion(const std::string& version) { _dataVersion = version; }

    // "ldata", "ver_app", "ver" and "size", then the post parameters and the common fields. The
    // version is "0.0.0" whenever the downloaded resource files are missing; otherwise the one set
    // here or, when none is, the stored one (dataVersion()).
    void httpConnectStart() override;

private:
    std::string _dataVersion;
};
