#include "Web/NativeSchemeActionBrowser.h"

#include "Core/Platform/PlatformSupport.h"
#include "Core/Url/QOXURLTransition.h"

#include "engine/platform/Log.h"

// The system browser is handed web pages only: on the platform an "intent:" or "file:" URL would
// open an app or a file of the phone's choosing rather than a page.
void NativeSchemeActionBrowser::execute()
{
    const std::string url = decodedController();
    if (!QOXURLTransition::isWebUrl(url)) {
        engine::Log::warning("NativeSchemeActionBrowser",
                             "only http and https URLs open in the browser; the link is ignored");
        return;
    }
    quorel::plugin::PlatformSupport::browser(url);
}
