#pragma once

#include "Battle/BattleUnit.h"
#include "Core/File/KWFileUtils.h"
#include "Resource/ResourcesManager.h"
#include "support/ResourcePack.h"
#include "support/TempAppDir.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace motiontest {

// A file of a folder of the battle's temporary directory, by its full path.
inline std::string spineFile(int folder, const std::string& name)
{
    return KWFileUtils::writablePathForApp() + "battle_tmp/spine/" + std::to_string(folder) + "/" + name;
}

// Characters' skeletal files as the app finds them: the app data folder first on the search paths
// (where the battle's temporary folders are), then the server half of the resource pack in place
// of the downloaded files, and the packaged half as the default resource root (the attack-type
// files). The battle's temporary folders exist, as the battle start makes them.
class MotionFilesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->resetForTests();
        files->setWritablePath(_dir.path());
        files->setSearchPaths({KWFileUtils::writablePathForApp(), testsupport::serverResourcesPath()});
        files->setDefaultResourceRootPath(testsupport::packagedResourcesPath());
        engine::Director::resetForTests();
        engine::TextureCache::destroyInstance();
        ResourcesManager::Destroy();
        ResourcesManager::sharedManager()->createDirectoryOfBattleTemp();
    }
    void TearDown() override
    {
        engine::Director::resetForTests();
        ResourcesManager::Destroy();
        engine::TextureCache::destroyInstance();
        engine::AutoreleasePool::getInstance().clear();
        engine::FileUtils::getInstance()->resetForTests();
    }

    // Unit 1, the card 10011 walking on land with the attack type (autoreleased).
    static BattleUnit* unitOfType(int attackType)
    {
        BattleUnit* unit = BattleUnit::createWithCharacterNumber(1);
        engine::Dictionary* record = engine::Dictionary::create();
        const std::pair<const char*, std::string> texts[] = {
            {"m_card_id", "10011"}, {"atk_type", std::to_string(attackType)}, {"move", "1"}, {"hp", "10"}};
        for (const auto& [key, value] : texts) {
            record->setObject(engine::String::create(value), key);
        }
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(record, "character_data");
        unit->setupWithData(data);
        return unit;
    }

    testsupport::TempAppDir _dir;
};

} // namespace motiontest
