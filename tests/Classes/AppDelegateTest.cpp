/*
 * Tests the application delegate from launch to background, foreground and opened URLs, mostly
 * through what it leaves in the director, the stores, the disk and the recorded audio and platform
 * calls. Tests of a single setup step call it on a local delegate; the others go through launch(),
 * which runs the whole start and one frame. Only the first living delegate becomes the shared
 * instance, so a test uses either a local one or launch(). Much of the state is reached through
 * singletons, so the order of steps within a test matters.
 */
#include "AppDelegate.h"

#include "Classes/Core/Scene/ForwardedLayer.h"
#include "Classes/Core/Scene/SceneTestFixture.h"

#include "Core/File/KWFileUtils.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Save/SaveFileWriter.h"
#include "Core/Scene/SceneManager.h"

#include "engine/archive/ZipUnpacker.h"
#include "engine/base/Data.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/SoundKeyframe.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/platform/SecureStore.h"
#include "engine/scene/DumpText.h"
#include "support/DebugTools.h"
#include "support/ZipBuilder.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Owns the delegate that launch() makes, so that it lives until the end of the test.
class AppDelegateTest : public SceneTestFixture {
protected:
    void TearDown() override
    {
        // The delegate goes first, while what the base fixture set up is still there for its
        // destructor.
        _delegate.reset();
        SceneTestFixture::TearDown();
    }

    // The returned reference is good until TearDown() or another launch(), which replaces the
    // delegate.
    AppDelegate& launch()
    {
        _delegate = std::make_unique<AppDelegate>();
        _delegate->applicationDidFinishLaunching();
        _driver.stepFrames(1);
        return *_delegate;
    }

    // Counts the recorded calls with exactly this name since the last clearCalls().
    int audioCalls(const std::string& name) const
    {
        int n = 0;
        for (const auto& call : _audio->calls()) {
            n += call.name == name ? 1 : 0;
        }
        return n;
    }

    std::unique_ptr<AppDelegate> _delegate;
};

// A frame size and what the setup must make of it. The design width has no field because every row
// expects 640.
struct ResolutionCase {
    float width;
    float height;
    engine::ResolutionPolicy policy;
    float designHeight;
    float contentScale;
};

TEST_F(AppDelegateTest, TheFrameSizeChoosesPolicyDesignAndContentScale)
{
    using engine::ResolutionPolicy;
    // The ratio of height to width decides: 1280/720 is about 1.78, so tall, with a design height
    // of 1136; 1024/768 is about 1.33, so ShowAll with 960. The 640x960 row sits on the border and
    // pins it to the tall side, still with 960.
    const std::vector<ResolutionCase> cases = {
        {640.0f, 960.0f, ResolutionPolicy::FixedWidth, 960.0f, 1.0f}, // exactly 1.5 is tall
        {720.0f, 1280.0f, ResolutionPolicy::FixedWidth, 1136.0f, 1.0f},
        {768.0f, 1024.0f, ResolutionPolicy::ShowAll, 960.0f, 1.0f},
        {1080.0f, 1920.0f, ResolutionPolicy::FixedWidth, 1136.0f, 1.0f},
        {1536.0f, 2048.0f, ResolutionPolicy::ShowAll, 960.0f, 1.0f},
        {320.0f, 480.0f, ResolutionPolicy::FixedWidth, 960.0f, 0.5f}, // the small resource group
    };
    AppDelegate delegate;
    for (const ResolutionCase& c : cases) {
        director()->setFrameSize({c.width, c.height});
        // Put back for each row, so that the scale checked below comes from this call and not from
        // the row before.
        director()->setContentScaleFactor(1.0f);
        delegate.setupMultiResorutionAndSearchPaths(director());
        EXPECT_EQ(director()->getResolutionPolicy(), c.policy) << c.width << "x" << c.height;
        EXPECT_EQ(director()->getDesignResolutionSize(), engine::Size(640.0f, c.designHeight)) << c.width;
        EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), c.contentScale) << c.width;
        EXPECT_LE(director()->getContentScaleFactor(), 2.0f);
    }
}

TEST_F(AppDelegateTest, SearchPathsAreTheAppFolderAndTheResourceGroup)
{
    director()->setFrameSize({720.0f, 1280.0f});
    AppDelegate delegate;
    delegate.setupMultiResorutionAndSearchPaths(director());
    engine::FileUtils* files = engine::FileUtils::getInstance();
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{KWFileUtils::writablePathForApp()}));
    // The order is part of the check: the group's folder comes first, then the empty entry.
    EXPECT_EQ(files->getSearchResolutionsOrder(), (std::vector<std::string>{"resources-large/", ""}));
}

TEST_F(AppDelegateTest, LaunchingSetsThePlatformUpAndOpensTheLaunchImage)
{
    director()->setFrameSize({720.0f, 1280.0f});
    // Shows that the instance found after launch() is the one made there and not one left over.
    EXPECT_EQ(AppDelegate::getInstance(), nullptr);
    AppDelegate& delegate = launch();
    EXPECT_EQ(AppDelegate::getInstance(), &delegate);
    EXPECT_EQ(delegate.getViewName(), "Tavorine");
    EXPECT_TRUE(delegate.isLaunched());
    EXPECT_FALSE(delegate.isDepthTestEnabled());
    EXPECT_FALSE(delegate.isDisplayStats());
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForRead(), 20);
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForConnect(), 30);
    EXPECT_TRUE(SceneManager::sharedManager()->isRunningScene(scene_def::SCENE_LAUNCH_IMAGE));

    AppDelegate::GLContextAttrs attrs = AppDelegate::initGLContextAttrs();
    // The colour bits are checked as a sum, so any split that comes to 32 passes.
    EXPECT_EQ(attrs.redBits + attrs.greenBits + attrs.blueBits + attrs.alphaBits, 32);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
}

TEST_F(AppDelegateTest, TheStoredFrameRateSetsTheIntervalAndABadOneIsIgnored)
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    AppDelegate delegate;
    store->setIntegerForKey("fpsSetting", 30);
    testsupport::storeEveryDebugSwitch(true);
    delegate.setupFPS();
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30.0);
    // The switch is stored as on, yet the statistics are expected only in a build where
    // kDebugTools is true.
    EXPECT_EQ(delegate.isDisplayStats(), testsupport::kDebugTools) << "the frame statistics follow their debug switch";

    // Dividing by these rates would give an infinite or a negative interval (1/-5 is -0.2), so the
    // 1/30 from the first call has to stay.
    for (int rate : {0, -5}) {
        store->setIntegerForKey("fpsSetting", rate);
        delegate.setupFPS();
        EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30.0) << rate;
        EXPECT_TRUE(std::isfinite(director()->getAnimationInterval()));
    }
}

TEST_F(AppDelegateTest, LayoutSoundKeyframesPlayThroughTheGamesAudioEngine)
{
    launch();
    // Drops what the launch itself played, so the count below covers the two events alone.
    _audio->clearCalls();
    engine::SoundKeyframe keyframe;
    keyframe.file = "sounds/se/hit.mp3";
    keyframe.pitch = 1.5f;
    keyframe.pan = -0.5f;
    keyframe.gain = 0.25f;
    // The event carries a pointer to the keyframe. The second one carries null and must play
    // nothing, which is why the count stays at one.
    director()->getEventDispatcher()->dispatchCustomEvent("PlayCCBSoundEffect", &keyframe);
    director()->getEventDispatcher()->dispatchCustomEvent("PlayCCBSoundEffect", nullptr);
    ASSERT_EQ(audioCalls("playEffect"), 1);
    for (const auto& call : _audio->calls()) {
        if (call.name == "playEffect") {
            // Pitch, pan and gain arrive in that order as text. The values chosen are exact in
            // binary, so their text has no rounding digits.
            EXPECT_EQ(call.args, (std::vector<std::string>{"sounds/se/hit.mp3", "false", "1.5", "-0.5", "0.25"}));
        }
    }
}

TEST_F(AppDelegateTest, BackgroundAndForegroundWithAndWithoutACallbackUrl)
{
    AppDelegate& delegate = launch();
    auto* scene = dynamic_cast<KWScene*>(director()->getRunningScene());
    ASSERT_NE(scene, nullptr);
    ForwardedLayer* layer = ForwardedLayer::create();
    // The layer notes what the scene forwards to it, in order; heard is never cleared, so the
    // checks below see a growing list.
    scene->pushContentsLayer(layer);
    // From here on only the calls made by the background and foreground hooks are recorded.
    _platform->clearCalls();

    delegate.applicationDidEnterBackground();
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_EQ(layer->heard, (std::vector<std::string>{"suspend"}));
    EXPECT_EQ(_platform->callTexts(), (std::vector<std::string>{"keepScreen(false)"}));

    engine::UserDefault::getInstance()->setStringForKey("CALLBACK_URL", "");
    delegate.applicationWillEnterForeground();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_EQ(layer->heard.size(), 1u) << "an empty callback URL delivers nothing";

    delegate.applicationDidEnterBackground();
    // Stored while the app is in the background, so the next return to the foreground is what must
    // find and deliver it.
    engine::UserDefault::getInstance()->setStringForKey("CALLBACK_URL", "duskhollow://web?redirect=%2Fmypage");
    delegate.applicationWillEnterForeground();
    EXPECT_EQ(layer->heard, (std::vector<std::string>{"suspend", "suspend", "duskhollow://web?redirect=%2Fmypage"}));
    // The default "x" tells an emptied value from a missing key.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("CALLBACK_URL", "x"), "");

    delegate.applicationDidEnterBackground();
    delegate.applicationWillEnterForeground();
    // Three suspends and the one URL; a second delivery would make it five.
    EXPECT_EQ(layer->heard.size(), 4u) << "the URL was delivered once";
    EXPECT_EQ(_platform->callTexts().back(), "keepScreen(false)") << "the saved keep-screen state comes back";
}

TEST_F(AppDelegateTest, GoingToTheBackgroundPutsEveryQueuedSaveOnDisk)
{
    AppDelegate& delegate = launch();
    // Queued ahead of the saves, so the writer is still busy when the hook runs unless it waits.
    engine::Data filler(std::vector<unsigned char>(1 << 20, 'x'));
    // Four files of 1 MiB each give the writer work to do before it gets to the saves.
    for (int i = 0; i < 4; ++i) {
        SaveFileWriter::getInstance().post(_dir.file("filler" + std::to_string(i)), filler, 1);
    }
    // Makes a save whose content names its own file, such as "queued sv_battle_units.plist", so
    // the check at the end also notices contents that were swapped between files.
    auto descriptor = [](const std::string& name) {
        SaveData* save = SaveData::create(name);
        engine::Dictionary* dictionary = engine::Dictionary::create();
        dictionary->setObject(engine::String::create("queued " + name), "value");
        save->setData(dictionary);
        return save;
    };
    SaveDataManager* manager = SaveDataManager::create();
    ASSERT_TRUE(manager->saveAsEncription(descriptor("sv_battle_units.plist"), true));
    // A quick save: several files written as one save point through its record.
    const std::vector<std::string> quick = {"sv_battle_stage_fast.plist", "sv_battle_units_fast.plist",
                                            "sv_battle_party_data.plist"};
    std::vector<SaveData*> set;
    for (const std::string& name : quick) {
        set.push_back(descriptor(name));
    }
    SaveData* record = SaveData::create("sv_battle_save_point.dat");
    ASSERT_TRUE(manager->saveAsEncription(set, record, true));

    // Nothing waits between this call and the reads below, so the saves can be relied on to be
    // there only if the hook itself waits for the writer.
    delegate.applicationDidEnterBackground();
    std::vector<std::string> names = quick;
    names.push_back("sv_battle_units.plist");
    for (const std::string& name : names) {
        // Read straight from disk: a load would wait for the writer itself.
        std::vector<unsigned char> bytes =
            engine::FileUtils::getInstance()->getDataFromFile(SaveData::create(name)->getFullPath()).bytes();
        ASSERT_FALSE(bytes.empty()) << name << ": the queued save is not on disk";
        // The file holds the property list with every bit inverted; inverting again restores it,
        // so 0xC3 becomes 0x3C.
        for (unsigned char& byte : bytes) {
            byte = static_cast<unsigned char>(~byte);
        }
        engine::Dictionary* written = engine::PropertyList::readDictionaryFromData(engine::Data(std::move(bytes)));
        ASSERT_NE(written, nullptr) << name;
        EXPECT_EQ(written->valueForKey("value")->getString(), "queued " + name);
    }
    EXPECT_FALSE(record->isExist()) << "the save point is whole: its record is gone";
}

TEST_F(AppDelegateTest, TheStartRemovesWhatACrashedUnpackLeftAndKeepsTheSaves)
{
    namespace fs = std::filesystem;
    const std::string appFolder = KWFileUtils::writablePathForApp();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // A save and an earlier unpacked file: the two things that the clean-up at the start must
    // leave alone.
    ASSERT_TRUE(files->writeStringToFile("a save\n", KWFileUtils::writablePathForUser("sv_battle_units.plist")));
    ASSERT_TRUE(files->writeStringToFile("unpacked before\n", appFolder + "kept.txt"));
    testsupport::ZipBuilder archive;
    // With 100 files, the exit at 40 falls well inside the unpack.
    for (int i = 0; i < 100; ++i) {
        archive.add("images/" + std::to_string(i) + ".png", "picture " + std::to_string(i));
    }
    ASSERT_TRUE(archive.writeTo(_dir.file("tmp1.zip")));
    // Counts the staging folders directly in the test's folder; rfind with position 0 matches the
    // prefix at the start of a name only.
    auto staging = [&] {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(_dir.path())) {
            count += entry.path().filename().string().rfind("AppData.unpack-", 0) == 0 ? 1 : 0;
        }
        return count;
    };
    // The process ends half-way through the unpack, as a crash would end it.
    EXPECT_EXIT(
        {
            engine::ZipUnpacker::setStagedFileHook([](int staged) {
                // std::_Exit runs no destructors or exit handlers, so the staging folder stays
                // behind. This happens in the child process of EXPECT_EXIT: the hook is not set in
                // the test's own process, while the files on disk are there for both. Exit code 3
                // also proves that the hook was reached.
                if (staged == 40) {
                    std::_Exit(3);
                }
            });
            engine::ZipUnpacker::unpack(_dir.file("tmp1.zip"), appFolder);
        },
        ::testing::ExitedWithCode(3), "");
    // Without a left-over folder, the zero expected after the launch would prove nothing.
    ASSERT_EQ(staging(), 1);

    launch();
    EXPECT_EQ(staging(), 0);
    EXPECT_EQ(files->getStringFromFile(KWFileUtils::writablePathForUser("sv_battle_units.plist")), "a save\n");
    EXPECT_EQ(files->getStringFromFile(appFolder + "kept.txt"), "unpacked before\n");
    // The half-finished unpack must be dropped, not completed or moved into place.
    EXPECT_FALSE(fs::exists(appFolder + "images"));
}

TEST_F(AppDelegateTest, AnOpenedUrlIsKeptByHostAndHandedToTheScene)
{
    AppDelegate& delegate = launch();
    auto* scene = dynamic_cast<KWScene*>(director()->getRunningScene());
    ForwardedLayer* layer = ForwardedLayer::create();
    scene->pushContentsLayer(layer);
    delegate.handleOpenURL("duskhollow://recovery/reset?code=1");
    // The key is the URL's host, and the value is the whole URL with its query.
    EXPECT_EQ(UriSchemeManager::sharedInstance()->getUriByKey("recovery"), "duskhollow://recovery/reset?code=1");
    EXPECT_EQ(layer->heard, (std::vector<std::string>{"duskhollow://recovery/reset?code=1"}));
}

TEST_F(AppDelegateTest, ASecondDelegateStaysInert)
{
    AppDelegate first;
    {
        // The inner block ends the second delegate's life before the last check, so both its
        // constructor and its destructor are shown to leave the first one registered.
        AppDelegate second;
        EXPECT_EQ(AppDelegate::getInstance(), &first);
    }
    EXPECT_EQ(AppDelegate::getInstance(), &first);
}

// The game's tree dumps hide the player's id wherever a text shows it, as its request lines do,
// even an id holding NUL, CR and ESC; an id inside a longer word or number stays.
TEST_F(AppDelegateTest, TreeDumpsHideThePlayersId)
{
    launch();
    // The length is given because the text holds a NUL: without it the string would end after "m".
    const std::string id("m\0\r\x1B[7", 6);
    engine::SecureStore::getInstance()->setStringForKey("userId", id);
    EXPECT_EQ(engine::DumpText::quoted("ID " + id + " (" + id + ")"), "\"ID * (*)\"");
    // The id changes after the launch, and the new one has to be hidden without launching again.
    engine::SecureStore::getInstance()->setStringForKey("userId", "10042");
    // Only the id standing by itself becomes "*"; the letter before it in "x10042" and the digit
    // after it in "100420" keep those two as they are.
    EXPECT_EQ(engine::DumpText::quoted("ID:10042 x10042 100420"), "\"ID:* x10042 100420\"");
    // The mask is set through a static call and would otherwise stay in place for later tests in
    // the same process.
    engine::DumpText::setTextMask(nullptr);
}

} // namespace
