#pragma once

#include "engine/platform/FileUtils.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The bytes of a zip archive holding the files (path from the archive's top -> text), made by the
// zip tool in the test's folder.
inline std::string makeTestArchive(const testsupport::TempAppDir& dir, const std::string& name,
                                   const std::vector<std::pair<std::string, std::string>>& files)
{
    const std::string folder = dir.file("zipsrc-" + name + "/");
    engine::FileUtils* fileUtils = engine::FileUtils::getInstance();
    for (const auto& [path, text] : files) {
        const std::string full = folder + path;
        fileUtils->createDirectory(full.substr(0, full.rfind('/')));
        EXPECT_TRUE(fileUtils->writeStringToFile(text, full));
    }
    const std::string zipPath = dir.file(name + ".zip");
    const std::string command = "cd '" + folder + "' && zip -q -r '" + zipPath + "' . >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(zipPath, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
