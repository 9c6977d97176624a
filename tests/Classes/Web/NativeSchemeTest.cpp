/*
 * Builds schemes from whole native links and runs them with and without a host, against a settings
 * store kept in a temporary directory. The host writes an entry in each hook, and the entry
 * carries the vibration flag, so one list proves both the order of the calls and the moment the
 * action took effect. Each test starts from a dropped store instance and an empty directory, which
 * is why the flag reads off until a link sets it.
 */
#include "Web/NativeScheme.h"
#include "Web/NativeSchemeAction.h"
#include "Web/NativeSchemeHandler.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A host that writes down each hook with the action's word and what the store says of the
// vibration flag at that moment, so the order of hooks and action shows.
class RecordingHandler : public NativeSchemeHandler {
public:
    // The entry is written before the callback, so it shows the state from before anything the
    // callback does.
    void nativeExecuteBefore(NativeSchemeAction* action) override
    {
        note("before", action);
        if (_onBefore) {
            _onBefore();
        }
    }
    void nativeExecuteAfter(NativeSchemeAction* action) override { note("after", action); }

    std::vector<std::string> _seen;
    std::function<void()> _onBefore;

private:
    void note(const std::string& hook, NativeSchemeAction* action)
    {
        // The default of false makes a store that has never held the flag read as off.
        const bool flag = engine::UserDefault::getInstance()->getBoolForKey("vibrateFlg", false);
        _seen.push_back(hook + " " + (action != nullptr ? action->getName() : "(null)") + (flag ? " on" : " off"));
    }
};

class NativeSchemeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->resetForTests();
        engine::FileUtils::getInstance()->setWritablePath(_dir.path());
        engine::UserDefault::destroyInstance();
    }
    void TearDown() override
    {
        // Autoreleased schemes go first, while _handler still exists: the fixture's members are
        // destroyed after TearDown.
        engine::AutoreleasePool::getInstance().clear();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->resetForTests();
    }

    testsupport::TempAppDir _dir;
    RecordingHandler _handler;
};

TEST_F(NativeSchemeTest, TheActionRunsBetweenTheHostsHooks)
{
    NativeScheme* scheme = NativeScheme::createWithUri("native://setvib/1");
    ASSERT_NE(scheme, nullptr);
    EXPECT_TRUE(scheme->hasExecute());
    scheme->setDelegate(&_handler);
    EXPECT_EQ(scheme->getDelegate(), &_handler);
    scheme->execute();
    scheme->setDelegate(nullptr);
    EXPECT_EQ(_handler._seen, (std::vector<std::string>{"before setvib off", "after setvib on"}));
    ASSERT_NE(scheme->getAction(), nullptr);
    EXPECT_EQ(scheme->getAction()->getName(), "setvib");
}

TEST_F(NativeSchemeTest, WithoutAHostTheActionRunsAlone)
{
    NativeScheme* scheme = NativeScheme::createWithUri("native://setvib/1");
    ASSERT_NE(scheme, nullptr);
    EXPECT_EQ(scheme->getDelegate(), nullptr);
    scheme->execute();
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("vibrateFlg", false));
}

TEST_F(NativeSchemeTest, AnUnknownWordHasNothingToRunButTheHostStillHearsIt)
{
    NativeScheme* scheme = NativeScheme::createWithUri("native://nosuchword/1");
    ASSERT_NE(scheme, nullptr);
    EXPECT_FALSE(scheme->hasExecute());
    scheme->setDelegate(&_handler);
    scheme->execute();
    // The host is told "none" and not the link's own word, and the argument 1 leaves the flag off.
    EXPECT_EQ(_handler._seen, (std::vector<std::string>{"before none off", "after none off"}));
}

// A host may let go of the run from its first hook (a scene change does); the run ends as it began.
TEST_F(NativeSchemeTest, AHostThatDropsTheRunInItsHookDoesNotEndItEarly)
{
    NativeScheme* scheme = NativeScheme::createWithUri("native://setvib/1");
    ASSERT_NE(scheme, nullptr);
    // With the pool cleared, this retain is the one reference held from outside, so the release in
    // the hook gives up the last of them. The scheme pointer must not be used after execute.
    scheme->retain();
    engine::AutoreleasePool::getInstance().clear();
    _handler._onBefore = [scheme] { scheme->release(); };
    scheme->setDelegate(&_handler);
    scheme->execute();
    EXPECT_EQ(_handler._seen, (std::vector<std::string>{"before setvib off", "after setvib on"}));
}

} // namespace
