#pragma once

#include <string>

namespace quorel::plugin {

// Receives the advertising id that PlatformSupport::fetchAdvertisingId asked the platform for.
class AdvertisingIdReceiver {
public:
    // A receiver that goes away while its answer is still due is forgotten, so a late answer
    // reaches nobody instead of a destroyed object.
    virtual ~AdvertisingIdReceiver();

    // `ok` is false when the platform could not give an id (then `id` is empty).
    virtual void onReceiveAdvertisingId(const std::string& id, bool ok) = 0;
};

} // namespace quorel::plugin
