/*
 * Passes pause, resume and opened-URL reports on to the application delegate, whose launched and
 * background states decide whether a report acts. A URL is either handled at once or kept for a
 * later launch or return to the foreground; the JNI entry and the Linux host share that path
 * through deliverOpenedUrl.
 */
#include "ApplicationLifecycle.h"

#include "AppDelegate.h"
#include "Core/Platform/JniText.h"
#include "Core/Platform/UriSchemeManagerSupport.h"

#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"

#include <string>

namespace {

constexpr const char* kTag = "ApplicationLifecycle";

// The delegate once it has launched, or null.
AppDelegate* launchedDelegate()
{
    // A delegate exists from its construction, before launching has finished, so its existence
    // alone does not let a hook run.
    AppDelegate* delegate = AppDelegate::getInstance();
    return delegate != nullptr && delegate->isLaunched() ? delegate : nullptr;
}

} // namespace

extern "C" JNIEXPORT void JNICALL Java_org_kw_engine_EngineRenderer_nativeOnPause(JNIEnv*, jclass)
{
    AppDelegate* delegate = launchedDelegate();
    if (delegate == nullptr || delegate->isInBackground()) {
        return;
    }
    delegate->applicationDidEnterBackground();
}

extern "C" JNIEXPORT void JNICALL Java_org_kw_engine_EngineRenderer_nativeOnResume(JNIEnv*, jclass)
{
    AppDelegate* delegate = launchedDelegate();
    if (delegate == nullptr || !delegate->isInBackground()) {
        return;
    }
    delegate->applicationWillEnterForeground();
}

extern "C" JNIEXPORT void JNICALL Java_jp_quorelfen_tavorine_Tavorine_nativeOpenUrl(JNIEnv* env, jclass, jstring url)
{
    deliverOpenedUrl(quorel::plugin::JniText::of(env, url));
}

void deliverOpenedUrl(const std::string& text)
{
    if (text.empty()) {
        engine::Log::warning(kTag, "an opened URL without text is ignored");
        return;
    }
    AppDelegate* delegate = launchedDelegate();
    if (delegate != nullptr && !delegate->isInBackground()) {
        delegate->handleOpenURL(text);
        return;
    }
    // Reached before launch and in the background alike. Only a launched delegate goes on to the
    // stored key, which the foreground hook reads.
    quorel::plugin::UriSchemeManagerSupport::setUriSchemeByUri(text);
    if (delegate == nullptr) {
        return;
    }
    // Written out at once: the process may end before it returns to the foreground.
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(AppDelegate::kCallbackUrlKey, text);
    store->flush();
}
