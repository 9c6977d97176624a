/*
 * Sends real requests to a loopback server and compares what arrived there, and what the reply
 * callback was told, with what is expected. A test arranges stored versions, login blob and
 * resource directory, then sendPage() creates a request, lets the test configure it, starts it and
 * runs until the callback has written into _seen. The body is checked as a whole text, so the
 * order counts: blob, own fields, added post parameters, common fields. Server, stored values and
 * _seen are shared within a test, so they are put back between cases. Later tests cover resends, a
 * foreign certificate, owners that go away and the log.
 */
#include "Classes/Connection/ConnectionTestFixture.h"

#include "Connection/KWHttpConnectionExt.h"
#include "Connection/QOXHttpConnection.h"

#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using server::LoopbackGameServer;
using Fault = server::LoopbackGameServer::Fault;
using namespace std::chrono_literals;

class KWHttpConnectionTest : public ConnectionTestFixture {
public:
    void SetUp() override
    {
        ConnectionTestFixture::SetUp();
        // Without this route the server answers 404, which the resend test uses at its end by
        // removing it.
        _server.setRoute("mycardj/getDeck", R"({"error_cd":0})");
        storeUsualState();
    }

    // Downloaded resources of the large directory, data version 1.2.3, master version 0101.0203
    // and the login blob "Ab+/c=" (Base64 characters, sent as they are).
    void storeUsualState()
    {
        markDownloaded(true);
        storeVersions("1.2.3", "0101.0203");
        storeLoginBlob("Ab+/c=");
        // One case writes the blob to this plain store; without the deletion the cases after it
        // would still find it there.
        engine::UserDefault::getInstance()->deleteValueForKey("preRequestData");
        chooseResourceDirectory(true);
    }

    // Sends a page request and waits for its reply; the server's record of it.
    LoopbackGameServer::Request sendPage(QOXHttpConnection::RequestParam param,
                                         const std::function<void(QOXHttpConnection&)>& configure = {})
    {
        // Both records are emptied first, so that counts and the first entry speak of this send
        // alone. Faults queued with failNext() before the call stay in force.
        _server.clearRequests();
        _seen.clear();
        QOXHttpConnection* request = QOXHttpConnection::createWithCallback(&_owner, &ReplyOwner::onReply);
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // stand in a function that returns one; hence the null check after it.
        EXPECT_NE(request, nullptr);
        if (request == nullptr) {
            return {};
        }
        // An empty function leaves the request as created. Parameters and the resend count must be
        // set before the start, as the body is sent from there on.
        if (configure) {
            configure(*request);
        }
        request->httpConnectStart(param);
        EXPECT_TRUE(runUntilSeen(1, _seen));
        auto seen = _server.requests();
        // With resends there are several records; the first attempt is handed back, or an empty
        // record if nothing reached the server.
        return seen.empty() ? LoopbackGameServer::Request{} : seen.front();
    }

    static QOXHttpConnection::RequestParam deckRequest(const std::string& postData = "&deck_no=2")
    {
        QOXHttpConnection::RequestParam param;
        param.path = "mycardj/getDeck";
        param.postData = postData;
        return param;
    }

    // Must stay above _owner, which is initialised with it: members are built in the order of
    // their declaration.
    std::vector<SeenReply> _seen;
    ReplyOwner _owner{_seen};
};

TEST_F(KWHttpConnectionTest, ThePageBodyCarriesTheBlobTheOwnFieldsAndTheCommonFields)
{
    struct Case {
        const char* name;
        std::function<void(KWHttpConnectionTest&)> arrange;
        std::string postData;
        std::string body;
    };
    // The size field is kept out of this text because it varies by case and is missing altogether
    // when no resource directory is chosen.
    const std::string common = "&ver=1.2.3&ver_mst=0101.0203&type=2&pfid=0";
    // A common field is added only if the request has none of that key: after "&ver=9.9.9" no
    // "&ver=1.2.3" follows, yet ver_mst still does. Versions that are not stored are sent as 0.0.0
    // and 0000.0000. Resources not downloaded also give ver 0.0.0, but leave ver_mst at its stored
    // value.
    const std::vector<Case> cases = {
        {"the page example", [](auto&) {}, "&deck_no=2", "ldata=Ab+/c=&deck_no=2" + common + "&size=l"},
        {"no login blob", [](auto&) { engine::SecureStore::getInstance()->deleteValueForKey("preRequestData"); },
         "&deck_no=2", "ldata=&deck_no=2" + common + "&size=l"},
        // The blob is a credential: it is read from the secure store only.
        {"blob in the plain store only",
         [](auto&) {
             // The usual state has just put a blob into the secure store; it has to go, or it
             // would be sent and hide where the value was read from.
             engine::SecureStore::getInstance()->deleteValueForKey("preRequestData");
             engine::UserDefault::getInstance()->setStringForKey("preRequestData", "plain");
         },
         "", "ldata=" + common + "&size=l"},
        {"small resources", [](auto&) { chooseResourceDirectory(false); }, "", "ldata=Ab+/c=" + common + "&size=s"},
        {"no resource directory", [](auto&) { ResourcesManager::sharedManager()->cleanResorutionGroupSize(); }, "",
         "ldata=Ab+/c=" + common},
        {"resources not downloaded", [](auto& t) { t.markDownloaded(false); }, "",
         "ldata=Ab+/c=&ver=0.0.0&ver_mst=0101.0203&type=2&pfid=0&size=l"},
        {"nothing stored",
         [](auto&) {
             engine::UserDefault::getInstance()->deleteValueForKey("dataVersion");
             engine::UserDefault::getInstance()->deleteValueForKey("masterVersion");
         },
         "", "ldata=Ab+/c=&ver=0.0.0&ver_mst=0000.0000&type=2&pfid=0&size=l"},
        {"own ver", [](auto&) {}, "&ver=9.9.9", "ldata=Ab+/c=&ver=9.9.9&ver_mst=0101.0203&type=2&pfid=0&size=l"},
        {"own ver_mst", [](auto&) {}, "&ver_mst=7", "ldata=Ab+/c=&ver_mst=7&ver=1.2.3&type=2&pfid=0&size=l"},
        {"ver= inside another field", [](auto&) {}, "&server=ver=1&x=aver_mst=2",
         "ldata=Ab+/c=&server=ver=1&x=aver_mst=2" + common + "&size=l"},
        {"a blob holding a separator", [](auto&) { storeLoginBlob("x&ver=6#%"); }, "",
         "ldata=x%26ver=6%23%25" + common + "&size=l"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The arrangements change stores that outlive the case, so each case starts again from the
        // usual state before its own change.
        storeUsualState();
        c.arrange(*this);
        LoopbackGameServer::Request seen = sendPage(deckRequest(c.postData));
        EXPECT_EQ(seen.method, "POST");
        EXPECT_EQ(seen.path, "mycardj/getDeck");
        EXPECT_EQ(seen.body, c.body);
    }
}

TEST(KWHttpConnectionSizeClassTest, EachResourceDirectoryNamesItsSizeClass)
{
    EXPECT_EQ(KWHttpConnection::sizeClassForDirectory("resources-small"), "s");
    EXPECT_EQ(KWHttpConnection::sizeClassForDirectory("resources-large"), "l");
    EXPECT_EQ(KWHttpConnection::sizeClassForDirectory("resources-xlarge"), "xl");
    // The name is matched whole and by case: another capital letter or a trailing slash already
    // gives the empty text.
    for (const char* other : {"", "resources", "resources-medium", "Resources-large", "resources-large/"}) {
        EXPECT_EQ(KWHttpConnection::sizeClassForDirectory(other), "") << other;
    }
}

TEST_F(KWHttpConnectionTest, PostParametersFollowTheOwnFieldsInKeyOrder)
{
    QOXHttpConnection::RequestParam param = deckRequest();
    // appendPostData() extends postData itself, so "name" lands directly behind deck_no and before
    // the parameters added on the request.
    EXPECT_TRUE(param.appendPostData("name", "a&b=c"));
    EXPECT_FALSE(param.appendPostData("x&ver", "1"));
    LoopbackGameServer::Request seen = sendPage(param, [](QOXHttpConnection& request) {
        EXPECT_TRUE(request.addPostParam("b", "2"));
        EXPECT_TRUE(request.addPostParam("a", "1"));
        // A second value for "b" replaces the first and still reports success, so the body holds
        // b=3 once, after a=1 although "b" was added first.
        EXPECT_TRUE(request.addPostParam("b", "3"));
        EXPECT_FALSE(request.addPostParam("c=1&d", "4"));
        EXPECT_TRUE(request.addPostParam("note", "x&ver_mst=1"));
    });
    // Left bare, the "&" in the note would have split it into a second field named ver_mst.
    EXPECT_EQ(seen.body, "ldata=Ab+/c=&deck_no=2&name=a%26b=c&a=1&b=3&note=x%26ver_mst=1&ver=1.2.3&ver_mst=0101.0203"
                         "&type=2&pfid=0&size=l");
    // As the server reads it, each value stayed one field.
    EXPECT_EQ(seen.field("name"), "a&b=c");
    EXPECT_EQ(seen.field("note"), "x&ver_mst=1");
    EXPECT_EQ(seen.field("ver_mst"), "0101.0203");
    // ldata, deck_no, name, a, b, note, ver, ver_mst, type, pfid and size make eleven; a value
    // that split would raise the count.
    EXPECT_EQ(seen.fields.size(), 11u);
}

TEST_F(KWHttpConnectionTest, AGetSendsNoBodySoTheBlobStaysHome)
{
    // postData still holds "&deck_no=2" here, but a GET drops it; the number arrives through the
    // query written into the path.
    QOXHttpConnection::RequestParam param = deckRequest();
    param.path = "mycardj/getDeck?deck_no=2";
    param.requestType = KWHttpConnection::kRequestTypeGet;
    LoopbackGameServer::Request seen = sendPage(param);
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.query, "deck_no=2");
    EXPECT_EQ(seen.body, "");
    ASSERT_EQ(_seen.size(), 1u);
    EXPECT_EQ(_seen[0].code, 200);
}

TEST_F(KWHttpConnectionTest, NoResponseAndServerErrorsAreResentWhileResendsAreLeft)
{
    struct Case {
        const char* name;
        std::vector<Fault> faults;
        int retryNum;
        // Counts the first attempt as well, so it is at most retryNum + 1.
        std::size_t sent;
        long finalCode;
    };
    // Each fault is used up by one attempt. With a single 500 and two resends, the first attempt
    // gets 500 and the second the route's 200, so two are sent. The cases 500 and 599 against 499
    // mark the edges of what is resent; -1 is the code when no response came.
    const std::vector<Case> cases = {
        {"503, two resends", {Fault::serverError(503), Fault::serverError(503), Fault::serverError(503)}, 2, 3, 503},
        {"503, no resend", {Fault::serverError(503)}, 0, 1, 503},
        {"500 then an answer", {Fault::serverError(500)}, 2, 2, 200},
        {"599 then an answer", {Fault::serverError(599)}, 1, 2, 200},
        {"no response twice", {Fault::closeWithoutAnswer(), Fault::closeWithoutAnswer()}, 2, 3, 200},
        {"no response, no resend", {Fault::closeWithoutAnswer()}, 0, 1, -1},
        {"499 is not resent", {Fault::serverError(499)}, 2, 1, 499},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Fault& fault : c.faults) {
            _server.failNext(fault);
        }
        sendPage(deckRequest(), [&](QOXHttpConnection& r) { r.setRetryNum(c.retryNum); });
        // However many attempts were made, the owner hears once, with the outcome of the last.
        ASSERT_EQ(_seen.size(), 1u);
        EXPECT_EQ(_seen[0].code, c.finalCode);
        EXPECT_EQ(_server.requestCount(), c.sent);
        auto seen = _server.requests();
        // A resend must repeat the first body exactly, common fields included.
        for (const auto& each : seen) {
            EXPECT_EQ(each.body, seen.front().body);
        }
        // If a case sent fewer attempts than expected, its leftover faults would otherwise hit the
        // next case.
        _server.clearFaults();
    }
    // A 404 is an answer: it is handed over at once.
    _server.removeRoute("mycardj/getDeck");
    sendPage(deckRequest(), [](QOXHttpConnection& r) { r.setRetryNum(2); });
    EXPECT_EQ(_server.requestCount(), 1u);
    ASSERT_EQ(_seen.size(), 1u);
    EXPECT_EQ(_seen[0].code, 404);
}

TEST_F(KWHttpConnectionTest, AServerWithAnUntrustedCertificateGetsNothing)
{
    LoopbackGameServer impostor(LoopbackGameServer::Authority::Foreign);
    ASSERT_TRUE(impostor.isRunning());
    // Points the requests at the second server, whose certificate comes from a foreign authority,
    // instead of the fixture's own.
    ASSERT_TRUE(ServerSettings::setGameServerUrl(impostor.url()));
    impostor.setRoute("mycardj/getDeck", R"({"error_cd":0})");
    QOXHttpConnection* request = QOXHttpConnection::createWithCallback(&_owner, &ReplyOwner::onReply);
    // With a resend allowed, the zero count below also covers a further attempt.
    request->setRetryNum(1);
    QOXHttpConnection::RequestParam param = deckRequest();
    request->httpConnectStart(param);
    ASSERT_TRUE(runUntil([&] { return !_seen.empty(); }));
    EXPECT_EQ(_seen[0].code, -1);
    EXPECT_FALSE(_seen[0].succeed);
    EXPECT_NE(_seen[0].error, "");
    // The handshake failed, so no request (and no blob) reached it.
    EXPECT_EQ(impostor.requestCount(), 0u);
}

// A reply that comes after its owner went reaches nobody, and the request still lets itself go.
TEST_F(KWHttpConnectionTest, AReplyAfterTheOwnerWentReachesNobody)
{
    // Kept outside the owner so that it can still be read after the owner is destroyed.
    std::vector<SeenReply> seen;
    auto owner = std::make_unique<ReplyOwner>(seen);
    // Holds the reply back long enough for the owner to be destroyed while the request is still
    // out.
    _server.failNext(Fault::stallFor(300ms));
    engine::RefPtr<KWHttpConnectionExt> request(
        KWHttpConnectionExt::createWithCallback(owner.get(), &ReplyOwner::onReply));
    // Drops the reference the autorelease pool holds from the creation, so the counts below are
    // exact.
    engine::AutoreleasePool::getInstance().clear();
    request->httpConnectStartWithURL("mycardj/getDeck");
    ASSERT_TRUE(runUntil([&] { return _server.requestCount() == 1; }));
    EXPECT_EQ(request->getReferenceCount(), 2u); // ours and its own while the reply is out
    owner.reset();
    // The count falls to one when the request gives up its own reference, which marks the reply as
    // dealt with; only then does the empty record mean anything.
    ASSERT_TRUE(runUntil([&] { return request->getReferenceCount() == 1; }));
    EXPECT_TRUE(seen.empty());

    // An owner of a derived class bound to a member of its base is forgotten the same way, and a
    // kept request forgets its owner on cancel().
    struct PageOwner : ReplyOwner {
        using ReplyOwner::ReplyOwner;
    };
    PageOwner page(_seen);
    // The request outlived its first owner and is used again, so it needs a new binding before
    // each of the following starts.
    request->bindCallback(&page, &ReplyOwner::onReply);
    request->httpConnectStartWithURL("mycardj/getDeck");
    KWHttpConnection::cancelCallbacksFor(&page);
    ASSERT_TRUE(runUntil([&] { return request->getReferenceCount() == 1; }));
    request->bindCallback(&_owner, &ReplyOwner::onReply);
    request->httpConnectStartWithURL("mycardj/getDeck");
    request->cancel();
    ASSERT_TRUE(runUntil([&] { return request->getReferenceCount() == 1; }));
    EXPECT_TRUE(_seen.empty());
    // All three starts reached the server: forgetting an owner stops the callback, not the
    // sending.
    EXPECT_EQ(_server.requestCount(), 3u);
}

TEST_F(KWHttpConnectionTest, LogsNameTheTagAndPathButNeverTheBodyOrQuery)
{
    // Blob, post field, query and tag each carry the word SECRET, so one search over the log
    // covers all four.
    storeLoginBlob("SECRET-BLOB");
    QOXHttpConnection::RequestParam param = deckRequest("&pass=SECRET-FIELD");
    param.path = "mycardj/getDeck?token=SECRET-QUERY";
    // The tag is cut at the "?", which is why the log is expected to name just 'deck'.
    param.tag = "deck?SECRET-TAG";
    // One failure and one resend, so that the lines logged on that path are searched too.
    _server.failNext(Fault::serverError(503));
    sendPage(param, [](QOXHttpConnection& r) { r.setRetryNum(1); });
    ASSERT_EQ(_seen.size(), 1u);
    EXPECT_TRUE(logged("send 'deck' to mycardj/getDeck"));
    for (const std::string& line : logLines()) {
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    }
}

} // namespace
