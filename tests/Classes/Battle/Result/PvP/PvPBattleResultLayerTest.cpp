/*
 * Runs the PvP result scene frame by frame on JSON documents assembled from text, and checks what
 * its pages show and which sequence they play. A test builds a document with side() and
 * pvpDocument(), enters the scene through startPage() or enter(), then steps the driver until a
 * named animation sequence is reached. Button presses call the page handlers directly, so a test
 * decides exactly in which sequence a press lands. The start page moves from "start" through
 * "loop" to "win" or "lose", then to the matching "wait_" and "end_" sequences, and most checks
 * are tied to one of these.
 */
#include "Classes/Battle/Result/ResultSceneTestFixture.h"

#include "Battle/Result/Base/BRFriendLayer.h"
#include "Battle/Result/Base/BRPlayMovieShareLayer.h"
#include "Battle/Result/Base/BattleResultData.h"
#include "Battle/Result/PvP/PvPBRFooterNode.h"
#include "Battle/Result/PvP/PvPBRRewardLayer.h"
#include "Battle/Result/PvP/PvPBRStartLayer.h"
#include "Battle/Result/PvP/PvPBRWinMarkNode.h"
#include "Battle/Result/PvP/PvPBattleResultLayer.h"
#include "Core/Timer/TaskComponent.h"
#include "Core/Widget/KWLabel.h"
#include "Core/Widget/KWLabelRollNumber.h"
#include "Resource/ResourceNameCheck.h"

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr const char* kTexts = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>ConnectionError_Retry_Contact</key><string>[contact]</string>
    <key>PvPBRStartLayer_001</key><string>%d-%d %s%n</string>
    <key>PvPBRStartLayer_002</key><string> up</string>
</dict>
</plist>
)";

// One side's keys: name, record, party, HP, damage and who is still alive.
std::string side(const char* prefix, const char* name, const char* cards, const char* hp, int damage,
                 const char* alives)
{
    // The values are pasted in without JSON escaping, so a caller must pass text that is already
    // valid inside a JSON string. HP goes in as a string and damage as a number. The record is
    // fixed at 12 wins and 3 losses for both sides.
    const std::string p = prefix;
    return "\"" + p + "NAME\": \"" + name + "\", \"" + p + "WIN\": 12, \"" + p + "LOSE\": 3, \"" + p + "CARD_ID\": \"" +
           cards + "\", \"" + p + "HP_PER\": \"" + hp + "\", \"" + p + "DAMAGE\": " + std::to_string(damage) + ", \"" +
           p + "ALIVES\": \"" + alives + "\"";
}

// Each argument is a bare list of key/value pairs without braces or an outer comma. The separator
// before the extra keys is written only when there are some, since a trailing comma would make the
// JSON invalid. Without a "RESULT" key in the extra text, the page plays the win outcome.
std::string pvpDocument(const std::string& mine, const std::string& theirs, const std::string& more = "")
{
    return R"({"STAGE_NAME": "", "RESULT_URL": "/pvp/index", "FRIEND_FLG": 1, )" + mine + ", " + theirs +
           (more.empty() ? std::string() : ", " + more) + "}";
}

// Against kTheirs this side leads in HP (62.5 to 20), trails in damage (18000 to 21000) and ties
// in units alive, as "101" and "11000" both hold two '1's. Several tests rely on this split, so
// changing a value here changes their expected marks.
const std::string kMine = side("MY_", "Wren", "300101,300102,300103", "62.5", 18000, "101");
const std::string kTheirs = side("VS_", "Tarn", "300201,300202,300203,300204,300205", "20", 21000, "11000");

class PvPBattleResultLayerTest : public ResultSceneTestFixture {
protected:
    PvPBattleResultLayerTest() : ResultSceneTestFixture(kTexts) {}

    // Looks the layer up anew on each call, so no pointer outlives a scene change. Gives null when
    // there is no scene or when the result layer is of another type.
    PvPBattleResultLayer* pvp() const
    {
        return _scene ? dynamic_cast<PvPBattleResultLayer*>(_scene->getResultLayer()) : nullptr;
    }

    // The condition is tested before each step, so one that already holds costs no frame. It is
    // tested once more on return, which makes the result right even when it first holds after the
    // last allowed frame, and means that it must have no side effects.
    bool stepUntil(const std::function<bool()>& done, int frames = 1200)
    {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            _driver.stepFrames(1);
        }
        return done();
    }

    // The start page once its layout's "start" has ended and the HP row rolls.
    PvPBRStartLayer* startPage(const std::string& document)
    {
        if (enter(document) == nullptr || pvp() == nullptr) {
            return nullptr;
        }
        // The page test has to come first: without a page running() gives "(no page)", which also
        // differs from "start" and would end the wait too early. The outcome of the wait is not
        // checked here, so after a timeout the caller gets whatever page there is.
        stepUntil([this] { return pvp()->getPvPStartPage() != nullptr && running() != "start"; });
        return pvp()->getPvPStartPage();
    }

    std::string running() const
    {
        PvPBRStartLayer* page = pvp() != nullptr ? pvp()->getPvPStartPage() : nullptr;
        return page != nullptr && page->getAnimationManager() ? page->getAnimationManager()->getRunningSequenceName()
                                                              : "(no page)";
    }

    void press()
    {
        // Needs a start page on show, as neither pointer is checked. The handler runs at once, so
        // a caller can read the new sequence without stepping a frame.
        pvp()->getPvPStartPage()->onPressButtonToNext(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    }

    // The page class on show after each step, each change noted once, until the friend page shows.
    std::vector<std::string> pagesUpToTheFriendPage()
    {
        std::vector<std::string> shown;
        // Remembers the last reward or share page whose button was pressed, so that a page staying
        // on show for many frames is pressed only once.
        engine::Node* pressed = nullptr;
        for (int frame = 0; frame < 3000 && pvp() != nullptr; ++frame) {
            engine::Node* page = nullptr;
            // The loop leaves the last child in the list, which is taken as the page on show. With
            // no children the page stays null, the name is empty and nothing is noted.
            for (engine::Node* child : pvp()->getChildren()) {
                page = child;
            }
            const std::string name = page != nullptr ? className(page) : "";
            // Only a change of class name adds an entry, so two pages of the same class in a row
            // would appear as one.
            if (!name.empty() && (shown.empty() || shown.back() != name)) {
                shown.push_back(name);
            }
            // Stops after the name was noted, so the friend page is the last entry of a complete
            // run. If it is missing, the frame limit was used up first.
            if (name == "BRFriendLayer") {
                break;
            }
            // The player presses each page's button once its end is armed.
            if (auto* start = dynamic_cast<PvPBRStartLayer*>(page);
                start != nullptr && running().rfind("wait_", 0) == 0) {
                // No pressed-page check is needed here: the press moves the page from a "wait_" to
                // an "end_" sequence, so the prefix test fails on the next frame.
                press();
            } else if (auto* reward = dynamic_cast<PvPBRRewardLayer*>(page); reward != nullptr && page != pressed) {
                reward->onPressButtonToNext(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
                pressed = page;
            } else if (auto* share = dynamic_cast<BRPlayMovieShareLayer*>(page); share != nullptr && page != pressed) {
                share->onPressButtonToNoShare(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
                pressed = page;
            }
            _driver.stepFrames(1);
        }
        return shown;
    }

    // A mark has three states. Null means that the row has not compared its sides yet, a mark
    // without a parent means that they were equal, and a mark with a parent is on show at the
    // better side.
    static bool shownMark(const PvPBRWinMarkNode* mark) { return mark != nullptr && mark->getParent() != nullptr; }
};

TEST_F(PvPBattleResultLayerTest, TheSidesNamesRecordsAndSuffixes)
{
    PvPBRStartLayer* page = startPage(pvpDocument(kMine, kTheirs));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getNameLabel(true)->getString(), "Wren");
    EXPECT_EQ(page->getNameLabel(false)->getString(), "Tarn");
    // The downloaded text takes two numbers; any other mark stays text.
    EXPECT_EQ(page->getWinLoseLabel(true)->getString(), "12-3 %s%n");
    using Row = PvPBRStartLayer::Row;
    EXPECT_EQ(page->getPlayerLabel(Row::ROW_HP)->getRollType(), 1);
    EXPECT_EQ(page->getPlayerLabel(Row::ROW_HP)->getSuffixStr(), "%");
    EXPECT_EQ(page->getOpponentLabel(Row::ROW_DAMAGE)->getRollType(), 0);
    EXPECT_EQ(page->getOpponentLabel(Row::ROW_ALIVE)->getSuffixStr(), " up");
    // The number counts the '1' characters, not the length of the text: "101" and "11000" both
    // give 2.
    EXPECT_FLOAT_EQ(page->getPlayerLabel(Row::ROW_ALIVE)->getAfterNumber(), 2.0f);
    EXPECT_FLOAT_EQ(page->getOpponentLabel(Row::ROW_ALIVE)->getAfterNumber(), 2.0f);
}

TEST_F(PvPBattleResultLayerTest, BothLabelsOfARowRollAtTheFasterStep)
{
    PvPBRStartLayer* page = startPage(pvpDocument(kMine, kTheirs));
    ASSERT_NE(page, nullptr);
    // All rows already have their steps at this point, although only the HP row has started to
    // roll.
    for (int row = 0; row < PvPBRStartLayer::ROW_COUNT; ++row) {
        SCOPED_TRACE(row);
        const auto r = static_cast<PvPBRStartLayer::Row>(row);
        EXPECT_FLOAT_EQ(page->getPlayerLabel(r)->getLoopAddNumber(), page->getOpponentLabel(r)->getLoopAddNumber());
    }
    // 62.5 % against 20 %: the 20 % arrives first, at the 62.5 % label's step.
    EXPECT_FLOAT_EQ(page->getOpponentLabel(PvPBRStartLayer::ROW_HP)->getLoopAddNumber(), 62.5f / 60.0f);
}

TEST_F(PvPBattleResultLayerTest, MarksGoToTheBetterSideOfEachRow)
{
    struct Case {
        const char* name;
        const char* myHp;
        int myDamage;
        const char* myAlives;
        // Per row: 1 the player's mark, -1 the opponent's, 0 none.
        int marks[3];
    };
    // The opponent stays at 20 % HP, 21000 damage and two units alive, and only the player's
    // values change. In "mixed", 62.5 beats 20 for the player, 18000 loses to 21000, and "11000"
    // ties at two, giving 1, -1, 0.
    const Case cases[] = {
        {"all equal", "20", 21000, "11000", {0, 0, 0}},
        {"the player ahead", "80", 30000, "11100", {1, 1, 1}},
        {"the opponent ahead", "10", 100, "10000", {-1, -1, -1}},
        {"mixed", "62.5", 18000, "11000", {1, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PvPBRStartLayer* page =
            startPage(pvpDocument(side("MY_", "Wren", "1,2,3,4,5", c.myHp, c.myDamage, c.myAlives), kTheirs));
        ASSERT_NE(page, nullptr);
        // Marks are made as the rows finish, so they are read only once the outcome has played and
        // every row has been compared. The documents have no "RESULT" key, hence "wait_win" even
        // where the opponent is ahead.
        ASSERT_TRUE(stepUntil([this] { return running() == "wait_win"; }));
        // The first child beside the alive label serves as the reference for all three rows. The
        // position checks below therefore also require each row to place its mark at the same
        // local coordinates within its own parent.
        const engine::Sprite* reference = dynamic_cast<engine::Sprite*>(
            page->getPlayerLabel(PvPBRStartLayer::ROW_ALIVE)->getParent()->getChildren().front());
        ASSERT_NE(reference, nullptr);
        for (int row = 0; row < PvPBRStartLayer::ROW_COUNT; ++row) {
            SCOPED_TRACE(row);
            const auto r = static_cast<PvPBRStartLayer::Row>(row);
            PvPBRWinMarkNode* mark = page->getWinMark(r);
            ASSERT_NE(mark, nullptr) << "every row compared its sides";
            EXPECT_EQ(shownMark(mark), c.marks[row] != 0);
            if (c.marks[row] == 0) {
                continue;
            }
            const bool mine = c.marks[row] > 0;
            EXPECT_EQ(mark->getParent(), (mine ? page->getPlayerLabel(r) : page->getOpponentLabel(r))->getParent());
            // Half the reference width plus two thirds of the mark width. With widths of 90 and 30
            // this would be 45 + 20 = 65, put to the left of the reference for the player and to
            // the right for the opponent, at the same height.
            const float offset = reference->getContentSize().width * 0.5f + mark->getContentSize().width / 1.5f;
            EXPECT_FLOAT_EQ(mark->getPosition().x, reference->getPosition().x + (mine ? -offset : offset));
            EXPECT_FLOAT_EQ(mark->getPosition().y, reference->getPosition().y);
        }
    }
}

TEST_F(PvPBattleResultLayerTest, TheOutcomeFollowsTheResultAndArmsItsEnd)
{
    for (const char* result : {"1", "2"}) {
        SCOPED_TRACE(result);
        const bool win = result[0] == '1';
        // The digit is appended without quotes, so the key holds a number, as in "RESULT": 1.
        PvPBRStartLayer* page = startPage(pvpDocument(kMine, kTheirs, std::string(R"("RESULT": )") + result));
        ASSERT_NE(page, nullptr);
        // The button does nothing while the outcome itself plays.
        ASSERT_TRUE(stepUntil([this, win] { return running() == (win ? "win" : "lose"); }));
        press();
        EXPECT_EQ(running(), win ? "win" : "lose");
        ASSERT_TRUE(stepUntil([this, win] { return running() == (win ? "wait_win" : "wait_lose"); }));
        // In the wait sequence the page has a task enabled that matches the outcome, and its name
        // tells which end is due. The press that follows starts that end at once.
        auto* tasks = dynamic_cast<TaskComponent*>(page->getComponent(TaskComponent::kName));
        ASSERT_NE(tasks, nullptr);
        EXPECT_EQ(tasks->getNameOfEnabledTask(), win ? PvPBRStartLayer::kTaskEndWin : PvPBRStartLayer::kTaskEndLose);
        press();
        EXPECT_EQ(running(), win ? "end_win" : "end_lose");
    }
}

TEST_F(PvPBattleResultLayerTest, TheButtonDuringStartDoesNothing)
{
    ASSERT_NE(enter(pvpDocument(kMine, kTheirs)), nullptr);
    // startPage() cannot be used here, because it steps past the "start" sequence that this test
    // needs. The wait ends on the first frame that has a page.
    ASSERT_TRUE(stepUntil([this] { return pvp()->getPvPStartPage() != nullptr; }));
    ASSERT_EQ(running(), "start");
    press();
    EXPECT_EQ(running(), "start");
    // Null, not merely hidden: an ignored press must not have made the rows compare their sides.
    EXPECT_EQ(pvp()->getPvPStartPage()->getWinMark(PvPBRStartLayer::ROW_HP), nullptr);
}

TEST_F(PvPBattleResultLayerTest, TheButtonWhileRollingShowsEveryNumberAndMarkAtOnce)
{
    PvPBRStartLayer* page = startPage(pvpDocument(kMine, kTheirs));
    ASSERT_NE(page, nullptr);
    _driver.stepFrames(10);
    // These two asserts make sure that the press really lands in the middle of a roll. If the HP
    // number had already arrived, the checks below would no longer show that the button finishes
    // it.
    ASSERT_EQ(running(), "loop");
    ASSERT_FALSE(page->getPlayerLabel(PvPBRStartLayer::ROW_HP)->isRollFinish());
    press();
    EXPECT_EQ(running(), "win");
    for (int row = 0; row < PvPBRStartLayer::ROW_COUNT; ++row) {
        const auto r = static_cast<PvPBRStartLayer::Row>(row);
        EXPECT_TRUE(page->getPlayerLabel(r)->isRollFinish()) << row;
        EXPECT_TRUE(page->getOpponentLabel(r)->isRollFinish()) << row;
        // Even the tied alive row must have its mark object. It shows that the row was compared,
        // while the missing parent checked below shows that neither side won.
        ASSERT_NE(page->getWinMark(r), nullptr) << row;
    }
    // HP to the player, damage to the opponent, alive counts equal.
    EXPECT_EQ(page->getWinMark(PvPBRStartLayer::ROW_HP)->getParent(),
              page->getPlayerLabel(PvPBRStartLayer::ROW_HP)->getParent());
    EXPECT_EQ(page->getWinMark(PvPBRStartLayer::ROW_DAMAGE)->getParent(),
              page->getOpponentLabel(PvPBRStartLayer::ROW_DAMAGE)->getParent());
    EXPECT_FALSE(shownMark(page->getWinMark(PvPBRStartLayer::ROW_ALIVE)));
    // The roll that was running still arrives, finds its mark and changes nothing.
    _driver.stepFrames(5);
    // A second comparison or a restarted outcome would show up here as another sequence. The wait
    // that follows proves that the outcome still runs on to its end.
    EXPECT_EQ(running(), "win");
    EXPECT_TRUE(stepUntil([this] { return running() == "wait_win"; }));
}

TEST_F(PvPBattleResultLayerTest, PartyIconsShowTheViewableUnitsGreyWhenFallen)
{
    PvPBRStartLayer* page = startPage(pvpDocument(kMine, kTheirs));
    ASSERT_NE(page, nullptr);
    struct Expected {
        bool icon;
        bool alive;
    };
    // Mine: three units, the second fallen; theirs: five, the first two alive.
    const Expected expected[PvPBRStartLayer::kUnitNodeCount] = {
        {true, true}, {true, false}, {true, true},  {false, false}, {false, false},
        {true, true}, {true, true},  {true, false}, {true, false},  {true, false},
    };
    // Nodes 0 to 4 are the player's positions and 5 to 9 the opponent's, so node 7 is the
    // opponent's position 2, which is '0' in "11000" and thus shown as fallen.
    for (int i = 0; i < PvPBRStartLayer::kUnitNodeCount; ++i) {
        SCOPED_TRACE(i);
        engine::Node* unit = page->getUnitNode(i);
        ASSERT_NE(unit, nullptr);
        // Both children must exist on every unit node, also where there is no card; an empty
        // position only hides them.
        engine::Node* icon = unit->getChildByTag(PvPBRStartLayer::kIconTag);
        engine::Node* dead = unit->getChildByTag(PvPBRStartLayer::kDeadMarkTag);
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(dead, nullptr);
        EXPECT_EQ(icon->isVisible(), expected[i].icon);
        // A position without a card is not alive either, yet it must not get a dead mark. The
        // player's nodes 3 and 4 cover this.
        EXPECT_EQ(dead->isVisible(), expected[i].icon && !expected[i].alive);
        if (expected[i].icon) {
            // Fallen units are tinted to half brightness, 128 of 255. The colour of a hidden icon
            // is left open.
            EXPECT_EQ(icon->getColor().r, expected[i].alive ? 255 : 128);
        }
    }
}

TEST_F(PvPBattleResultLayerTest, HeaderAndFooterPicturesOnlyFromSafePaths)
{
    // Pictures are told apart by texture pointer, which relies on the cache returning the same
    // object for the same resolved file.
    const auto texture = [](const char* file) {
        return engine::TextureCache::getInstance()->addImage(ResourceNameCheck::resolve(file));
    };
    const engine::Texture2D* header = texture("phtml/sp/image/result/pvp_header.png");
    const engine::Texture2D* footer = texture("phtml/sp/image/result/pvp_footer.png");
    const engine::Texture2D* empty = texture("images/common/empty.png");
    const engine::Texture2D* headerFrame = texture("images/battleresult/pvp_header_frame.png");
    const engine::Texture2D* footerFrame = texture("images/battleresult/pvp_footer_frame.png");
    struct Case {
        const char* name;
        const char* header;
        const char* footer;
        const engine::Texture2D* headerShown;
        // Null: no footer node.
        const engine::Texture2D* footerShown;
    };
    // An accepted path is looked up below "phtml/". An empty one gives the empty picture in the
    // header and no footer node, and a refused or missing one gives the frame pictures. The first
    // "climbing out" path would lead back to the real header file, yet must still give the frame.
    // The backslashes are escaped twice, for C++ and for JSON, so the parsed path has single ones.
    const Case cases[] = {
        {"pictures", "sp/image/result/pvp_header.png", "sp/image/result/pvp_footer.png", header, footer},
        {"none", "", "", empty, nullptr},
        {"climbing out", "../phtml/sp/image/result/pvp_header.png", "sp/../../sounds/mapping.plist", headerFrame,
         footerFrame},
        {"absolute", "/sp/image/result/pvp_header.png", "/sp/image/result/pvp_footer.png", headerFrame, footerFrame},
        {"missing", "sp/image/result/none.png", "sp\\\\image\\\\result\\\\pvp_footer.png", headerFrame, footerFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PvPBRStartLayer* page = startPage(pvpDocument(kMine, kTheirs,
                                                      std::string(R"("ADD_IMAGE_PATH1": ")") + c.header +
                                                          R"(", "ADD_IMAGE_PATH2": ")" + c.footer + "\""));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getHeaderSprite()->getTexture(), c.headerShown);
        // The header can be checked right away, but the footer node is added only after the
        // outcome, so counting children earlier would find none in every case.
        ASSERT_TRUE(stepUntil([this] { return running() == "wait_win"; }));
        // The footer joins only for a second picture path, after the outcome.
        const auto& children = page->getFooterSprite()->getChildren();
        // Has to be an assert, since front() below is not valid on an empty list.
        ASSERT_EQ(children.size(), c.footerShown != nullptr ? 1u : 0u);
        if (c.footerShown != nullptr) {
            auto* node = dynamic_cast<PvPBRFooterNode*>(children.front());
            ASSERT_NE(node, nullptr);
            auto* picture = node->getChildByTag<engine::Sprite>(PvPBRFooterNode::kPictureTag);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->getTexture(), c.footerShown);
        }
    }
}

TEST_F(PvPBattleResultLayerTest, PageOrderAlwaysEndsOnTheFriendPage)
{
    struct Case {
        const char* name;
        const char* keys;
        bool movieShare;
        std::vector<std::string> pages;
    };
    const Case cases[] = {
        {"no rewards", R"("EVENT_REWARD_NUM": 0)", false, {"PvPBRStartLayer", "BRFriendLayer"}},
        {"no rewards, a movie",
         R"("EVENT_REWARD_NUM": 0)",
         true,
         {"PvPBRStartLayer", "BRPlayMovieShareLayer", "BRFriendLayer"}},
        {"two rewards, a movie",
         R"("EVENT_REWARD_NUM": 2)",
         true,
         {"PvPBRStartLayer", "PvPBRRewardLayer", "BRPlayMovieShareLayer", "BRFriendLayer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Uses enter() instead of startPage(), so that the page recording begins with the scene
        // and does its own pressing.
        ASSERT_NE(enter(pvpDocument(kMine, kTheirs, c.keys)), nullptr);
        // The movie share is switched on in the data object, not through a document key, and must
        // be set before the start page ends and the next page is chosen.
        _scene->getBattleResultData()->setPlayMovieShare(c.movieShare);
        EXPECT_EQ(pagesUpToTheFriendPage(), c.pages);
        // Only the case with rewards has four pages. The reward page is noted once, so the index
        // reaching 2 is what shows that both rewards were counted.
        if (c.pages.size() == 4) {
            EXPECT_EQ(pvp()->getPvPRewardIndex(), 2);
        }
    }
    // The friend page ends the result itself: the friend flag does not matter here.
    BRFriendLayer* friendPage = pvp()->getPvPFriendPage();
    ASSERT_NE(friendPage, nullptr);
    // Works on the scene left by the last case. Every document here has "FRIEND_FLG" set to 1, and
    // cancelling must still lead to the address given as "RESULT_URL".
    friendPage->onPressButtonToCancel(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(leavesForTheWebScene("/pvp/index"));
}

TEST_F(PvPBattleResultLayerTest, APvPResultKeepsNoPageStateForTheAutoCycle)
{
    // Both retry flags are set, so the document itself asks for the automatic cycle. The checks
    // below show that the PvP layer offers it no header, no result data and no next state, and
    // that the cycle does not start.
    ASSERT_NE(enter(pvpDocument(kMine, kTheirs, R"("quest_retry_array": {"retry_can": 1, "retry_on": 1})")), nullptr);
    ASSERT_NE(pvp(), nullptr);
    EXPECT_EQ(pvp()->getHeader(), nullptr);
    EXPECT_EQ(pvp()->getResultData(), nullptr);
    EXPECT_FALSE(pvp()->isThereNextValidStateForAuto());
    EXPECT_FALSE(_scene->isAutoProgressRunning());
}

} // namespace
