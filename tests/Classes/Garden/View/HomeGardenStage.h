#pragma once

#include "Classes/Garden/GardenStage.h"

#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWScene.h"
#include "Core/Touch/GardenTouchLayer.h"
#include "Garden/Edit/GardenEditLayer.h"
#include "Garden/Edit/GardenEditorDataSource.h"
#include "Garden/View/GardenLayer.h"
#include "Garden/View/GardenUnitDetail.h"
#include "Garden/View/GardenObjectContainer.h"
#include "Garden/View/HomeGarden.h"
#include "Garden/View/HomeGardenObserver.h"
#include "QOX/Unit/QOXUnit.h"
#include "Web/WebScene.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "support/ResourcePack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace homegardentest {

// A scene of the game's own kind, which the unit card needs for its modal layer.
class PageScene : public KWScene {
public:
    static PageScene* create() { return engine::createWithInit<PageScene>(); }
};

// Writes down what the host hears, one line per call.
class RecordingHost : public HomeGardenObserver {
public:
    void onSetUnitToLock(QOXUnit* unit) override { note("lock", unit); }
    void onSetUnitToLeader(QOXUnit* unit) override { note("leader", unit); }
    void onSetEquipment(QOXUnit* unit, int category) override { note("slot " + std::to_string(category), unit); }
    void onChangedGround(GardenEditGroundData*) override { calls.push_back("ground"); }
    void onChangedEffect(GardenEditEffectData*) override { calls.push_back("effect"); }
    void onChangedGuest(int frame, GardenEditGuestData* guest) override
    {
        calls.push_back("guest " + std::to_string(frame) + (guest != nullptr ? "" : " none"));
    }
    void onPurchasedGardenItem(GardenEditData*) override { calls.push_back("purchase"); }
    void onFinishedGardenEdit() override { calls.push_back("finished"); }
    void onSelectedShopTransition() override { calls.push_back("shop"); }

    std::vector<std::string> calls;
    std::vector<QOXUnit*> units;

private:
    void note(const std::string& call, QOXUnit* unit)
    {
        calls.push_back(call);
        units.push_back(unit);
    }
};

// The home garden as the home page holds it: on a running scene of the game's own kind, the
// page's reply given once it has entered, the host listening. Units are named party0.., guest0..,
// still0.., frame0.. in container order.
class HomeGardenStage : public gardentest::GardenStage {
protected:
    void SetUp() override
    {
        GardenStage::SetUp();
        WebScene::_accessUrl.clear();
        page = PageScene::create();
        ASSERT_NE(page, nullptr);
        engine::Director::getInstance()->replaceScene(page);
        driver.stepFrames(1);
        scene = page;
        garden = HomeGarden::create();
        ASSERT_TRUE(garden);
        page->addChild(garden.get());
        driver.stepFrames(1);
    }
    void TearDown() override
    {
        garden.reset();
        WebScene::_accessUrl.clear();
        GardenStage::TearDown();
    }

    // The page reply of a document under tests/data/garden/, given to the garden as the host does.
    void build(const std::string& document = "garden_road.json", bool ownGarden = true)
    {
        const std::string text = testsupport::testDataText("garden/" + document);
        KWJSON* reply = KWJSON::createWithJSONString(text.c_str(), text.size());
        ASSERT_NE(reply, nullptr) << document;
        garden->setOwnGarden(ownGarden);
        garden->setObserver(&host);
        garden->setup(reply);
        nameObjects();
        driver.stepFrames(1);
    }
    void nameObjects()
    {
        int party = 0, guest = 0, still = 0, frame = 0;
        for (GardenObject* object : objects()) {
            if (!object->getName().empty()) {
                continue;
            }
            switch (object->getType()) {
            case GardenObject::TypeUnit:
                object->setName(object->getGuestFrameNumber() > 0 ? "guest" + std::to_string(guest++)
                                                                  : "party" + std::to_string(party++));
                break;
            case GardenObject::TypeStill:
                object->setName("still" + std::to_string(still++));
                break;
            case GardenObject::TypeOuterFrame:
                object->setName("frame" + std::to_string(frame++));
                break;
            }
        }
    }
    GardenObjectContainer* container() const { return garden->getGardenLayer()->getObjectContainer(); }
    std::vector<GardenObject*> objects() const { return gardentest::objectsOf(container()->getObjects()); }
    std::vector<GardenObject*> units() const
    {
        return gardentest::objectsOf(container()->pickByType(GardenObject::TypeUnit));
    }
    GardenObject* object(const std::string& name) const
    {
        for (GardenObject* object : objects()) {
            if (object->getName() == name) {
                return object;
            }
        }
        return nullptr;
    }
    std::vector<std::string> namesOf(GardenObject::Type type) const
    {
        std::vector<std::string> names;
        for (GardenObject* object : gardentest::objectsOf(container()->pickByType(type))) {
            names.push_back(object->getName());
        }
        return names;
    }
    // Units hold their place (their own steps stop), so a finger finds them where it was put. Their
    // touch and collision areas take their pictures' sizes first.
    void holdUnitsStill()
    {
        driver.stepSeconds(GardenObject::kNodeSizeRefreshSeconds + 0.1);
        for (GardenObject* unit : units()) {
            unit->unscheduleUpdate();
        }
    }
    // Every unit but the named ones leaves the garden, so that a finger meets only those.
    void keepOnlyUnits(const std::vector<std::string>& names)
    {
        for (GardenObject* unit : units()) {
            if (std::find(names.begin(), names.end(), unit->getName()) == names.end()) {
                Gardener::removeGardenObject(garden->getGardenLayer(), unit);
            }
        }
    }
    // The middle of the object's touch area on screen.
    static engine::Vec2 touchPointOf(const GardenObject* object)
    {
        const GardenTouchLayer* area = object->getTouchNode();
        const engine::Size size = area->getContentSize();
        return area->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    KWScene* kwScene() const { return page; }
    bool cardShown() const
    {
        return page->getDisplayedModalLayer() != nullptr && garden->getDetail() != nullptr &&
               garden->getDetail()->getParent() != nullptr;
    }

    PageScene* page = nullptr;
    engine::RefPtr<HomeGarden> garden;
    RecordingHost host;
};

} // namespace homegardentest
