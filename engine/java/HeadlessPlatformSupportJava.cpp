/*
 * Stands in for the platform-support class when there is no platform behind the game. Every method
 * first goes through call(), which records it or reports it missing; a missing method stops there,
 * with no answer and no side effect. After that, value methods return the stored settings, action
 * methods return true without acting, and the two file methods touch the real disk.
 */
#include "engine/java/HeadlessPlatformSupportJava.h"

#include "engine/platform/Log.h"

#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace engine {

namespace {

// These names are what setMissing() checks against. They must match the strings passed to call()
// below, or a method could not be made absent.
std::vector<std::string> methodNames()
{
    std::vector<std::string> names = {"getAppVer",        "launchUrl",
                                      "openAppli",        "openMailer",
                                      "getModelName",     "getUniqueID",
                                      "getOSVer",         "vibrate",
                                      "getFontCountMax",  "getFontNameWithIndex",
                                      "outputDeviceData", "putDataForErrorReport",
                                      "getTimeFromFile",  "deleteDirectory",
                                      "getCapacitySize",  "getCapacityFreeSize",
                                      "keepScreen",       "fetchAdvertisingId"};
#if DH_DEBUG_TOOLS
    // Listed under the same switch that declares the method, so the name is known only in builds
    // that have it.
    names.emplace_back("testCrashOfNative");
#endif
    return names;
}

} // namespace

HeadlessPlatformSupportJava::HeadlessPlatformSupportJava() : JavaCallRecorder(std::string(kClassName), methodNames())
{
}

std::optional<std::string> HeadlessPlatformSupportJava::getAppVer()
{
    // An empty optional comes only from a missing method; a version set to an empty string still
    // counts as an answer.
    if (!call("getAppVer")) {
        return std::nullopt;
    }
    return _appVer;
}

bool HeadlessPlatformSupportJava::launchUrl(const std::string& url)
{
    // True says that the method exists and the call was recorded, not that anything was opened.
    return call("launchUrl", {text(url)});
}

bool HeadlessPlatformSupportJava::openAppli(const std::string& first, const std::string& second)
{
    return call("openAppli", {text(first), text(second)});
}

bool HeadlessPlatformSupportJava::openMailer(const std::string& address, int count, const std::string& text1,
                                             const std::string& text2, const std::string& text3,
                                             const std::optional<std::string>& text4)
{
    // The last argument takes the optional overload of text(), so an absent value is recorded as
    // "(null)" while an empty string stays empty.
    return call("openMailer", {text(address), text(count), text(text1), text(text2), text(text3), text(text4)});
}

std::optional<std::string> HeadlessPlatformSupportJava::getModelName()
{
    if (!call("getModelName")) {
        return std::nullopt;
    }
    return _modelName;
}

std::optional<std::string> HeadlessPlatformSupportJava::getUniqueID()
{
    if (!call("getUniqueID")) {
        return std::nullopt;
    }
    return _uniqueId;
}

std::optional<std::string> HeadlessPlatformSupportJava::getOSVer()
{
    if (!call("getOSVer")) {
        return std::nullopt;
    }
    return _osVer;
}

bool HeadlessPlatformSupportJava::vibrate(const std::string& milliseconds)
{
    return call("vibrate", {text(milliseconds)});
}

std::optional<int> HeadlessPlatformSupportJava::getFontCountMax()
{
    if (!call("getFontCountMax")) {
        return std::nullopt;
    }
    // Taken from the same list as the names, so valid indexes run from 0 to the count minus one.
    return static_cast<int>(_fontNames.size());
}

std::optional<std::string> HeadlessPlatformSupportJava::getFontNameWithIndex(int index)
{
    // Recorded before the range check, so a call with a bad index shows up in the record too.
    if (!call("getFontNameWithIndex", {text(index)})) {
        return std::nullopt;
    }
    // With two names set, index 1 gives the second one, while 2 and -1 give an empty string. That
    // is still an answer, unlike the empty optional of a missing method.
    if (index < 0 || static_cast<std::size_t>(index) >= _fontNames.size()) {
        return std::string();
    }
    return _fontNames[static_cast<std::size_t>(index)];
}

bool HeadlessPlatformSupportJava::outputDeviceData()
{
    return call("outputDeviceData");
}

bool HeadlessPlatformSupportJava::putDataForErrorReport(const std::string& report)
{
    return call("putDataForErrorReport", {text(report)});
}

std::optional<std::int64_t> HeadlessPlatformSupportJava::getTimeFromFile(const std::string& path)
{
    if (!call("getTimeFromFile", {text(path)})) {
        return std::nullopt;
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // An unreadable path yields an optional holding 0, so callers can tell it from a missing
        // method, which holds nothing.
        return 0;
    }
    // Whole seconds; any finer part of the file's time is dropped.
    return static_cast<std::int64_t>(info.st_mtime);
}

// Only a real folder is deleted: a file, a symbolic link or a missing path gives false and stays.
std::optional<bool> HeadlessPlatformSupportJava::deleteDirectory(const std::string& path)
{
    if (!call("deleteDirectory", {text(path)})) {
        return std::nullopt;
    }
    std::error_code error;
    // symlink_status examines the path itself, where status would follow a link and accept one
    // that points to a folder. A failed lookup also gives a status that is not a directory, so the
    // error code needs no check of its own here.
    if (path.empty() || !std::filesystem::is_directory(std::filesystem::symlink_status(path, error))) {
        return false;
    }
    // The error_code overload reports a failure through error instead of throwing a filesystem
    // exception. A failure can come after some entries are already gone, so false does not mean
    // the folder is untouched.
    std::filesystem::remove_all(path, error);
    if (error) {
        Log::writef(LogLevel::Error, "HeadlessPlatformSupportJava", "deleteDirectory \"%s\": %s", path.c_str(),
                    error.message().c_str());
        return false;
    }
    return true;
}

std::optional<float> HeadlessPlatformSupportJava::getCapacitySize(float unit)
{
    if (!call("getCapacitySize", {text(unit)})) {
        return std::nullopt;
    }
    // The unit appears only in the record; the stored size is returned unscaled. With 5 set, every
    // unit gets 5.
    return _capacitySize;
}

std::optional<float> HeadlessPlatformSupportJava::getCapacityFreeSize(float unit)
{
    if (!call("getCapacityFreeSize", {text(unit)})) {
        return std::nullopt;
    }
    return _capacityFreeSize;
}

bool HeadlessPlatformSupportJava::keepScreen(bool on)
{
    // The flag is recorded as text and no screen state is kept, so only the recorded calls show
    // what was last asked.
    return call("keepScreen", {text(on)});
}

bool HeadlessPlatformSupportJava::fetchAdvertisingId()
{
    return call("fetchAdvertisingId");
}

#if DH_DEBUG_TOOLS
// Nothing crashes here: the request is only recorded, and the caller carries on.
bool HeadlessPlatformSupportJava::testCrashOfNative()
{
    return call("testCrashOfNative");
}
#endif

} // namespace engine
