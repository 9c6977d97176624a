#include "Core/File/KWFileUtils.h"

#include "Core/Platform/PlatformSupport.h"
#include "engine/base/Data.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

constexpr const char* kTag = "KWFileUtils";
constexpr const char* kAppFolder = "AppData/";
constexpr const char* kAppDebugFolder = "AppDataDebug/";

// True when the relative path has a ".." element, which could lead out of the area it is joined to.
bool leavesArea(const char* relative)
{
    if (!relative) {
        return false;
    }
    std::string path = relative;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        if (end - start == 2 && path.compare(start, 2, "..") == 0) {
            engine::Log::writef(engine::LogLevel::Warning, kTag, "refused relative path with '..': %s", relative);
            return true;
        }
        start = end + 1;
    }
    return false;
}

std::string writablePath()
{
    std::string path = engine::FileUtils::getInstance()->getWritablePath();
    if (path.empty()) {
        engine::Log::warning(kTag, "no writable path set");
    }
    return path;
}

// The writable path + the folder, created when missing; "" when that is impossible.
std::string areaPath(const char* folder)
{
    std::string root = writablePath();
    if (root.empty()) {
        return "";
    }
    std::string path = root + folder;
    if (!engine::FileUtils::getInstance()->createDirectory(path)) {
        return "";
    }
    return path;
}

std::string joined(const std::string& area, const char* relative)
{
    if (area.empty() || leavesArea(relative)) {
        return "";
    }
    return area + (relative ? relative : "");
}

} // namespace

bool KWFileUtils::init()
{
    return true;
}

std::string KWFileUtils::writablePathForApp()
{
    return areaPath(kAppFolder);
}

std::string KWFileUtils::writablePathForApp(const char* relative)
{
    return joined(writablePathForApp(), relative);
}

std::string KWFileUtils::writablePathForAppDebug()
{
    return areaPath(kAppDebugFolder);
}

std::string KWFileUtils::writablePathForAppDebug(const char* relative)
{
    return joined(writablePathForAppDebug(), relative);
}

std::string KWFileUtils::writablePathForUser()
{
    return writablePath();
}

std::string KWFileUtils::writablePathForUser(const char* relative)
{
    return joined(writablePathForUser(), relative);
}

std::string KWFileUtils::getFileNameFromPath(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        slash = path.rfind('\\');
    }
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool KWFileUtils::createDirectory(const char* path)
{
    if (!path) {
        engine::Log::warning(kTag, "createDirectory: no path");
        return false;
    }
    return engine::FileUtils::getInstance()->createDirectory(path);
}

bool KWFileUtils::deleteFile(const char* path)
{
    if (!path) {
        engine::Log::warning(kTag, "deleteFile: no path");
        return false;
    }
    return engine::FileUtils::getInstance()->removeFile(path);
}

bool KWFileUtils::deleteDirectory(const char* relative)
{
    std::string path = writablePathForApp(relative);
    if (path.empty()) {
        return false;
    }
    return quorel::plugin::PlatformSupport::deleteDirectory(path);
}

std::unique_ptr<unsigned char[]> KWFileUtils::readData(const char* path, const char* mode, int* size)
{
    (void)mode;
    engine::Data data;
    if (path) {
        data = engine::FileUtils::getInstance()->getDataFromFile(path);
    }
    std::size_t count = data.getSize();
    if (count > static_cast<std::size_t>(INT_MAX)) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "file too large to read: %s", path);
        count = 0;
    }
    auto buffer = std::make_unique<unsigned char[]>(count + 1);
    if (count > 0) {
        std::memcpy(buffer.get(), data.getBytes(), count);
    }
    buffer[count] = 0;
    if (size) {
        *size = static_cast<int>(count);
    }
    return buffer;
}

std::unique_ptr<unsigned char[]> KWFileUtils::readDataWithUnencryption(const char* path, const char* mode, int* size)
{
    int count = 0;
    std::unique_ptr<unsigned char[]> buffer = readData(path, mode, &count);
    unencryption(buffer.get(), static_cast<unsigned long>(count));
    if (size) {
        *size = count;
    }
    return buffer;
}

bool KWFileUtils::writeData(const char* path, const char* data, unsigned long length)
{
    if (!path || (!data && length > 0)) {
        engine::Log::warning(kTag, "writeData: no path or no data");
        return false;
    }
    engine::Data bytes(reinterpret_cast<const unsigned char*>(data), length);
    return engine::FileUtils::getInstance()->writeDataToFile(bytes, path);
}

bool KWFileUtils::writeDataWithEncryption(const char* path, unsigned char* data, unsigned long length)
{
    if (!encryption(data, length)) {
        return false;
    }
    return writeData(path, reinterpret_cast<const char*>(data), length);
}

bool KWFileUtils::copyFiles(const char* from, const char* to)
{
    if (!from || !to) {
        engine::Log::warning(kTag, "copyFiles: no path");
        return false;
    }
    engine::Data data = engine::FileUtils::getInstance()->getDataFromFile(from);
    if (data.getSize() == 0) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "copyFiles: nothing to copy from %s", from);
        return false;
    }
    return engine::FileUtils::getInstance()->writeDataToFile(data, to);
}

bool KWFileUtils::writeFile(const std::string& text, const char* path)
{
    if (!path) {
        engine::Log::warning(kTag, "writeFile: no path");
        return false;
    }
    return engine::FileUtils::getInstance()->writeStringToFile(text, path);
}

bool KWFileUtils::readFile(std::string& out, const char* path)
{
    if (!path) {
        engine::Log::warning(kTag, "readFile: no path");
        return false;
    }
    engine::Data data = engine::FileUtils::getInstance()->getDataFromFile(path);
    if (data.isNull()) {
        return false;
    }
    out = data.toString();
    return true;
}

bool KWFileUtils::isValidFileAsDictionary(const char* path)
{
    if (!path) {
        return false;
    }
    // Only the head is looked at, so only the head is read: the files tested are whole master
    // tables and saves.
    const std::string full = engine::FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) {
        return false;
    }
    char head[10];
    std::size_t count = 0;
    if (std::FILE* file = std::fopen(full.c_str(), "rb")) {
        count = std::fread(head, 1, sizeof(head), file);
        std::fclose(file);
    }
    const std::string_view text(head, count);
    return text.substr(0, text.find('\0')).find("xml") != std::string_view::npos;
}

bool KWFileUtils::isDownloadFilesExist()
{
    static const char* const probes[] = {
        "images/character_skin/base/10011.png",
        "ccbi/tutorial/BattleTutoLayer.ccbi",
        "sounds/mapping.plist",
    };
    for (const char* probe : probes) {
        if (engine::FileUtils::getInstance()->fullPathForFilename(probe).empty()) {
            return false;
        }
    }
    return true;
}

bool KWFileUtils::bitXor(unsigned char* data, unsigned long length)
{
    if (!data) {
        if (length > 0) {
            engine::Log::warning(kTag, "bitXor: no data");
            return false;
        }
        return true;
    }
    for (unsigned long i = 0; i < length; ++i) {
        data[i] = static_cast<unsigned char>(~data[i]);
    }
    return true;
}

bool KWFileUtils::encryption(unsigned char* data, unsigned long length)
{
    return bitXor(data, length);
}

bool KWFileUtils::unencryption(unsigned char* data, unsigned long length)
{
    return bitXor(data, length);
}
