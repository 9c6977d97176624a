#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The game's platform-support Java class, as the C++ side calls it: all its methods are static on the
// Java side. A method the platform does not have gives an empty optional (or false for the methods
// that return nothing), and the C++ caller then uses its own default.
class PlatformSupportJava {
public:
    static constexpr std::string_view kClassName = "org/kw/support/PlatformSupport";

    virtual ~PlatformSupportJava();

    virtual std::optional<std::string> getAppVer() = 0;
    // Opens a URL: the store page ("market://details?id=...") or the browser.
    virtual bool launchUrl(const std::string& url) = 0;
    virtual bool openAppli(const std::string& first, const std::string& second) = 0;
    // The last text may be a null Java string (an empty optional).
    virtual bool openMailer(const std::string& address, int count, const std::string& text1, const std::string& text2,
                            const std::string& text3, const std::optional<std::string>& text4) = 0;
    virtual std::optional<std::string> getModelName() = 0;
    virtual std::optional<std::string> getUniqueID() = 0;
    virtual std::optional<std::string> getOSVer() = 0;
    // The duration in milliseconds, as decimal text.
    virtual bool vibrate(const std::string& milliseconds) = 0;
    virtual std::optional<int> getFontCountMax() = 0;
    virtual std::optional<std::string> getFontNameWithIndex(int index) = 0;
    virtual bool outputDeviceData() = 0;
    virtual bool putDataForErrorReport(const std::string& report) = 0;
    // The file's modification time in seconds of the calendar clock.
    virtual std::optional<std::int64_t> getTimeFromFile(const std::string& path) = 0;
    // Deletes a folder with everything in it; whether it was deleted.
    virtual std::optional<bool> deleteDirectory(const std::string& path) = 0;
    virtual std::optional<float> getCapacitySize(float unit) = 0;
    virtual std::optional<float> getCapacityFreeSize(float unit) = 0;
    virtual bool keepScreen(bool on) = 0;
    // The answer comes back later through the platform's advertising-id entry point.
    virtual bool fetchAdvertisingId() = 0;
#if DH_DEBUG_TOOLS
    // The platform's crash-report test, a debug tool.
    virtual bool testCrashOfNative() = 0;
#endif
};

} // namespace engine
