/*
 * Reads the controller as a number and skips the platform call for 0 or a negative value.
 */
#include "Web/NativeSchemeActionVibrate.h"

#include "Core/Platform/PlatformSupport.h"

void NativeSchemeActionVibrate::execute()
{
    const int milliseconds = toInteger(controller());
    if (milliseconds >= 1) {
        quorel::plugin::PlatformSupport::vibrate(milliseconds);
    }
}
