/*
 * Chooses at compile time between the engine's key-value store and a constant false.
 */
#include "Core/Save/DebugSwitch.h"

#if DH_DEBUG_TOOLS
#include "engine/platform/UserDefault.h"
#endif

bool DebugSwitch::isOn(const char* key)
{
#if DH_DEBUG_TOOLS
    return engine::UserDefault::getInstance()->getBoolForKey(key, false);
#else
    (void)key;
    return false;
#endif
}
