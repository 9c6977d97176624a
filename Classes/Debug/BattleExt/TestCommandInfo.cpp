/*
 * Ties a command to its effect file and remembers whether that file was found. The check has to
 * run after a command is set, because reading the property list depends on the stored result.
 */
#include "Debug/BattleExt/TestCommandInfo.h"

#include "Core/File/KWFileUtils.h"

#include "engine/base/Dictionary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/PropertyList.h"

#include <cstdio>

namespace {
constexpr const char* kTag = "TestCommandInfo";
} // namespace

TestCommandInfo::~TestCommandInfo() = default;

void TestCommandInfo::setCommand(CharacterCommand* command)
{
    if (command != nullptr) {
        _command = command;
    }
}

std::string TestCommandInfo::getEffectFileName() const
{
    if (_command == nullptr) {
        return std::string();
    }
    char name[64];
    // Effect file id 12 gives "commands/12.plist"; the buffer has ample room for the longest int.
    std::snprintf(name, sizeof(name), kEffectFileFormat, _command->getEffectFileID());
    return name;
}

bool TestCommandInfo::checkFileExsistence()
{
    if (_command == nullptr) {
        _executable = false;
        return false;
    }
    // An empty full path means the file was not found.
    _executable = !engine::FileUtils::getInstance()->fullPathForFilename(getEffectFileName()).empty();
    return _executable;
}

engine::Dictionary* TestCommandInfo::getPListFile() const
{
    if (!isExecute()) {
        return nullptr;
    }
    // The path is resolved again, as the check keeps only a yes or no.
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(getEffectFileName());
    if (path.empty() || !KWFileUtils::isValidFileAsDictionary(path.c_str())) {
        engine::Log::warning(kTag, "the effect file " + getEffectFileName() + " is not a property list");
        return nullptr;
    }
    return engine::PropertyList::readDictionaryFromFile(path);
}
