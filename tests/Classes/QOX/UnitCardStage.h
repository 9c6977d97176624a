#pragma once

#include "Classes/QOX/ModelFixture.h"

#include "Core/MasterData/CommandMasterData.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Unit/QOXUnit.h"
#include "Resource/ResourcesManager.h"

#include "engine/director/Director.h"
#include "engine/render/TreeDump.h"
#include "engine/scene/Scene.h"
#include "support/FrameDriver.h"
#include "support/ResourcePack.h"
#include "support/TouchInjector.h"
#include "support/TreeDumpReader.h"

#include <string>
#include <vector>

// The unit cards and showcase pages on a running scene: the model fixture's temporary app folder
// and fresh master tables, the sample pack's server half on the search path for the layouts and
// pictures, the command buttons' sprite frames, frames at 1/60 s and fingers through the real dispatcher.
class UnitCardStage : public ModelFixture {
public:
    std::vector<std::string> searchPaths() const override
    {
        return {_dir.file("pack/"), testsupport::serverResourcesPath()};
    }

protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // The command buttons' pictures, as the menu scene caches them.
        ResourcesManager::sharedManager()->addResourcesCacheForWebAndQOX();
        _scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(_scene);
        _driver.stepFrames(1);
    }

    // The node added to the scene; null stays null.
    template <typename T> T* onStage(T* node)
    {
        if (node != nullptr) {
            _scene->addChild(node);
        }
        return node;
    }

    // A command record in the shared command table, as the master download stores one.
    static void addCommand(int id, const char* name, const char* message)
    {
        const std::string key = std::to_string(id);
        QOXStaticDataCollection::sharedInstance()->getCommandMaster()->updateOnce(
            texts({{"1", key.c_str()}, {"2", "1"}, {"5", name}, {"11", message}}));
    }

    // A unit with the master values a reward or a card needs, showing the pack's picture 10011.
    static QOXUnit* unit(int rare, int rareMax, int lvMax, int lvMaxThr)
    {
        QOXUnit* made = QOXUnit::create(1);
        QOXUnit::Master& master = made->getMaster();
        master.m_card_id = 10011;
        master.name = "Ember Lancer";
        master.attribute = 2;
        master.rare = rare;
        master.rare_max = rareMax;
        master.lv_max = lvMax;
        master.lv_max_thr = lvMaxThr;
        made->getParameter().lv_max = lvMax;
        return made;
    }

    testsupport::DumpTree dump() const { return testsupport::DumpTree(engine::dumpTree(_scene)); }

    engine::Scene* _scene = nullptr;
    testsupport::FrameDriver _driver;
    testsupport::TouchInjector _fingers{_driver};
};
