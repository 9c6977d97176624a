/*
 * Derives the folder of the settings file from its path once, so that saving can create that
 * folder before the inherited save writes into it.
 */
#include "Debug/DebugConfig.h"

#include "Core/File/KWFileUtils.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "DebugConfig";

} // namespace

DebugConfig::DebugConfig() : DebugConfig(KWFileUtils::writablePathForApp(FILE_NAME))
{
}

DebugConfig::DebugConfig(const std::string& path) : StorableValueMap(path)
{
    const std::size_t slash = path.rfind('/');
    // An empty path has no slash, so the folder stays empty and save() refuses before it touches
    // the disk.
    if (slash != std::string::npos) {
        _folder = path.substr(0, slash);
    }
}

bool DebugConfig::save() const
{
    if (_folder.empty() || !engine::FileUtils::getInstance()->createDirectory(_folder)) {
        engine::Log::warning(kTag, "no folder for the debug settings; they are not saved");
        return false;
    }
    return StorableValueMap::save();
}
