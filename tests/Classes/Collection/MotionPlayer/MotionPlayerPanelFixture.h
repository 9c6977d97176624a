#pragma once

#include "Classes/Connection/LayerTestFixture.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "support/ResourcePack.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

// A motion player panel on the page scene, its layouts and pictures from the pack's downloaded
// half, touched through the platform's touch path at 1/60 s.
class MotionPlayerPanelFixture : public LayerTestFixture {
protected:
    void SetUp() override
    {
        LayerTestFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(testsupport::serverResourcesPath());
    }

    // On the stage, one frame later.
    template <typename T> T* show(T* panel)
    {
        EXPECT_NE(panel, nullptr);
        if (panel != nullptr) {
            _scene->addChild(panel);
            _driver.stepFrames(1);
        }
        return panel;
    }

    // A layout under the given name that the pack's own half serves before the downloaded one.
    void overrideLayout(const std::string& name, const std::string& json)
    {
        const std::string path = _dir.file("pack/" + name);
        ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/'))));
        std::ofstream(path) << json;
    }

    // The middle of the node on screen.
    static engine::Vec2 centreOf(const engine::Node* node)
    {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    }

    testsupport::TouchInjector _touch{_driver};
};
