#pragma once

#include "Classes/QOX/ModelFixture.h"

#include "Core/File/KWFileUtils.h"
#include "Core/Json/KWJSON.h"
#include "Garden/View/GardenAction.h"
#include "Garden/View/GardenObject.h"
#include "Garden/View/GardenObjectContainer.h"
#include "Garden/View/Gardener.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/director/Director.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "support/BattleSystemReset.h"
#include "support/FrameDriver.h"
#include "support/ResourcePack.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace gardentest {

// The garden objects of an array in order; other elements are passed over.
inline std::vector<GardenObject*> objectsOf(engine::Array* array)
{
    std::vector<GardenObject*> objects;
    if (array != nullptr) {
        for (engine::Ref* element : *array) {
            if (auto* object = dynamic_cast<GardenObject*>(element)) {
                objects.push_back(object);
            }
        }
    }
    return objects;
}

// The texts of an array of strings.
inline std::vector<std::string> textsOf(engine::Array* array)
{
    std::vector<std::string> texts;
    if (array != nullptr) {
        for (engine::Ref* element : *array) {
            if (auto* text = dynamic_cast<engine::String*>(element)) {
                texts.push_back(text->getCString());
            }
        }
    }
    return texts;
}

// The class of the object's current action without its "GardenAction" prefix ("Entry",
// "TurnAndDash"); "" before the first action.
inline std::string actionOf(const GardenObject* object)
{
    const GardenAction* action = object != nullptr ? object->getCurrentAction() : nullptr;
    if (action == nullptr) {
        return "";
    }
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*action).name(), nullptr, nullptr, &status),
                                                std::free);
    std::string text = status == 0 && name ? name.get() : typeid(*action).name();
    const std::string prefix = "GardenAction";
    return text.rfind(prefix, 0) == 0 ? text.substr(prefix.size()) : text;
}

// A garden as the home page shows one: the fixture master tables in their default places, the app
// folder first on the search paths (where the motion resources gather each unit's files), then the
// downloaded pack (skeletons, layouts, pictures) and the garden fixtures; the battle's temporary
// folders made and the motion resources started; a running scene at 1/60 s with fingers through
// the real dispatcher, and the draws fixed.
class GardenStage : public ModelFixture {
public:
    std::vector<std::string> searchPaths() const override
    {
        return {KWFileUtils::writablePathForApp(), testsupport::serverResourcesPath(), testData("garden/"),
                _dir.file("pack/")};
    }

protected:
    static constexpr long kSeed = 20261230;

    void SetUp() override
    {
        ModelFixture::SetUp();
        installMasters();
        engine::Random::srand48(kSeed);
        // The phone's tall screen on the garden's 640-point design width.
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(engine::Size(640, 1136));
        director->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::ShowAll);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        ResourcesManager* resources = ResourcesManager::sharedManager();
        resources->createDirectoryOfBattleTemp();
        resources->initMotionResources();
        driver.stepFrames(1);
    }
    void TearDown() override
    {
        if (scene != nullptr) {
            scene->removeAllChildren();
        }
        testsupport::resetBattleSystem();
        ResourcesManager::Destroy();
        engine::AutoreleasePool::getInstance().clear();
        ModelFixture::TearDown();
    }

    // The garden dictionary of a reply text holding a "GARDEN" member, read as the home page reads it.
    static engine::Dictionary* gardenOf(const std::string& replyText)
    {
        KWJSON* reply = KWJSON::createWithJSONString(replyText.c_str(), replyText.size());
        EXPECT_NE(reply, nullptr) << replyText;
        engine::RefPtr<Gardener> gardener = Gardener::create();
        return gardener->convertToGardenData(gardener->pickOutGardenJson(reply));
    }
    // The garden dictionary of a fixture document under tests/data/garden/.
    static engine::Dictionary* gardenOfFile(const std::string& name)
    {
        return gardenOf(testsupport::testDataText("garden/" + name));
    }

    engine::Scene* scene = nullptr;
    testsupport::FrameDriver driver;
    testsupport::TouchInjector fingers{driver};
};

} // namespace gardentest
