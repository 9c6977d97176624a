#pragma once

#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Common/QOXUserSelectDataCache.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "support/EngineTestFixture.h"

#include <gtest/gtest.h>

#include <string>

// The unit and equipment models' start: a temporary app folder, fresh master collection, selection
// cache and key-value store, and the master tables of tests/data/QOX/ copied to their default
// places on request, so QOXStaticDataCollection loads them as the app does.
class ModelFixture : public testsupport::EngineTestFixture {
public:
    // The command table ships in the pack and is found through the search paths.
    std::vector<std::string> searchPaths() const override { return {_dir.file("pack/")}; }

    void resetMore() override
    {
        QOXStaticDataCollection::destroy();
        QOXUserSelectDataCache::destroyInstance();
        engine::UserDefault::destroyInstance();
        engine::AutoreleasePool::getInstance().clear();
    }

    // tests/data/QOX/<name> copied to the default path of the table saved under that name (the
    // command table lives in the pack area, the others in the app area).
    void installMaster(const std::string& name)
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        const std::string target = _dir.file((name == "mst_command.plist" ? "pack/save/qox/" : "AppData/save/qox/") + name);
        ASSERT_TRUE(files->createDirectory(target.substr(0, target.rfind('/'))));
        ASSERT_TRUE(files->copyFile(testData("QOX/" + name), target)) << name;
    }
    // The four master tables of the fixtures.
    void installMasters()
    {
        installMaster("mst_unit.plist");
        installMaster("mst_command.plist");
        installMaster("mst_equipment.plist");
        installMaster("mst_unit_evo.plist");
    }

    // A dictionary of texts.
    static engine::Dictionary* texts(std::initializer_list<std::pair<const char*, const char*>> entries)
    {
        auto* dictionary = engine::Dictionary::create();
        for (const auto& [key, value] : entries) {
            dictionary->setObject(engine::String::create(value), key);
        }
        return dictionary;
    }
};
