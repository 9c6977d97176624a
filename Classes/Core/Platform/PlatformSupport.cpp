#include "Core/Platform/PlatformSupport.h"

#include "Core/Platform/AdvertisingIdReceiver.h"
#include "engine/director/Director.h"
#include "engine/java/JavaBridge.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace quorel::plugin {

namespace {

namespace fs = std::filesystem;

constexpr const char* kTag = "PlatformSupport";
constexpr const char* kFpsKey = "fpsSetting";
constexpr int kDefaultFps = 60;
constexpr const char* kKeepScreenKey = "STACK_KEEP_SCREEN";

AdvertisingIdReceiver* g_advertisingIdReceiver = nullptr;

engine::PlatformSupportJava& platformJava()
{
    return engine::JavaBridge::getInstance().platformSupport();
}

engine::GameActivityJava& activityJava()
{
    return engine::JavaBridge::getInstance().gameActivity();
}

float capacityOrDefault(const std::optional<float>& size)
{
    return size && *size >= 0.0f ? *size : -1.0f;
}

bool isStrictlyInside(const fs::path& path, const fs::path& root)
{
    fs::path relative = path.lexically_relative(root);
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

// The path with ".." and the links of its parent folders resolved (the last element is kept as it
// is, so a link there stays a link), when it lies strictly inside the writable path, and so does
// whatever a link in its last element points to; empty otherwise.
std::string resolvedInsideWritablePath(const std::string& path)
{
    std::string writable = engine::FileUtils::getInstance()->getWritablePath();
    if (writable.empty() || path.empty()) {
        return {};
    }
    std::error_code error;
    fs::path root = fs::canonical(writable, error);
    if (error) {
        return {};
    }
    fs::path target = fs::absolute(path, error).lexically_normal();
    if (error) {
        return {};
    }
    if (!target.has_filename()) {
        target = target.parent_path();
    }
    fs::path name = target.filename();
    fs::path parent = fs::weakly_canonical(target.parent_path(), error);
    if (error || name.empty() || name == "." || name == "..") {
        return {};
    }
    fs::path resolved = parent / name;
    fs::path followed = fs::weakly_canonical(resolved, error);
    if (error || !isStrictlyInside(resolved, root) || !isStrictlyInside(followed, root)) {
        return {};
    }
    return resolved.string();
}

} // namespace

std::string PlatformSupport::appVer()
{
    return platformJava().getAppVer().value_or("00.00.00");
}

void PlatformSupport::openStore(const std::string& packageId)
{
    platformJava().launchUrl("market://details?id=" + packageId);
}

void PlatformSupport::browser(const std::string& url)
{
    platformJava().launchUrl(url);
}

void PlatformSupport::openAppli(const std::string& first, const std::string& second)
{
    platformJava().openAppli(first, second);
}

void PlatformSupport::openMailer(const std::string& address, int count, const std::string& text1,
                                 const std::string& text2, const std::string& text3, const std::string& text4)
{
    platformJava().openMailer(address, count + 1, text1, text2, text3, text4);
}

void PlatformSupport::openMailer(const std::string& address, int count, const std::string& text1,
                                 const std::string& text2, const std::string& text3)
{
    platformJava().openMailer(address, count + 1, text1, text2, text3, std::nullopt);
}

std::string PlatformSupport::modelName()
{
    return platformJava().getModelName().value_or("");
}

std::string PlatformSupport::getUniqueID()
{
    return platformJava().getUniqueID().value_or("");
}

std::string PlatformSupport::getOSVer()
{
    return platformJava().getOSVer().value_or("");
}

void PlatformSupport::vibrate(long milliseconds)
{
    platformJava().vibrate(std::to_string(milliseconds));
}

int PlatformSupport::getFontCountMax()
{
    return platformJava().getFontCountMax().value_or(0);
}

std::vector<std::string> PlatformSupport::fontNameList()
{
    std::vector<std::string> names;
    int count = getFontCountMax();
    for (int i = 0; i < count; ++i) {
        names.push_back(platformJava().getFontNameWithIndex(i).value_or(""));
    }
    return names;
}

std::string PlatformSupport::fontNameDefault()
{
    return "MotoyaLMaru";
}

void PlatformSupport::outputDeviceData()
{
    platformJava().outputDeviceData();
}

void PlatformSupport::putDataForErrorReport(const std::string& text)
{
    platformJava().putDataForErrorReport(text);
}

std::int64_t PlatformSupport::getTimeFromFile(const std::string& path)
{
    return platformJava().getTimeFromFile(path).value_or(0);
}

bool PlatformSupport::deleteDirectory(const std::string& path)
{
    // The platform deletes whatever it is given, so the native side keeps the app's own rule: a
    // folder outside the writable path is never handed over.
    std::string resolved = resolvedInsideWritablePath(path);
    if (resolved.empty()) {
        engine::Log::writef(engine::LogLevel::Warning, kTag,
                            "deleteDirectory refused for '%s': not inside the writable path", path.c_str());
        return false;
    }
    std::optional<bool> deleted = platformJava().deleteDirectory(resolved);
    if (!deleted) {
        return false;
    }
    if (*deleted) {
        return true;
    }
    std::error_code error;
    return fs::symlink_status(resolved, error).type() == fs::file_type::not_found;
}

bool PlatformSupport::addSkipBackupAttributeToDirectory(const std::string& path)
{
    (void)path;
    return false;
}

float PlatformSupport::getCapacitySize(float unit)
{
    return capacityOrDefault(platformJava().getCapacitySize(unit));
}

float PlatformSupport::getCapacitySize()
{
    return getCapacitySize(1.0f);
}

float PlatformSupport::getCapacityFreeSize(float unit)
{
    return capacityOrDefault(platformJava().getCapacityFreeSize(unit));
}

float PlatformSupport::getCapacityFreeSize()
{
    return getCapacityFreeSize(1.0f);
}

void PlatformSupport::keepScreen(bool on)
{
    platformJava().keepScreen(on);
}

void PlatformSupport::keepScreenAndSave(bool on)
{
    keepScreen(on);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey(kKeepScreenKey, on);
    store->flush();
}

void PlatformSupport::keepScreenWithLoad()
{
    keepScreen(engine::UserDefault::getInstance()->getBoolForKey(kKeepScreenKey, false));
}

void PlatformSupport::fetchAdvertisingId(AdvertisingIdReceiver* receiver)
{
    if (!receiver) {
        return;
    }
    g_advertisingIdReceiver = receiver;
    if (!platformJava().fetchAdvertisingId()) {
        receiveAdvertisingId("", false);
    }
}

void PlatformSupport::receiveAdvertisingId(const std::string& id, bool ok)
{
    // Forgotten before the call, so a receiver that asks again from its handler is remembered.
    AdvertisingIdReceiver* receiver = g_advertisingIdReceiver;
    g_advertisingIdReceiver = nullptr;
    if (receiver) {
        receiver->onReceiveAdvertisingId(id, ok);
    }
}

void PlatformSupport::forgetAdvertisingIdReceiver(const AdvertisingIdReceiver* receiver)
{
    if (receiver && g_advertisingIdReceiver == receiver) {
        g_advertisingIdReceiver = nullptr;
    }
}

void PlatformSupport::surfaceVisible()
{
    activityJava().glSurfaceViewVisible();
}

void PlatformSupport::surfaceInvisible()
{
    activityJava().glSurfaceViewInvisible();
}

void PlatformSupport::tokenRegister()
{
    activityJava().sGcmRegister();
}

void PlatformSupport::requestReview()
{
    activityJava().requestReview();
}

void PlatformSupport::showDestroyDialog()
{
    activityJava().sShowDialog("destroy", "");
}

int PlatformSupport::getOSType()
{
    return 2;
}

int PlatformSupport::getPlatformId()
{
    return 0;
}

int PlatformSupport::getFps()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (store->hasKey(kFpsKey)) {
        return store->getIntegerForKey(kFpsKey, kDefaultFps);
    }
    store->setIntegerForKey(kFpsKey, kDefaultFps);
    store->flush();
    return kDefaultFps;
}

void PlatformSupport::changeScreenSize(int width, int height)
{
    if (width <= 0 || height <= 0) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "changeScreenSize refused for %d x %d", width, height);
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    engine::Size size(static_cast<float>(width), static_cast<float>(height));
    const engine::Size& frame = director->getFrameSize();
    if (frame.width == size.width && frame.height == size.height) {
        return;
    }
    director->setFrameSize(size);
    engine::Size design = director->getDesignResolutionSize();
    bool tall = static_cast<float>(height) / static_cast<float>(width) >= 1.5f;
    director->setDesignResolutionSize(design.width, design.height,
                                      tall ? engine::ResolutionPolicy::FixedWidth : engine::ResolutionPolicy::ShowAll);
}

#if DH_DEBUG_TOOLS
void PlatformSupport::testCrashOfNative()
{
    platformJava().testCrashOfNative();
}

void PlatformSupport::testCrashOfNativeCode()
{
    engine::Log::error(kTag, "native crash test: aborting");
    std::abort();
}
#endif

} // namespace quorel::plugin
