/*
 * Checks the two halves of the Twitter support: the static calls that go out to a recording
 * bridge, and the handler set that passes results back in. The handler set is one shared instance
 * without a fixture to reset it, so each test has to leave it empty for the counts of the next one
 * to hold.
 */
#include "Core/Platform/TwitterSupport.h"

#include "BridgeFixture.h"
#include "Core/Platform/ITwitterHandler.h"
#include "Core/Platform/TwitterHandlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using quorel::plugin::ITwitterHandler;
using quorel::plugin::TwitterHandlers;
using quorel::plugin::TwitterSupport;

class Handler : public ITwitterHandler {
public:
    void successTweet(const std::string& text) override { results.push_back("success " + text); }
    void failedTweet(int code) override { results.push_back("failed " + std::to_string(code)); }
    std::vector<std::string> results;
};

class TwitterSupportTest : public BridgeFixture {};

TEST_F(TwitterSupportTest, CallsTheTwitterBridge)
{
    // The number given to login does not reach the bridge: the recorded call has no argument.
    TwitterSupport::login(-1);
    TwitterSupport::initialize();
    TwitterSupport::displayAlertWithMessage("hello");
    EXPECT_EQ(_twitter->callTexts(),
              (std::vector<std::string>{"login()", "initialize(, )", "displayAlertWithMessage(hello)"}));
    // Once the bridge lacks the method, login returns quietly and records nothing, so the count
    // stays at the three calls made before.
    ASSERT_TRUE(_twitter->setMissing("login"));
    TwitterSupport::login(0);
    EXPECT_EQ(_twitter->calls().size(), 3u);
}

TEST(TwitterHandlersTest, ResultsGoToTheFirstHandlerOfTheSetOnly)
{
    TwitterHandlers* handlers = TwitterHandlers::getInstance();
    Handler a;
    Handler b;
    handlers->addHandler(&a);
    handlers->addHandler(&b);
    // Adding a handler again or adding null changes nothing, so four additions leave a count of 2.
    handlers->addHandler(&a);
    handlers->addHandler(nullptr);
    EXPECT_EQ(handlers->count(), 2u);

    // The set is ordered by identity: the lower address comes first.
    Handler& first = std::less<ITwitterHandler*>()(&a, &b) ? a : b;
    Handler& second = &first == &a ? b : a;
    handlers->successTweet("token");
    handlers->failedTweet(401);
    EXPECT_EQ(first.results, (std::vector<std::string>{"success token", "failed 401"}));
    EXPECT_TRUE(second.results.empty());

    handlers->removeHandler(&first);
    handlers->failedTweet(3);
    EXPECT_EQ(second.results, (std::vector<std::string>{"failed 3"}));
    handlers->removeHandler(&second);
    EXPECT_EQ(handlers->count(), 0u);
    // Nobody to tell: nothing happens.
    handlers->successTweet("late");
}

TEST(TwitterHandlersTest, AHandlerThatGoesAwayLeavesTheSet)
{
    TwitterHandlers* handlers = TwitterHandlers::getInstance();
    {
        // No removeHandler call follows: the end of this scope destroys the handler, and that
        // alone must take it out of the set. Otherwise the later successTweet would reach a dead
        // object.
        Handler gone;
        handlers->addHandler(&gone);
        EXPECT_TRUE(handlers->hasHandler(&gone));
    }
    EXPECT_EQ(handlers->count(), 0u);
    handlers->successTweet("late");
}

} // namespace
