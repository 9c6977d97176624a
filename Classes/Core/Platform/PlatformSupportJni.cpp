#include "Core/Platform/PlatformSupportJni.h"

#include "Core/Platform/CollaboSupport.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Platform/TwitterHandlers.h"
#include "Core/Platform/UriSchemeManagerSupport.h"

#include <string>

namespace {

// The text of a Java string, released again at once; empty for a null string or environment.
std::string textOf(JNIEnv* env, jstring text)
{
    if (!env || !text) {
        return {};
    }
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        return {};
    }
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_kw_support_PlatformSupport_onReceiveAdvertisingId(JNIEnv* env, jclass, jstring id,
                                                                                  jint flag)
{
    quorel::plugin::PlatformSupport::receiveAdvertisingId(textOf(env, id), flag == 1);
}

JNIEXPORT void JNICALL Java_org_kw_support_CollaboSupport_nativeAddParam(JNIEnv* env, jclass, jstring appli,
                                                                         jstring uri)
{
    using quorel::plugin::CollaboSupport;
    CollaboSupport::addParam(CollaboSupport::makeParamFromNativeData(textOf(env, appli), textOf(env, uri)));
}

JNIEXPORT void JNICALL Java_org_kw_support_UriSchemeManagerSupport_nativeSetUriSchemeByUri(JNIEnv* env, jclass,
                                                                                           jstring uri)
{
    quorel::plugin::UriSchemeManagerSupport::setUriSchemeByUri(textOf(env, uri));
}

JNIEXPORT void JNICALL Java_org_kw_support_TwitterSupport_nativeCalledFromSuccessToken(JNIEnv* env, jclass,
                                                                                       jstring token)
{
    quorel::plugin::TwitterHandlers::getInstance()->successTweet(textOf(env, token));
}

JNIEXPORT void JNICALL Java_org_kw_support_TwitterSupport_nativeCalledFromFailed(JNIEnv*, jclass, jint code)
{
    quorel::plugin::TwitterHandlers::getInstance()->failedTweet(static_cast<int>(code));
}

JNIEXPORT void JNICALL Java_org_kw_engine_EngineRenderer_nativeOnSurfaceChanged(JNIEnv*, jclass, jint width,
                                                                                jint height)
{
    quorel::plugin::PlatformSupport::changeScreenSize(static_cast<int>(width), static_cast<int>(height));
}
}
