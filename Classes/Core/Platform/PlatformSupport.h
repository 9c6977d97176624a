#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorel::plugin {

class AdvertisingIdReceiver;

// The native half of the platform-support bridge: the phone's services reached through the game's
// Java side (engine::JavaBridge), plus the few answers this side gives itself. Every Java call
// is harmless when the platform lacks the method: it does nothing and the result is the default
// given with it (texts empty, numbers 0, capacities -1, flags false). Main thread only.
class PlatformSupport {
public:
    // The app's version text; "00.00.00" when the platform cannot tell.
    static std::string appVer();
    // The store page of the package id.
    static void openStore(const std::string& packageId);
    static void browser(const std::string& url);
    static void openAppli(const std::string& first, const std::string& second);
    // The Java side receives count + 1: the count is how often the mailer was opened before.
    static void openMailer(const std::string& address, int count, const std::string& text1, const std::string& text2,
                           const std::string& text3, const std::string& text4);
    // The same without a last text (a null Java string).
    static void openMailer(const std::string& address, int count, const std::string& text1, const std::string& text2,
                           const std::string& text3);
    static std::string modelName();
    static std::string getUniqueID();
    static std::string getOSVer();
    static void vibrate(long milliseconds);
    static int getFontCountMax();
    // The platform's font names, asked one index at a time up to getFontCountMax().
    static std::vector<std::string> fontNameList();
    static std::string fontNameDefault();
    static void outputDeviceData();
    static void putDataForErrorReport(const std::string& text);
    // The file's modification time in calendar seconds; 0 when unavailable.
    static std::int64_t getTimeFromFile(const std::string& path);
    // Deletes the folder and everything in it; true when it is gone (a folder that is not there
    // counts). Only a path strictly inside the app's writable path (after resolving ".." and
    // links) is handed to the platform; any other is refused with a log line and false.
    static bool deleteDirectory(const std::string& path);
    // No effect on this platform; false.
    static bool addSkipBackupAttributeToDirectory(const std::string& path);
    // The platform's storage sizes for the unit; -1 when unavailable or negative.
    static float getCapacitySize(float unit);
    static float getCapacitySize();
    static float getCapacityFreeSize(float unit);
    static float getCapacityFreeSize();
    static void keepScreen(bool on);
    // keepScreen(on), then remembers the state as "STACK_KEEP_SCREEN" (flushed).
    static void keepScreenAndSave(bool on);
    // keepScreen with the remembered state (off when none is stored).
    static void keepScreenWithLoad();

    // Asks the platform for the advertising id; the answer arrives later through the
    // advertising-id entry point. A null receiver is ignored; a platform without the method
    // answers at once with an empty id and false. Only the latest receiver is remembered.
    static void fetchAdvertisingId(AdvertisingIdReceiver* receiver);
    // The platform's answer: the remembered receiver (if any) is forgotten, then told.
    static void receiveAdvertisingId(const std::string& id, bool ok);
    // Forgets the receiver when it is the remembered one (its destructor calls this).
    static void forgetAdvertisingIdReceiver(const AdvertisingIdReceiver* receiver);

    static void surfaceVisible();
    static void surfaceInvisible();
    static void tokenRegister();
    static void requestReview();
    // The platform's quit dialog of the back key.
    static void showDestroyDialog();

    // 2: the platform type sent with every server request.
    static int getOSType();
    static int getPlatformId();
    // The stored frame rate "fpsSetting"; 60, stored and flushed, when none is stored.
    static int getFps();

    // The surface changed size: with a frame of another size, takes the new frame size and sets
    // the current design size again, fixed width when height / width is at least 1.5, else show
    // all. Sizes that are not positive are refused with a log line.
    static void changeScreenSize(int width, int height);

#if DH_DEBUG_TOOLS
    // Crash-report tests of the debug menu; a build without the debug tools has none of them.
    // The platform's own crash test.
    static void testCrashOfNative();
    // Ends the native side abnormally (abort), as a native crash would.
    [[noreturn]] static void testCrashOfNativeCode();
#endif
};

} // namespace quorel::plugin
