#pragma once

#include "Classes/Speak/Direction/CompletionRecorder.h"
#include "engine/base/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "support/EngineTestFixture.h"
#include "support/FrameDriver.h"
#include "support/ResourcePack.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// What a sprite shows when a step set no picture on it: the marker the test put there before.
inline constexpr const char* kKept = "(kept)";
// What a sprite shows without a texture.
inline constexpr const char* kNoPicture = "(none)";
inline constexpr const char* kMarker = "phtml/sp/image/story/bg/3.png";

// The story stage's layers read from the server half of the pack, on a running plain scene (so
// they enter the stage as in the player). Pictures are told by their name in the pack.
class SpeakStageTestFixture : public testsupport::EngineTestFixture {
protected:
    explicit SpeakStageTestFixture(testsupport::LogCapture::Format logFormat = testsupport::LogCapture::Format::Message,
                                   engine::LogLevel logMinimum = engine::LogLevel::Debug)
        : EngineTestFixture(logFormat, logMinimum)
    {
    }

    std::vector<std::string> searchPaths() const override { return {testsupport::serverResourcesPath()}; }

    void SetUp() override
    {
        EngineTestFixture::SetUp();
        _scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(_scene.get());
        _driver.stepFrames(1);
    }

    void TearDown() override
    {
        _scene.reset();
        EngineTestFixture::TearDown();
    }

    // The picture the sprite shows, by its name in the pack; kKept for the marker.
    static std::string pictureOf(const engine::Sprite* sprite)
    {
        const engine::Texture2D* texture = sprite != nullptr ? sprite->getTexture() : nullptr;
        if (texture == nullptr) {
            return kNoPicture;
        }
        const std::string pack = testsupport::serverResourcesPath();
        std::string path = texture->getPath();
        if (path.compare(0, pack.size(), pack) == 0) {
            path.erase(0, pack.size());
        }
        return path == kMarker ? kKept : path;
    }

    // Puts the marker on the sprite, so the next step shows whether it set a picture.
    static void mark(engine::Sprite* sprite)
    {
        engine::Texture2D* marker = engine::TextureCache::getInstance()->addImage(kMarker);
        ASSERT_NE(marker, nullptr);
        if (sprite != nullptr) {
            sprite->setTexture(marker);
        }
    }

    static std::string runningTimeline(const engine::AnimationManager* manager)
    {
        return manager != nullptr ? manager->getRunningSequenceName() : "(no manager)";
    }

    engine::RefPtr<engine::Scene> _scene;
    testsupport::FrameDriver _driver;
};
