#include "Core/Url/UriSchemeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The store lives for the whole run: each test empties the hosts it used.
class UriSchemeManagerTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const char* host : {"recovery", "collabo", "h", "battle"}) {
            store()->deleteUriScheme(host);
        }
    }

    static UriSchemeManager* store() { return UriSchemeManager::sharedInstance(); }
};

TEST_F(UriSchemeManagerTest, IsOneSharedStore)
{
    EXPECT_EQ(UriSchemeManager::sharedInstance(), UriSchemeManager::sharedInstance());
}

TEST_F(UriSchemeManagerTest, StoresByHostAndReplacesAnEarlierUri)
{
    store()->setUriScheme("h", "dh://h/1");
    store()->setUriScheme("h", "dh://h/2");
    EXPECT_EQ(store()->getUriByKey("h"), "dh://h/2");
    EXPECT_TRUE(store()->hasKey("h"));

    store()->setUriScheme("", "dh://x");
    store()->setUriScheme("battle", "");
    EXPECT_FALSE(store()->hasKey(""));
    EXPECT_FALSE(store()->hasKey("battle"));
    EXPECT_EQ(store()->getUriByKey("missing"), "");

    store()->deleteUriScheme("h");
    EXPECT_FALSE(store()->hasKey("h"));
}

TEST_F(UriSchemeManagerTest, StoresALaunchUriUnderItsOwnHost)
{
    store()->setUriSchemeByUri("duskhollow://recovery/reset?code=1");
    EXPECT_EQ(store()->getUriByKey("recovery"), "duskhollow://recovery/reset?code=1");
    // The host runs up to the first slash, so a query right after it stays part of the host.
    store()->setUriSchemeByUri("duskhollow://h?code=1");
    EXPECT_FALSE(store()->hasKey("h"));
    EXPECT_TRUE(store()->hasKey("h?code=1"));
    store()->deleteUriScheme("h?code=1");

    store()->setUriSchemeByUri("");
    store()->setUriSchemeByUri("duskhollow://");
    EXPECT_EQ(store()->getUriByKey(""), "");
}

TEST_F(UriSchemeManagerTest, HandlesRecoveryAndCollaboLinks)
{
    EXPECT_EQ(store()->getListOfHandlingURLString(), (std::vector<std::string>{"://recovery", "://collabo"}));
    EXPECT_TRUE(store()->shouldHandle("duskhollow://recovery"));
    EXPECT_TRUE(store()->shouldHandle("duskhollow://collabo/x?key=a"));
    EXPECT_FALSE(store()->shouldHandle("duskhollow://battle"));
    EXPECT_FALSE(store()->shouldHandle("recovery"));
    EXPECT_FALSE(store()->shouldHandle(""));
}

TEST_F(UriSchemeManagerTest, ListsEntriesInHostOrder)
{
    store()->setUriScheme("h", "dh://h");
    store()->setUriScheme("collabo", "dh://collabo");
    std::string listing = store()->debugPrintAll();
    std::size_t collabo = listing.find("   collabo: dh://collabo\n");
    std::size_t h = listing.find("   h: dh://h\n");
    ASSERT_NE(collabo, std::string::npos);
    ASSERT_NE(h, std::string::npos);
    EXPECT_LT(collabo, h);
}

} // namespace
