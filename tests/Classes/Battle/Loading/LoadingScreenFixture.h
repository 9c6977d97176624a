#pragma once

#include "Classes/Core/Scene/SceneTestFixture.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Core/Json/KWJSON.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "support/LogCapture.h"
#include "support/ResourcePack.h"

#include <optional>
#include <string>

// Loading screens on a running scene at 1/60 s a frame, with the server half of the pack (the
// introduction layout and the loading pictures) on the search paths and the log collected.
class LoadingScreenFixture : public SceneTestFixture {
protected:
    LoadingScreenFixture() : SceneTestFixture(testsupport::FrameDriver::kDefaultStep) {}

    void SetUp() override
    {
        SceneTestFixture::SetUp();
        _scene = runSceneWithServerResources();
        _log.emplace();
    }

    void TearDown() override
    {
        _log.reset();
        _scene.reset();
        SceneTestFixture::TearDown();
    }

    BattleDataManager* dataManager() const { return Battle::System::sharedSystem()->getDataManager(); }

    // A battle-start reply with the given members before its last one.
    static std::string battleStartWith(const std::string& members)
    {
        return R"({"error_cd": 0, )" + members + (members.empty() ? "" : ", ") + R"("key": "k"})";
    }

    static KWJSON* battleStartDocument(const std::string& members)
    {
        KWJSON* json = KWJSON::createWithJSONString(battleStartWith(members).c_str());
        EXPECT_NE(json, nullptr) << members;
        return json;
    }

    // Keeps the reply as the battle-start document, as the quest page does before the battle.
    void keepBattleStart(const std::string& reply) { ASSERT_TRUE(dataManager()->saveBattleDataWithString(reply)); }

    static std::string textureOf(const engine::Sprite* sprite)
    {
        return sprite != nullptr && sprite->getTexture() != nullptr ? sprite->getTexture()->getPath() : "(none)";
    }

    bool logged(const std::string& part) const { return _log && _log->contains(part); }

    engine::RefPtr<engine::Scene> _scene;
    std::optional<testsupport::LogCapture> _log;
};
