/*
 * Asks the platform to open another app, passing both decoded link segments.
 */
#include "Web/NativeSchemeActionOpenApp.h"

#include "Core/Platform/PlatformSupport.h"

void NativeSchemeActionOpenApp::execute()
{
    quorel::plugin::PlatformSupport::openAppli(decodedController(), decodedActionSegment());
}
