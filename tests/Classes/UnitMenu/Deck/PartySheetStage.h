#pragma once

#include "Classes/QOX/ModelFixture.h"

#include "Core/Json/KWJSON.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Unit/QOXUnit.h"
#include "Resource/ResourcesManager.h"
#include "UnitMenu/Deck/QOXDeck.h"

#include "engine/base/Dictionary.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "support/FrameDriver.h"
#include "support/ResourcePack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The party sheet's widgets on a running scene stepped at 1/60 s: the master tables of
// tests/data/QOX, and the downloaded half of the sample pack (layouts and pictures) behind an
// optional folder of the test's own layout files, which then win over the pack's.
class PartySheetStage : public ModelFixture {
public:
    std::vector<std::string> searchPaths() const override
    {
        return {_dir.file("layouts/"), _dir.file("pack/"), testsupport::serverResourcesPath()};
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
    }
    void TearDown() override
    {
        if (scene != nullptr) {
            scene->removeAllChildren();
        }
        ModelFixture::TearDown();
    }

    // A layout file of the test's own under its game name ("ccbi/qox/deck/...").
    void writeLayout(const std::string& name, const std::string& text)
    {
        const std::string path = _dir.file("layouts/" + name);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        ASSERT_TRUE(files->createDirectory(path.substr(0, path.rfind('/'))));
        ASSERT_TRUE(files->writeStringToFile(text, path)) << path;
    }

    // A party read from its server dictionary (given as JSON), with no units.
    static engine::RefPtr<QOXDeck> partyOf(int number, int maxUnit, int benchFlag = 0, int homeFlag = 0,
                                           int defenceFlag = 0)
    {
        const std::string json = "{\"deck_no\": \"" + std::to_string(number) + "\", \"max_unit\": \"" +
                                 std::to_string(maxUnit) + "\", \"friend_bench_flg\": \"" + std::to_string(benchFlag) +
                                 "\", \"home_flg\": \"" + std::to_string(homeFlag) + "\", \"defense_flg\": \"" +
                                 std::to_string(defenceFlag) + "\"}";
        engine::RefPtr<QOXDeck> deck = QOXDeck::create();
        KWJSON* reply = KWJSON::createWithJSONString(json.c_str());
        EXPECT_NE(reply, nullptr);
        if (reply != nullptr) {
            deck->setup(reply->convertStringDictionary("", true));
        }
        return deck;
    }

    // An owned unit of the master card ("Flame Knight" 101 has the skill 3001 and the commands of
    // the table) with its stats, cost and level.
    static engine::RefPtr<QOXUnit> unitOf(int mCardId, const std::string& name, long long memberCardId = 9001)
    {
        engine::RefPtr<QOXUnit> unit = QOXUnit::create(1);
        unit->getMaster().m_card_id = mCardId;
        unit->getMaster().name = name;
        QOXUnit::Parameter& owned = unit->getParameter();
        owned.t_member_card_id = memberCardId;
        owned.disp_m_card_id = mCardId;
        owned.lv = 12;
        owned.cost = 14;
        owned.hp = 1500;
        owned.atk = 420;
        owned.def = 380;
        owned.re = 95;
        owned.spd = 61;
        unit->setHasStatus(true);
        unit->setValid(true);
        return unit;
    }

    // Equipment of the category with its level and bonuses.
    static engine::RefPtr<QOXEquipment> equipmentOf(int category, int level, int hp, int atk, int def, int re, int spd)
    {
        engine::RefPtr<QOXEquipment> equipment = QOXEquipment::create(category);
        equipment->getMaster().m_eq_id = 700 + category;
        equipment->getMaster().category = category;
        QOXEquipment::Parameter& owned = equipment->getParameter();
        owned.level = level;
        owned.hp = hp;
        owned.atk = atk;
        owned.def = def;
        owned.re = re;
        owned.spd = spd;
        return equipment;
    }

    testsupport::FrameDriver driver;
    engine::Scene* scene = nullptr;
};
