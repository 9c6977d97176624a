/*
 * Drives the info text page through a server whose replies the tests choose: a reply is set as the
 * route, the page asks for it when it opens or when Update is tapped, and the text is then read
 * back from the page's rich text nodes. Waiting goes by the number of requests answered since the
 * test began, so open() stands for the first and a later press has to name the running total.
 */
#include "Classes/Debug/Page/Test/FrameTestFixture.h"

#include "Debug/Page/Test/QOXTestInfoText.h"
#include "QOX/Common/QOXInfoTextNode.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/RichElementText.h"
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class QOXTestInfoTextTest : public FrameTestFixture {
protected:
    // Page 12 once its first request has been answered.
    QOXTestInfoText* open(const std::string& reply)
    {
        // Set before the page opens, because the page sends its first request without any press.
        _server.setRoute(QOXTestInfoText::kApiPath, reply);
        QOXTestInfoText* page = openDebugPageAs<QOXTestInfoText>(QOXTestInfoText::kPageId);
        if (page != nullptr) {
            EXPECT_TRUE(waitForAnswers(1));
        }
        return page;
    }
    // Frames until that many requests were answered and their replies handed over.
    bool waitForAnswers(std::size_t count)
    {
        // The count is the total so far, not the number of new requests: 1 after opening, 2 after
        // the first Update, 3 after the second.
        const bool sent = _driver.stepUntil([&] { return requestsOn(QOXTestInfoText::kApiPath).size() >= count; });
        settle();
        return sent;
    }
    // Whether the frame's text runs read the text.
    static bool shows(QOXTestInfoText* page, const std::string& text)
    {
        // Runs from all the rich text nodes are joined in order and compared as a whole, so an old
        // text left beside a new one gives FIRST NOTICESECOND NOTICE and matches neither.
        std::string shown;
        for (engine::RichText* rich : nodesOf<engine::RichText>(page->getInfoTextNode())) {
            for (const auto& element : rich->getElements()) {
                if (auto* run = dynamic_cast<engine::RichElementText*>(element.get())) {
                    shown += run->getText();
                }
            }
        }
        return shown == text;
    }
    // Returns void because the ASSERT macros need it; a failure here ends only this helper, and
    // the calling test goes on.
    void pressUpdate(QOXTestInfoText* page, const std::string& nextReply, std::size_t answers)
    {
        _server.setRoute(QOXTestInfoText::kApiPath, nextReply);
        engine::ControlButton* update = buttonTitled(page, "Update");
        ASSERT_NE(update, nullptr);
        ASSERT_TRUE(_touches.tap(update));
        ASSERT_TRUE(waitForAnswers(answers));
    }
};

TEST_F(QOXTestInfoTextTest, TheTextOfTheReplyShowsInTheFrameBelowTheTwoButtons)
{
    QOXTestInfoText* page = open(R"({"error_cd":0,"xml":"FIRST NOTICE"})");
    ASSERT_NE(page, nullptr);
    const auto sent = requestsOn(QOXTestInfoText::kApiPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].fields.front().first, "ldata");
    EXPECT_TRUE(shows(page, "FIRST NOTICE"));

    const engine::Size size = page->getContentSize();
    ASSERT_NE(page->getInfoTextNode(), nullptr);
    EXPECT_EQ(page->getInfoTextNode()->getParent(), page);
    // Measured from the top edge: on a page of 640 by 960 the frame sits at (320, 760) and the
    // buttons at (220, 860) and (420, 860).
    EXPECT_EQ(page->getInfoTextNode()->getPosition(), engine::Vec2(size.width / 2.0f, size.height - 200.0f));
    engine::ControlButton* update = buttonTitled(page, "Update");
    engine::ControlButton* back = buttonTitled(page, "Back");
    ASSERT_NE(update, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(update->getPosition(), engine::Vec2(size.width / 2.0f - 100.0f, size.height - 100.0f));
    EXPECT_EQ(back->getPosition(), engine::Vec2(size.width / 2.0f + 100.0f, size.height - 100.0f));
    EXPECT_EQ(update->getTitleColorForState(engine::Control::State::HIGH_LIGHTED), engine::Color3B::RED);
    EXPECT_EQ(back->getTitleColorForState(engine::Control::State::HIGH_LIGHTED), engine::Color3B::BLACK);
    EXPECT_NE(
        testsupport::findNode(page, [](engine::Node* node) { return dynamic_cast<engine::Sprite*>(node) != nullptr; }),
        nullptr)
        << "the background";
}

struct KeepCase {
    const char* label;
    const char* reply;
};

class QOXTestInfoTextKeepTest : public QOXTestInfoTextTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(QOXTestInfoTextKeepTest, UpdateAsksAgainAndAReplyWithoutTextKeepsTheLastOne)
{
    QOXTestInfoText* page = open(R"({"error_cd":0,"xml":"FIRST NOTICE"})");
    ASSERT_NE(page, nullptr);
    pressUpdate(page, GetParam().reply, 2);
    EXPECT_TRUE(shows(page, "FIRST NOTICE"));
    pressUpdate(page, R"({"error_cd":0,"xml":"SECOND NOTICE"})", 3);
    EXPECT_TRUE(shows(page, "SECOND NOTICE"));
    EXPECT_FALSE(shows(page, "FIRST NOTICE")) << "the new text replaces the old";
}

// An empty string, a missing key and an object in place of the string are three ways to have no
// text. The label becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, QOXTestInfoTextKeepTest,
                         ::testing::Values(KeepCase{"EmptyXml", R"({"error_cd":0,"xml":""})"},
                                           KeepCase{"NoXml", R"({"error_cd":0})"},
                                           KeepCase{"XmlNotText", R"({"error_cd":0,"xml":{"a":1}})"}),
                         [](const ::testing::TestParamInfo<KeepCase>& info) { return std::string(info.param.label); });

TEST_F(QOXTestInfoTextTest, AnUnreachableServerLeavesTheFrameAsItWasWithTheRetryAlert)
{
    QOXTestInfoText* page = open(R"({"error_cd":0,"xml":"FIRST NOTICE"})");
    ASSERT_NE(page, nullptr);
    // Cut off only after the first text has arrived, so that there is something for the failed
    // update to leave alone.
    makeServerUnreachable();
    engine::ControlButton* update = buttonTitled(page, "Update");
    ASSERT_NE(update, nullptr);
    ASSERT_TRUE(_touches.tap(update));
    // pressUpdate is not used here, since it waits for one more answered request; the alert is the
    // sign that the update has failed.
    ASSERT_TRUE(_driver.stepUntil([&] { return alertOnScreen() != nullptr; }));
    EXPECT_EQ(captionOf(alertOnScreen()), "Retry");
    EXPECT_TRUE(shows(page, "FIRST NOTICE"));
}

TEST_F(QOXTestInfoTextTest, BackLeadsToTheUITestMenu)
{
    QOXTestInfoText* page = open(R"({"error_cd":0,"xml":"FIRST NOTICE"})");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(_touches.tap(buttonTitled(page, "Back")));
    EXPECT_NE(waitForPage(22), nullptr);
}

} // namespace
