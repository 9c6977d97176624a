/*
 * Checks native platform calls from both ends: which Java method is reached with which arguments,
 * and what the caller gets when that method is missing. The headless objects take their answers
 * through setters and setMissing before a call, and list the recorded calls through callTexts
 * afterwards. Tests of saved settings destroy UserDefault to force a read from the file, much like
 * a restart. Later tests cover the screen size rules, the lifetime of the advertising id receiver
 * and the limits on deleting folders.
 */
#include "Core/Platform/PlatformSupport.h"

#include "BridgeFixture.h"
#include "Core/Platform/AdvertisingIdReceiver.h"
#include "Core/Platform/Loading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using quorel::plugin::PlatformSupport;

class PlatformSupportTest : public BridgeFixture {};

// What each call gives when the platform has its method, and when it has not.
struct DefaultCase {
    // Names the Java method to take away with setMissing, and labels the failure message.
    const char* method;
    // A std::function because one row captures the local file path. It runs twice, once with the
    // method and once without.
    std::function<std::string()> call;
    // Empty means that no fixed result can be given; the test then only requires something other
    // than "0".
    std::string present;
    std::string missing;
};

TEST_F(PlatformSupportTest, EveryResultFallsBackToItsDefaultWhenTheMethodIsMissing)
{
    _platform->setAppVer("2.3.4");
    _platform->setModelName("Pixel");
    _platform->setUniqueID("device-1");
    _platform->setOSVer("14");
    _platform->setFontNames({"A", "B"});
    _platform->setCapacitySize(64.0f);
    _platform->setCapacityFreeSize(8.5f);
    std::string file = _dir.file("stamp.txt");
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("x", file));
    // Results are compared as text, so one table can hold strings and numbers; std::to_string
    // prints floats with six decimals, which turns 64 into "64.000000".
    const std::vector<DefaultCase> cases = {
        {"getAppVer", [] { return PlatformSupport::appVer(); }, "2.3.4", "00.00.00"},
        {"getModelName", [] { return PlatformSupport::modelName(); }, "Pixel", ""},
        {"getUniqueID", [] { return PlatformSupport::getUniqueID(); }, "device-1", ""},
        {"getOSVer", [] { return PlatformSupport::getOSVer(); }, "14", ""},
        {"getFontCountMax", [] { return std::to_string(PlatformSupport::getFontCountMax()); }, "2", "0"},
        {"getCapacitySize", [] { return std::to_string(PlatformSupport::getCapacitySize()); }, "64.000000",
         "-1.000000"},
        {"getCapacityFreeSize", [] { return std::to_string(PlatformSupport::getCapacityFreeSize(2.0f)); }, "8.500000",
         "-1.000000"},
        // The file's real modification time: anything but 0.
        {"getTimeFromFile", [&] { return std::to_string(PlatformSupport::getTimeFromFile(file)); }, "", "0"},
    };
    for (const auto& c : cases) {
        std::string present = c.call();
        if (!c.present.empty()) {
            EXPECT_EQ(present, c.present) << c.method;
        } else {
            EXPECT_NE(present, "0") << c.method;
        }
        // Comes after the first call because the method stays missing for the rest of the test.
        ASSERT_TRUE(_platform->setMissing(c.method));
        EXPECT_EQ(c.call(), c.missing) << c.method;
    }
}

TEST_F(PlatformSupportTest, ANegativeCapacityCountsAsUnavailable)
{
    // Values below zero become -1, the same answer as for a missing method, while 0 is a real
    // result: -3 gives -1 and 0 stays 0.
    _platform->setCapacitySize(-3.0f);
    _platform->setCapacityFreeSize(0.0f);
    EXPECT_EQ(PlatformSupport::getCapacitySize(), -1.0f);
    EXPECT_EQ(PlatformSupport::getCapacityFreeSize(), 0.0f);
    // Both were called without an argument, and their default reaches Java as 1.
    EXPECT_EQ(_platform->callTexts(), (std::vector<std::string>{"getCapacitySize(1)", "getCapacityFreeSize(1)"}));
}

TEST_F(PlatformSupportTest, PassesArgumentsAsTheJavaSideExpects)
{
    // Only openStore builds a link, putting the package name into a market address; browser passes
    // its address through unchanged. Both end in launchUrl.
    PlatformSupport::openStore("jp.quorelfen.tavorine");
    PlatformSupport::browser("https://example.com/help");
    PlatformSupport::openAppli("scheme://x", "pkg");
    PlatformSupport::vibrate(500);
    PlatformSupport::outputDeviceData();
    PlatformSupport::putDataForErrorReport("report");
    PlatformSupport::keepScreen(true);
    EXPECT_EQ(_platform->callTexts(), (std::vector<std::string>{
                                          "launchUrl(market://details?id=jp.quorelfen.tavorine)",
                                          "launchUrl(https://example.com/help)",
                                          "openAppli(scheme://x, pkg)",
                                          "vibrate(500)",
                                          "outputDeviceData()",
                                          "putDataForErrorReport(report)",
                                          "keepScreen(true)",
                                      }));

    // These calls go to the activity, not to the platform support class, so they are recorded in a
    // separate list.
    PlatformSupport::surfaceVisible();
    PlatformSupport::surfaceInvisible();
    PlatformSupport::tokenRegister();
    PlatformSupport::requestReview();
    PlatformSupport::showDestroyDialog();
    EXPECT_EQ(_activity->callTexts(),
              (std::vector<std::string>{"glSurfaceViewVisible()", "glSurfaceViewInvisible()", "sGcmRegister()",
                                        "requestReview()", "sShowDialog(destroy, )"}));
}

TEST_F(PlatformSupportTest, TheMailerGetsTheCountPlusOne)
{
    // A count of 0 arrives as 1 and 4 as 5. Leaving out the last argument passes null, recorded as
    // "(null)", rather than an empty text.
    PlatformSupport::openMailer("support@example.com", 0, "user", "1.0", "status", "body");
    PlatformSupport::openMailer("support@example.com", 4, "user", "1.0", "status");
    EXPECT_EQ(_platform->callTexts(), (std::vector<std::string>{
                                          "openMailer(support@example.com, 1, user, 1.0, status, body)",
                                          "openMailer(support@example.com, 5, user, 1.0, status, (null))",
                                      }));
}

TEST_F(PlatformSupportTest, CallsWithoutTheirJavaMethodDoNothing)
{
    // openStore has no Java method of its own name, so launchUrl is what has to go missing for it.
    for (const char* method : {"launchUrl", "openMailer", "vibrate", "keepScreen"}) {
        ASSERT_TRUE(_platform->setMissing(method));
    }
    PlatformSupport::openStore("x");
    PlatformSupport::openMailer("a", 0, "b", "c", "d");
    PlatformSupport::vibrate(10);
    PlatformSupport::keepScreenAndSave(true);
    EXPECT_TRUE(_platform->calls().empty());
    // The state is remembered all the same.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("STACK_KEEP_SCREEN", false));
}

TEST_F(PlatformSupportTest, ListsFontNamesOneIndexAtATime)
{
    _platform->setFontNames({"Sans", "Serif", "Mono"});
    EXPECT_EQ(PlatformSupport::fontNameList(), (std::vector<std::string>{"Sans", "Serif", "Mono"}));
    // The count is asked for once and then each index from 0 to count - 1, so three fonts make
    // four calls.
    EXPECT_EQ(_platform->callTexts(), (std::vector<std::string>{"getFontCountMax()", "getFontNameWithIndex(0)",
                                                                "getFontNameWithIndex(1)", "getFontNameWithIndex(2)"}));
    // A missing count method counts as 0 fonts, which makes the list empty.
    ASSERT_TRUE(_platform->setMissing("getFontCountMax"));
    EXPECT_TRUE(PlatformSupport::fontNameList().empty());
    // Does not depend on the font list: the name is returned although the count is unavailable.
    EXPECT_EQ(PlatformSupport::fontNameDefault(), "MotoyaLMaru");
}

TEST_F(PlatformSupportTest, FixedAnswers)
{
    EXPECT_EQ(PlatformSupport::getOSType(), 2);
    EXPECT_EQ(PlatformSupport::getPlatformId(), 0);
    EXPECT_FALSE(PlatformSupport::addSkipBackupAttributeToDirectory(_dir.path()));
}

TEST_F(PlatformSupportTest, FpsIsSixtyAndStoredOnAFreshInstall)
{
    auto* store = engine::UserDefault::getInstance();
    // Makes sure that the 60 below comes from the default and not from a value already in the
    // store.
    EXPECT_FALSE(store->hasKey("fpsSetting"));
    // The getter also writes: on a store without the key it saves the 60 that it returns.
    EXPECT_EQ(PlatformSupport::getFps(), 60);
    EXPECT_EQ(store->getIntegerForKey("fpsSetting", 0), 60);
    // Flushed: a new instance reads it from the file.
    engine::UserDefault::destroyInstance();
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("fpsSetting", 0), 60);

    engine::UserDefault::getInstance()->setIntegerForKey("fpsSetting", 30);
    // A stored value wins over the default and is returned unchanged.
    EXPECT_EQ(PlatformSupport::getFps(), 30);
}

TEST_F(PlatformSupportTest, KeepScreenStateIsSavedAndRestored)
{
    // Nothing has been saved yet, so the loaded state is false and the first recorded call is
    // keepScreen(false).
    PlatformSupport::keepScreenWithLoad();
    PlatformSupport::keepScreenAndSave(true);
    // Drops the copy in memory, so the next load can only find true if keepScreenAndSave wrote it
    // to the file.
    engine::UserDefault::destroyInstance();
    PlatformSupport::keepScreenWithLoad();
    PlatformSupport::keepScreenAndSave(false);
    PlatformSupport::keepScreenWithLoad();
    // In order: load of the empty store, save of true, load of true, save of false, load of false.
    // Each step makes exactly one call, and saving applies the state at once.
    EXPECT_EQ(_platform->callTexts(),
              (std::vector<std::string>{"keepScreen(false)", "keepScreen(true)", "keepScreen(true)",
                                        "keepScreen(false)", "keepScreen(false)"}));
}

TEST_F(PlatformSupportTest, BusyIndicatorKeepsTheScreenOnAndRestoresTheSavedState)
{
    // Saves false as the state to return to; the clear then removes this call, so that only those
    // made by Loading are compared.
    PlatformSupport::keepScreenAndSave(false);
    _platform->clearCalls();
    EXPECT_FALSE(Loading::isShow());
    Loading::show();
    EXPECT_TRUE(Loading::isShow());
    Loading::dismiss();
    EXPECT_FALSE(Loading::isShow());
    Loading::showProgress();
    EXPECT_TRUE(Loading::isShow());
    // show() turns the screen lock on, dismiss() brings back the saved false, and showProgress()
    // turns it on again. The indicator does not overwrite the saved state, or dismiss() would have
    // restored true.
    EXPECT_EQ(_platform->callTexts(),
              (std::vector<std::string>{"keepScreen(true)", "keepScreen(false)", "keepScreen(true)"}));
    // The four isProgressShow() entries match the four isShow() calls: the state is asked from
    // Java each time and not cached on the native side.
    EXPECT_EQ(_activity->callTexts(),
              (std::vector<std::string>{"isProgressShow()", "progressShow()", "isProgressShow()", "progressFinish()",
                                        "isProgressShow()", "miniProgressShow()", "isProgressShow()"}));

    // The mini progress is still up here, yet without the method the answer is false.
    ASSERT_TRUE(_activity->setMissing("isProgressShow"));
    EXPECT_FALSE(Loading::isShow());
}

TEST_F(PlatformSupportTest, ChangeScreenSizeResetsTheDesignResolutionOnlyForANewSize)
{
    auto* director = engine::Director::getInstance();
    director->setFrameSize(engine::Size(1080, 1920));
    // Starts from ShowAll so that a reset is visible: a tall screen would change the policy to
    // FixedWidth.
    director->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::ShowAll);

    PlatformSupport::changeScreenSize(1080, 1920);
    EXPECT_EQ(director->getResolutionPolicy(), engine::ResolutionPolicy::ShowAll);

    PlatformSupport::changeScreenSize(720, 1280);
    // 1280 / 720 is about 1.78, not below 1.5, so the width is fixed. The design size stays 640 by
    // 960 and only the policy changes.
    EXPECT_EQ(director->getFrameSize().width, 720.0f);
    EXPECT_EQ(director->getFrameSize().height, 1280.0f);
    EXPECT_EQ(director->getResolutionPolicy(), engine::ResolutionPolicy::FixedWidth);
    EXPECT_EQ(director->getDesignResolutionSize().width, 640.0f);
    EXPECT_EQ(director->getDesignResolutionSize().height, 960.0f);

    // Height / width below 1.5 shows the whole design.
    PlatformSupport::changeScreenSize(1536, 2048);
    // 2048 / 1536 is about 1.33, below the 1.5 limit.
    EXPECT_EQ(director->getResolutionPolicy(), engine::ResolutionPolicy::ShowAll);
    EXPECT_EQ(director->getDesignResolutionSize().width, 640.0f);

    // A width or height of zero or less is ignored as a whole: the frame keeps the 1536 from the
    // last valid call.
    PlatformSupport::changeScreenSize(0, 100);
    PlatformSupport::changeScreenSize(100, -1);
    EXPECT_EQ(director->getFrameSize().width, 1536.0f);
}

// Records each answer as one text, so a failure with an empty id reads " failed" with a leading
// space.
class Receiver : public quorel::plugin::AdvertisingIdReceiver {
public:
    void onReceiveAdvertisingId(const std::string& id, bool ok) override
    {
        answers.push_back(id + (ok ? " ok" : " failed"));
    }
    std::vector<std::string> answers;
};

TEST_F(PlatformSupportTest, AdvertisingIdGoesToTheRememberedReceiverOnce)
{
    Receiver receiver;
    PlatformSupport::fetchAdvertisingId(&receiver);
    EXPECT_EQ(_platform->callTexts(), (std::vector<std::string>{"fetchAdvertisingId()"}));
    // The fetch only sends the request; the answer comes later through receiveAdvertisingId.
    EXPECT_TRUE(receiver.answers.empty());
    PlatformSupport::receiveAdvertisingId("ad-1", true);
    // The receiver was forgotten with the first answer, so this one goes nowhere.
    PlatformSupport::receiveAdvertisingId("ad-2", true);
    EXPECT_EQ(receiver.answers, (std::vector<std::string>{"ad-1 ok"}));

    // Without a receiver Java is not asked at all, so the number of calls stays at 1.
    PlatformSupport::fetchAdvertisingId(nullptr);
    EXPECT_EQ(_platform->calls().size(), 1u);
}

TEST_F(PlatformSupportTest, WithoutTheJavaMethodTheReceiverHearsAtOnce)
{
    ASSERT_TRUE(_platform->setMissing("fetchAdvertisingId"));
    Receiver receiver;
    // No answer can come from Java, so the receiver is called inside the fetch itself, with an
    // empty id and a failure. A caller must be ready for that before fetchAdvertisingId returns.
    PlatformSupport::fetchAdvertisingId(&receiver);
    EXPECT_EQ(receiver.answers, (std::vector<std::string>{" failed"}));
    // The immediate failure used up the request, so a late answer must not reach the receiver a
    // second time.
    PlatformSupport::receiveAdvertisingId("late", true);
    EXPECT_EQ(receiver.answers.size(), 1u);
}

TEST_F(PlatformSupportTest, AReceiverThatGoesAwayIsForgotten)
{
    Receiver kept;
    {
        // Destroyed while its request is still open. Its destruction has to clear the remembered
        // pointer, or the answer after this block would call a dead object.
        Receiver gone;
        PlatformSupport::fetchAdvertisingId(&gone);
    }
    // Nothing left to call: no crash, and a later receiver is unaffected.
    PlatformSupport::receiveAdvertisingId("ad", true);
    PlatformSupport::fetchAdvertisingId(&kept);
    PlatformSupport::receiveAdvertisingId("ad", false);
    EXPECT_EQ(kept.answers, (std::vector<std::string>{"ad failed"}));
}

TEST_F(PlatformSupportTest, DeleteDirectoryHandsOnlyPathsInsideTheWritablePathToThePlatform)
{
    auto* files = engine::FileUtils::getInstance();
    ASSERT_TRUE(files->createDirectory(_dir.file("AppData/save/qox")));
    ASSERT_TRUE(files->writeStringToFile("x", _dir.file("AppData/save/qox/a.plist")));
    // The folder still holds a subfolder and a file, so the deletion has to take its contents
    // along.
    EXPECT_TRUE(PlatformSupport::deleteDirectory(_dir.file("AppData/save")));
    EXPECT_FALSE(files->isDirectoryExist(_dir.file("AppData/save")));
    // Already gone counts as deleted.
    EXPECT_TRUE(PlatformSupport::deleteDirectory(_dir.file("AppData/save")));
    // Two entries: the path that no longer exists was passed to Java as well, not answered early
    // on the native side.
    EXPECT_EQ(_platform->callTexts(), (std::vector<std::string>{"deleteDirectory(" + _dir.file("AppData/save") + ")",
                                                                "deleteDirectory(" + _dir.file("AppData/save") + ")"}));

    // A second folder outside the writable path. The symbolic link lies inside the writable path
    // but leads here.
    testsupport::TempAppDir outside;
    ASSERT_TRUE(files->createDirectory(outside.file("keep")));
    std::filesystem::create_directory_symlink(outside.file("keep"), _dir.file("link"));
    _platform->clearCalls();
    // For a path with a closing slash, parent_path() only strips that slash: "/tmp/x/" gives
    // "/tmp/x" and then the name "x".
    std::string outsideName = std::filesystem::path(outside.path()).parent_path().filename().string();
    // In order: a folder plainly outside, a path that climbs out through "..", one that resolves
    // to the parent of the writable folder, the writable folder itself, the same folder written
    // with ".", a link leading outside, and an empty path. A check that only compared the start of
    // the text would let several of them pass.
    const std::vector<std::string> refused = {
        outside.file("keep"), _dir.file("AppData/../../" + outsideName + "/keep"),
        _dir.file("a/../.."), _dir.path(),
        _dir.file("."),       _dir.file("link"),
        std::string(),
    };
    for (const std::string& path : refused) {
        EXPECT_FALSE(PlatformSupport::deleteDirectory(path)) << path;
    }
    // The refusal has to come before the Java call; a false result alone would not show that
    // nothing was passed on.
    EXPECT_TRUE(_platform->calls().empty());
    EXPECT_TRUE(files->isDirectoryExist(outside.file("keep")));

    // After the reset the test's folder is no longer the writable path, so even a path inside it
    // is refused.
    files->resetForTests();
    EXPECT_FALSE(PlatformSupport::deleteDirectory(_dir.file("AppData")));
    EXPECT_TRUE(_platform->calls().empty());
}

TEST_F(PlatformSupportTest, DeleteDirectoryWithoutTheJavaMethodIsFalse)
{
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(_dir.file("AppData/x")));
    ASSERT_TRUE(_platform->setMissing("deleteDirectory"));
    // There is no native fallback for the deletion: the result is false and the folder stays.
    EXPECT_FALSE(PlatformSupport::deleteDirectory(_dir.file("AppData/x")));
    EXPECT_TRUE(engine::FileUtils::getInstance()->isDirectoryExist(_dir.file("AppData/x")));
}

#if DH_DEBUG_TOOLS
TEST_F(PlatformSupportTest, DebugCrashTests)
{
    // This variant goes through Java, where the headless class only records the call, so the test
    // keeps running.
    PlatformSupport::testCrashOfNative();
    EXPECT_EQ(_platform->callTexts(), (std::vector<std::string>{"testCrashOfNative()"}));
    // In this style the death test starts the test program again for the child process instead of
    // only forking, which matters once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in the child process, so the crash does not end the test run. The text is
    // a pattern that has to match the child's error output.
    EXPECT_DEATH(PlatformSupport::testCrashOfNativeCode(), "native crash test");
}
#endif

} // namespace
