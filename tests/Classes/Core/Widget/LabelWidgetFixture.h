#pragma once

#include "engine/director/Director.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "support/EngineTestFixture.h"
#include "support/FrameDriver.h"
#include "support/ResourcePack.h"
#include "support/TouchInjector.h"

#include <string>
#include <vector>

// The stage the label and menu-item suites share: a running scene on the default 960 x 640 frame,
// the packaged half of the sample pack as the resource root (button pictures 200 x 64) and, unless
// a suite leaves it out, the downloaded half on the search paths (the rolling numbers' bitmap font
// "fonts/gsan-serif2.fnt"). Frames run at 1/60 s through the real director.
class LabelWidgetFixture : public testsupport::EngineTestFixture {
protected:
    explicit LabelWidgetFixture(bool withServerResources = true) : _withServerResources(withServerResources) {}

    void SetUp() override
    {
        testsupport::EngineTestFixture::SetUp();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(testsupport::packagedResourcesPath());
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        driver.stepFrames(1);
        clearLog();
    }

    std::vector<std::string> searchPaths() const override
    {
        if (!_withServerResources) {
            return {};
        }
        return {testsupport::serverResourcesPath()};
    }

    void resetMore() override { engine::NodeLoaderLibrary::destroyInstance(); }

    testsupport::FrameDriver driver;
    testsupport::TouchInjector fingers{driver};
    engine::Scene* scene = nullptr;

private:
    bool _withServerResources = true;
};
