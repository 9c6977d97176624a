#pragma once

#include <jni.h>

// The entry through which the Java side starts the game: the engine renderer calls it when its
// first GL surface exists, on the thread that runs the engine's main loop.
extern "C" {

// Creates the application delegate (one for the whole run), gives the director the surface size
// as its frame size and reports that launching has finished, which opens the first scene. A
// later call (a new surface after the GL context was lost) finds the delegate and changes
// nothing. A size that is not positive keeps the director's frame size.
JNIEXPORT void JNICALL Java_org_kw_engine_EngineRenderer_nativeInit(JNIEnv* env, jclass clazz, jint width, jint height);
}
