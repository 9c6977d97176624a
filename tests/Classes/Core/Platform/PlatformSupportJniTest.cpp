/*
 * Calls the native entry points with a fake JNIEnv and checks what arrives in the classes behind
 * them: the advertising id receiver, the collaboration file, the launch link manager, the Twitter
 * handlers and the director. Java strings are made by the same fake, which counts the character
 * buffers handed out and not yet released, so TearDown can check for leaks after each test. The
 * link manager and the handler list are not reset by the fixture, so the tests that fill them
 * remove their own entries.
 */
#include "Core/Platform/PlatformSupportJni.h"

#include "BridgeFixture.h"
#include "Core/Platform/AdvertisingIdReceiver.h"
#include "Core/Platform/CollaboSupport.h"
#include "Core/Platform/ITwitterHandler.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Platform/TwitterHandlers.h"
#include "Core/Url/UriSchemeManager.h"
#include "engine/base/Dictionary.h"
#include "support/FakeJniEnv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quorel::plugin::CollaboSupport;
using quorel::plugin::PlatformSupport;

// The Java side calls the entry points with its environment; every string the native side takes
// must be released again.
class PlatformSupportJniTest : public BridgeFixture {
protected:
    void TearDown() override
    {
        // Zero means that each buffer taken with GetStringUTFChars was released. The base TearDown
        // must still run afterwards, as it resets the bridge and the singletons.
        EXPECT_EQ(_jni.openUtfChars(), 0);
        BridgeFixture::TearDown();
    }

    jstring str(const std::string& text) { return _jni.newString(text); }

    testsupport::FakeJniEnv _jni;
};

// Folds id and flag into one text, "ad-id" with true giving "ad-id+", so a single comparison
// covers the content, the result and the number of answers.
class Receiver : public quorel::plugin::AdvertisingIdReceiver {
public:
    void onReceiveAdvertisingId(const std::string& id, bool ok) override { answers.push_back(id + (ok ? "+" : "-")); }
    std::vector<std::string> answers;
};

TEST_F(PlatformSupportJniTest, TheFakeEnvironmentMakesAndReadsStrings)
{
    JNIEnv* env = _jni.env();
    jstring made = env->NewStringUTF("héllo");
    EXPECT_EQ(_jni.text(made), "héllo");
    // The length counts bytes, not characters: "é" takes two in UTF-8, so five characters make 6.
    EXPECT_EQ(env->GetStringUTFLength(made), 6);
    const char* chars = env->GetStringUTFChars(made, nullptr);
    EXPECT_STREQ(chars, "héllo");
    // The buffer is out at this point, so the counter reads 1; the release below brings it back to
    // the 0 that TearDown expects.
    EXPECT_EQ(_jni.openUtfChars(), 1);
    env->ReleaseStringUTFChars(made, chars);
    EXPECT_EQ(env->NewStringUTF(nullptr), nullptr);
}

TEST_F(PlatformSupportJniTest, AdvertisingIdReachesTheReceiverOnce)
{
    Receiver receiver;
    PlatformSupport::fetchAdvertisingId(&receiver);
    Java_org_kw_support_PlatformSupport_onReceiveAdvertisingId(_jni.env(), nullptr, str("ad-id"), 1);
    // One fetch allows one answer. The first one made the native side forget the receiver, so
    // "second" is dropped.
    Java_org_kw_support_PlatformSupport_onReceiveAdvertisingId(_jni.env(), nullptr, str("second"), 1);
    EXPECT_EQ(receiver.answers, (std::vector<std::string>{"ad-id+"}));

    // Any flag but 1 is a failure; a null id is the empty text.
    PlatformSupport::fetchAdvertisingId(&receiver);
    // The null id and the flag 2 together give "-": empty text followed by the failure mark.
    Java_org_kw_support_PlatformSupport_onReceiveAdvertisingId(_jni.env(), nullptr, nullptr, 2);
    EXPECT_EQ(receiver.answers, (std::vector<std::string>{"ad-id+", "-"}));
    // The two calls are for "ad-id" and "second"; the id is read even if no receiver waits, while
    // a null string must never reach GetStringUTFChars.
    EXPECT_EQ(_jni.utfCharsCalls(), 2);
}

TEST_F(PlatformSupportJniTest, CollaborationParametersAreStoredUnderTheirAppli)
{
    // The appli argument is empty, so the link's own "partner" is used.
    Java_org_kw_support_CollaboSupport_nativeAddParam(_jni.env(), nullptr, str(""),
                                                      str("duskhollow://collabo?key=k1&value=v1&appli=partner"));
    // Neither the argument nor the link names an appli, so the entry goes under "default".
    Java_org_kw_support_CollaboSupport_nativeAddParam(_jni.env(), nullptr, str(""),
                                                      str("duskhollow://collabo?key=k2&value=v2"));
    // Without "key" nothing is stored.
    Java_org_kw_support_CollaboSupport_nativeAddParam(_jni.env(), nullptr, str("other"),
                                                      str("duskhollow://collabo?value=v3"));
    // Null strings act like empty ones: there is no key, so nothing is stored.
    Java_org_kw_support_CollaboSupport_nativeAddParam(_jni.env(), nullptr, nullptr, nullptr);

    CollaboSupport::Param partner = CollaboSupport::makeParamFromSaveDataWithAppli("partner");
    EXPECT_EQ(partner.key, "k1");
    EXPECT_EQ(partner.value, "v1");
    CollaboSupport::Param fallback = CollaboSupport::makeParamFromSaveDataWithAppli("default");
    EXPECT_EQ(fallback.key, "k2");
    EXPECT_EQ(fallback.value, "v2");
    EXPECT_EQ(CollaboSupport::makeParamFromSaveDataWithAppli("other").appli, "");
    // Only "partner" and "default" exist; the two calls without a key left no entry behind.
    EXPECT_EQ(CollaboSupport::load()->count(), 2u);
}

TEST_F(PlatformSupportJniTest, LaunchUrisAreKeptByHost)
{
    Java_org_kw_support_UriSchemeManagerSupport_nativeSetUriSchemeByUri(_jni.env(), nullptr,
                                                                        str("duskhollow://recovery/?x=1"));
    // The key is the link's host, "recovery", and the value is the whole link with its query.
    EXPECT_EQ(UriSchemeManager::sharedInstance()->getUriByKey("recovery"), "duskhollow://recovery/?x=1");
    // A null link has to be accepted without a crash.
    Java_org_kw_support_UriSchemeManagerSupport_nativeSetUriSchemeByUri(_jni.env(), nullptr, nullptr);
    UriSchemeManager::sharedInstance()->deleteUriScheme("recovery");
}

// Collects both outcomes in one list, so the comparison also covers their order.
class Handler : public quorel::plugin::ITwitterHandler {
public:
    void successTweet(const std::string& text) override { results.push_back("ok " + text); }
    void failedTweet(int code) override { results.push_back("failed " + std::to_string(code)); }
    std::vector<std::string> results;
};

TEST_F(PlatformSupportJniTest, TwitterResultsReachTheRegisteredHandler)
{
    Handler handler;
    quorel::plugin::TwitterHandlers::getInstance()->addHandler(&handler);
    Java_org_kw_support_TwitterSupport_nativeCalledFromSuccessToken(_jni.env(), nullptr, str("tok"));
    Java_org_kw_support_TwitterSupport_nativeCalledFromFailed(_jni.env(), nullptr, 17);
    EXPECT_EQ(handler.results, (std::vector<std::string>{"ok tok", "failed 17"}));
    // The handler is a local whose address was registered, so it has to be taken out before it
    // goes out of scope.
    quorel::plugin::TwitterHandlers::getInstance()->removeHandler(&handler);
}

TEST_F(PlatformSupportJniTest, SurfaceChangesResetTheScreenSize)
{
    auto* director = engine::Director::getInstance();
    director->setFrameSize(engine::Size(1080, 1920));
    director->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::ShowAll);
    // The same size as the current frame, so the policy set above must survive.
    Java_org_kw_engine_EngineRenderer_nativeOnSurfaceChanged(_jni.env(), nullptr, 1080, 1920);
    EXPECT_EQ(director->getResolutionPolicy(), engine::ResolutionPolicy::ShowAll);
    // A new height gives 2160 / 1080 = 2, a tall screen, and the policy changes to FixedWidth.
    Java_org_kw_engine_EngineRenderer_nativeOnSurfaceChanged(_jni.env(), nullptr, 1080, 2160);
    EXPECT_EQ(director->getFrameSize().height, 2160.0f);
    EXPECT_EQ(director->getResolutionPolicy(), engine::ResolutionPolicy::FixedWidth);
}

} // namespace
