#pragma once

#include "Core/File/KWFileUtils.h"

#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testsupport {

// The fixture saves of a test battle where the battle's debug manager reads them: the three test
// files in the app's data folder (on the search paths), the debug command master in the save
// folder, as the save maker and the master-data import leave them.
inline void installTestBattleSaves()
{
    namespace fs = std::filesystem;
    const std::string fixtures = std::string(DH_SOURCE_DIR) + "/tests/data/Debug/";
    const std::string app = KWFileUtils::writablePathForApp();
    ASSERT_FALSE(app.empty());
    engine::FileUtils::getInstance()->addSearchPath(app, true);
    fs::create_directories(app + "save");
    for (const char* name :
         {"sv_battle_stage_test.plist", "sv_battle_units_test.plist", "sv_battle_battles_test.plist"}) {
        fs::copy_file(fixtures + name, app + "save/" + name);
    }
    fs::copy_file(fixtures + "command_master.plist", KWFileUtils::writablePathForUser("command_master.plist"));
}

} // namespace testsupport
