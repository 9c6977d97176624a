#pragma once

#include "Core/Scene/KWScene.h"

// The event summary picker of the debug build (scene 47). Its screens are not built yet: for now it is the bare scene
// frame.
class DebugEventSummarySelectScene : public KWScene {
public:
    ~DebugEventSummarySelectScene() override;
};
