#pragma once

#include "Speak/Direction/EventSummaryScene.h"

// The event summary test (scene 48). Its screens are not built yet: for now it is the bare scene frame.
class TestEventSummaryScene : public EventSummaryScene {
public:
    ~TestEventSummaryScene() override;
};
