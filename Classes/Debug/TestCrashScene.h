#pragma once

#include "Core/Scene/KWScene.h"

#include "engine/ui/Control.h"

namespace engine {
class Ref;
}

// The crash report test (scene 42): one button asks the Java side for its crash test, another
// ends the native side as a native crash would, so both halves of crash reporting can be seen to
// work on a device.
class TestCrashScene : public KWScene {
public:
    static constexpr const char* kFont = "Helvetica-Bold";
    static constexpr float kFontSize = 40.0f;
    static constexpr const char* kJavaCrashCaption = "CrashOfNative";
    static constexpr const char* kNativeCrashCaption = "CrashOfNativeCode";

    ~TestCrashScene() override;

    // Adds the buttons the first time, then the scene's entering.
    void onEnter() override;

    // The title scene pushed over this one.
    void touchUpBackButton(engine::Ref* sender, engine::Control::EventType event);
    // The Java side's crash test.
    void touchUpJavaCrashButton(engine::Ref* sender, engine::Control::EventType event);
    // Aborts the process.
    void touchUpNativeCrashButton(engine::Ref* sender, engine::Control::EventType event);

private:
    void addButton(const char* title, float y, engine::Control::SEL_ControlHandler action);

    bool _built = false;
};
