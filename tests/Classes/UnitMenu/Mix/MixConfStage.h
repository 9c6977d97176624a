#pragma once

#include "Classes/QOX/ModelFixture.h"

#include "Core/File/KWFileUtils.h"
#include "Core/Json/KWJSON.h"
#include "Resource/ResourcesManager.h"
#include "UnitMenu/Mix/QOXMixConfDataSource.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "support/FrameDriver.h"
#include "support/ResourcePack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The training confirmation's widgets on a running scene at 1/60 s: the master tables of
// tests/data/QOX, the downloaded half of the sample pack (layouts, pictures, skeleton samples) and
// the card pictures of tests/data/QOX/mix_conf on the search paths, behind the app folder where
// the motion resources gather a character's files; the battle's temporary folder made and the motion
// resources started, as the menu scene does.
class MixConfStage : public ModelFixture {
public:
    std::vector<std::string> searchPaths() const override
    {
        return {KWFileUtils::writablePathForApp(), _dir.file("pack/"), testsupport::serverResourcesPath(),
                testData("QOX/mix_conf/")};
    }

    void resetMore() override
    {
        ModelFixture::resetMore();
        ResourcesManager::Destroy();
    }

protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        installMasters();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        driver.stepFrames(1);
        ResourcesManager* resources = ResourcesManager::sharedManager();
        resources->createDirectoryOfBattleTemp();
        resources->initMotionResources();
    }
    void TearDown() override
    {
        if (scene != nullptr) {
            scene->removeAllChildren();
        }
        ModelFixture::TearDown();
    }

    // A data source that has read the reply text.
    static engine::RefPtr<QOXMixConfDataSource> sourceOf(const std::string& reply)
    {
        engine::RefPtr<QOXMixConfDataSource> source = QOXMixConfDataSource::create();
        KWJSON* json = KWJSON::createWithJSONString(reply.c_str());
        EXPECT_NE(json, nullptr) << reply;
        if (source && json != nullptr) {
            source->setup(json);
        }
        return source;
    }

    testsupport::FrameDriver driver;
    engine::Scene* scene = nullptr;
};
