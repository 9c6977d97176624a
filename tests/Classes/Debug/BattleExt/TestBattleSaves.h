#pragma once

#include "Core/File/KWFileUtils.h"

#include "engine/platform/FileUtils.h"

#include <filesystem>
#include <string>

namespace testsupport {

// The fixture saves of the test battles, where the save maker and the master-data import leave
// them: the three test files in the app's data folder (on the search paths) and, when asked, the
// debug command master in the save folder. False when the app's folder is unknown.
inline bool installTestBattleSaves(bool withCommandMaster)
{
    namespace fs = std::filesystem;
    const std::string fixtures = std::string(DH_SOURCE_DIR) + "/tests/data/Debug/";
    const std::string app = KWFileUtils::writablePathForApp();
    if (app.empty()) {
        return false;
    }
    engine::FileUtils::getInstance()->addSearchPath(app, true);
    fs::create_directories(app + "save");
    for (const char* name :
         {"sv_battle_stage_test.plist", "sv_battle_units_test.plist", "sv_battle_battles_test.plist"}) {
        fs::copy_file(fixtures + name, app + "save/" + name, fs::copy_options::overwrite_existing);
    }
    if (withCommandMaster) {
        fs::copy_file(fixtures + "command_master.plist", KWFileUtils::writablePathForUser("command_master.plist"),
                      fs::copy_options::overwrite_existing);
    }
    return true;
}

} // namespace testsupport
