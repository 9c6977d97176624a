/*
 * Starts the game for the Java side: the first call creates the application delegate, sizes the
 * director's frame and launches, and a later call returns early.
 */
#include "ApplicationInit.h"

#include "AppDelegate.h"

#include "engine/base/Geometry.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"

extern "C" JNIEXPORT void JNICALL Java_org_kw_engine_EngineRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height)
{
    if (AppDelegate::getInstance() != nullptr) {
        engine::Log::info("ApplicationInit", "the application is running already");
        return;
    }
    // The delegate lives until the process ends, as the platform's application object does.
    auto* delegate = new AppDelegate();
    // Set before launching, because the launch call already opens the first scene.
    if (width > 0 && height > 0) {
        engine::Director::getInstance()->setFrameSize(
            engine::Size(static_cast<float>(width), static_cast<float>(height)));
    }
    delegate->applicationDidFinishLaunching();
}
