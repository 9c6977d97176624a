#pragma once

#include "Classes/Battle/BaseLayer/BattleSceneFixture.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BattleDataManager.h"
#include "Connection/ServerSettings.h"
#include "Core/Save/PreparedRandom.h"
#include "server/LoopbackGameServer.h"

#include "engine/network/HttpClient.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/UserDefault.h"

#include <fstream>
#include <string>

// The battle scene with the loopback game server as the game-server root, its fixture routes
// loaded, so that what a battle screen asks of the server is answered as on the road.
class BattleServerFixture : public BattleSceneFixture {
protected:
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
    }

    void TearDown() override
    {
        // Every reply still out is delivered (to owners that have let go), before the world goes.
        engine::HttpClient::getInstance()->drain();
        engine::MainThread::drain();
        BattleSceneFixture::TearDown();
        engine::MainThread::clear();
    }

    // The battle scene on screen with a whole battle from its start document to set up, on the
    // prepared random list given (the text of "sv_random_list.txt"), automatic battle off; null
    // when the document is refused.
    BattleLayer* enterWholeBattle(const std::string& document, const std::string& randomList)
    {
        std::ofstream(_dir.file(PreparedRandom::kFileName), std::ios::binary) << randomList;
        engine::UserDefault::getInstance()->setIntegerForKey("autoBattleMode", 0);
        engine::UserDefault::getInstance()->flush();
        if (!battle()->getDataManager()->saveBattleDataWithString(document)) {
            return nullptr;
        }
        BattleLayer* layer = enterBattle();
        // The stamina request has its own tests; these battles are played as ones whose stamina
        // was spent.
        battle()->getDataManager()->setStaminaConnectionFlag(false);
        return layer;
    }

    server::LoopbackGameServer _server;
};
