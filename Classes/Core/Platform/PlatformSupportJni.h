#pragma once

#include <jni.h>

// The entry points through which the game's Java side hands results to the native side. The Java
// side calls them on the thread that runs the engine's main loop; they hand nothing over between
// threads. A null Java string counts as the empty text.
extern "C" {

// The advertising id asked for by PlatformSupport::fetchAdvertisingId; flag 1 means it was found.
JNIEXPORT void JNICALL Java_org_kw_support_PlatformSupport_onReceiveAdvertisingId(JNIEnv* env, jclass clazz, jstring id,
                                                                                  jint flag);
// A collaboration parameter of a launch link, stored in "save/c.plist".
JNIEXPORT void JNICALL Java_org_kw_support_CollaboSupport_nativeAddParam(JNIEnv* env, jclass clazz, jstring appli,
                                                                         jstring uri);
// The launch URI the app was opened with.
JNIEXPORT void JNICALL Java_org_kw_support_UriSchemeManagerSupport_nativeSetUriSchemeByUri(JNIEnv* env, jclass clazz,
                                                                                           jstring uri);
// The Twitter login's results.
JNIEXPORT void JNICALL Java_org_kw_support_TwitterSupport_nativeCalledFromSuccessToken(JNIEnv* env, jclass clazz,
                                                                                       jstring token);
JNIEXPORT void JNICALL Java_org_kw_support_TwitterSupport_nativeCalledFromFailed(JNIEnv* env, jclass clazz, jint code);
// The engine renderer's surface-changed entry ("org/kw/engine/EngineRenderer"), defined by the
// game in place of the engine's own so that a new surface size resets the design resolution.
JNIEXPORT void JNICALL Java_org_kw_engine_EngineRenderer_nativeOnSurfaceChanged(JNIEnv* env, jclass clazz, jint width,
                                                                                jint height);
}
