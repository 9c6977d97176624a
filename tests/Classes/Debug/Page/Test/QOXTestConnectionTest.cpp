/*
 * Taps the items of a connection debug page and checks which result words float up, what reaches
 * the test server and whether a busy indicator or an alert appears. The set-up answers the page's
 * route with error_cd 0, and single tests cut the server off after the page has opened. A test
 * opens the page, presses an item by its caption, then steps frames while collecting the labels
 * found among the page's direct children. The words are gathered over many frames because they are
 * temporary, so one look at the end could miss them.
 */
#include "Classes/Debug/Page/Test/FrameTestFixture.h"

#include "Debug/Page/Test/QOXTestConnection.h"

#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

class QOXTestConnectionTest : public FrameTestFixture {
protected:
    void SetUp() override
    {
        FrameTestFixture::SetUp();
        // Runs after the base set-up and before any page opens, so a press finds a route that
        // reports success with error_cd 0.
        _server.setRoute(QOXTestConnection::kApiPath, R"({"error_cd":0})");
    }

    QOXTestConnection* open() { return openDebugPageAs<QOXTestConnection>(QOXTestConnection::kPageId); }

    // The result words floating on the page now.
    static Words wordsOn(QOXTestConnection* page)
    {
        // Looks at direct children only, in child order, and keeps duplicates: two labels with the
        // same text give two entries. Menu captions sit deeper, under the menu, and so don't count
        // as words.
        Words words;
        for (engine::Node* child : page->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label != nullptr) {
                words.push_back(label->getString());
            }
        }
        return words;
    }
    // Frames (bounded by wall time) until the word has floated up, noting every word seen.
    bool waitForWord(QOXTestConnection* page, const std::string& word, Words& seen)
    {
        // Notes first and searches the collected list, not the page, so a word that was already
        // seen counts even when its label has gone. The result is false if the time runs out,
        // which callers assert on.
        return _driver.stepUntil([&] {
            note(page, seen);
            return std::find(seen.begin(), seen.end(), word) != seen.end();
        });
    }
    // Every request answered and handed over, then `seconds` of frames, noting every word seen.
    void settleNoting(QOXTestConnection* page, Words& seen, double seconds = 1.2)
    {
        // The answer is let through first, then the default 1.2 s at 1/60 s a step gives about 72
        // frames, enough to catch a late second word. Noting comes before the step, so the state
        // at entry is included.
        settle(1);
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            note(page, seen);
            _driver.stepFrames(1);
        }
    }
    // Adds a word once, at its first sighting, so a label that lives for 30 frames gives one
    // entry. The list therefore tells which different words appeared and in what order, not how
    // many labels there were.
    static void note(QOXTestConnection* page, Words& seen)
    {
        for (const std::string& word : wordsOn(page)) {
            if (std::find(seen.begin(), seen.end(), word) == seen.end()) {
                seen.push_back(word);
            }
        }
    }
    // A failed ASSERT leaves this helper, not the calling test; the failure is recorded and the
    // test runs on to its own checks.
    void press(QOXTestConnection* page, const std::string& item)
    {
        engine::MenuItemFont* found = itemShowing(page, item);
        ASSERT_NE(found, nullptr) << item;
        ASSERT_TRUE(_touches.tap(found));
    }
};

TEST_F(QOXTestConnectionTest, TheMenuHasTheCaptionAboveBothAndUniSideBySideAndBackFarBelow)
{
    QOXTestConnection* page = open();
    ASSERT_NE(page, nullptr);
    engine::MenuItemFont* caption = itemShowing(page, "Select Direction");
    engine::MenuItemFont* both = itemShowing(page, " Both ");
    engine::MenuItemFont* uni = itemShowing(page, " Uni ");
    engine::MenuItemFont* back = itemShowing(page, "BACK");
    // All four pointers are checked together before the first one is used, since a missing item
    // would otherwise be dereferenced below.
    ASSERT_TRUE(caption && both && uni && back);
    EXPECT_FALSE(caption->isEnabled());
    EXPECT_EQ(caption->getFontNameObj(), "Helvetica-Bold");
    EXPECT_EQ(caption->getFontSizeObj(), 40);
    for (engine::MenuItemFont* item : {both, uni, back}) {
        EXPECT_TRUE(item->isEnabled());
        EXPECT_EQ(item->getFontNameObj(), "fonts/mplus-1c-bold.ttf");
        EXPECT_EQ(item->getFontSizeObj(), 48);
    }
    // The tags number the pressable items 0, 1, 2 in menu order; the disabled caption is left out
    // of the count.
    EXPECT_EQ(both->getTag(), 0);
    EXPECT_EQ(uni->getTag(), 1);
    EXPECT_EQ(back->getTag(), 2);
    EXPECT_GT(caption->getPositionY(), both->getPositionY());
    EXPECT_FLOAT_EQ(both->getPositionY(), uni->getPositionY());
    EXPECT_LT(both->getPositionX(), uni->getPositionX());
    // Strictly more than 250, because BACK already has a lower row of its own before the extra
    // shift is added.
    EXPECT_GT(both->getPositionY() - back->getPositionY(), 250.0f) << "moved 250 below its row";
    auto* menu = dynamic_cast<engine::Menu*>(both->getParent());
    ASSERT_NE(menu, nullptr);
    // On a page of 640 by 960 the menu is 640 by 672 and stands at about (320, 470.4). The height
    // share is compared with a tolerance, as 0.49 has no exact binary form.
    const engine::Size size = page->getContentSize();
    EXPECT_FLOAT_EQ(menu->getPositionX(), 0.5f * size.width);
    EXPECT_NEAR(menu->getPositionY(), 0.49f * size.height, 0.01f);
    EXPECT_EQ(menu->getContentSize(), engine::Size(size.width, 0.7f * size.height));
}

TEST_F(QOXTestConnectionTest, BothWaitsForTheReplyAndFloatsSuccess)
{
    QOXTestConnection* page = open();
    ASSERT_NE(page, nullptr);
    press(page, " Both ");
    // Read straight after the tap, before this test steps a frame, so the indicator has to come up
    // with the press and not with the reply.
    EXPECT_GE(indicatorShows(), 1) << "the busy indicator while it waits";
    Words words;
    ASSERT_TRUE(waitForWord(page, "Success!", words));
    // Watching goes on after the expected word, so a different word that follows, such as a
    // failure, would lengthen the list and break the equality.
    settleNoting(page, words);
    EXPECT_EQ(words, Words{"Success!"});
    const auto sent = requestsOn(QOXTestConnection::kApiPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("direction"), "both");
    EXPECT_EQ(sent[0].fields.front().first, "ldata");
}

// One row per server state; the label becomes the end of the test's name, so it must be made of
// letters, digits or underscores and be unique.
struct UniCase {
    const char* label;
    bool reachable;
};

class QOXTestConnectionUniTest : public QOXTestConnectionTest, public ::testing::WithParamInterface<UniCase> {};

TEST_P(QOXTestConnectionUniTest, UniFloatsSendOnlyAtOnceAndNothingElse)
{
    QOXTestConnection* page = open();
    ASSERT_NE(page, nullptr);
    if (!GetParam().reachable) {
        // Cut off after opening and before the press, so that the page itself comes up under
        // normal conditions.
        makeServerUnreachable();
    }
    // The count is compared with its value before the press instead of with zero, so indicators
    // shown while the page opened don't matter.
    const int shownBefore = indicatorShows();
    press(page, " Uni ");
    EXPECT_EQ(wordsOn(page), Words{"Send Only!"}) << "in the frame of the tap";
    Words words = wordsOn(page);
    if (GetParam().reachable) {
        // Waits for the request to arrive before settling, since the word appears without it and
        // would prove nothing about the sending.
        ASSERT_TRUE(_driver.stepUntil([&] { return !requestsOn(QOXTestConnection::kApiPath).empty(); }));
    }
    settleNoting(page, words);
    EXPECT_EQ(words, Words{"Send Only!"});
    EXPECT_EQ(indicatorShows(), shownBefore) << "no busy indicator";
    EXPECT_EQ(alertOnScreen(), nullptr);
    if (GetParam().reachable) {
        const auto sent = requestsOn(QOXTestConnection::kApiPath);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].field("direction"), "uni");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QOXTestConnectionUniTest,
                         ::testing::Values(UniCase{"Reachable", true}, UniCase{"Unreachable", false}),
                         [](const ::testing::TestParamInfo<UniCase>& info) { return std::string(info.param.label); });

// Uses the same press as the success case, so the outcome depends on the server alone. Two results
// are expected together: the page's own word and an alert that offers a retry.
TEST_F(QOXTestConnectionTest, BothAgainstAnUnreachableServerFloatsFailedAndOffersRetry)
{
    QOXTestConnection* page = open();
    ASSERT_NE(page, nullptr);
    makeServerUnreachable();
    press(page, " Both ");
    Words words;
    ASSERT_TRUE(waitForWord(page, "Failed!", words));
    settleNoting(page, words);
    EXPECT_EQ(words, Words{"Failed!"});
    KWAlertLayer* alert = alertOnScreen();
    ASSERT_NE(alert, nullptr) << "the common reaction to the failure";
    EXPECT_EQ(captionOf(alert), "Retry");
}

TEST_F(QOXTestConnectionTest, EveryPressFloatsItsOwnWord)
{
    QOXTestConnection* page = open();
    ASSERT_NE(page, nullptr);
    press(page, " Uni ");
    press(page, " Uni ");
    press(page, " Uni ");
    // Reads the page directly because the noting helper would merge the three equal words into
    // one. The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(wordsOn(page), (Words{"Send Only!", "Send Only!", "Send Only!"}));
}

TEST_F(QOXTestConnectionTest, BackLeadsToTheNativePagesMenuNotTheUITestMenu)
{
    QOXTestConnection* page = open();
    ASSERT_NE(page, nullptr);
    press(page, "BACK");
    EXPECT_NE(waitForPage(21), nullptr);
}

} // namespace
