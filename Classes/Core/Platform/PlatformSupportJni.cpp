#include "Core/Platform/PlatformSupportJni.h"

#include "Core/Platform/CollaboSupport.h"
#include "Core/Platform/JniText.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Platform/TwitterHandlers.h"
#include "Core/Platform/UriSchemeManagerSupport.h"

using quorel::plugin::JniText;

extern "C" {

JNIEXPORT void JNICALL Java_org_kw_support_PlatformSupport_onReceiveAdvertisingId(JNIEnv* env, jclass, jstring id,
                                                                                  jint flag)
{
    quorel::plugin::PlatformSupport::receiveAdvertisingId(JniText::of(env, id), flag == 1);
}

JNIEXPORT void JNICALL Java_org_kw_support_CollaboSupport_nativeAddParam(JNIEnv* env, jclass, jstring appli,
                                                                         jstring uri)
{
    using quorel::plugin::CollaboSupport;
    CollaboSupport::addParam(CollaboSupport::makeParamFromNativeData(JniText::of(env, appli), JniText::of(env, uri)));
}

JNIEXPORT void JNICALL Java_org_kw_support_UriSchemeManagerSupport_nativeSetUriSchemeByUri(JNIEnv* env, jclass,
                                                                                           jstring uri)
{
    quorel::plugin::UriSchemeManagerSupport::setUriSchemeByUri(JniText::of(env, uri));
}

JNIEXPORT void JNICALL Java_org_kw_support_TwitterSupport_nativeCalledFromSuccessToken(JNIEnv* env, jclass,
                                                                                       jstring token)
{
    quorel::plugin::TwitterHandlers::getInstance()->successTweet(JniText::of(env, token));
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
