#pragma once

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "BattleRecordFixture.h"
#include "Core/Audio/AudioManager.h"
#include "Resource/ResourcesManager.h"

#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace battletest {

// The text of the battle-start fixture document.
inline std::string battleStartText()
{
    std::ifstream in(battleData("battle_start.json"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The battle's own data manager in a fresh writable folder, with the motion resources the battle
// scene makes before the set-up; the battle system goes afterwards.
class BattleManagerTest : public BattleRecordTest {
protected:
    void SetUp() override
    {
        BattleRecordTest::SetUp();
        _manager = Battle::System::sharedSystem()->getDataManager();
        ASSERT_NE(_manager, nullptr);
        ResourcesManager::sharedManager()->initMotionResources();
    }

    void TearDown() override
    {
        Battle::System::Destroy();
        AudioManager::resetForTests();
        engine::UserDefault::destroyInstance();
        BattleRecordTest::TearDown();
    }

    // The fixture document kept and set up by the data manager to its last phase, one call per
    // frame as the INIT step drives it; the set-up writes the battle's resume files.
    void setUpFromFixture()
    {
        ASSERT_TRUE(_manager->saveBattleDataWithString(battleStartText()));
        _manager->initBattleData();
        for (int call = 0; call < 200 && _manager->getDataSettingPhase() != BattleDataManager::PHASE_FINISHED; ++call) {
            _manager->settingBattleData();
        }
        ASSERT_EQ(_manager->getDataSettingPhase(), BattleDataManager::PHASE_FINISHED);
    }

    BattleDataManager* _manager = nullptr;
};

} // namespace battletest
