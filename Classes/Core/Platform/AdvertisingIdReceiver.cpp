#include "Core/Platform/AdvertisingIdReceiver.h"

#include "Core/Platform/PlatformSupport.h"

namespace quorel::plugin {

AdvertisingIdReceiver::~AdvertisingIdReceiver()
{
    PlatformSupport::forgetAdvertisingIdReceiver(this);
}

} // namespace quorel::plugin
