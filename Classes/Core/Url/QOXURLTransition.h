#pragma once

#include "Web/NativeSchemeHandler.h"

#include "engine/base/Ref.h"

#include <string>

// Follows a URL out of a native screen: a "native://" link runs its native action with this
// object as the action's host; any other URL becomes the web scene's access URL and opens the web
// scene (scene 4).
class QOXURLTransition : public engine::Ref, public NativeSchemeHandler {
public:
    static constexpr const char* kDecideSound = "sounds/web/se/dec.mp3";

    ENGINE_CREATE_FUNC(QOXURLTransition)

    QOXURLTransition() = default;
    ~QOXURLTransition() override = default;

    void nativeExecuteBefore(NativeSchemeAction* action) override;
    // After the "battle" action, while a scene runs: sends the battle-start request through a
    // BattleStartConnectionLayer, whose reply opens the battle.
    void nativeExecuteAfter(NativeSchemeAction* action) override;
    // Always succeeds.
    virtual bool init();

    // Nothing for an empty URL. A native link plays the decide sound first.
    void transition(const std::string& url);
};
