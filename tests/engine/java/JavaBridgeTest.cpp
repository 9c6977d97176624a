/*
 * Checks the shared object through which the engine reaches its Java-side implementations. Each
 * setter takes ownership of an implementation, and the matching accessor then hands out a
 * reference to it. The object is a single instance that outlives each test, so what one test
 * installs is still there for the next; the tests therefore install or reset whatever they depend
 * on before checking it.
 */
#include "engine/java/JavaBridge.h"

#include "engine/java/HeadlessFrameActivityJava.h"
#include "engine/java/HeadlessGameActivityJava.h"
#include "engine/java/HeadlessPlatformSupportJava.h"
#include "engine/java/HeadlessTwitterSupportJava.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::JavaBridge;

TEST(JavaBridgeTest, CallsReachTheInstalledImplementations)
{
    JavaBridge& bridge = JavaBridge::getInstance();
    auto platform = std::make_unique<engine::HeadlessPlatformSupportJava>();
    auto activity = std::make_unique<engine::HeadlessGameActivityJava>();
    auto frame = std::make_unique<engine::HeadlessFrameActivityJava>();
    auto twitter = std::make_unique<engine::HeadlessTwitterSupportJava>();
    // The plain pointers are taken before the moves, because a moved-from unique_ptr is null. They
    // stay usable for as long as the bridge keeps these implementations.
    auto* platformSeen = platform.get();
    auto* activitySeen = activity.get();
    auto* frameSeen = frame.get();
    auto* twitterSeen = twitter.get();
    ASSERT_TRUE(bridge.setPlatformSupport(std::move(platform)));
    ASSERT_TRUE(bridge.setGameActivity(std::move(activity)));
    ASSERT_TRUE(bridge.setFrameActivity(std::move(frame)));
    ASSERT_TRUE(bridge.setTwitterSupport(std::move(twitter)));

    // One call per implementation, each with a different text, so a call sent to the wrong one
    // would show up in the logs below.
    bridge.platformSupport().vibrate("500");
    bridge.gameActivity().requestReview();
    bridge.frameActivity().sScreenFrame(800.0f, 10.0f);
    bridge.twitterSupport().login();

    EXPECT_EQ(platformSeen->callTexts(), std::vector<std::string>{"vibrate(500)"});
    EXPECT_EQ(activitySeen->callTexts(), std::vector<std::string>{"requestReview()"});
    EXPECT_EQ(frameSeen->callTexts(), std::vector<std::string>{"sScreenFrame(800, 10)"});
    EXPECT_EQ(twitterSeen->callTexts(), std::vector<std::string>{"login()"});
}

TEST(JavaBridgeTest, NullImplementationsAreRefused)
{
    JavaBridge& bridge = JavaBridge::getInstance();
    auto platform = std::make_unique<engine::HeadlessPlatformSupportJava>();
    auto* platformSeen = platform.get();
    ASSERT_TRUE(bridge.setPlatformSupport(std::move(platform)));

    EXPECT_FALSE(bridge.setPlatformSupport(nullptr));
    EXPECT_FALSE(bridge.setGameActivity(nullptr));
    EXPECT_FALSE(bridge.setFrameActivity(nullptr));
    EXPECT_FALSE(bridge.setTwitterSupport(nullptr));
    // The same address shows that a refused null leaves the earlier implementation in place.
    EXPECT_EQ(&bridge.platformSupport(), platformSeen);
}

TEST(JavaBridgeTest, ResetGivesFreshHeadlessImplementations)
{
    JavaBridge& bridge = JavaBridge::getInstance();
    auto platform = std::make_unique<engine::HeadlessPlatformSupportJava>();
    // The mark makes the old object recognisable: it gives no version, while a fresh one does.
    platform->setMissing("getAppVer");
    ASSERT_TRUE(bridge.setPlatformSupport(std::move(platform)));
    EXPECT_EQ(bridge.platformSupport().getAppVer(), std::nullopt);

    bridge.resetToHeadless();
    EXPECT_EQ(bridge.platformSupport().getAppVer(), "1.0.0");
    auto* fresh = dynamic_cast<engine::HeadlessPlatformSupportJava*>(&bridge.platformSupport());
    ASSERT_NE(fresh, nullptr);
    // The log holds just the query made after the reset; the earlier one went to the replaced
    // object.
    EXPECT_EQ(fresh->callTexts(), std::vector<std::string>{"getAppVer()"});
    EXPECT_EQ(bridge.gameActivity().isProgressShow(), false);
}

} // namespace
