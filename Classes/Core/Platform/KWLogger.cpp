#include "Core/Platform/KWLogger.h"

namespace quorel::plugin {

KWLogger* KWLogger::sharedInstance()
{
    static KWLogger instance;
    return &instance;
}

void KWLogger::setEnable(bool enabled)
{
    _enabled = enabled;
}

void KWLogger::setDisableKey(const std::string& key)
{
    _disabledKeys.insert(key);
}

void KWLogger::setEnableKey(const std::string& key)
{
    _disabledKeys.erase(key);
}

bool KWLogger::isEnableKey(const std::string& key) const
{
    return _enabled && _disabledKeys.count(key) == 0;
}

void KWLogger::output(const char* key, const char* format, ...)
{
    (void)key;
    (void)format;
}

} // namespace quorel::plugin
