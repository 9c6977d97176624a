#pragma once

#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemFont.h"
#include "support/EngineTestFixture.h"
#include "support/FrameDriver.h"
#include "support/TouchCatcher.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace ui {

// Each controls test starts from a fresh director (960 x 640, no scaling) with a running scene,
// empty caches, a temporary folder on the search path holding the pictures the tests name, the
// bitmap font of tests/data/text ("text/test.fnt"), and the log collected. Touches go through the
// real dispatcher by the touch injector.
class UiTest : public testsupport::EngineTestFixture {
protected:
    void SetUp() override
    {
        EngineTestFixture::SetUp();
        writePng("button.png", 100, 40);
        writePng("button_on.png", 100, 40);
        writePng("button_off.png", 100, 40);
        writePng("track.png", 200, 20);
        writePng("progress.png", 200, 20);
        writePng("thumb.png", 30, 30);
        writePng("frame.png", 60, 30);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        driver.stepFrames(1);
    }

    std::vector<std::string> searchPaths() const override { return {_dir.path(), testData("")}; }

    void resetMore() override { engine::MenuItemFont::resetDefaults(); }

    // A PNG signature and header chunk: all the texture cache reads of a picture.
    void writePng(const std::string& name, std::uint32_t width, std::uint32_t height)
    {
        std::ofstream out(_dir.file(name), std::ios::binary);
        const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        out.write(reinterpret_cast<const char*>(signature), 8);
        auto be32 = [&out](std::uint32_t v) {
            const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                                   static_cast<char>(v)};
            out.write(bytes, 4);
        };
        be32(13);
        out.write("IHDR", 4);
        be32(width);
        be32(height);
        const char rest[5] = {8, 6, 0, 0, 0};
        out.write(rest, 5);
        be32(0);
    }

    // A full-screen layer under everything else that counts the touches reaching it.
    engine::Layer* addTouchCounter(int* began)
    {
        engine::Layer* layer = engine::Layer::create();
        testsupport::claimTouches(layer, began);
        scene->addChild(layer, -100);
        return layer;
    }

    testsupport::FrameDriver driver;
    testsupport::TouchInjector touches{driver};
    engine::Scene* scene = nullptr;
};

} // namespace ui
