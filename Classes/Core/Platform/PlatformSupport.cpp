#include "Core/Platform/PlatformSupport.h"

#include "engine/platform/FileUtils.h"

namespace quorel::plugin {

bool PlatformSupport::deleteDirectory(const std::string& path)
{
    // The engine's removal never follows links and refuses anything outside the writable path.
    return engine::FileUtils::getInstance()->removeDirectory(path);
}

} // namespace quorel::plugin
