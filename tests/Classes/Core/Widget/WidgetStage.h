#pragma once

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "support/FrameDriver.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

namespace widgettest {

// A running scene on the default screen, frames at 1/60 s and fingers played through the real
// dispatcher, for the widget suites.
class WidgetStage : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Director::resetForTests();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        driver.stepFrames(1);
    }
    void TearDown() override { engine::Director::resetForTests(); }

    testsupport::FrameDriver driver;
    testsupport::TouchInjector fingers{driver};
    engine::Scene* scene = nullptr;
};

} // namespace widgettest
