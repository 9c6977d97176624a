#pragma once

#include <jni.h>

#include <string>

// The entries through which the Java side reports what happens to the running application: the
// engine renderer when the activity pauses and resumes, the game activity when a link opens the
// app. Like every entry point they are called on the thread that runs the engine's main loop.
// Before the initialiser has created and launched the application delegate, pausing and resuming
// do nothing.
extern "C" {

// The activity went to the background: the delegate's background hook runs once (a second pause
// without a resume in between does nothing).
JNIEXPORT void JNICALL Java_org_kw_engine_EngineRenderer_nativeOnPause(JNIEnv* env, jclass clazz);

// The activity is back: the delegate's foreground hook runs, which also hands the running scene a
// URL that opened the app meanwhile. A resume that follows no pause (the first one after start)
// does nothing.
JNIEXPORT void JNICALL Java_org_kw_engine_EngineRenderer_nativeOnResume(JNIEnv* env, jclass clazz);

// The app was opened through a URL. In the foreground the delegate handles it at once. In the
// background it is kept in the URI store and stored as "CALLBACK_URL", which the foreground hook
// hands to the running scene on return. Before launch it is only kept in the URI store, which the
// start-up reads. A null or empty URL is ignored with a log line.
JNIEXPORT void JNICALL Java_jp_quorelfen_tavorine_Tavorine_nativeOpenUrl(JNIEnv* env, jclass clazz, jstring url);
}

// What nativeOpenUrl does with the URL once it is text, for a platform that holds it as C++ text
// (the Linux host).
void deliverOpenedUrl(const std::string& url);
