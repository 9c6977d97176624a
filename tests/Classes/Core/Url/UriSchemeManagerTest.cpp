#include "Core/Url/UriSchemeManager.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <ostream>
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

// ---- the launch URL's redirect ----------------------------------------------------------------

struct RedirectCase {
    const char* name;
    const char* launchUrl;
    // The server path the web layer may open; empty when the redirect is ignored or absent.
    const char* path;
    bool logged;
};

void PrintTo(const RedirectCase& c, std::ostream* out)
{
    *out << c.name;
}

class RedirectTest : public ::testing::TestWithParam<RedirectCase> {};

TEST_P(RedirectTest, OnlyARelativeServerPathIsTaken)
{
    const RedirectCase& c = GetParam();
    testsupport::LogCapture log(testsupport::LogCapture::Format::Message, engine::LogLevel::Warning);
    EXPECT_EQ(UriSchemeManager::redirectPathOf(c.launchUrl), c.path);
    EXPECT_EQ(log.contains("redirect was ignored"), c.logged) << ::testing::PrintToString(log.lines());
}

INSTANTIATE_TEST_SUITE_P(
    LaunchUrls, RedirectTest,
    ::testing::Values(RedirectCase{"PlainPath", "duskhollow://open/page?redirect=mypage/top", "mypage/top", false},
                      RedirectCase{"DecodedPathWithQuery", "duskhollow://open?redirect=gacha%2Findex%3Fid%3D3",
                                   "gacha/index?id=3", false},
                      RedirectCase{"AmongOtherFields", "duskhollow://open?from=mail&redirect=event%2Ftop&x=1#frag",
                                   "event/top", false},
                      RedirectCase{"NoRedirect", "duskhollow://open?other=1&redirects=x", "", false},
                      RedirectCase{"EmptyRedirect", "duskhollow://open?redirect=", "", false},
                      RedirectCase{"NoUrl", "", "", false},
                      RedirectCase{"AbsoluteUrl", "duskhollow://open?redirect=https%3A%2F%2Fevil.example%2F", "", true},
                      RedirectCase{"SchemeWithoutSlashes", "duskhollow://open?redirect=javascript:alert(1)", "", true},
                      RedirectCase{"OtherScheme", "duskhollow://open?redirect=intent:x", "", true},
                      RedirectCase{"ProtocolRelative", "duskhollow://open?redirect=%2F%2Fevil.example%2Fx", "", true},
                      RedirectCase{"LeadingSlash", "duskhollow://open?redirect=%2Fmypage", "", true},
                      RedirectCase{"DoubleSlashInside", "duskhollow://open?redirect=a%2F%2Fb", "", true},
                      RedirectCase{"DotDot", "duskhollow://open?redirect=a%2F..%2F..%2Fadmin", "", true},
                      RedirectCase{"DotDotInQuery", "duskhollow://open?redirect=a%3Fnext%3D..%2Fx", "", true},
                      RedirectCase{"UrlInQuery", "duskhollow://open?redirect=a%3Fnext%3Dhttps%3A%2F%2Fevil", "", true},
                      RedirectCase{"Backslash", "duskhollow://open?redirect=a%5Cb", "", true},
                      RedirectCase{"ControlCharacter", "duskhollow://open?redirect=a%09b", "", true},
                      RedirectCase{"DoubleEncoded", "duskhollow://open?redirect=a%252e%252e", "", true}),
    [](const ::testing::TestParamInfo<RedirectCase>& info) { return std::string(info.param.name); });

} // namespace
