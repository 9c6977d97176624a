#pragma once

#include "engine/java/JavaCallRecorder.h"
#include "engine/java/PlatformSupportJava.h"

#include <string>
#include <vector>

namespace engine {

// The headless platform-support class: records every call and answers from its settings. The two
// file operations act on the real file system, as the platform's would: getTimeFromFile gives the
// file's modification time (0 when it cannot be read) and deleteDirectory removes a real folder.
class HeadlessPlatformSupportJava : public PlatformSupportJava, public JavaCallRecorder {
public:
    HeadlessPlatformSupportJava();

    std::optional<std::string> getAppVer() override;
    bool launchUrl(const std::string& url) override;
    bool openAppli(const std::string& first, const std::string& second) override;
    bool openMailer(const std::string& address, int count, const std::string& text1, const std::string& text2,
                    const std::string& text3, const std::optional<std::string>& text4) override;
    std::optional<std::string> getModelName() override;
    std::optional<std::string> getUniqueID() override;
    std::optional<std::string> getOSVer() override;
    bool vibrate(const std::string& milliseconds) override;
    std::optional<int> getFontCountMax() override;
    std::optional<std::string> getFontNameWithIndex(int index) override;
    bool outputDeviceData() override;
    bool putDataForErrorReport(const std::string& report) override;
    std::optional<std::int64_t> getTimeFromFile(const std::string& path) override;
    std::optional<bool> deleteDirectory(const std::string& path) override;
    std::optional<float> getCapacitySize(float unit) override;
    std::optional<float> getCapacityFreeSize(float unit) override;
    bool keepScreen(bool on) override;
    bool fetchAdvertisingId() override;

    // Settings: what the value methods answer.
    void setAppVer(std::string version) { _appVer = std::move(version); }
    void setModelName(std::string name) { _modelName = std::move(name); }
    void setUniqueID(std::string id) { _uniqueId = std::move(id); }
    void setOSVer(std::string version) { _osVer = std::move(version); }
    // Gives both the font count and the name of each index; an index outside the list names "".
    void setFontNames(std::vector<std::string> names) { _fontNames = std::move(names); }
    void setCapacitySize(float size) { _capacitySize = size; }
    void setCapacityFreeSize(float size) { _capacityFreeSize = size; }

#if DH_DEBUG_TOOLS
    bool testCrashOfNative() override;
#endif

private:
    std::string _appVer = "1.0.0";
    std::string _modelName = "Headless";
    std::string _uniqueId = "headless-device";
    std::string _osVer = "headless";
    std::vector<std::string> _fontNames;
    float _capacitySize = 0.0f;
    float _capacityFreeSize = 0.0f;
};

} // namespace engine
