/*
 * Plays the unit training direction from a server reply to the web page it leaves for. Each test
 * gives the loopback server a reply, enters UnitMixScene and steps frames by hand, reading the
 * state back through the contents layer: first the materials play, then the result layer runs its
 * timelines and ends in a loop. The last state turns from 0 to 1 once that loop has played
 * through, and only then does a touch leave for the result URL. The helpers look the layers up
 * afresh on each call, because layers come and go while frames run, and they answer with null or
 * "(none)" when one is absent.
 */
#include "Classes/EquipMenu/Make/Direction/DirectionSceneTestFixture.h"

#include "Core/Widget/KWSpriteGaugeOfCocosBuilder.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "UnitMenu/Mix/Direction/UnitMixData.h"
#include "UnitMenu/Mix/Direction/UnitMixLayer.h"
#include "UnitMenu/Mix/Direction/UnitMixMaterialLayer.h"
#include "UnitMenu/Mix/Direction/UnitMixResultLayer.h"
#include "UnitMenu/Mix/Direction/UnitMixScene.h"
#include "Web/WebScene.h"

#include "engine/base/Array.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Serves both as the address the scene asks for and as the server's route, so the two can't drift
// apart.
constexpr const char* kPath = "mix/result/1";

// Two level-ups, one skill level, no cap rise; two materials.
constexpr const char* kTwoLevelUps = R"({"error_cd": 100000, "RESULT_URL": "/mix/index", "CARD_COUNT": 2,
    "MATE_CARD_ID1": 10011, "MATE_CARD_ID2": 10012, "BASE_CARD_ID": 20312, "GET_EXP": 300, "BEFORE_EXP": 50,
    "EXP_FIRST": 0, "LV_NOW": 10, "LV_NOW_SKILL": 2, "UP_LV": 2, "UP_LV_SKILL": 1, "UP_LV_MAX": 0, "LV_MAX": 40,
    "LV_MAX_SKILL": 10, "EXP": "100,250,450", "HP": "500,20,30", "ATK": "100,5,0", "DEF": "80,0,4",
    "RE": "60,1,1", "SPD": "40,2,3"})";

class UnitMixLayerTest : public DirectionSceneTestFixture {
protected:
    // Both addresses are static and outlive their scenes, so without this a test could start with
    // the address an earlier one left behind.
    void TearDown() override
    {
        UnitMixScene::_accessUrl.clear();
        WebScene::_accessUrl.clear();
        DirectionSceneTestFixture::TearDown();
    }

    // The address and the route must both be in place before the scene is entered, as entering is
    // what uses them. Tests assert that the result isn't null before they go on.
    UnitMixScene* enterWith(const std::string& reply)
    {
        UnitMixScene::_accessUrl = kPath;
        _server.setRoute(kPath, reply);
        return enter<UnitMixScene>(scene_def::SCENE_UNIT_MIX);
    }

    // Null as soon as another scene runs, which is how the tests tell that the direction has been
    // left or is still there.
    static UnitMixScene* mixScene() { return dynamic_cast<UnitMixScene*>(director()->getRunningScene()); }

    // The direction's layer is the bottom one of the scene's stack. The count is checked first, so
    // an empty stack gives null.
    static UnitMixLayer* contents()
    {
        UnitMixScene* scene = mixScene();
        engine::Array* stack = scene != nullptr ? scene->getContentsLayerStack() : nullptr;
        return stack != nullptr && stack->count() > 0 ? dynamic_cast<UnitMixLayer*>(stack->getObjectAtIndex(0))
                                                      : nullptr;
    }

    static UnitMixResultLayer* result() { return contents() != nullptr ? contents()->getResultLayer() : nullptr; }

    // A missing label gives "(none)" and not an empty text, so a check for an empty label can't
    // pass just because the layer or the label is absent.
    static std::string label(UnitMixResultLayer::LabelId id)
    {
        engine::Label* node = result() != nullptr ? result()->getLabel(id) : nullptr;
        return node != nullptr ? node->getString() : "(none)";
    }

    // The name is empty while the result layer exists but runs no timeline, as during the
    // materials; "(none)" means there is no result layer or no animation manager.
    static std::string timeline()
    {
        engine::AnimationManager* manager = result() != nullptr ? result()->getAnimationManager() : nullptr;
        return manager != nullptr ? manager->getRunningSequenceName() : "(none)";
    }

    // Frames until the direction is done (the result's loop has played once); false when it is not
    // within the bound.
    bool untilDone(int maxFrames = 1200)
    {
        return _driver.stepUntil([] { return contents() != nullptr && contents()->getLastState() == 1; }, maxFrames);
    }

    // Frames, at 1/60 s, each after `watch` has looked at the layer.
    void stepWatching(int frames, const std::function<void()>& watch)
    {
        // Watching comes before stepping, so the state right after entering is seen too, while the
        // state after the last step is not.
        for (int i = 0; i < frames; ++i) {
            watch();
            _driver.stepFrames(1);
        }
    }

    // The web scene shows, and has asked the server for the result URL's page.
    bool leftFor(const std::string& path)
    {
        // The scene is checked once, without waiting, so callers step a few frames after the touch
        // to let the change happen. Only the request gets time, up to 600 frames.
        if (shownScene() == nullptr || shownScene()->getSceneId() != scene_def::SCENE_WEB) {
            return false;
        }
        return _driver.stepUntil([&] { return requestsTo(path) > 0; }, 600);
    }

    // Each timeline the result layer ran over the frames, in order.
    std::vector<std::string> timelinesOver(int frames)
    {
        std::vector<std::string> timelines;
        stepWatching(frames, [&] {
            const std::string now = timeline();
            // Equal names in a row are kept once, so a loop that keeps running is a single entry.
            // Two "levelup" runs back to back would also merge, which is why the tests that count
            // rises compare the labels as well.
            if (!now.empty() && (timelines.empty() || timelines.back() != now)) {
                timelines.push_back(now);
            }
        });
        return timelines;
    }

    // A failed ASSERT ends only this helper and not the calling test, so the test's own checks
    // still run afterwards.
    void pressSkip()
    {
        ASSERT_NE(contents(), nullptr);
        ASSERT_NE(contents()->getSkipButton(), nullptr);
        _touches.tap(contents()->getSkipButton());
    }

    testsupport::TouchInjector _touches{_driver};
};

// ---- the result layer ---------------------------------------------------------------------------

TEST_F(UnitMixLayerTest, NoLevelUpFillsTheGaugeThenEndsAndLoopsWithEmptyRises)
{
    // The band runs from 100 to 200: 150 before fills half of it and the 25 gained add a quarter,
    // so the bar must stop at 0.75.
    ASSERT_NE(enterWith(R"({"error_cd": 100000, "RESULT_URL": "/mix/index", "CARD_COUNT": 1, "GET_EXP": 25,
        "BEFORE_EXP": 150, "EXP_FIRST": 100, "LV_NOW": 7, "LV_NOW_SKILL": 3, "LV_MAX": 40, "LV_MAX_SKILL": 10,
        "EXP": "200", "HP": "300", "ATK": "90", "DEF": "70", "RE": "50", "SPD": "30"})"),
              nullptr);
    const std::vector<std::string> timelines = timelinesOver(400);
    EXPECT_EQ(timelines, (std::vector<std::string>{"start", "end", "loop"}));
    ASSERT_NE(result()->getExpBar(), nullptr);
    EXPECT_FLOAT_EQ(result()->getExpBar()->getGaugePerNow(), 0.75f);
    EXPECT_EQ(result()->getLevelUpsShown(), 0);
    EXPECT_EQ(contents()->getLastState(), 1);
    // Nothing rose, so the after, up and plus labels stay empty and the values remain in the
    // before labels.
    for (UnitMixResultLayer::LabelId id :
         {UnitMixResultLayer::LV_AFTER, UnitMixResultLayer::LV_UP, UnitMixResultLayer::SKILL_LV_AFTER,
          UnitMixResultLayer::SKILL_LV_UP, UnitMixResultLayer::HP_AFTER, UnitMixResultLayer::HP_UP,
          UnitMixResultLayer::AGI_AFTER, UnitMixResultLayer::AGI_UP, UnitMixResultLayer::LV_MAX_AFTER,
          UnitMixResultLayer::LV_MAX_UP, UnitMixResultLayer::LV_PLUS, UnitMixResultLayer::HP_PLUS}) {
        EXPECT_EQ(label(id), "") << UnitMixResultLayer::kLabelNames[id];
    }
    EXPECT_EQ(label(UnitMixResultLayer::LV_BEFORE), "7");
    EXPECT_EQ(label(UnitMixResultLayer::HP_BEFORE), "300");
    EXPECT_EQ(label(UnitMixResultLayer::AGI_BEFORE), "30");
    EXPECT_EQ(label(UnitMixResultLayer::SKILL_LV_BEFORE), "3");
    EXPECT_EQ(label(UnitMixResultLayer::SKILL_LV_MAX), "/10");
    EXPECT_EQ(label(UnitMixResultLayer::LV_MAX_BEFORE), "40");
}

TEST_F(UnitMixLayerTest, EachLevelUpShowsItsBandsValuesAndTheFinalLabelsFollowTheTable)
{
    ASSERT_NE(enterWith(kTwoLevelUps), nullptr);
    // What the labels show while each "levelup" plays, in order.
    std::vector<std::string> levelups;
    // Cleared whenever another timeline runs, so a later "levelup" is recorded even if it shows
    // the same text as the one before.
    std::string last;
    stepWatching(900, [&] {
        if (timeline() != "levelup") {
            last.clear();
            return;
        }
        // During a level-up the before labels already hold the new value and the plus labels the
        // rise. The closing bar makes an empty last plus label visible in the comparison.
        const std::string shown = label(UnitMixResultLayer::LV_BEFORE) + " " + label(UnitMixResultLayer::LV_PLUS) +
                                  " hp " + label(UnitMixResultLayer::HP_BEFORE) + label(UnitMixResultLayer::HP_PLUS) +
                                  " atk " + label(UnitMixResultLayer::STR_BEFORE) +
                                  label(UnitMixResultLayer::STR_PLUS) + "|";
        if (shown != last) {
            levelups.push_back(shown);
            last = shown;
        }
    });
    // The second level-up adds 0 to ATK, so its plus label is empty and does not read "+0".
    EXPECT_EQ(levelups, (std::vector<std::string>{"11 +1 hp 520+20 atk 105+5|", "12 +1 hp 550+30 atk 105|"}));
    EXPECT_EQ(contents()->getLastState(), 1);
    EXPECT_EQ(timeline(), "loop");

    struct Final {
        UnitMixResultLayer::LabelId id;
        const char* text;
    };
    // The up labels give the whole gain over both levels: HP goes from 500 to 550 for "+50", and
    // AGI from 40 by 2 and 3 to 45 for "+5". A value that rose moves from its before label to its
    // after label; the cap didn't rise, so 40 stays in the before label.
    const Final finals[] = {
        {UnitMixResultLayer::LV_BEFORE, ""},          {UnitMixResultLayer::LV_AFTER, "12"},
        {UnitMixResultLayer::LV_UP, "+2"},            {UnitMixResultLayer::SKILL_LV_BEFORE, ""},
        {UnitMixResultLayer::SKILL_LV_AFTER, "3"},    {UnitMixResultLayer::SKILL_LV_UP, "+1"},
        {UnitMixResultLayer::HP_BEFORE, ""},          {UnitMixResultLayer::HP_AFTER, "550"},
        {UnitMixResultLayer::HP_UP, "+50"},           {UnitMixResultLayer::STR_AFTER, "105"},
        {UnitMixResultLayer::STR_UP, "+5"},           {UnitMixResultLayer::DEF_AFTER, "84"},
        {UnitMixResultLayer::DEF_UP, "+4"},           {UnitMixResultLayer::RECOVER_AFTER, "62"},
        {UnitMixResultLayer::RECOVER_UP, "+2"},       {UnitMixResultLayer::AGI_AFTER, "45"},
        {UnitMixResultLayer::AGI_UP, "+5"},           {UnitMixResultLayer::LV_MAX_BEFORE, "40"},
        {UnitMixResultLayer::LV_MAX_AFTER, ""},       {UnitMixResultLayer::LV_MAX_UP, ""},
    };
    for (const Final& f : finals) {
        EXPECT_EQ(label(f.id), f.text) << UnitMixResultLayer::kLabelNames[f.id];
    }
}

TEST_F(UnitMixLayerTest, SkillUpsThenACapRiseEachPlayTheirTimeline)
{
    // Three skill levels from 4 must give three "skillup" runs, to 5, 6 and 7, and the cap rise of
    // 5 from 50 comes after them as one "levelmaxup". UP_LV 0 keeps level-ups out of the sequence.
    ASSERT_NE(enterWith(R"({"error_cd": 100000, "RESULT_URL": "/mix/index", "CARD_COUNT": 1, "GET_EXP": 10,
        "BEFORE_EXP": 50, "EXP_FIRST": 0, "LV_NOW": 50, "LV_NOW_SKILL": 4, "UP_LV": 0, "UP_LV_SKILL": 3,
        "UP_LV_MAX": 5, "LV_MAX": 50, "LV_MAX_SKILL": 10, "EXP": "100", "HP": "900"})"),
              nullptr);
    std::vector<std::string> rises;
    stepWatching(900, [&] {
        const std::string now = timeline();
        if (now != "skillup" && now != "levelmaxup") {
            return;
        }
        const std::string shown = now + " " + label(UnitMixResultLayer::SKILL_LV_BEFORE) +
                                  label(UnitMixResultLayer::SKILL_LV_PLUS) + " " +
                                  label(UnitMixResultLayer::LV_MAX_BEFORE) + label(UnitMixResultLayer::LV_MAX_PLUS);
        // A timeline lasts many frames, so only a changed text is recorded. The skill level in it
        // keeps the three runs of the same name apart.
        if (rises.empty() || rises.back() != shown) {
            rises.push_back(shown);
        }
    });
    EXPECT_EQ(rises, (std::vector<std::string>{"skillup 5+1 50", "skillup 6+1 50", "skillup 7+1 50",
                                               "levelmaxup 7 55+5"}));
    EXPECT_EQ(timeline(), "loop");
    EXPECT_EQ(label(UnitMixResultLayer::SKILL_LV_AFTER), "7");
    EXPECT_EQ(label(UnitMixResultLayer::SKILL_LV_UP), "+3");
    EXPECT_EQ(label(UnitMixResultLayer::LV_MAX_AFTER), "55");
    EXPECT_EQ(label(UnitMixResultLayer::LV_MAX_UP), "+5");
    EXPECT_EQ(label(UnitMixResultLayer::LV_AFTER), "");
    // The cap mark compares with the cap before the rise: level 50 of cap 50 keeps it.
    ASSERT_NE(result()->getLvMaxSprite(), nullptr);
    EXPECT_TRUE(result()->getLvMaxSprite()->isVisible());
}

TEST_F(UnitMixLayerTest, AFailedTrainingGoesFromItsStartToItsLoopWithTheFinalLabels)
{
    // IS_SUCCESS 0 selects the failed pair of timelines, with no "end" between them. The gauge
    // still takes the gained points: 20 of a band of 100 gives 0.2.
    ASSERT_NE(enterWith(R"({"error_cd": 100000, "RESULT_URL": "/mix/index", "IS_SUCCESS": 0, "CARD_COUNT": 1,
        "GET_EXP": 20, "BEFORE_EXP": 0, "EXP_FIRST": 0, "LV_NOW": 3, "UP_LV": 0, "EXP": "100", "HP": "100"})"),
              nullptr);
    const std::vector<std::string> timelines = timelinesOver(400);
    EXPECT_EQ(timelines, (std::vector<std::string>{"start_failed", "loop_failed"}));
    EXPECT_FLOAT_EQ(result()->getExpBar()->getGaugePerNow(), 0.2f);
    EXPECT_EQ(contents()->getLastState(), 1);
}

TEST_F(UnitMixLayerTest, TheMaterialLayoutOfTheCountShowsOnlyThatManyPictures)
{
    // A fourth id is given on purpose: CARD_COUNT decides how many pictures show, not the ids
    // present, so index 3 must give null.
    ASSERT_NE(enterWith(R"({"error_cd": 100000, "CARD_COUNT": 3, "MATE_CARD_ID1": 10011, "MATE_CARD_ID2": 10012,
        "MATE_CARD_ID3": 10013, "MATE_CARD_ID4": 10014, "BASE_CARD_ID": 20312})"),
              nullptr);
    auto* materials = dynamic_cast<UnitMixMaterialLayer*>(contents()->getMaterialLayer());
    ASSERT_NE(materials, nullptr);
    ASSERT_NE(materials->getMaterialSpriteArray(), nullptr);
    EXPECT_EQ(materials->getMaterialSpriteArray()->count(), 3u);
    EXPECT_EQ(materials->getMaterialSprite(3), nullptr);
    ASSERT_NE(materials->getMaterialSprite(2), nullptr);
    // The card pictures of the pack, not the layout's one-pixel empty picture.
    for (engine::Sprite* sprite : {materials->getMaterialSprite(0), materials->getMaterialSprite(2),
                                   materials->getUnitSprite()}) {
        ASSERT_NE(sprite->getTexture(), nullptr);
        EXPECT_GT(sprite->getTexture()->getPixelsWide(), 1);
    }
    // The result layer is already built while the materials play but isn't attached yet; it
    // becomes a child of the contents layer when its turn comes.
    EXPECT_EQ(result()->getParent(), nullptr);
}

// A CARD_COUNT for which there is no material layout: none, below zero, or more than the ten ids a
// record holds.
struct LayoutlessCase {
    const char* name;
    int count;
};

// The second base adds the parameter to the existing fixture, so these cases use the same helpers
// as the plain tests.
class UnitMixLayoutlessTest : public UnitMixLayerTest, public ::testing::WithParamInterface<LayoutlessCase> {};

TEST_P(UnitMixLayoutlessTest, ACountWithoutALayoutStartsWithTheResult)
{
    const std::string reply = R"({"error_cd": 100000, "RESULT_URL": "/mix/index", "CARD_COUNT": )" +
                              std::to_string(GetParam().count) + "}";
    ASSERT_NE(enterWith(reply), nullptr);
    ASSERT_NE(contents(), nullptr);
    // With no material layer to wait for, the result must be attached at once; otherwise the
    // direction would never reach its loop and couldn't be left.
    EXPECT_EQ(contents()->getMaterialLayer(), nullptr);
    ASSERT_NE(result(), nullptr);
    EXPECT_EQ(result()->getParent(), contents());
    EXPECT_TRUE(untilDone());
}

INSTANTIATE_TEST_SUITE_P(Counts, UnitMixLayoutlessTest,
                         ::testing::Values(LayoutlessCase{"None", 0}, LayoutlessCase{"Negative", -2},
                                           LayoutlessCase{"Eleven", 11}),
                         [](const ::testing::TestParamInfo<LayoutlessCase>& info) {
                             // gtest needs these names to be unique within the suite and free of
                             // spaces and punctuation, hence a word for each case and not the
                             // number itself.
                             return std::string(info.param.name);
                         });

TEST_F(UnitMixLayerTest, AResultLayoutThatDoesNotLoadIsDoneSoTheNextTouchLeaves)
{
    // The broken layout has to be written before the scene is entered, since the result layer is
    // built while the scene is set up.
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(_dir.file("pack/ccbi/unitmix")));
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        "not a layout", _dir.file("pack/ccbi/unitmix/UnitMixResultLayer.ccbi")));
    ASSERT_NE(enterWith(kTwoLevelUps), nullptr);
    ASSERT_NE(contents(), nullptr);
    EXPECT_EQ(result(), nullptr);
    // The materials still play to their end. After them there is no loop to wait for, so the last
    // state must become 1 by itself, or each touch would go on being ignored.
    _driver.stepUntil([] { return contents() != nullptr && contents()->getMaterialLayer() == nullptr; }, 300);
    EXPECT_EQ(contents()->getLastState(), 1);
    _touches.tap(engine::Vec2(320, 300));
    _driver.stepFrames(2);
    ASSERT_NE(shownScene(), nullptr);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_WEB);
}

// ---- the contents layer ---------------------------------------------------------------------------

TEST_F(UnitMixLayerTest, TouchesBeforeTheLoopDoNothingAndTheFirstOneAfterLeavesWithTheResultUrl)
{
    ASSERT_NE(enterWith(kTwoLevelUps), nullptr);
    // Six touches 20 frames apart cover 120 frames, about two seconds, which must stay shorter
    // than the whole direction for the checks to hold.
    for (int i = 0; i < 6; ++i) {
        _touches.tap(engine::Vec2(320, 300));
        _driver.stepFrames(20);
        ASSERT_NE(mixScene(), nullptr) << "touch " << i;
    }
    EXPECT_EQ(contents()->getLastState(), 0);
    ASSERT_TRUE(untilDone());
    _touches.tap(engine::Vec2(320, 300));
    _driver.stepFrames(2);
    // RESULT_URL has a leading slash, "/mix/index", while the server records the request without
    // it.
    EXPECT_TRUE(leftFor("mix/index"));
}

TEST_F(UnitMixLayerTest, SkipDuringTheMaterialsShowsTheFinalResultAndASecondPressIsDebounced)
{
    ASSERT_NE(enterWith(kTwoLevelUps), nullptr);
    // Ten frames are few enough that the materials are still playing when skip is pressed, which
    // the next check confirms.
    _driver.stepFrames(10);
    ASSERT_NE(contents()->getMaterialLayer(), nullptr);
    pressSkip();
    EXPECT_EQ(contents()->getMaterialLayer(), nullptr);
    // Skipping drops the material layer and attaches the result in the same step, straight in its
    // "loop" timeline with the final labels.
    ASSERT_EQ(result()->getParent(), contents());
    EXPECT_EQ(timeline(), "loop");
    EXPECT_EQ(label(UnitMixResultLayer::LV_AFTER), "12");
    EXPECT_EQ(label(UnitMixResultLayer::HP_UP), "+50");
    // Not done until the loop has played once; a press inside the half second changes nothing.
    EXPECT_EQ(contents()->getLastState(), 0);
    // Ten frames are a sixth of a second, well inside the half second in which a second press is
    // ignored.
    _driver.stepFrames(10);
    pressSkip();
    ASSERT_NE(mixScene(), nullptr);
    EXPECT_EQ(contents()->getLastState(), 0);
    ASSERT_TRUE(untilDone(120));
    // Past the half second: the press leaves.
    pressSkip();
    _driver.stepFrames(2);
    EXPECT_TRUE(leftFor("mix/index"));
}

TEST_F(UnitMixLayerTest, SkipDuringTheResultFinishesItAgainWithTheSameValues)
{
    ASSERT_NE(enterWith(kTwoLevelUps), nullptr);
    // Stops in the middle of the first level-up, so the skip has to jump over the remaining one
    // too; the count of 2 shows that both were taken as shown.
    ASSERT_TRUE(_driver.stepUntil([] { return timeline() == "levelup"; }, 600));
    pressSkip();
    EXPECT_EQ(timeline(), "loop");
    EXPECT_EQ(result()->getLevelUpsShown(), 2);
    EXPECT_EQ(label(UnitMixResultLayer::LV_AFTER), "12");
    // Forty frames are past the half second, so this press is accepted and finishes the result a
    // second time. The gain must still read "+2", not be added again, and the last state stays 0
    // until the loop has played.
    _driver.stepFrames(40);
    pressSkip();
    EXPECT_EQ(timeline(), "loop");
    EXPECT_EQ(label(UnitMixResultLayer::LV_AFTER), "12");
    EXPECT_EQ(label(UnitMixResultLayer::LV_UP), "+2");
    EXPECT_EQ(contents()->getLastState(), 0);
    EXPECT_TRUE(untilDone(120));
}

TEST_F(UnitMixLayerTest, TheBackKeyChangesNothing)
{
    ASSERT_NE(enterWith(kTwoLevelUps), nullptr);
    KeyEventHandleLayer* keys = mixScene()->getHandleLayer();
    ASSERT_NE(keys, nullptr);
    // The key layer holds its target as an observer pointer. The cast gives the contents layer's
    // address as that same base, so that the two can be compared.
    EXPECT_EQ(keys->getTargetObserver(), static_cast<KeyEventHandleLayerObserver*>(contents()));
    // The contents layer receives the key, yet no dialog or alert may open and the direction must
    // run on to its end.
    _touches.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(2);
    ASSERT_NE(mixScene(), nullptr);
    EXPECT_EQ(mixScene()->getDisplayedModalLayer(), nullptr);
    EXPECT_EQ(alertOnScreen(), nullptr);
    EXPECT_TRUE(untilDone());
}

// A RESULT_URL that must not be opened. The text is pasted into the JSON as it stands, so a case
// can't hold quotes or backslashes.
struct RefusedUrlCase {
    const char* name;
    const char* url;
};

class UnitMixRefusedUrlTest : public UnitMixLayerTest, public ::testing::WithParamInterface<RefusedUrlCase> {};

TEST_P(UnitMixRefusedUrlTest, EndsInTheContactAlertAsAnUnreadableReply)
{
    // CARD_COUNT 0 leaves out the materials, so the test reaches the leaving touch sooner.
    const std::string reply = std::string(R"({"error_cd": 100000, "CARD_COUNT": 0, "RESULT_URL": ")") +
                              GetParam().url + "\"}";
    ASSERT_NE(enterWith(reply), nullptr);
    ASSERT_TRUE(untilDone());
    _touches.tap(engine::Vec2(320, 300));
    _driver.stepFrames(2);
    ASSERT_NE(mixScene(), nullptr);
    EXPECT_EQ(alertText(), "[contact]");
    // The web scene's address must stay empty: the URL is turned down before it is handed over,
    // not after the scene has changed.
    EXPECT_EQ(WebScene::_accessUrl, "");
    // A second touch adds no second alert.
    _touches.tap(engine::Vec2(320, 300));
    int alerts = 0;
    for (engine::Node* child : mixScene()->getChildren()) {
        // The comparison adds 1 for each child that is an alert and 0 for the others.
        alerts += dynamic_cast<KWAlertLayer*>(child) != nullptr;
    }
    EXPECT_EQ(alerts, 1);
}

// One case for each way to be refused: another host, no address, a scheme that isn't a page, and
// two native actions that this scene doesn't accept.
INSTANTIATE_TEST_SUITE_P(Urls, UnitMixRefusedUrlTest,
                         ::testing::Values(RefusedUrlCase{"OtherHost", "https://evil.example/x"},
                                           RefusedUrlCase{"Empty", ""},
                                           RefusedUrlCase{"Javascript", "javascript:alert(1)"},
                                           RefusedUrlCase{"NativeActionNotAllowed", "native://reset/"},
                                           RefusedUrlCase{"ABattle", "native://battle/12"}),
                         [](const ::testing::TestParamInfo<RefusedUrlCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
