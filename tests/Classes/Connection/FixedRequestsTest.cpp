/*
 * Sends each kind of fixed request to the loopback server and compares what arrives, and what the
 * owner hears back, with exact expected text. Table rows carry a Sender, which calls the fixture's
 * send(): that clears the old records, sets the route, creates the request, starts it and runs
 * frames until the owner has a reply. The server's record is returned, while the owner's view
 * stays in _seen. Stored settings last for a whole test, so the order of the rows matters. The
 * last test covers keys and paths that must be refused before anything is sent.
 */
#include "Classes/Connection/ConnectionTestFixture.h"

#include "Connection/KWHttpConnectionBattleContinue.h"
#include "Connection/KWHttpConnectionBattleStart.h"
#include "Connection/KWHttpConnectionCollabo.h"
#include "Connection/KWHttpConnectionExt.h"
#include "Connection/KWHttpConnectionHandover.h"
#include "Connection/KWHttpConnectionHandover2.h"
#include "Connection/KWHttpConnectionLogin.h"
#include "Connection/KWHttpConnectionMakedBattleData.h"
#include "Connection/KWHttpConnectionPreMember.h"
#include "Connection/KWHttpConnectionSendVersion.h"
#include "Connection/KWHttpConnectionTutoBattleStart.h"
#include "Connection/KWHttpConnectionVersion.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using server::LoopbackGameServer;

class FixedRequestsTest : public ConnectionTestFixture {
public:
    void SetUp() override
    {
        // The base must run first: it drops the stores' instances and sets up the folder and
        // server, and the values stored next are the ones the expected bodies spell out.
        ConnectionTestFixture::SetUp();
        storeVersions("1.2.3", "0101.0203");
        storeLoginBlob("Ab+/c=");
        // The large choice is what the expected bodies show as size=l.
        chooseResourceDirectory(true);
    }

    // Makes the request bound to the owner, lets `start` configure and start it, and waits for the
    // reply; what the server recorded (nothing when no request reached it).
    template <class Request>
    std::vector<LoopbackGameServer::Request> send(const std::function<void(Request&)>& start,
                                                  const std::string& routePath)
    {
        // Both the server's record and the owner's list are emptied, so that each call's counts
        // concern this one request.
        _server.clearRequests();
        _server.setRoute(routePath, R"({"error_cd":0})");
        _seen.clear();
        Request* request = Request::createWithCallback(&_owner, &ReplyOwner::onReply);
        EXPECT_NE(request, nullptr);
        if (request != nullptr) {
            start(*request);
        }
        // The wait is for the owner's reply and not for the server, because a refused request is
        // answered without ever reaching it.
        EXPECT_TRUE(runUntil([&] { return !_seen.empty(); }));
        return _server.requests();
    }

    // This must be declared before _owner, which keeps a reference to it. Members are destroyed in
    // reverse order, so the owner cancels its callbacks while the list still exists.
    std::vector<SeenReply> _seen;
    ReplyOwner _owner{_seen};
};

using Sender = std::function<std::vector<LoopbackGameServer::Request>(FixedRequestsTest&)>;

// Sends the request with httpConnectStart() after `configure`, answering on `route`.
template <class Request> Sender started(std::string route, std::function<void(Request&)> configure = {})
{
    // The route and the configuration are captured by value because the Sender outlives this call.
    // The inner lambda may use a reference, as it runs only within send().
    return [route, configure](FixedRequestsTest& test) {
        return test.send<Request>(
            [&configure](Request& request) {
                // Calling an empty std::function throws, and rows with nothing to configure leave
                // it empty.
                if (configure) {
                    configure(request);
                }
                request.httpConnectStart();
            },
            route);
    };
}

// The tag and the path are separate because they can differ: the hand-over is tagged "POST
// xxx/hand" but goes to xxx/hand/K-123_x, and "POST battle/maked" goes to battle/onset.
struct FixedCase {
    const char* name;
    Sender send;
    std::string tag;
    std::string path;
    std::string body;
    // Runs before the send. What it stores stays in place for the rows after it, since SetUp()
    // runs once for the whole table.
    std::function<void(FixedRequestsTest&)> arrange = {};
};

TEST_F(FixedRequestsTest, EachRequestSendsItsTagPathAndFields)
{
    // The shared end of the bodies. Requests that place ver themselves add only this tail, the
    // others add common, so ver appears once; size appears twice in the version bodies, once from
    // each part.
    const std::string tail = "&ver_mst=0101.0203&type=2&pfid=0&size=l";
    const std::string common = "&ver=1.2.3" + tail;
    // The stored login blob is expected exactly as it was stored, with its plus, slash and equals
    // signs not percent-encoded.
    const std::string login = "ldata=Ab+/c=";
    const std::string version = login + "&ver_app=2.3.4&ver=1.2.3&size=l";
    const std::string device = "&uid=dev-1&push_notice_id=&push_active_type=&device_name=Pixel 7&os_ver=14&token=";
    const std::vector<FixedCase> cases = {
        {"pre-registration", started<KWHttpConnectionPreMember>("entry/pre_entry"), "POST entry/pre_entry",
         "entry/pre_entry", "ver_app=2.3.4&uid=dev-1&device_name=Pixel 7&os_ver=14&pfid=0" + common},
        {"login", started<KWHttpConnectionLogin>("entry/login_member"), "POST entry/login_member", "entry/login_member",
         login + common},
        {"version check", started<KWHttpConnectionVersion>("ver/cf"), "POST ver/cf", "ver/cf", version + device + tail},
        {"version check, advertising flag off",
         started<KWHttpConnectionVersion>("ver/cf",
                                          [](auto& r) {
                                              // With the flag false the id is left out, so the
                                              // body equals that of the row above, where no
                                              // advertising info was set.
                                              r.setAdvertisingInfo({"ad-9", false});
                                          }),
         "POST ver/cf", "ver/cf", version + device + tail},
        {"version check with advertising id",
         started<KWHttpConnectionVersion>("ver/cf",
                                          [](auto& r) {
                                              r.setAdvertisingInfo({"ad-9", true});
                                          }),
         "POST ver/cf", "ver/cf",
         version + "&uid=dev-1&push_notice_id=n%261&push_active_type=2&device_name=Pixel 7&os_ver=14&token=tok" +
             "&ad_id=ad-9" + tail,
         [](FixedRequestsTest&) {
             // The ampersand in this value would split the field, so it is expected as n%261: %26
             // for the ampersand, then the 1. These three values remain stored, so a row expecting
             // empty push fields has to come before this one.
             engine::UserDefault::getInstance()->setStringForKey("pushNoticeId", "n&1");
             engine::UserDefault::getInstance()->setStringForKey("pushActiveType", "2");
             engine::UserDefault::getInstance()->setStringForKey("deviceToken", "tok");
         }},
        {"send version, stored", started<KWHttpConnectionSendVersion>("ver/vdu"), "POST ver/vdu", "ver/vdu",
         version + tail},
        {"send version, given",
         started<KWHttpConnectionSendVersion>("ver/vdu", [](auto& r) { r.setDataVersion("2.0.0"); }), "POST ver/vdu",
         "ver/vdu", login + "&ver_app=2.3.4&ver=2.0.0&size=l" + tail},
        {"send version, resources missing",
         started<KWHttpConnectionSendVersion>("ver/vdu", [](auto& r) { r.setDataVersion("2.0.0"); }), "POST ver/vdu",
         "ver/vdu", login + "&ver_app=2.3.4&ver=0.0.0&size=l" + tail,
         [](FixedRequestsTest& t) { t.markDownloaded(false); }},
        {"hand-over", started<KWHttpConnectionHandover>("xxx/hand/K-123_x", [](auto& r) { r.setHandKey("K-123_x"); }),
         "POST xxx/hand", "xxx/hand/K-123_x", login + common},
        {"hand-over, second step",
         started<KWHttpConnectionHandover2>("xxx/hand2/K9", [](auto& r) { r.setHandKey("K9"); }), "POST xxx/hand2",
         "xxx/hand2/K9", login + common},
        {"tutorial battle", started<KWHttpConnectionTutoBattleStart>("battle/tutobattle"), "POST /battle/tutobattle",
         "battle/tutobattle", login + common},
        {"battle start", started<KWHttpConnectionBattleStart>("battle/start"), "POST battle/start", "battle/start",
         login + common},
        {"battle data made", started<KWHttpConnectionMakedBattleData>("battle/onset"), "POST battle/maked",
         "battle/onset", login + common},
        {"battle continue",
         started<KWHttpConnectionBattleContinue>("vvv/con",
                                                 [](auto& r) {
                                                     // The key is added first, yet the expected body has
                                                     // bid before key, so the order of adding is not the
                                                     // order sent. The value's plus, slash and equals
                                                     // signs stay as they are.
                                                     r.addPostParam("key", "k+1/x=");
                                                     r.addPostParam("bid", "4000000000");
                                                 }),
         "POST vvv/con", "vvv/con", login + "&bid=4000000000&key=k+1/x=" + common},
        {"collaboration reward",
         started<KWHttpConnectionCollabo>("collaboj/addReward", [](auto& r) { r.addPostParam("collabo_id", "7"); }),
         "POST collaboj/addReward", "collaboj/addReward", login + "&collabo_id=7" + common},
        {"access URL",
         [](FixedRequestsTest& t) {
             // This request gets its path when it starts, so it calls send() directly; started()
             // would call httpConnectStart() without one.
             return t.send<KWHttpConnectionExt>(
                 [](KWHttpConnectionExt& r) { r.httpConnectStartWithURL("questj/autoStart"); }, "questj/autoStart");
         },
         "POST questj/autoStart", "questj/autoStart", login + common},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back the probe file that the resources-missing row takes away, where a given
        // version of 2.0.0 goes out as 0.0.0. It has to come before arrange, or it would undo that
        // row's setup.
        markDownloaded(true);
        if (c.arrange) {
            c.arrange(*this);
        }
        std::vector<LoopbackGameServer::Request> seen = c.send(*this);
        // Stops here unless there is exactly one request, because the checks below index the first
        // entry.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].method, "POST");
        EXPECT_EQ(seen[0].path, c.path);
        // The whole body is compared, so a missing, extra or moved field fails the row.
        EXPECT_EQ(seen[0].body, c.body);
        ASSERT_EQ(_seen.size(), 1u);
        EXPECT_EQ(_seen[0].tag, c.tag);
        EXPECT_EQ(_seen[0].code, 200);
    }
}

TEST_F(FixedRequestsTest, UserDataAndAQueryTravelWithTheRequest)
{
    auto seen = send<KWHttpConnectionExt>(
        [](KWHttpConnectionExt& r) {
            r.setUserData("download-1");
            // Resends are allowed, but a request that succeeds must not use them: one request and
            // one reply are expected.
            r.setRetryNum(2);
            r.httpConnectStartWithURL("resultj/index?b=2&a=1");
        },
        "resultj/index");
    ASSERT_EQ(seen.size(), 1u);
    // The query arrives in its given order, b before a, and apart from the path that the route was
    // set for. The tag keeps both together.
    EXPECT_EQ(seen[0].query, "b=2&a=1");
    ASSERT_EQ(_seen.size(), 1u);
    EXPECT_EQ(_seen[0].tag, "POST resultj/index?b=2&a=1");
    EXPECT_EQ(_seen[0].userData, "download-1");
}

// Keys and paths that could change what is requested never leave the device: the owner gets a
// failed reply, once, whatever resends were allowed.
TEST_F(FixedRequestsTest, KeysAndPathsThatWouldChangeTheRequestAreRefused)
{
    // A refusal has to look like a failed reply: code -1, not succeeded, and an error that starts
    // with "refused", which is what rfind at position 0 tests. The single entry in _seen shows
    // that allowed resends do not repeat it.
    auto expectRefused = [this](const std::vector<LoopbackGameServer::Request>& seen) {
        EXPECT_TRUE(seen.empty());
        ASSERT_EQ(_seen.size(), 1u);
        EXPECT_EQ(_seen[0].code, -1);
        EXPECT_FALSE(_seen[0].succeed);
        EXPECT_EQ(_seen[0].error.rfind("refused", 0), 0u) << _seen[0].error;
    };
    // Each key would change the request if it were put into the path as it stands: a slash or dots
    // alter the segments, ? starts a query, # a fragment, %2F is an encoded slash, and a line
    // break could begin a new header.
    for (std::string key : {"a/b", "../ver/cf", "a?b=1", "a#b", "a%2Fb", "..", "k\r\nX: 1"}) {
        SCOPED_TRACE(key);
        expectRefused(send<KWHttpConnectionHandover>(
            [&key](KWHttpConnectionHandover& r) {
                r.setRetryNum(2);
                r.setHandKey(key);
                r.httpConnectStart();
            },
            "xxx/hand/x"));
        expectRefused(send<KWHttpConnectionHandover2>(
            [&key](KWHttpConnectionHandover2& r) {
                r.setHandKey(key);
                r.httpConnectStart();
            },
            "xxx/hand2/x"));
    }
    // These paths climb out of their folder, plainly or with %2e for a dot, name another host, or
    // carry a fragment.
    for (std::string path : {"../secret", "questj/../../x", "questj/%2e%2e/x", "https://evil.example/x",
                             "//evil.example/x", "evil.example:443/x", "questj/x#frag"}) {
        SCOPED_TRACE(path);
        expectRefused(send<KWHttpConnectionExt>(
            [&path](KWHttpConnectionExt& r) {
                r.setRetryNum(2);
                r.httpConnectStartWithURL(path);
            },
            "questj/x"));
        // Even a refused request reports the path it was given, unchanged, in its tag.
        EXPECT_EQ(_seen[0].tag, "POST " + path);
    }
    // Keys and paths are logged with different messages, so both kinds of refusal must have
    // happened for these two checks to pass.
    EXPECT_TRUE(logged("refused a key that would change the request path"));
    EXPECT_TRUE(logged("refused an API path"));
    EXPECT_EQ(_server.requestCount(), 0u);
}

} // namespace
