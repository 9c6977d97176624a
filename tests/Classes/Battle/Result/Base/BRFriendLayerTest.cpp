/*
 * Opens the friend page over a running result scene and checks its timelines, labels, buttons and
 * back key. A test builds a small JSON reply, enters the scene with it and puts a fresh page on
 * the scene's layer, then reads the page's labels, its running sequence or its enabled task. Where
 * leaving matters, a saved battle file is written after the page opens and before the press under
 * test, because its deletion is the sign that the press was acted on.
 */
#include "Classes/Battle/Result/ResultSceneTestFixture.h"

#include "Battle/Result/Base/BRFriendLayer.h"
#include "Core/Timer/TaskComponent.h"

#include "engine/layout/AnimationManager.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The keys are raw JSON members without outer braces, and the joining comma is added only when
// there are some, so empty keys still give a valid document. Nothing is escaped: a quote or a
// backslash in a url would break the JSON.
std::string documentWith(const std::string& keys, const std::string& url = "/quest/after",
                         const std::string& url2 = "/quest/friend")
{
    return R"({"STAGE_NAME": "Gate", "RESULT_URL": ")" + url + R"(", "RESULT_URL2": ")" + url2 + "\"" +
           (keys.empty() ? std::string() : ", " + keys) + "}";
}

// The friend page on its own over a result scene's layer: it reads the running result as it does
// when the result layer opens it last.
class BRFriendLayerTest : public ResultSceneTestFixture {
protected:
    // A new scene is entered on each call, so a test can loop over cases. When the scene or its
    // layer is missing, the return comes early and _page still holds the page of the call before,
    // so callers assert on the returned pointer and not on _page.
    BRFriendLayer* openFriendPage(const std::string& keys, const std::string& url = "/quest/after",
                                  const std::string& url2 = "/quest/friend")
    {
        if (enter(documentWith(keys, url, url2)) == nullptr || layer() == nullptr) {
            return nullptr;
        }
        _page = BRFriendLayer::createFromCcbi();
        // A fatal assertion cannot be used in a function that returns a value, so this only
        // records the failure and the caller stops on null.
        EXPECT_NE(_page.get(), nullptr);
        if (_page) {
            layer()->addChild(_page.get());
        }
        return _page.get();
    }

    // The empty string covers a missing page, a missing animation manager and a manager that names
    // no running sequence.
    std::string running() const
    {
        return _page && _page->getAnimationManager() ? _page->getAnimationManager()->getRunningSequenceName() : "";
    }

    // A label missing from the layout gives "(none)", which keeps it apart from a label that
    // exists with empty text, a result several tests expect.
    std::string label(const char* name) const
    {
        engine::Label* shown = _page ? _page->getLabel(name) : nullptr;
        return shown != nullptr ? shown->getString() : "(none)";
    }

    void TearDown() override
    {
        // The reference is dropped first, so this test does not keep the page alive while the base
        // class tears down its own state.
        _page = nullptr;
        ResultSceneTestFixture::TearDown();
    }

    engine::RefPtr<BRFriendLayer> _page;
};

TEST_F(BRFriendLayerTest, TheStartTimelineFollowsTheFlagAndTheFullLists)
{
    struct Case {
        const char* keys;
        const char* timeline;
    };
    // The friend's full list wins over the player's own: with both flags set start_3 plays, as
    // with FRIEND_IS_MAX alone. MINE_IS_MAX does not change the outcome once FRIEND_FLG is 1, and
    // a flag outside the known values, such as 7, starts no timeline.
    const Case cases[] = {
        {"", "start_1"},
        {R"("FRIEND_FLG": 0, "MINE_IS_MAX": 1)", "start_2"},
        {R"("FRIEND_FLG": 0, "FRIEND_IS_MAX": 1)", "start_3"},
        {R"("FRIEND_FLG": 0, "FRIEND_IS_MAX": 1, "MINE_IS_MAX": 1)", "start_3"},
        {R"("FRIEND_FLG": 1, "MINE_IS_MAX": 1)", "start_4"},
        {R"("FRIEND_FLG": 2)", "start_5"},
        {R"("FRIEND_FLG": 7)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        ASSERT_NE(openFriendPage(c.keys), nullptr);
        EXPECT_EQ(running(), c.timeline);
    }
}

TEST_F(BRFriendLayerTest, AReplyWithoutFriendKeysShowsTheDefaultRecord)
{
    ASSERT_NE(openFriendPage(""), nullptr);
    // The fallbacks differ by field: levels start at 1, hit points at 0, and the name is empty
    // text in a label that does exist.
    EXPECT_EQ(label("userLevel"), "1");
    EXPECT_EQ(label("unitLevel"), "1");
    EXPECT_EQ(label("userName"), "");
    EXPECT_EQ(label("unitHp"), "0");
    ASSERT_NE(_page->getCardSprite(), nullptr);
}

TEST_F(BRFriendLayerTest, TheRecordFillsEveryLabel)
{
    // FRIEND_CARD_COMMAND2 is absent, so its label must come out empty while command 4 keeps its
    // own slot. The "%s%n" in the skill body shows that the text is displayed as it is and not
    // used as a format.
    ASSERT_NE(openFriendPage(R"("FRIEND_NAME": "Wren", "FRIEND_LEVEL": 12, "FRIEND_CARD_NAME": "Archer",
        "FRIEND_CARD_LEVEL": 30, "FRIEND_HP": 900, "FRIEND_CARD_COST": 12, "FRIEND_ATK": 310, "FRIEND_DEF": 220,
        "FRIEND_RE": 40, "FRIEND_SPD": 75, "FRIEND_CARD_COMMAND1": "Volley", "FRIEND_CARD_COMMAND4": "Rain",
        "FRIEND_CARD_LEADER_SKILL": "Eagle Eye", "FRIEND_CARD_LEADER_SKILL_BODY": "%s%n stays text")"),
              nullptr);
    const std::pair<const char*, const char*> expected[] = {
        {"userName", "Wren"},
        {"userLevel", "12"},
        {"unitName", "Archer"},
        {"unitLevel", "30"},
        {"unitHp", "900"},
        {"unitCost", "12"},
        {"unitAtk", "310"},
        {"unitDef", "220"},
        {"unitHeal", "40"},
        {"unitSpeed", "75"},
        {"commandName1", "Volley"},
        {"commandName2", ""},
        {"commandName4", "Rain"},
        {"leaderSkill", "Eagle Eye"},
        {"unitDetail", "%s%n stays text"},
    };
    for (const auto& [name, text] : expected) {
        EXPECT_EQ(label(name), text) << name;
    }
}

TEST_F(BRFriendLayerTest, SendAndCancelEachDeleteTheBattleThenFollowTheirUrl)
{
    struct Case {
        const char* button;
        const char* url;
    };
    for (const Case& c : {Case{"send", "/quest/friend"}, Case{"cancel", "/quest/after"}}) {
        SCOPED_TRACE(c.button);
        ASSERT_NE(openFriendPage(""), nullptr);
        // Written again in each round, since the press of the round before has deleted it.
        const std::string save = writeSavedBattle();
        if (std::string(c.button) == "send") {
            _page->onPressButtonToSend(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
        } else {
            _page->onPressButtonToCancel(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
        }
        EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(save));
        EXPECT_TRUE(leavesForTheWebScene(c.url));
    }
}

TEST_F(BRFriendLayerTest, TheResultIsLeftOnceWhateverIsPressedAfter)
{
    // A refused link keeps the scene, so a second press would show.
    ASSERT_NE(openFriendPage("", "/quest/after", "native://reset/all"), nullptr);
    _page->onPressButtonToSend(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    _driver.stepFrames(10);
    ASSERT_NE(alertOnScreen(), nullptr);
    // The first press has already used up the one leave. This file is written after it, so its
    // survival shows that the later send, cancel and back key did not run the deletion again.
    const std::string save = writeSavedBattle();
    _page->onPressButtonToSend(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    _page->onPressButtonToCancel(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    _page->keyClick(BRFriendLayer::kKeyBack);
    _driver.stepFrames(10);
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(save));
    EXPECT_EQ(shownScene(), _scene.get());
}

TEST_F(BRFriendLayerTest, ARefusedUrlEndsLikeAnUnreadableReplyAfterTheBattleIsDeleted)
{
    // A native command, a link to another host, a script and an empty link must all end in the
    // same alert.
    for (const char* url : {"native://init/all", "https://elsewhere.example/quest/after", "javascript:alert(1)", ""}) {
        SCOPED_TRACE(url);
        ASSERT_NE(openFriendPage("", url), nullptr);
        const std::string save = writeSavedBattle();
        _page->onPressButtonToCancel(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
        // Checked before any frame is stepped: the deletion happens within the press itself, so a
        // refused link does not bring the battle back.
        EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(save));
        _driver.stepFrames(10);
        EXPECT_EQ(shownScene(), _scene.get());
        KWAlertLayer* alert = alertOnScreen();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(okCaptionOf(alert), "O K");
        EXPECT_TRUE(_log->contains("refused a result link"));
    }
}

TEST_F(BRFriendLayerTest, TheBackKeyDeclinesOnlyWhileTheOfferIsOpen)
{
    struct Case {
        const char* keys;
        bool leaves;
    };
    // Flag 0 alone is not enough. A full list on either side closes the offer as well, and then
    // the key must leave both the file and the scene alone.
    const Case cases[] = {
        {R"("FRIEND_FLG": 0)", true},
        {R"("FRIEND_FLG": 0, "MINE_IS_MAX": 1)", false},
        {R"("FRIEND_FLG": 0, "FRIEND_IS_MAX": 1)", false},
        {R"("FRIEND_FLG": 1)", false},
        {R"("FRIEND_FLG": 2)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        ASSERT_NE(openFriendPage(c.keys), nullptr);
        const std::string save = writeSavedBattle();
        // Another key never declines.
        _page->keyClick(0);
        _page->keyClick(BRFriendLayer::kKeyBack);
        EXPECT_EQ(engine::FileUtils::getInstance()->isFileExist(save), !c.leaves);
        EXPECT_EQ(leavesForTheWebScene("/quest/after", 10), c.leaves);
        // In the cases that stay, the file is still there and would otherwise be left for the next
        // round.
        engine::FileUtils::getInstance()->removeFile(save);
    }
}

TEST_F(BRFriendLayerTest, TheFriendButtonPlaysEndAndThePageStays)
{
    ASSERT_NE(openFriendPage(R"("FRIEND_FLG": 1)"), nullptr);
    // Enough frames for the start timeline to finish and enable its task.
    _driver.stepFrames(60);
    auto* tasks = dynamic_cast<TaskComponent*>(_page->getComponent(TaskComponent::kName));
    ASSERT_NE(tasks, nullptr);
    // The start timeline armed the decline, which the auto cycle never runs on the last page.
    EXPECT_EQ(tasks->getNameOfEnabledTask(), BRFriendLayer::kTaskEndWhenRequestCancel);
    _page->onPressButtonToFriend(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(running(), "end");
    _driver.stepFrames(60);
    EXPECT_EQ(_page->getParent(), layer());
    EXPECT_EQ(shownScene(), _scene.get());
}

} // namespace
