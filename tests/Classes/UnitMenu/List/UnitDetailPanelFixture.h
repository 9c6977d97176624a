#pragma once

#include "Classes/QOX/ModelFixture.h"
#include "Classes/QOX/PageMenu/MenuPageTestFixture.h"

#include "Core/MasterData/CommandMasterData.h"
#include "Core/MasterData/EquipmentMasterData.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXUnit.h"
#include "Resource/ResourcesManager.h"
#include "UnitMenu/List/QOXUnitListDetail.h"
#include "UnitMenu/List/QOXUnitListDetailLayer.h"
#include "UnitMenu/List/QOXUnitListDetailObserver.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A unit list page as far as the detail panel needs one: it writes down what the controller tells
// it and keeps the observer's own training and evolution pages.
class DetailRecordingPage : public QOXPageLayer, public QOXUnitListDetailObserver {
public:
    ENGINE_CREATE_FUNC(DetailRecordingPage)

    void onSetUnitToLock(QOXUnit* unit) override { note("lock", unit, unit != nullptr && unit->isLocked()); }
    void onSetUnitToLeader(QOXUnit* unit) override { note("leader", unit); }
    void changeDetailUnit(QOXUnit* unit, int step) override { note("change", unit, step); }
    void onSetEquipment(QOXUnit* unit, int category) override { note("equipment", unit, category); }
    void onJummpToCollection(QOXUnit* unit) override { note("collection", unit); }

    // "call value" per call; value 0 for calls without one.
    std::vector<std::string> calls;
    std::vector<QOXUnit*> units;

private:
    void note(const std::string& call, QOXUnit* unit, int value = 0)
    {
        calls.push_back(call + " " + std::to_string(value));
        units.push_back(unit);
    }
};

// The detail controller on a menu page, shown as the unit list pages show it: in a close-on-tap
// modal layer of the menu scene, with the page as its observer.
class UnitDetailPanelFixture : public MenuPageTestFixture {
public:
    static constexpr int kPageId = 5;

    void SetUp() override
    {
        MenuPageTestFixture::SetUp();
        // The command buttons' pictures, as the menu scene caches them.
        ResourcesManager::sharedManager()->addResourcesCacheForWebAndQOX();
        addCommand(201, "Slash", "Cuts one foe");
        addCommand(301, "Ember Oath", "Raises attack");
        addEquipmentRecord(7001, 4);
        _page = dynamic_cast<DetailRecordingPage*>(openMadePage([](int) { return DetailRecordingPage::create(); }, kPageId));
        ASSERT_NE(_page, nullptr);
        _detail = QOXUnitListDetail::create();
        ASSERT_NE(_detail, nullptr);
        _detail->setObserver(_page);
        _detail->initSubLayers();
        ASSERT_NE(panel(), nullptr);
    }
    void TearDown() override
    {
        _detail.reset();
        MenuPageTestFixture::TearDown();
        QOXStaticDataCollection::destroy();
    }

    // A command record in the shared command table, as the master download stores one.
    static void addCommand(int id, const char* name, const char* message)
    {
        const std::string key = std::to_string(id);
        QOXStaticDataCollection::sharedInstance()->getCommandMaster()->updateOnce(
            ModelFixture::texts({{"1", key.c_str()}, {"2", "1"}, {"5", name}, {"11", message}}));
    }
    // An equipment record of the master id with its rarity.
    static void addEquipmentRecord(int id, int rare)
    {
        const std::string key = std::to_string(id);
        const std::string rarity = std::to_string(rare);
        QOXStaticDataCollection::sharedInstance()->getEquipmentMaster()->updateOnce(
            ModelFixture::texts({{"1", key.c_str()}, {EquipmentMasterData::KEY_RARE, rarity.c_str()}}));
    }

    // A plain trainable unit that can be made leader, with a member card id above 2^31.
    static QOXUnit* plainUnit(int id = 1)
    {
        QOXUnit* made = QOXUnit::create(id);
        QOXUnit::Master& master = made->getMaster();
        master.m_card_id = 10011;
        master.name = "Ember Lancer";
        master.attribute = 2;
        master.rare = 3;
        master.rare_max = 5;
        master.lv_max = 30;
        master.lv_max_thr = 30;
        master.command1_id = 201;
        master.leader_skill_id = 301;
        master.description = "A lancer of the ember guard.";
        master.sex = 1;
        QOXUnit::Parameter& owned = made->getParameter();
        owned.lv = 12;
        owned.lv_max = 30;
        owned.per = 40.0f;
        owned.restExp = "120";
        owned.cost = 7;
        owned.hp = 500;
        owned.atk = 120;
        owned.def = 80;
        owned.re = 60;
        owned.spd = 40;
        owned.t_member_card_id = 3000000001LL;
        owned.t_member_eq_id = 4000000002LL;
        owned.eq_open_num = 3;
        return made;
    }
    // Slot equipment of the master id, dedicated to the unit master ids given.
    static QOXEquipment* slotEquipment(int masterId, int category, std::vector<int> dedicatedTo = {})
    {
        QOXEquipment* made = QOXEquipment::create(masterId);
        made->getMaster().m_eq_id = masterId;
        made->getMaster().category = category;
        made->getMaster().m_card_ids = std::move(dedicatedTo);
        made->getParameter().hp = 10;
        return made;
    }

    // Shows the controller for the unit in a fresh close-on-tap modal layer, as a list page does,
    // and lets the panel's timeline end.
    void showDetail(QOXUnit* unit, engine::Dictionary* counts = nullptr)
    {
        _detail->setTarget(unit);
        _detail->setEvoMateNum(counts);
        ModalCloseInTapLayer* modal = ModalCloseInTapLayer::create();
        ASSERT_NE(modal, nullptr);
        _detail->removeFromParent();
        modal->addChild(_detail.get());
        menuScene()->dismissAndDisplayModalLayer(modal);
        _driver.stepFrames(30);
    }
    bool panelShown() const { return _detail->getParent() != nullptr && _detail->getParent()->getParent() != nullptr; }

    QOXUnitListDetailLayer* panel() const { return _detail->getDetailLayer(); }

    // The picture a button shows in the state, as the file name under the pack.
    static std::string pictureOf(const engine::ControlButton* button,
                                 engine::Control::State state = engine::Control::State::NORMAL)
    {
        if (button == nullptr) {
            return "(no button)";
        }
        engine::Scale9Sprite* background = button->getBackgroundSpriteForState(state);
        engine::SpriteFrame* frame = background != nullptr ? background->getSpriteFrame() : nullptr;
        if (frame == nullptr || frame->getTexture() == nullptr) {
            return "(no picture)";
        }
        return shortName(frame->getTexture()->getPath());
    }
    static std::string pictureOf(const engine::Sprite* sprite)
    {
        return sprite != nullptr && sprite->getTexture() != nullptr ? shortName(sprite->getTexture()->getPath())
                                                                    : "(no picture)";
    }
    // The path from "phtml/" on.
    static std::string shortName(const std::string& path)
    {
        const std::size_t at = path.find("phtml/");
        return at == std::string::npos ? path : path.substr(at);
    }
    DetailRecordingPage* _page = nullptr;
    engine::RefPtr<QOXUnitListDetail> _detail;
    testsupport::TouchInjector _fingers{_driver};
};
