/*
 * Plays draw documents through to the unit list and checks what the list shows and where its
 * buttons lead. A test builds a JSON draw body, starts at the list, then presses buttons by an
 * injected touch or by calling the handler directly. Results are read back from the contents
 * stack, the running timeline, the recorded sounds and the scene handed over to. A retry draw
 * carries a prompt layer on the list, and its open and close timelines have to finish before the
 * next tap. Parameterised suites cover unit counts, the two prompts and picture paths that must
 * not be used.
 */
#include "Classes/Gacha/Direction/GachaCardTestFixture.h"

#include "Gacha/Direction/GachaRetryLayer.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <algorithm>

namespace {

// The two addresses differ from each other and from the plain result address, so a button wired to
// the wrong one fails the hand-over check.
constexpr const char* kRetryUrl = "/gacha/again";
constexpr const char* kFixUrl = "/gacha/fix";

class GachaUnitListLayerTest : public GachaCardTestFixture {
protected:
    // Builds a draw that offers a second try. The extra text is a list of bare JSON members
    // without braces, ending here as "RESULT_URL_RETRY_FIX": "/gacha/fix"; the last quote is added
    // after the address.
    static std::string retryDraw(int units)
    {
        return drawOf(unitsOf(units), std::string(R"("IS_RETRY": 1, "RESULT_URL_RETRY": ")") + kRetryUrl +
                                          R"(", "RESULT_URL_RETRY_FIX": ")" + kFixUrl + "\"");
    }

    // Looks at the node's own flag only, and a null node counts as not shown. A visible button
    // under a hidden parent passes here but fails reachable().
    static bool shown(const engine::Node* node) { return node != nullptr && node->isVisible(); }

    // Shown with all its ancestors, so a tap can reach it.
    static bool reachable(const engine::Node* node)
    {
        // Climbs from the node to the root, since one hidden parent is enough to hide everything
        // under it. This matters for the prompts, whose buttons sit below other nodes.
        for (; node != nullptr; node = node->getParent()) {
            if (!node->isVisible()) {
                return false;
            }
        }
        return true;
    }

    // Returns false when the injector could not tap the node, so callers wrap it in ASSERT_TRUE
    // and stop there instead of failing later on a missing effect.
    bool tap(const engine::Node* node)
    {
        if (!_touches.tap(node)) {
            return false;
        }
        // One frame lets the press take effect while a timeline it started is still running, which
        // is why tests can read the timeline's name right after a tap.
        _driver.stepFrames(1);
        return true;
    }

    // Both sound counters grow over the whole test, so expectations are running totals: 1 after
    // the first opening of a prompt, 2 after the second.
    int decideSounds() const
    {
        return testsupport::audioCallCount(_audio, "playEffect", "sounds/web/se/dec.mp3");
    }
    int cancelSounds() const { return testsupport::audioCallCount(_audio, "playEffect", QOXPageLayer::kCancelSound); }
};

// The count sent as UNIT_CNT, which may be negative, and the number of buttons expected to be
// visible for it.
struct CountCase {
    int units;
    int shown;
};

class GachaUnitListCountTest : public GachaUnitListLayerTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(GachaUnitListCountTest, ShowsAButtonAndNewMarkPerDrawnUnitUpToTen)
{
    // A negative count would turn into a huge size, so it is raised to 0 here; -3 gives an empty
    // vector.
    std::vector<Unit> units = unitsOf(std::max(GetParam().units, 0));
    // Marks every other unit as new, so both outcomes are checked in one draw: of 4 units, indexes
    // 0 and 2 carry the mark and 1 and 3 do not.
    for (std::size_t i = 0; i < units.size(); i += 2) {
        units[i].isNew = true;
    }
    // A vector of units cannot express a negative count, so that document is written by hand with
    // "UNIT_CNT": -3 and no units.
    const std::string document = GetParam().units >= 0
                                     ? drawOf(units)
                                     : R"({"error_cd": 100000, "UNIT_CNT": )" + std::to_string(GetParam().units) + "}";
    GachaUnitListLayer* list = startAtList(document);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getShownUnitCount(), GetParam().shown);
    EXPECT_EQ(running(list), "start");
    // Runs over all the buttons, not just the drawn ones: unused buttons and marks must still
    // exist and be hidden. With 2 units, indexes 0 and 1 are visible and those from 2 on are not.
    for (int i = 0; i < GachaUnitListLayer::kUnitButtonCount; ++i) {
        engine::ControlButton* button = list->getUnitButton(i);
        ASSERT_NE(button, nullptr) << i;
        ASSERT_NE(list->getNewSprite(i), nullptr) << i;
        const bool drawn = i < GetParam().shown;
        EXPECT_EQ(button->isVisible(), drawn) << i;
        EXPECT_EQ(list->getNewSprite(i)->isVisible(), drawn && i % 2 == 0) << i;
        if (!drawn) {
            continue;
        }
        // The picture is set for the normal and the pressed state, so an icon does not change its
        // face while a finger is on it.
        for (engine::Control::State state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED}) {
            engine::Scale9Sprite* background = button->getBackgroundSpriteForState(state);
            ASSERT_NE(background, nullptr) << i;
            ASSERT_NE(background->getSpriteFrame(), nullptr) << i;
            ASSERT_NE(background->getSpriteFrame()->getTexture(), nullptr) << i;
            // Cards 1001 to 1003 have their icons; the others show the undefined picture.
            const std::string expected = i < 3 ? "card/ss/" + std::to_string(1001 + i) + ".png" : "undefined";
            // Compares by substring, so whatever directory stands before the file name does not
            // matter.
            EXPECT_NE(background->getSpriteFrame()->getTexture()->getPath().find(expected), std::string::npos)
                << i << " " << background->getSpriteFrame()->getTexture()->getPath();
        }
    }
}

// 12 goes past the last button and is cut to 10, while -3 and 0 both give a list with no visible
// button.
INSTANTIATE_TEST_SUITE_P(Counts, GachaUnitListCountTest,
                         ::testing::Values(CountCase{2, 2}, CountCase{4, 4}, CountCase{10, 10}, CountCase{12, 10}, CountCase{-3, 0},
                                           CountCase{0, 0}));

TEST_F(GachaUnitListLayerTest, ATappedIconOpensItsCardAboveTheHiddenListAndNextBringsTheListBack)
{
    GachaUnitListLayer* list = startAtList(drawOf(unitsOf(4)));
    ASSERT_NE(list, nullptr);
    // The opening timeline has to finish before the icon is tapped.
    ASSERT_TRUE(untilNotRunning(list, {"start"}));
    // Buttons count from 0 and names from 1, so button 2 opens the card with list index 2 and the
    // name "Unit 3".
    ASSERT_TRUE(tap(list->getUnitButton(2)));
    GachaResultLayer* card = topAs<GachaResultLayer>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getListIndex(), 2);
    EXPECT_EQ(labelText(card, "nameLabel"), "Unit 3");
    EXPECT_FALSE(list->isVisible());
    // The list stays on the stack beneath the card, hidden, so the depth is 3 with the card and 2
    // once it is gone.
    EXPECT_EQ(stackSize(), 3u);

    card->onPressToNext();
    _driver.stepFrames(1);
    // The same list object returns to the top; it is not built anew, though its opening timeline
    // plays again.
    EXPECT_EQ(topAs<GachaUnitListLayer>(), list);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(running(list), "start");
    EXPECT_EQ(stackSize(), 2u);
}

TEST_F(GachaUnitListLayerTest, ATapOnAButtonPastTheCountIsIgnored)
{
    GachaUnitListLayer* list = startAtList(drawOf(unitsOf(3)));
    ASSERT_NE(list, nullptr);
    // With 3 units the valid indexes are 0 to 2. This takes the first index past them, one in the
    // middle and the last button. The buttons are hidden and cannot be tapped, so the handler is
    // called directly.
    for (int i : {3, 7, 9}) {
        list->onPressToResult(list->getUnitButton(i));
        _driver.stepFrames(1);
        EXPECT_EQ(topAs<GachaUnitListLayer>(), list) << i;
    }
    // A sender that is no unit button is ignored too.
    list->onPressToResult(list->getReturnButton());
    list->onPressToResult(nullptr);
    _driver.stepFrames(1);
    EXPECT_EQ(topAs<GachaUnitListLayer>(), list);
    EXPECT_TRUE(list->isVisible());
}

TEST_F(GachaUnitListLayerTest, ReturnLeavesForTheResultUrl)
{
    GachaUnitListLayer* list = startAtList(drawOf(unitsOf(3), R"("SPEAK_STR": "Well drawn!")"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getTextLabel()->getString(), "Well drawn!");
    // Without IS_RETRY no prompt layer is made. The retry and fix buttons still exist, hidden, and
    // carry their titles, as the loop below reads them.
    EXPECT_EQ(list->getRetryLayer(), nullptr);
    ASSERT_TRUE(reachable(list->getReturnButton()));
    EXPECT_FALSE(shown(list->getRetryButton()));
    EXPECT_FALSE(shown(list->getFixButton()));
    for (engine::Control::State state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED,
                                         engine::Control::State::DISABLED, engine::Control::State::SELECTED}) {
        EXPECT_EQ(list->getReturnButton()->getTitleForState(state), "[return]");
        EXPECT_EQ(list->getRetryButton()->getTitleForState(state), "[again]");
        EXPECT_EQ(list->getFixButton()->getTitleForState(state), "[fix]");
    }
    ASSERT_TRUE(untilNotRunning(list, {"start"}));
    ASSERT_TRUE(tap(list->getReturnButton()));
    EXPECT_TRUE(handedOverTo(kResultUrl));
}

TEST_F(GachaUnitListLayerTest, WithoutAResultUrlReturnLeavesForTheDefault)
{
    // The document leaves out RESULT_URL, and the scene is moved on to the list directly without
    // playing the steps before it.
    GachaScene* scene = startDraw(R"({"error_cd": 100000, "UNIT_CNT": 2})");
    ASSERT_NE(scene, nullptr);
    scene->nextUnitListLayer();
    _driver.stepFrames(1);
    GachaUnitListLayer* list = topAs<GachaUnitListLayer>();
    ASSERT_NE(list, nullptr);
    list->onPressToReturn();
    EXPECT_TRUE(handedOverTo(GachaData::kDefaultResultUrl));
}

// ---- retry draws ------------------------------------------------------------------------------

TEST_F(GachaUnitListLayerTest, ARetryDrawOffersRetryAndFixInPlaceOfReturn)
{
    GachaUnitListLayer* list = startAtList(retryDraw(3));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(shown(list->getReturnButton()));
    EXPECT_TRUE(shown(list->getRetryButton()));
    EXPECT_TRUE(shown(list->getFixButton()));
    GachaRetryLayer* prompts = list->getRetryLayer();
    ASSERT_NE(prompts, nullptr);
    // The prompts are a child of the list and not a layer on the contents stack, so they share the
    // list's visibility.
    EXPECT_EQ(prompts->getParent(), list);
    for (engine::Control::State state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED,
                                         engine::Control::State::DISABLED, engine::Control::State::SELECTED}) {
        EXPECT_EQ(prompts->getRetryButton()->getTitleForState(state), "[yes]");
        EXPECT_EQ(prompts->getDecisionButton()->getTitleForState(state), "[yes]");
        EXPECT_EQ(prompts->getNotRetryButton()->getTitleForState(state), "[no]");
        EXPECT_EQ(prompts->getNotDecisionButton()->getTitleForState(state), "[no]");
    }
    // Closed prompts take no tap.
    EXPECT_FALSE(reachable(prompts->getRetryButton()));
    EXPECT_FALSE(reachable(prompts->getDecisionButton()));
}

// One prompt to run: the name ends up in the test's name, the flag picks the retry or the fix set
// of buttons, and the address is where confirming must lead.
struct PromptCase {
    const char* name;
    bool retry;
    const char* url;
};

// Lets one test body serve both prompts. Each helper picks the retry or the fix member by the
// parameter, so the steps below never name a particular prompt.
class GachaRetryPromptTest : public GachaUnitListLayerTest, public ::testing::WithParamInterface<PromptCase> {
protected:
    engine::ControlButton* opener(GachaUnitListLayer* list) const
    {
        return GetParam().retry ? list->getRetryButton() : list->getFixButton();
    }
    engine::ControlButton* confirm(GachaRetryLayer* prompts) const
    {
        return GetParam().retry ? prompts->getRetryButton() : prompts->getDecisionButton();
    }
    engine::ControlButton* decline(GachaRetryLayer* prompts) const
    {
        return GetParam().retry ? prompts->getNotRetryButton() : prompts->getNotDecisionButton();
    }
    // Timeline names are built from the step and the prompt: "start" becomes "start_retry" for the
    // retry prompt and "start_decision" for the fix prompt.
    std::string timeline(const char* what) const
    {
        return std::string(what) + (GetParam().retry ? "_retry" : "_decision");
    }
};

TEST_P(GachaRetryPromptTest, OpensClosesOpensAgainAndConfirms)
{
    GachaUnitListLayer* list = startAtList(retryDraw(3));
    ASSERT_NE(list, nullptr);
    GachaRetryLayer* prompts = list->getRetryLayer();
    ASSERT_NE(prompts, nullptr);
    ASSERT_TRUE(untilNotRunning(list, {"start"}));

    ASSERT_TRUE(tap(opener(list)));
    EXPECT_EQ(decideSounds(), 1);
    EXPECT_EQ(running(prompts), timeline("start"));
    // The prompt's buttons are tapped once it has finished opening; likewise the closing timeline
    // must end before the prompt counts as out of reach.
    ASSERT_TRUE(untilNotRunning(prompts, {timeline("start").c_str()}));
    ASSERT_TRUE(reachable(decline(prompts)));

    ASSERT_TRUE(tap(decline(prompts)));
    EXPECT_EQ(cancelSounds(), 1);
    EXPECT_EQ(running(prompts), timeline("end"));
    ASSERT_TRUE(untilNotRunning(prompts, {timeline("end").c_str()}));
    EXPECT_FALSE(reachable(confirm(prompts)));
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_GACHA);

    // Opening a second time shows that declining left the prompt usable and did not leave the
    // draw.
    ASSERT_TRUE(tap(opener(list)));
    EXPECT_EQ(decideSounds(), 2);
    ASSERT_TRUE(untilNotRunning(prompts, {timeline("start").c_str()}));
    // By now two decide sounds and one cancel sound have played, so the sum is 3 and must still be
    // 3 after confirming.
    const int sounds = decideSounds() + cancelSounds();
    ASSERT_TRUE(tap(confirm(prompts)));
    EXPECT_EQ(decideSounds() + cancelSounds(), sounds) << "confirming plays no sound";
    EXPECT_TRUE(handedOverTo(GetParam().url));
}

INSTANTIATE_TEST_SUITE_P(Prompts, GachaRetryPromptTest,
                         ::testing::Values(PromptCase{"Retry", true, kRetryUrl}, PromptCase{"Fix", false, kFixUrl}),
                         [](const ::testing::TestParamInfo<PromptCase>& info) { return info.param.name; });

TEST_F(GachaUnitListLayerTest, RetryAndFixOnADrawWithoutPromptsOnlySound)
{
    GachaUnitListLayer* list = startAtList(drawOf(unitsOf(2)));
    ASSERT_NE(list, nullptr);
    // Both buttons are hidden on such a draw, so their handlers are called directly. Each plays
    // the decide sound and, with no prompt layer to open, changes nothing else.
    list->onPressToRetry();
    list->onPressToFix();
    _driver.stepFrames(2);
    EXPECT_EQ(decideSounds(), 2);
    EXPECT_EQ(topAs<GachaUnitListLayer>(), list);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_GACHA);
}

TEST_F(GachaUnitListLayerTest, ARefusedRetryUrlEndsInTheContactAlert)
{
    GachaUnitListLayer* list =
        startAtList(drawOf(unitsOf(2), R"("IS_RETRY": 1, "RESULT_URL_RETRY": "javascript:go")"));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getRetryLayer(), nullptr);
    // Confirms without opening the prompt first, as only the handling of the address matters: the
    // javascript: address is refused, the gacha scene stays and an alert explains.
    list->getRetryLayer()->onPressToRetry();
    _driver.stepFrames(2);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_GACHA);
    EXPECT_EQ(alertText(), "[contact]");
}

// ---- the server's pictures --------------------------------------------------------------------

TEST_F(GachaUnitListLayerTest, TheServersPicturesReplaceTheLaidOutOnesAtTheirOwnSize)
{
    GachaUnitListLayer* list = startAtList(drawOf(
        unitsOf(2), R"("BACK_PATH": "phtml/sp/image/gacha/list_back.png", "NAVI_PATH": "phtml/sp/image/gacha/list_navi.png",
                       "PLATE_PATH": "phtml/sp/image/gacha/list_plate.png", "HEADER_PATH": "phtml/sp/image/gacha/list_header.png")"));
    ASSERT_NE(list, nullptr);
    struct Picture {
        engine::Sprite* sprite;
        const char* file;
        float width;
        float height;
    };
    // The files all differ in size, so a picture put on the wrong sprite fails. The texture
    // rectangle is checked as well as the path, because a sprite that kept its old rectangle would
    // show the new picture cropped or stretched.
    for (const Picture& p : {Picture{list->getBgSprite(), "list_back.png", 640, 960},
                             Picture{list->getNaviSprite(), "list_navi.png", 600, 100},
                             Picture{list->getPlateSprite(), "list_plate.png", 620, 360},
                             Picture{list->getHeaderSprite(), "list_header.png", 640, 120}}) {
        ASSERT_NE(p.sprite, nullptr) << p.file;
        ASSERT_NE(p.sprite->getTexture(), nullptr) << p.file;
        EXPECT_NE(p.sprite->getTexture()->getPath().find(p.file), std::string::npos) << p.file;
        EXPECT_FLOAT_EQ(p.sprite->getTextureRect().size.width, p.width) << p.file;
        EXPECT_FLOAT_EQ(p.sprite->getTextureRect().size.height, p.height) << p.file;
    }
    EXPECT_TRUE(list->getHeaderSprite()->isVisible());
}

// A path the list must not take a picture from; the name labels the test.
struct BadPathCase {
    const char* name;
    const char* path;
};

class GachaUnitListBadPathTest : public GachaUnitListLayerTest, public ::testing::WithParamInterface<BadPathCase> {};

TEST_P(GachaUnitListBadPathTest, LeavesEverySpriteAsLaidOut)
{
    const std::string path = GetParam().path;
    // The same path goes into all four picture members, so one document covers every sprite.
    GachaUnitListLayer* list = startAtList(drawOf(unitsOf(2), "\"BACK_PATH\": \"" + path + "\", \"NAVI_PATH\": \"" +
                                                                  path + "\", \"PLATE_PATH\": \"" + path +
                                                                  "\", \"HEADER_PATH\": \"" + path + "\""));
    ASSERT_NE(list, nullptr);
    for (engine::Sprite* sprite :
         {list->getBgSprite(), list->getNaviSprite(), list->getPlateSprite(), list->getHeaderSprite()}) {
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->getTexture(), nullptr);
        EXPECT_NE(sprite->getTexture()->getPath().find("images/common/empty.png"), std::string::npos)
            << sprite->getTexture()->getPath();
    }
    // The header is visible only when the server's picture was loaded; the other sprites are not
    // checked for visibility here.
    EXPECT_FALSE(list->getHeaderSprite()->isVisible());
    // The list still works to its end.
    list->onPressToReturn();
    EXPECT_TRUE(handedOverTo(kResultUrl));
}

// The paths are empty, absent, climbing out of the directory, absolute, or written with
// backslashes. In the last, four backslashes in the source are two in the JSON text and one in the
// path that is read.
INSTANTIATE_TEST_SUITE_P(Paths, GachaUnitListBadPathTest,
                         ::testing::Values(BadPathCase{"Empty", ""}, BadPathCase{"Missing", "phtml/none/nothing.png"},
                                           BadPathCase{"Parent", "../../../etc/passwd"},
                                           BadPathCase{"Absolute", "/etc/passwd"},
                                           BadPathCase{"Backslash", "phtml\\\\sp\\\\x.png"}),
                         [](const ::testing::TestParamInfo<BadPathCase>& info) { return info.param.name; });

TEST_F(GachaUnitListLayerTest, TheBackKeyDoesNothing)
{
    GachaUnitListLayer* list = startAtList(drawOf(unitsOf(3)));
    ASSERT_NE(list, nullptr);
    expectTheBackKeyIgnoredBy(list, list);
}

} // namespace
