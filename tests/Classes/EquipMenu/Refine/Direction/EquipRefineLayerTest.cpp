/*
 * Plays the equipment-refining direction from scripted replies and follows it to the result page.
 * IS_SUCCESS and NUM decide the course: a layer shows the tries one after another, and on a
 * success a second layer takes its place and shows the values before and after. The contents layer
 * holds whichever of the two is current, and the helpers find it anew on each call. A touch
 * finishes what is playing, starts the next try or, in the last state, leaves for the web scene.
 * Further tests cover the skip buttons, the value labels, the back key, a refused result address
 * and a tries layout that cannot be read.
 */
#include "Classes/EquipMenu/Make/Direction/DirectionSceneTestFixture.h"

#include "EquipMenu/Refine/Direction/EquipRefineLayer.h"
#include "EquipMenu/Refine/Direction/EquipRefineMissLayer.h"
#include "EquipMenu/Refine/Direction/EquipRefineScene.h"
#include "EquipMenu/Refine/Direction/EquipRefineSuccessLayer.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "Web/WebScene.h"

#include "engine/base/Array.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "support/AudioRecording.h"
#include "support/TempAppDir.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kPath = "eq/refine/result/5";
// The server reports paths without the leading slash that RESULT_URL has in the reply.
constexpr const char* kResultPath = "eq/refine/done";

// Puts the given fields behind a good reply's fixed ones. The comma is added only when there are
// fields, since a trailing comma would make the JSON invalid.
std::string replyWith(const std::string& fields)
{
    return R"({"error_cd": 100000, "RESULT_URL": "/eq/refine/done", "M_EQ_ID": 7001, "LV_MAX": 10)" +
           (fields.empty() ? std::string() : ", " + fields) + "}";
}

// What one try looked like once its "start" and "miss" had played.
struct TryShown {
    int number;
    bool numberShown;
    bool missShown;
    bool nextShown;
    // Lets whole vectors of tries be compared in one EXPECT_EQ.
    bool operator==(const TryShown&) const = default;
};

// Used by googletest to print a mismatch; {1, true, false, true} comes out as "{try 1 numbered
// next}".
std::ostream& operator<<(std::ostream& out, const TryShown& shown)
{
    return out << "{try " << shown.number << (shown.numberShown ? " numbered" : "") << (shown.missShown ? " miss" : "")
               << (shown.nextShown ? " next" : "") << "}";
}

class EquipRefineLayerTest : public DirectionSceneTestFixture {
protected:
    // Both paths are static and would still be set when the next test begins.
    void TearDown() override
    {
        EquipRefineScene::_accessUrl.clear();
        WebScene::_accessUrl.clear();
        DirectionSceneTestFixture::TearDown();
    }

    // The route is set before entering, because the scene sends its request on entry and enter
    // waits for the answer.
    EquipRefineScene* enterWith(const std::string& reply)
    {
        EquipRefineScene::_accessUrl = kPath;
        _server.setRoute(kPath, reply);
        return enter<EquipRefineScene>(scene_def::SCENE_EQUIP_REFINE);
    }

    // Null once another scene runs or while the stack is empty, which makes the helpers built on
    // it answer null or false after the scene has been left.
    static EquipRefineLayer* contents()
    {
        auto* scene = dynamic_cast<EquipRefineScene*>(director()->getRunningScene());
        engine::Array* stack = scene != nullptr ? scene->getContentsLayerStack() : nullptr;
        return stack != nullptr && stack->count() > 0 ? dynamic_cast<EquipRefineLayer*>(stack->getObjectAtIndex(0))
                                                      : nullptr;
    }

    // Casts the same content layer as success() does, so at most one of the two is non-null. Both
    // are null when there is no content layer, as after a failure whose tries layout did not load.
    static EquipRefineMissLayer* tries()
    {
        return contents() != nullptr ? dynamic_cast<EquipRefineMissLayer*>(contents()->getContentLayer()) : nullptr;
    }

    static EquipRefineSuccessLayer* success()
    {
        return contents() != nullptr ? dynamic_cast<EquipRefineSuccessLayer*>(contents()->getContentLayer()) : nullptr;
    }

    static bool lastState() { return contents() != nullptr && contents()->getLastState(); }

    // An empty sequence name means that no timeline is running, so everything the try had to show
    // has been shown.
    static bool idle(BattleResultLayoutLayer* layer)
    {
        return layer != nullptr && layer->getAnimationManager() != nullptr &&
               layer->getAnimationManager()->getRunningSequenceName().empty();
    }

    static std::string label(EquipRefineSuccessLayer::Row row, EquipRefineSuccessLayer::Column column)
    {
        engine::Label* shown = success() != nullptr ? success()->getLabel(row, column) : nullptr;
        return shown != nullptr ? shown->getString() : "(no label)";
    }

    // Asks for visibility as well as a real picture: a sprite can be hidden with its texture set,
    // or visible with the layout's one-pixel placeholder.
    static bool shownPicture(engine::Sprite* sprite)
    {
        return sprite != nullptr && sprite->isVisible() && sprite->getTexture() != nullptr &&
               sprite->getTexture()->getPixelsWide() > 1;
    }

    // A button counts as gone only when it is both hidden and scaled to 0. A missing button does
    // not count, so a layout without one fails the check.
    static bool buttonGone(engine::ControlButton* button)
    {
        return button != nullptr && !button->isVisible() && button->getScale() == 0.0f;
    }

    bool stillInTheScene() const
    {
        return shownScene() != nullptr && shownScene()->getSceneId() == scene_def::SCENE_EQUIP_REFINE;
    }

    // The scene change gets two frames, then the web scene has up to 600 more to send its request
    // for the result page.
    bool leftForTheResultPage()
    {
        _driver.stepFrames(2);
        if (shownScene() == nullptr || shownScene()->getSceneId() != scene_def::SCENE_WEB) {
            return false;
        }
        return _driver.stepUntil([&] { return requestsTo(kResultPath) > 0; }, 600);
    }

    void tap() { _touches.tap(engine::Vec2(320, 200)); }

    // Lets each try play out and taps on, until the last state; what each try showed.
    std::vector<TryShown> playTries()
    {
        std::vector<TryShown> shown;
        // The 12 rounds bound the loop in case the last state never comes; the longest case in the
        // table has three tries.
        for (int round = 0; round < 12 && !lastState(); ++round) {
            EquipRefineMissLayer* layer = tries();
            // With the success swapped in there is no tries layer any more, which ends the list.
            if (layer == nullptr) {
                break;
            }
            // Reads the try only after its timelines have stopped, because the miss label and the
            // next sign are not settled before that.
            EXPECT_TRUE(_driver.stepUntil([] { return idle(tries()); }, 300));
            shown.push_back({layer->getCurrentTry(), shownPicture(layer->getNumSprite()),
                             layer->getMissLabel() != nullptr && layer->getMissLabel()->isVisible(),
                             layer->getNextSprite() != nullptr && layer->getNextSprite()->isVisible()});
            // In the last state a tap would leave the scene, and the caller still has checks to
            // make there.
            if (!lastState()) {
                tap();
            }
        }
        return shown;
    }

    testsupport::TouchInjector _touches{_driver};
};

// (IS_SUCCESS, NUM) against the tries shown and how the refine ends.
struct SequenceCase {
    const char* name;
    std::string fields;
    std::vector<TryShown> tries;
    // Whether the success layer follows the listed tries.
    bool successShown;
    // Whether that layer shows a try number, which takes a NUM of at least 1.
    bool successNumbered;
};

// The last try of a success is the success layer itself: NUM 3 lists the tries 1 and 2, and NUM 1
// lists none. A failure lists each try, and only the last one shows the miss label and no next
// sign. With NUM 0 a failure still plays one try, without a number.
const SequenceCase kSequences[] = {
    {"SuccessOneTry", R"("IS_SUCCESS": 1, "NUM": 1)", {}, true, true},
    {"SuccessNoTries", R"("IS_SUCCESS": 1, "NUM": 0)", {}, true, false},
    {"SuccessNoCount", R"("IS_SUCCESS": 1)", {}, true, false},
    {"SuccessTwoTries", R"("IS_SUCCESS": 1, "NUM": 2)", {{1, true, false, true}}, true, true},
    {"SuccessThreeTries", R"("IS_SUCCESS": 1, "NUM": 3)", {{1, true, false, true}, {2, true, false, true}}, true, true},
    {"FailureOneTry", R"("IS_SUCCESS": 0, "NUM": 1)", {{1, true, true, false}}, false, false},
    {"FailureThreeTries", R"("IS_SUCCESS": 0, "NUM": 3)",
     {{1, true, false, true}, {2, true, false, true}, {3, true, true, false}}, false, false},
    {"FailureNoTries", R"("IS_SUCCESS": 0, "NUM": 0)", {{1, false, true, false}}, false, false},
    // Only 1 counts as a success.
    {"OtherFlagThreeTries", R"("IS_SUCCESS": 2, "NUM": 3)",
     {{1, true, false, true}, {2, true, false, true}, {3, true, true, false}}, false, false},
};

class EquipRefineSequenceTest : public EquipRefineLayerTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(EquipRefineSequenceTest, TheTriesAndTheEndAreTheTables)
{
    const SequenceCase& c = GetParam();
    ASSERT_NE(enterWith(replyWith(c.fields)), nullptr);
    ASSERT_NE(contents(), nullptr);
    // Plays the tries to their end, so the checks below look at the state after them.
    EXPECT_EQ(playTries(), c.tries);
    if (c.successShown) {
        ASSERT_NE(success(), nullptr);
        EXPECT_EQ(success()->getParent(), contents());
        EXPECT_EQ(shownPicture(success()->getNumSprite()), c.successNumbered);
        // Without a number to show, the success layer offers no skip button either.
        EXPECT_EQ(buttonGone(success()->getSkipButton()), !c.successNumbered);
        EXPECT_TRUE(shownPicture(success()->getEquipSprite()));
        // The success has only just begun; the last state must wait until its timeline has played.
        EXPECT_FALSE(lastState());
        ASSERT_TRUE(_driver.stepUntil([] { return lastState(); }, 300));
    } else {
        EXPECT_EQ(success(), nullptr);
        ASSERT_NE(tries(), nullptr);
        // A failure stays on its last try, which has ended, and the skip button has been taken
        // away with it.
        EXPECT_TRUE(tries()->isEnd());
        EXPECT_TRUE(buttonGone(tries()->getSkipButton()));
    }
    EXPECT_TRUE(stillInTheScene());
    tap();
    EXPECT_TRUE(leftForTheResultPage());
}

INSTANTIATE_TEST_SUITE_P(Table, EquipRefineSequenceTest, ::testing::ValuesIn(kSequences),
                         [](const ::testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });

TEST_F(EquipRefineLayerTest, ATryNumberAndTheEquipmentShowTheirPictures)
{
    ASSERT_NE(enterWith(replyWith(R"("IS_SUCCESS": 0, "NUM": 3)")), nullptr);
    ASSERT_NE(tries(), nullptr);
    EXPECT_TRUE(shownPicture(tries()->getEquipSprite()));
    EXPECT_EQ(EquipRefineMissLayer::equipPictureOf(7001), "phtml/sp/image/eq/ss/7001.png");
    EXPECT_EQ(EquipRefineMissLayer::numberPictureOf(3), "phtml/img/swf/equiprefine/3.png");
    // The first of three tries is still playing, so there is no miss yet and skipping is still
    // possible.
    EXPECT_FALSE(tries()->getMissLabel()->isVisible());
    EXPECT_FALSE(buttonGone(tries()->getSkipButton()));
}

TEST_F(EquipRefineLayerTest, ATouchDuringATrysStartFinishesItAndTheNextTouchStartsTheNextTry)
{
    ASSERT_NE(enterWith(replyWith(R"("IS_SUCCESS": 0, "NUM": 3)")), nullptr);
    _driver.stepFrames(5);
    // The first touch only completes the running try; the number stays 1 until the next touch.
    tap();
    _driver.stepFrames(2);
    ASSERT_NE(tries(), nullptr);
    EXPECT_TRUE(tries()->isTryFinished());
    EXPECT_EQ(tries()->getCurrentTry(), 1);
    // The next try plays "start" again from its beginning.
    tap();
    EXPECT_EQ(tries()->getCurrentTry(), 2);
    EXPECT_FALSE(tries()->isTryFinished());
    EXPECT_EQ(tries()->getAnimationManager()->getRunningSequenceName(), "start");
    // The next sign belongs to a finished try, so it has to be hidden again when a new one starts.
    EXPECT_FALSE(tries()->getNextSprite()->isVisible());
}

TEST_F(EquipRefineLayerTest, SkipOnAFailureJumpsToTheLastTryFinished)
{
    ASSERT_NE(enterWith(replyWith(R"("IS_SUCCESS": 0, "NUM": 3)")), nullptr);
    _driver.stepFrames(5);
    ASSERT_NE(tries(), nullptr);
    _touches.tap(tries()->getSkipButton());
    _driver.stepFrames(2);
    // Jumps from try 1 straight to NUM, passing over try 2.
    EXPECT_EQ(tries()->getCurrentTry(), 3);
    EXPECT_TRUE(tries()->isEnd());
    // The last state is reached before the miss has finished playing, so the label is checked only
    // after the wait below.
    EXPECT_TRUE(lastState());
    EXPECT_TRUE(buttonGone(tries()->getSkipButton()));
    ASSERT_TRUE(_driver.stepUntil([] { return idle(tries()); }, 300));
    EXPECT_TRUE(tries()->getMissLabel()->isVisible());
    EXPECT_FALSE(tries()->getNextSprite()->isVisible());
    tap();
    EXPECT_TRUE(leftForTheResultPage());
}

TEST_F(EquipRefineLayerTest, SkipOnASuccessSwapsInTheSuccessAtItsEndWithItsSound)
{
    ASSERT_NE(enterWith(replyWith(R"("IS_SUCCESS": 1, "NUM": 3, "B_HP": 120, "A_HP": 150)")), nullptr);
    _driver.stepFrames(5);
    ASSERT_NE(tries(), nullptr);
    // Counted before the skip, so that only the sounds added afterwards are measured.
    const int before = testsupport::audioCallCount(_audio, "playEffect", "se_cancel");
    _touches.tap(tries()->getSkipButton());
    ASSERT_NE(success(), nullptr);
    EXPECT_TRUE(success()->isSkipped());
    EXPECT_TRUE(buttonGone(success()->getSkipButton()));
    // The skip puts the success at its end, past the point where the values change: the old 120 is
    // gone and only the new 150 remains.
    EXPECT_EQ(label(EquipRefineSuccessLayer::kHp, EquipRefineSuccessLayer::kBefore), "");
    EXPECT_EQ(label(EquipRefineSuccessLayer::kHp, EquipRefineSuccessLayer::kAfter), "150");
    _driver.stepFrames(2);
    EXPECT_TRUE(lastState());
    EXPECT_EQ(testsupport::audioCallCount(_audio, "playEffect", "se_cancel"), before + 1);
    // A touch now skips nothing more and leaves.
    tap();
    EXPECT_TRUE(leftForTheResultPage());
    // The touch that leaves is no second skip, so the count has not moved.
    EXPECT_EQ(testsupport::audioCallCount(_audio, "playEffect", "se_cancel"), before + 1);
}

TEST_F(EquipRefineLayerTest, ATouchDuringTheSuccessFinishesItAndTheNextLeaves)
{
    // With one try on a success there is nothing to play beforehand, so the success layer is up at
    // once.
    ASSERT_NE(enterWith(replyWith(R"("IS_SUCCESS": 1, "NUM": 1)")), nullptr);
    _driver.stepFrames(5);
    tap();
    ASSERT_NE(success(), nullptr);
    EXPECT_TRUE(success()->isSkipped());
    // This touch is used up by finishing the success, and the scene stays.
    EXPECT_TRUE(stillInTheScene());
    _driver.stepFrames(2);
    EXPECT_TRUE(lastState());
    tap();
    EXPECT_TRUE(leftForTheResultPage());
}

// The labels of one value: its before and after values against the texts before and after the
// "onCallbackUp" point of the success's "start".
struct LabelCase {
    const char* name;
    EquipRefineSuccessLayer::Row row;
    const char* beforeKey;
    const char* afterKey;
    int before;
    int after;
};

// Has changed as well as unchanged pairs, because an unchanged value keeps its before text and
// leaves the other labels empty.
const LabelCase kLabels[] = {
    {"HpChanged", EquipRefineSuccessLayer::kHp, "B_HP", "A_HP", 120, 150},
    {"HpUnchanged", EquipRefineSuccessLayer::kHp, "B_HP", "A_HP", 120, 120},
    {"LvChanged", EquipRefineSuccessLayer::kLv, "B_LV", "A_LV", 3, 4},
    {"AttackChanged", EquipRefineSuccessLayer::kStr, "B_ATK", "A_ATK", 40, 44},
    {"DefenceUnchanged", EquipRefineSuccessLayer::kDef, "B_DEF", "A_DEF", 50, 50},
    {"RecoveryChanged", EquipRefineSuccessLayer::kRecover, "B_RE", "A_RE", 7, 8},
    {"SpeedChanged", EquipRefineSuccessLayer::kAgi, "B_SPD", "A_SPD", 9, 12},
    {"SpeedUnchanged", EquipRefineSuccessLayer::kAgi, "B_SPD", "A_SPD", 9, 9},
};

class EquipRefineLabelTest : public EquipRefineLayerTest, public ::testing::WithParamInterface<LabelCase> {};

// For HP 120 to 150 the labels start as "120", "150", "+30" and a triangle with 30; after the up
// point the before label is empty. For 120 to 120 the before label stays "120" throughout and the
// other three are empty from the beginning.
TEST_P(EquipRefineLabelTest, TheTextsBeforeAndAfterTheUpPoint)
{
    const LabelCase& c = GetParam();
    using Layer = EquipRefineSuccessLayer;
    ASSERT_NE(enterWith(replyWith(R"("IS_SUCCESS": 1, "NUM": 1, ")" + std::string(c.beforeKey) +
                                  "\": " + std::to_string(c.before) + ", \"" + c.afterKey +
                                  "\": " + std::to_string(c.after))),
              nullptr);
    ASSERT_NE(success(), nullptr);
    const bool changed = c.before != c.after;
    const std::string gain = std::to_string(c.after - c.before);
    EXPECT_EQ(label(c.row, Layer::kBefore), std::to_string(c.before));
    EXPECT_EQ(label(c.row, Layer::kAfter), changed ? std::to_string(c.after) : "");
    EXPECT_EQ(label(c.row, Layer::kPlus), changed ? "+" + gain : "");
    EXPECT_EQ(label(c.row, Layer::kUp), changed ? "\u25B2" + gain : "");
    ASSERT_NE(success()->getLvMaxLabel(), nullptr);
    // Comes from the LV_MAX of 10 that replyWith puts into each reply.
    EXPECT_EQ(success()->getLvMaxLabel()->getString(), "/10");
    // The layout calls "onCallbackUp" at 1.2 s of its 2 s "start", which began while the reply
    // was read (a few frames ago).
    _driver.stepFrames(40);
    // The two runs of 40 frames enclose the up point: after the first nothing has changed yet,
    // after the second the switch has happened.
    EXPECT_EQ(label(c.row, Layer::kBefore), std::to_string(c.before));
    _driver.stepFrames(40);
    EXPECT_EQ(label(c.row, Layer::kBefore), changed ? "" : std::to_string(c.before));
    EXPECT_EQ(label(c.row, Layer::kAfter), changed ? std::to_string(c.after) : "");
    EXPECT_EQ(label(c.row, Layer::kUp), changed ? "\u25B2" + gain : "");
}

INSTANTIATE_TEST_SUITE_P(Table, EquipRefineLabelTest, ::testing::ValuesIn(kLabels),
                         [](const ::testing::TestParamInfo<LabelCase>& info) { return info.param.name; });

TEST_F(EquipRefineLayerTest, TheBackKeyDoesNothing)
{
    ASSERT_NE(enterWith(replyWith(R"("IS_SUCCESS": 0, "NUM": 2)")), nullptr);
    KeyEventHandleLayer* keys = shownScene()->getHandleLayer();
    ASSERT_NE(keys, nullptr);
    // The key does reach the contents layer, so staying on try 1 without a dialog is that layer's
    // own response.
    EXPECT_EQ(keys->getTargetObserver(), static_cast<KeyEventHandleLayerObserver*>(contents()));
    _touches.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(2);
    EXPECT_TRUE(stillInTheScene());
    EXPECT_EQ(tries()->getCurrentTry(), 1);
    EXPECT_EQ(shownScene()->getDisplayedModalLayer(), nullptr);
    EXPECT_EQ(alertOnScreen(), nullptr);
}

// The address is used only when the scene is left, so the direction plays to its end first and the
// closing touch then brings the alert in place of the web scene.
TEST_F(EquipRefineLayerTest, ARefusedResultUrlEndsInTheContactAlert)
{
    // Without NUM a success has no tries to tap through, and waiting is enough to reach the last
    // state.
    ASSERT_NE(enterWith(R"({"error_cd": 100000, "RESULT_URL": "https://elsewhere.example/x", "IS_SUCCESS": 1})"),
              nullptr);
    ASSERT_TRUE(_driver.stepUntil([] { return lastState(); }, 300));
    tap();
    _driver.stepFrames(2);
    EXPECT_TRUE(stillInTheScene());
    EXPECT_EQ(alertText(), "[contact]");
}

// A tries layout that does not read is passed over: the success layer on a success, else the
// last state at once; a touch still leaves.
class EquipRefineUnreadableTriesTest : public EquipRefineLayerTest, public ::testing::WithParamInterface<bool> {
protected:
    // The base's SetUp goes first, since it adds search paths that the list saved here has to
    // include.
    void SetUp() override
    {
        EquipRefineLayerTest::SetUp();
        _paths = engine::FileUtils::getInstance()->getSearchPaths();
        const std::string file = _folder.file(EquipRefineMissLayer::kLayoutFile);
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        // The temporary stream closes the file at the end of this statement, so the text is on
        // disk before the scene looks for the layout.
        std::ofstream(file) << "not a layout";
        // The unreadable file takes effect only if this folder is searched ahead of the pack that
        // holds the good layout.
        engine::FileUtils::getInstance()->addSearchPath(_folder.path(), true);
    }

    // The search paths belong to a shared instance; left in place, the unreadable layout would be
    // found in later tests too.
    void TearDown() override
    {
        engine::FileUtils::getInstance()->setSearchPaths(_paths);
        EquipRefineLayerTest::TearDown();
    }

    // Destroyed after TearDown has run, by which time no search path leads into the folder any
    // more.
    testsupport::TempAppDir _folder;
    std::vector<std::string> _paths;
};

TEST_P(EquipRefineUnreadableTriesTest, TheRefineStillEndsAndATouchLeaves)
{
    const bool succeeded = GetParam();
    ASSERT_NE(enterWith(replyWith(succeeded ? R"("IS_SUCCESS": 1, "NUM": 3)" : R"("IS_SUCCESS": 0, "NUM": 3)")),
              nullptr);
    ASSERT_NE(contents(), nullptr);
    EXPECT_EQ(tries(), nullptr);
    // On a success its layer takes the place of the tries; on a failure there is no content layer
    // at all.
    EXPECT_EQ(success() != nullptr, succeeded);
    ASSERT_TRUE(_driver.stepUntil([] { return lastState(); }, 300));
    tap();
    EXPECT_TRUE(leftForTheResultPage());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, EquipRefineUnreadableTriesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // The parameter is IS_SUCCESS as a bool, so false names the case
                             // "Failure".
                             return info.param ? std::string("Success") : std::string("Failure");
                         });

} // namespace
