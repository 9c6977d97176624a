/*
 * Drives the pause, resume and URL entry points and watches their effect in three places: the
 * calls the platform records, the texts a layer of the running scene hears, and the stored URLs.
 * In the foreground a URL goes to the scene at once. In the background it is saved under
 * CALLBACK_URL and handed over on the next resume, which empties the key. Tests that need a
 * running scene begin with launch().
 */
#include "jni/ApplicationLifecycle.h"

#include "JniAppFixture.h"
#include "jni/ApplicationInit.h"

#include "AppDelegate.h"
#include "Classes/Core/Scene/ForwardedLayer.h"
#include "Core/Url/UriSchemeManager.h"
#include "support/LogCapture.h"

#include "engine/platform/UserDefault.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kWebUrl = "duskhollow://web?redirect=%2Fmypage";
constexpr const char* kRecoveryUrl = "duskhollow://recovery/reset?code=1";

class ApplicationLifecycleTest : public JniAppFixture {
protected:
    // Starts the app as the renderer does and gives the running scene a layer that notes what
    // reaches it.
    ForwardedLayer* launch()
    {
        // One frame must be stepped after the start before there is a running scene to take the
        // layer.
        Java_org_kw_engine_EngineRenderer_nativeInit(_jni.env(), nullptr, 720, 1280);
        _driver.stepFrames(1);
        auto* scene = dynamic_cast<KWScene*>(director()->getRunningScene());
        EXPECT_NE(scene, nullptr);
        ForwardedLayer* layer = ForwardedLayer::create();
        if (scene != nullptr) {
            scene->pushContentsLayer(layer);
        }
        // Drops the platform calls made by the start-up, so a test counts only what its own pauses
        // and resumes cause.
        _platform->clearCalls();
        return layer;
    }

    void pause() { Java_org_kw_engine_EngineRenderer_nativeOnPause(_jni.env(), nullptr); }
    void resume() { Java_org_kw_engine_EngineRenderer_nativeOnResume(_jni.env(), nullptr); }
    void openUrl(const char* url)
    {
        // A null text is passed on as a null Java string, which lets a test reach the entry's
        // handling of a missing URL.
        Java_jp_quorelfen_tavorine_Tavorine_nativeOpenUrl(_jni.env(), nullptr,
                                                          url != nullptr ? _jni.newString(url) : nullptr);
    }

    static std::string callbackUrl()
    {
        // The default "-" tells a key that was never written from one emptied after its URL was
        // handed over, which reads "".
        return engine::UserDefault::getInstance()->getStringForKey("CALLBACK_URL", "-");
    }
    static std::string recoveryUri() { return UriSchemeManager::sharedInstance()->getUriByKey("recovery"); }

    long keepScreenOffCalls() const
    {
        std::vector<std::string> calls = _platform->callTexts();
        return std::count(calls.begin(), calls.end(), "keepScreen(false)");
    }
};

TEST_F(ApplicationLifecycleTest, BeforeLaunchOnlyTheUriStoreHearsOfAnything)
{
    pause();
    resume();
    EXPECT_TRUE(_platform->callTexts().empty());
    openUrl(kRecoveryUrl);
    EXPECT_EQ(recoveryUri(), kRecoveryUrl) << "the start-up reads it there";
    EXPECT_EQ(callbackUrl(), "-") << "no scene waits for it on a return";
}

TEST_F(ApplicationLifecycleTest, PauseAndResumeRunTheDelegatesHooksOncePerChange)
{
    ForwardedLayer* layer = launch();
    AppDelegate* delegate = AppDelegate::getInstance();
    resume();
    EXPECT_TRUE(_platform->callTexts().empty()) << "a resume after no pause does nothing";

    pause();
    pause();
    EXPECT_TRUE(delegate->isInBackground());
    EXPECT_FALSE(director()->isAnimating());
    // Two pauses in a row give one "suspend", so the second is seen as no change.
    EXPECT_EQ(layer->heard, (std::vector<std::string>{"suspend"}));
    EXPECT_EQ(keepScreenOffCalls(), 1);

    resume();
    resume();
    EXPECT_FALSE(delegate->isInBackground());
    EXPECT_TRUE(director()->isAnimating());
    // The return puts the saved keep-screen state back (off here) once.
    EXPECT_EQ(keepScreenOffCalls(), 2);
}

TEST_F(ApplicationLifecycleTest, AnOpenedUrlReachesTheSceneAtOnceOrOnReturn)
{
    ForwardedLayer* layer = launch();
    openUrl(kWebUrl);
    EXPECT_EQ(layer->heard, (std::vector<std::string>{kWebUrl}));
    EXPECT_EQ(callbackUrl(), "-");

    pause();
    openUrl(kRecoveryUrl);
    EXPECT_EQ(layer->heard, (std::vector<std::string>{kWebUrl, "suspend"})) << "not while in the background";
    EXPECT_EQ(recoveryUri(), kRecoveryUrl);
    // On disk at once: the process may be ended in the background.
    engine::UserDefault::destroyInstance();
    // The instance was destroyed above, so this read creates a new one, which can know the URL
    // only if it had been written to disk.
    EXPECT_EQ(callbackUrl(), kRecoveryUrl);

    resume();
    EXPECT_EQ(layer->heard, (std::vector<std::string>{kWebUrl, "suspend", kRecoveryUrl}));
    EXPECT_EQ(callbackUrl(), "");
    pause();
    resume();
    // The four entries are the web URL, "suspend", the recovery URL and the second "suspend". A
    // second delivery would make five.
    EXPECT_EQ(layer->heard.size(), 4u) << "handed over once";
}

TEST_F(ApplicationLifecycleTest, AnOpenedUrlWithoutTextIsIgnored)
{
    ForwardedLayer* layer = launch();
    testsupport::LogCapture log;
    openUrl(nullptr);
    openUrl("");
    EXPECT_TRUE(layer->heard.empty());
    EXPECT_EQ(log.count(), 2u);
    EXPECT_TRUE(log.contains("ignored"));
}

} // namespace
