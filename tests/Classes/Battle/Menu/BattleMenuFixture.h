#pragma once

#include "Classes/Battle/BaseLayer/BattleSceneFixture.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Connection/ServerSettings.h"
#include "Core/Save/PreparedRandom.h"
#include "Core/Scene/ModalLayer.h"
#include "Core/Widget/KWAlertLayer.h"
#include "server/LoopbackGameServer.h"
#include "support/TouchInjector.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/MainThread.h"
#include "engine/ui/ControlButton.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

// A battle scene on screen whose battle layer runs (an empty battle, or a whole one from its start
// document), with the loopback game server as the
// game-server root (its fixture routes loaded) and the sample pack's downloaded half on the search
// paths, so the menus read their real layouts and texts. Frames run at 1/60 s.
class BattleMenuFixture : public BattleSceneFixture {
protected:
    BattleMenuFixture() = default;
    // A fixture whose battle plays the start document from its first step, on the given prepared
    // random list (the text of "sv_random_list.txt").
    BattleMenuFixture(std::string battleDocument, std::string randomList)
        : _battleDocument(std::move(battleDocument)), _randomList(std::move(randomList))
    {
    }

    void SetUp() override
    {
        BattleSceneFixture::SetUp();
        engine::MainThread::clear();
        engine::MainThread::markCurrentAsMain();
        ASSERT_TRUE(_server.isRunning());
        engine::HttpClient::getInstance()->setCaBundlePath(_server.caBundlePath());
        ASSERT_TRUE(ServerSettings::setGameServerUrl(_server.url()));
        std::string error;
        ASSERT_TRUE(_server.loadFixtures(std::string(DH_SOURCE_DIR) + "/server/fixtures/routes.txt", error)) << error;
        if (_battleDocument.empty()) {
            _layer = enterBattle();
            ASSERT_NE(_layer, nullptr);
            // The screen the start-up would build; the battle is then moved to the step a test needs.
            _layer->setupForBattleStart();
            return;
        }
        // A whole battle from its start document, on a prepared random list of 0.5s.
        std::ofstream(_dir.file(PreparedRandom::kFileName), std::ios::binary) << _randomList;
        engine::UserDefault::getInstance()->setIntegerForKey("autoBattleMode", 0);
        ASSERT_TRUE(battle()->getDataManager()->saveBattleDataWithString(_battleDocument));
        _layer = enterBattle();
        ASSERT_NE(_layer, nullptr);
        // The stamina request has its own tests; this battle is one whose stamina was spent.
        battle()->getDataManager()->setStaminaConnectionFlag(false);
    }

    void TearDown() override
    {
        // Every reply still out is delivered (to owners that have let go), before the world goes.
        engine::HttpClient::getInstance()->drain();
        engine::MainThread::drain();
        BattleSceneFixture::TearDown();
        engine::MainThread::clear();
    }

    // The stage values of the running battle, as its start data would give them.
    static void setStage(std::vector<std::pair<const char*, engine::Ref*>> values)
    {
        engine::Dictionary* data = engine::Dictionary::create();
        for (auto& [key, value] : values) {
            data->setObject(value, key);
        }
        battle()->getDataManager()->getStageData()->setupWithData(data);
    }
    static engine::Ref* number(int value) { return engine::Integer::create(value); }
    static engine::Ref* text(const char* value) { return engine::String::create(value); }

    KWScene* battleScene() const { return _layer->managedScene(); }
    ModalLayer* shownModal() const { return battleScene() ? battleScene()->getDisplayedModalLayer() : nullptr; }

    // Taps the button in the middle of its box on screen.
    void tapButton(engine::ControlButton* button)
    {
        ASSERT_NE(button, nullptr);
        const engine::Rect box = button->getBoundingBox();
        const engine::Vec2 middle(box.getMidX(), box.getMidY());
        _touches.tap(button->getParent()->convertToWorldSpace(middle));
    }

    bool busyIndicatorShown() const { return _activity->isProgressShow().value_or(false); }
    void pressBack() { _touches.pressKey(engine::KeyCode::Back); }

    // The first alert below the node, or null.
    static KWAlertLayer* alertIn(engine::Node* node)
    {
        return node != nullptr ? dynamic_cast<KWAlertLayer*>(node->getChildByTag(KWAlertLayer::kTagAlert)) : nullptr;
    }

    std::string _battleDocument;
    std::string _randomList;
    server::LoopbackGameServer _server;
    BattleLayer* _layer = nullptr;
    testsupport::TouchInjector _touches{_driver};
};
