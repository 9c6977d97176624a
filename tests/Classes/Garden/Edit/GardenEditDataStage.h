#pragma once

#include "Core/Json/KWJSON.h"
#include "Core/MasterData/UnitMasterData.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/UserDefault.h"
#include "support/EngineTestFixture.h"
#include "support/ResourcePack.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// The editor data on a fresh writable folder (so a fresh key-value store) with the downloaded half
// of the sample pack on the search paths, and a unit master table of two units: 10011 (rarity 5,
// attribute 4, "Knight") and 10012 (rarity 3, attribute 2, "Fox").
class GardenEditDataStage : public testsupport::EngineTestFixture {
protected:
    std::vector<std::string> searchPaths() const override { return {testsupport::serverResourcesPath()}; }

    void SetUp() override
    {
        testsupport::EngineTestFixture::SetUp();
        engine::UserDefault::destroyInstance();
        addMaster({{"1", "10011"}, {"2", "Knight"}, {"3", "5"}, {"5", "4"}});
        addMaster({{"1", "10012"}, {"2", "Fox"}, {"3", "3"}, {"5", "2"}});
    }

    void TearDown() override
    {
        engine::UserDefault::destroyInstance();
        ResourcesManager::Destroy();
        QOXStaticDataCollection::destroy();
        engine::AutoreleasePool::getInstance().clear();
        testsupport::EngineTestFixture::TearDown();
    }

public:
    // A "gardeneditj/getData" document of tests/data/garden/edit/.
    static KWJSON* document(const std::string& name)
    {
        return KWJSON::createWithDataFromFile(testData("garden/edit/" + name).c_str());
    }
    static KWJSON* jsonOf(const char* text) { return KWJSON::createWithJSONString(text); }
    // Element i of the document's list under key.
    static KWJSON* element(const std::string& name, const char* key, int i)
    {
        KWJSON* doc = document(name);
        KWJSON* list = doc ? doc->getArrayByKey(key) : nullptr;
        return list ? list->getJSONByIndex(i) : nullptr;
    }

    static void addMaster(std::initializer_list<std::pair<const char*, const char*>> columns)
    {
        auto* record = engine::Dictionary::create();
        for (const auto& [key, value] : columns) {
            record->setObject(engine::String::create(value), key);
        }
        QOXStaticDataCollection::sharedInstance()->getUnitMaster()->updateOnce(record);
    }
};
