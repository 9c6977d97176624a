/*
 * Follows a subject from standby through its request to the phase its reply leads to: completed,
 * notify transfer or failed. Each test gives the loopback server a route "page/x", starts a
 * subject and runs frames until the phase changes; the error code in the reply decides phase,
 * message and reaction. The later tests hold replies back with a stall, so that a subject can be
 * released, abandoned or restarted while its request is out. There the reference count tells when
 * the request has let go of the subject.
 */
#include "Classes/Connection/ConnectionTestFixture.h"

#include "Connection/QOXHttpConnectionSubject.h"
#include "Connection/ReplyErrorCode.h"
#include "Core/Json/KWJSON.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Subject = QOXHttpConnectionSubject;
using Reaction = QOXHttpConnectionSubject::Reaction;
using Fault = server::LoopbackGameServer::Fault;
using namespace std::chrono_literals;

// A subject that tells when it is destroyed.
class WatchedSubject : public QOXHttpConnectionSubject {
public:
    // Keeps a reference to the caller's flag, so the flag must outlive the subject.
    explicit WatchedSubject(bool& destroyed) : _destroyed(destroyed) {}
    ~WatchedSubject() override { _destroyed = true; }

private:
    bool& _destroyed;
};

class QOXHttpConnectionSubjectTest : public ConnectionTestFixture {
protected:
    static QOXHttpConnection::RequestParam pageRequest()
    {
        QOXHttpConnection::RequestParam param;
        param.path = "page/x";
        param.postData = "&a=1";
        param.tag = "page-x";
        return param;
    }

    // Starts a subject on "page/x" and waits until its reply has been judged.
    engine::RefPtr<Subject> startAndWait()
    {
        // Held here so that the subject can still be asked for its phase and message after the
        // request has let go of it.
        engine::RefPtr<Subject> subject(Subject::create());
        subject->start(pageRequest());
        // start() sets the phase at once, before any frame runs; the wait below would otherwise
        // end immediately on the standby phase.
        EXPECT_TRUE(subject->isPhase(Subject::PHASE_IN_PROCESS));
        EXPECT_TRUE(runUntil([&] { return !subject->isPhase(Subject::PHASE_IN_PROCESS); }));
        return subject;
    }
};

TEST_F(QOXHttpConnectionSubjectTest, EveryErrorCodeLandsOnItsPhaseAndMessage)
{
    // The app's name is put before each of the two texts, so it appears twice.
    const std::string store = std::string("DuskHollow") + kLatestVersionText + "DuskHollow" + kMoveToStoreText;
    struct Case {
        std::string reply;
        int phase;
        std::string message;
        // What a page should do about the code. It is looked up from the code alone, apart from
        // the phase, so several reactions share PHASE_FAILED.
        Reaction reaction;
    };
    // No error_cd, 0 and 100000 are successes, and 100002 hands over to another page. The failures
    // 1 and 999998 carry no message because their reaction is a page of its own; 999996 has the
    // store text and the rest the contact text.
    const std::vector<Case> cases = {
        {R"({"result":1})", Subject::PHASE_COMPLETED, "", Reaction::Success},
        {R"({"error_cd":0})", Subject::PHASE_COMPLETED, "", Reaction::Success},
        {R"({"error_cd":100000})", Subject::PHASE_COMPLETED, "", Reaction::Success},
        {R"({"error_cd":100002,"redirect":"x"})", Subject::PHASE_NOTIFY_TRANSFER, "", Reaction::NotifyTransfer},
        {R"({"error_cd":1})", Subject::PHASE_FAILED, "", Reaction::VersionPage},
        {R"({"error_cd":999998})", Subject::PHASE_FAILED, "", Reaction::Maintenance},
        {R"({"error_cd":999996})", Subject::PHASE_FAILED, store, Reaction::Store},
        {R"({"error_cd":300001})", Subject::PHASE_FAILED, kContactText, Reaction::Fatal},
        {R"({"error_cd":300002})", Subject::PHASE_FAILED, kContactText, Reaction::Fatal},
        {R"({"error_cd":300003})", Subject::PHASE_FAILED, kContactText, Reaction::Fatal},
        {R"({"error_cd":999992})", Subject::PHASE_FAILED, kContactText, Reaction::Title},
        {R"({"error_cd":999993})", Subject::PHASE_FAILED, kContactText, Reaction::Title},
        {R"({"error_cd":999994})", Subject::PHASE_FAILED, kContactText, Reaction::Title},
        {R"({"error_cd":999997})", Subject::PHASE_FAILED, kContactText, Reaction::Title},
        {R"({"error_cd":999999})", Subject::PHASE_FAILED, kContactText, Reaction::Title},
        {R"({"error_cd":999995})", Subject::PHASE_FAILED, kContactText, Reaction::Retry},
        {R"({"error_cd":300004})", Subject::PHASE_FAILED, kContactText, Reaction::Retry},
        {R"({"error_cd":-1})", Subject::PHASE_FAILED, kContactText, Reaction::Retry},
        // A code that is not a whole number is an unreadable reply, never a success or another code.
        {R"({"error_cd":"999998"})", Subject::PHASE_FAILED, kContactText, Reaction::Retry},
        {R"({"error_cd":"0"})", Subject::PHASE_FAILED, kContactText, Reaction::Retry},
        {R"({"error_cd":null})", Subject::PHASE_FAILED, kContactText, Reaction::Retry},
        {R"({"error_cd":{"code":0}})", Subject::PHASE_FAILED, kContactText, Reaction::Retry},
        {R"({"error_cd":[0]})", Subject::PHASE_FAILED, kContactText, Reaction::Retry},
        {R"({"error_cd":0.5})", Subject::PHASE_FAILED, kContactText, Reaction::Retry},
        {R"({"error_cd":false})", Subject::PHASE_FAILED, kContactText, Reaction::Retry},
        {R"({"error_cd":1e2})", Subject::PHASE_FAILED, kContactText, Reaction::Retry},
        {R"({"error_cd":1e10})", Subject::PHASE_FAILED, kContactText, Reaction::Retry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        _server.setRoute("page/x", c.reply);
        engine::RefPtr<Subject> subject = startAndWait();
        EXPECT_EQ(subject->getPhase(), c.phase) << Subject::phaseName(subject->getPhase());
        EXPECT_EQ(subject->getMessage(), c.message);
        std::string text;
        subject->getResponseData(text);
        // The decoded text is kept, equal to the JSON given to the route, and it is kept for
        // failures too.
        EXPECT_EQ(text, c.reply);
        KWJSON* json = subject->getJson();
        ASSERT_NE(json, nullptr);
        int code = ReplyErrorCode::of(json, 0);
        // The reply without a code has no reaction of its own to look up. For an unreadable code,
        // of() must yield one that leads to Retry and not its default 0, which would mean success.
        if (c.reply.find("error_cd") != std::string::npos) {
            EXPECT_EQ(Subject::reactionForErrorCode(code), c.reaction);
        }
    }
}

TEST_F(QOXHttpConnectionSubjectTest, RepliesThatAreNotAJsonObjectWithMembersFail)
{
    struct Case {
        const char* name;
        std::function<void(server::LoopbackGameServer&)> arrange;
        std::string message;
    };
    // The message tells two kinds of failure apart: a reply that came but cannot be read gives the
    // contact text, while 404, 503 or no response gives the retry text. setRawRoute() sends its
    // text unencoded, so even a valid JSON object fails there, as replies are expected in Base64.
    // One fault is enough to fail, so the subject's request is not resent: a second attempt would
    // have met the good route.
    const std::vector<Case> cases = {
        {"empty object", [](auto& s) { s.setRoute("page/x", "{}"); }, kContactText},
        {"an array", [](auto& s) { s.setRoute("page/x", "[1,2]"); }, kContactText},
        {"not JSON", [](auto& s) { s.setRoute("page/x", "error_cd=0"); }, kContactText},
        {"not Base64", [](auto& s) { s.setRawRoute("page/x", "{\"error_cd\":0}", "text/plain"); }, kContactText},
        {"empty body", [](auto& s) { s.setRawRoute("page/x", "", "text/plain"); }, kContactText},
        {"not found", [](auto& s) { s.removeRoute("page/x"); }, kRetryText},
        {"server error", [](auto& s) { s.failNext(Fault::serverError(503)); }, kRetryText},
        {"no response", [](auto& s) { s.failNext(Fault::closeWithoutAnswer()); }, kRetryText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases replace or remove the route, so a good one is set before each arrangement.
        _server.setRoute("page/x", R"({"error_cd":0})");
        c.arrange(_server);
        engine::RefPtr<Subject> subject = startAndWait();
        EXPECT_EQ(subject->getPhase(), Subject::PHASE_FAILED);
        EXPECT_EQ(subject->getMessage(), c.message);
    }
}

TEST_F(QOXHttpConnectionSubjectTest, TheParametersAreKeptForARetryAndSentAsGiven)
{
    _server.setRoute("page/x", R"({"error_cd":0})");
    engine::RefPtr<Subject> fresh(Subject::create());
    EXPECT_EQ(fresh->getPhase(), Subject::PHASE_STANDBY);
    // Before a start the subject already holds usable defaults, not empty parameters.
    EXPECT_EQ(fresh->getRequestParam().tag, "QOXHttpConnection");
    EXPECT_EQ(fresh->getRequestParam().requestType, 1);

    engine::RefPtr<Subject> subject = startAndWait();
    QOXHttpConnection::RequestParam kept = subject->getRequestParam();
    EXPECT_EQ(kept.path, "page/x");
    // The kept text is the one handed in, without the blob and the common fields, so a retry can
    // pass it on without doubling them.
    EXPECT_EQ(kept.postData, "&a=1");
    EXPECT_EQ(kept.tag, "page-x");
    ASSERT_EQ(_server.requestCount(), 1u);
    EXPECT_EQ(_server.requests()[0].field("a"), "1");
}

TEST_F(QOXHttpConnectionSubjectTest, AOneWayRequestIsSentAndNeverJudged)
{
    _server.setRoute("page/x", R"({"error_cd":0})");
    engine::RefPtr<Subject> subject(Subject::create());
    subject->startByUnidirectional(pageRequest());
    ASSERT_TRUE(runUntil([&] { return _server.requestCount() == 1; }));
    // Lets the answer arrive and gives it a few frames to be delivered; only after that does an
    // unchanged phase show that nobody judged it.
    engine::HttpClient::getInstance()->drain();
    _driver.stepFrames(3);
    EXPECT_EQ(subject->getPhase(), Subject::PHASE_IN_PROCESS);
    // The finished request holds no reference any more, though the phase never moved on.
    EXPECT_EQ(subject->getReferenceCount(), 1u);
}

// The page let go of its subject before the reply: the request kept it, the reply reaches it and
// nothing else, and then it goes.
TEST_F(QOXHttpConnectionSubjectTest, AReplyAfterThePageReleasedItsSubjectCrashesNothing)
{
    _server.setRoute("page/x", R"({"error_cd":0})");
    _server.failNext(Fault::stallFor(200ms));
    bool destroyed = false;
    // create() would make a plain subject, so init() is called by hand. The reference that comes
    // with new stands for the page's and is dropped by release() below.
    auto* subject = new WatchedSubject(destroyed);
    ASSERT_TRUE(subject->init());
    subject->start(pageRequest());
    subject->release();
    EXPECT_FALSE(destroyed);
    // The request's reference is now the last one, so the subject is destroyed when the request
    // lets go after the reply.
    ASSERT_TRUE(runUntil([&] { return destroyed; }));
    EXPECT_EQ(_server.requestCount(), 1u);
}

// A watcher that let go of its subject (phase 6) is not brought back by a late reply, and a subject
// started again ignores the reply of its earlier start.
TEST_F(QOXHttpConnectionSubjectTest, AnAbandonedSubjectIgnoresItsReply)
{
    _server.setRoute("page/x", R"({"error_cd":0})");
    _server.failNext(Fault::stallFor(200ms));
    engine::RefPtr<Subject> subject(Subject::create());
    // A Dictionary serves as the watcher, since the test needs only an object whose pointer it can
    // compare.
    engine::RefPtr<engine::Dictionary> watcher(engine::Dictionary::create());
    subject->addObserver(watcher.get());
    // A null observer is ignored and does not push out the one already set.
    subject->addObserver(nullptr);
    EXPECT_EQ(subject->getObserver(), watcher.get());
    subject->start(pageRequest());
    // Comes while the reply is stalled, so the subject is abandoned in the middle of its request.
    subject->removeObserver();
    EXPECT_EQ(subject->getObserver(), nullptr);
    // Waits for the request to let go of the subject, so the checks after it are made when the
    // late reply is over and done with.
    ASSERT_TRUE(runUntil([&] { return subject->getReferenceCount() == 1; }));
    EXPECT_EQ(subject->getPhase(), Subject::PHASE_NOT_OBSERVE);
    std::string text;
    subject->getResponseData(text);
    // The late reply leaves no text behind either, not just an unchanged phase.
    EXPECT_EQ(text, "");

    _server.setRoute("page/x", R"({"error_cd":999995})");
    _server.failNext(Fault::stallFor(300ms));
    subject->start(pageRequest());
    // The first request holds its answer (999995) back; the second one's comes first.
    ASSERT_TRUE(runUntil([&] { return _server.requestCount() == 2; }));
    // Changed only once the server holds the stalled request, the second in its count; earlier,
    // that request could have been given the good answer as well.
    _server.setRoute("page/x", R"({"error_cd":0})");
    subject->start(pageRequest());
    // Both requests hold the subject, so a count of one means the late 999995 has arrived too. Had
    // it been judged, the phase would now be PHASE_FAILED.
    ASSERT_TRUE(runUntil([&] { return subject->getReferenceCount() == 1; }));
    EXPECT_EQ(subject->getPhase(), Subject::PHASE_COMPLETED);
}

} // namespace
