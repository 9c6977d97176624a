/*
 * Plays sequences of messages on one character slot and checks its visibility, body, face and
 * running timeline after each. What a message changes depends on the one before: the pictures are
 * set again only when the character changes or the new effect leaves the current face group, and
 * the slot is mirrored only when the facing changes. The static rules behind this, effect to face,
 * face group and picture path, are also tested on their own without a stage. The last test follows
 * the end of an effect up to the delegate above the slot.
 */
#include "Classes/Speak/Direction/SpeakStageTestFixture.h"

#include "Speak/Direction/SpeakCharactorLayer.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kEmpty = "images/common/empty.png";

class SpeakCharactorLayerTest : public SpeakStageTestFixture {
protected:
    void SetUp() override
    {
        SpeakStageTestFixture::SetUp();
        _layer = SpeakCharactorLayer::createFromCcbi();
        ASSERT_NE(_layer.get(), nullptr);
        _scene->addChild(_layer.get());
    }

    // Holds the layer apart from the scene graph, so it outlives a removal from its parent, which
    // the delegate test relies on.
    engine::RefPtr<SpeakCharactorLayer> _layer;
};

// One message's entry for the slot and what the slot shows after it. Before each step both
// pictures are marked, so kKept tells a picture the step did not set.
struct Step {
    // A face of -1 means the message names none and the effect chooses it. For {100, 1, 9, -1}
    // effect 9 gives face 3, and the picture is 100003.png.
    SpeakData::characterData in;
    bool visible;
    const char* body;
    const char* face;
    const char* timeline;
};

// The steps share one layer and can't be reordered, as each expectation builds on the state the
// step before left. The background test has types of the same names; the unnamed namespace keeps
// the two apart when they are linked together.
struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
};

class SpeakCharactorSequenceTest : public SpeakCharactorLayerTest,
                                   public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(SpeakCharactorSequenceTest, ShowsThePicturesAndTheTimelineOfEachMessage)
{
    int index = 0;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE("message " + std::to_string(index++));
        mark(_layer->getCharacterSprite());
        mark(_layer->getCharacterFaceSprite());
        _layer->setupWithData(step.in);
        EXPECT_EQ(_layer->isVisible(), step.visible);
        EXPECT_EQ(pictureOf(_layer->getCharacterSprite()), step.body);
        EXPECT_EQ(pictureOf(_layer->getCharacterFaceSprite()), step.face);
        // The timeline is named after the effect's number. It is empty when none runs, and an
        // effect 0 starts none, so the timeline of an earlier effect stays.
        EXPECT_EQ(runningTimeline(_layer->getAnimationManager()), step.timeline);
    }
}

// {character, facing, effect, face}
INSTANTIATE_TEST_SUITE_P(
    Messages, SpeakCharactorSequenceTest,
    ::testing::Values(
        SequenceCase{
            "EffectChoosesTheFace",
            {{{100, 1, 9, -1}, true, "phtml/sp/image/char/flash/100.png", "phtml/sp/image/char/face/100003.png", "9"}}},
        SequenceCase{
            "SameFaceGroupKeepsThePictures",
            {{{100, 1, 7, -1}, true, "phtml/sp/image/char/flash/100.png", "phtml/sp/image/char/face/100002.png", "7"},
             {{100, 1, 10, -1}, true, kKept, kKept, "10"}}},
        SequenceCase{
            "OtherFaceGroupDressesAgain",
            {{{101, 1, 5, -1}, true, "phtml/sp/image/char/flash/101.png", "phtml/sp/image/char/face/101001.png", "5"},
             {{101, 1, 9, -1}, true, "phtml/sp/image/char/flash/101.png", "phtml/sp/image/char/face/101003.png", "9"}}},
        // Character 0 empties the slot and keeps its pictures; the character coming back is
        // dressed anew (effect 0: the empty face) and the running effect goes on.
        SequenceCase{
            "HiddenThenShownAgain",
            {{{100, 1, 1, -1}, true, "phtml/sp/image/char/flash/100.png", "phtml/sp/image/char/face/100000.png", "1"},
             {{0, 1, 0, -1}, false, kKept, kKept, "1"},
             {{100, 1, 0, -1}, true, "phtml/sp/image/char/flash/100.png", kEmpty, "1"}}},
        // A face the message names is shown on every message, dressing or not.
        SequenceCase{
            "FaceNamedByTheMessage",
            {{{102, 1, 5, 4}, true, "phtml/sp/image/char/flash/102.png", "phtml/sp/image/char/face/102004.png", "5"},
             {{102, 1, 5, 6}, true, kKept, "phtml/sp/image/char/face/102006.png", "5"},
             {{102, 1, 0, 0}, true, kKept, "phtml/sp/image/char/face/102000.png", "5"}}},
        // A face picture that is missing falls back on the empty picture; a body has no fall-back.
        SequenceCase{"MissingPictures",
                     {{{100, 1, 0, 9}, true, "phtml/sp/image/char/flash/100.png", kEmpty, ""},
                      {{103, 1, 9, -1}, true, kNoPicture, kEmpty, "9"}}},
        // Effects outside 0 .. 16 always dress again and have no timeline.
        SequenceCase{
            "EffectsOutsideTheTable",
            {{{100, 1, 17, -1}, true, "phtml/sp/image/char/flash/100.png", "phtml/sp/image/char/face/100000.png", ""},
             {{100, 1, 17, -1}, true, "phtml/sp/image/char/flash/100.png", "phtml/sp/image/char/face/100000.png", ""},
             {{100, 1, -2, -1}, true, "phtml/sp/image/char/flash/100.png", kEmpty, ""}}},
        // Effect 16 shows the faces of 1, 11 and 14 but is not one of them: after itself it
        // dresses again, after 14 it does not.
        SequenceCase{
            "SixteenAfterSixteen",
            {{{101, 1, 16, -1}, true, "phtml/sp/image/char/flash/101.png", "phtml/sp/image/char/face/101000.png", "16"},
             {{101, 1, 16, -1}, true, "phtml/sp/image/char/flash/101.png", "phtml/sp/image/char/face/101000.png", "16"},
             {{101, 1, 14, -1}, true, "phtml/sp/image/char/flash/101.png", "phtml/sp/image/char/face/101000.png", "14"},
             {{101, 1, 16, -1}, true, kKept, kKept, "16"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpeakCharactorLayerTest, MirrorsOnceForEachChangeOfFacing)
{
    // Before each message the scale is set to a mark, so an unchanged facing shows as the mark.
    constexpr float kMark = 0.5f;
    struct Facing {
        int facing;
        float scaleX;
        int lookAt;
    };
    // The first message sets the scale even for facing 1, because the slot starts at -1, which is
    // neither side. The repeated 0 leaves the 0.5 mark. Facings 2 and -1 are ignored altogether:
    // they keep the mark and the remembered side 1, so the 0 after them counts as a change again.
    const std::vector<Facing> steps = {{1, 1.0f, 1},  {0, -1.0f, 0},  {0, kMark, 0}, {1, 1.0f, 1},
                                       {2, kMark, 1}, {-1, kMark, 1}, {0, -1.0f, 0}, {1, 1.0f, 1}};
    EXPECT_EQ(_layer->getLookAt(), -1);
    int index = 0;
    for (const Facing& step : steps) {
        SCOPED_TRACE("message " + std::to_string(index++) + " facing " + std::to_string(step.facing));
        _layer->setScaleX(kMark);
        // Character, effect and face stay the same throughout, so the facing alone differs between
        // the steps.
        _layer->setupWithData({100, step.facing, 0, -1});
        EXPECT_FLOAT_EQ(_layer->getScaleX(), step.scaleX);
        EXPECT_EQ(_layer->getLookAt(), step.lookAt);
    }
}

TEST(SpeakCharactorFaceTableTest, GivesEachEffectItsFace)
{
    // Values outside 0 .. 16 give face 0. The table does not settle when a slot is dressed again:
    // 12 and 13 have the faces 4 and 0 but form one group in isChangeFace(), while 1 and 16 share
    // face 0 and still behave differently there. A change to one rule therefore leaves the other
    // as it is.
    const std::vector<std::pair<int, int>> cases = {{-1, 0}, {0, 0},  {1, 0},  {4, 0},  {5, 1},  {6, 6},
                                                    {7, 2},  {8, 5},  {9, 3},  {10, 2}, {11, 0}, {12, 4},
                                                    {13, 0}, {14, 0}, {15, 5}, {16, 0}, {17, 0}};
    for (const auto& [effect, face] : cases) {
        EXPECT_EQ(SpeakCharactorLayer::getFaceNumber(effect), face) << "effect " << effect;
    }
}

TEST(SpeakCharactorFaceTableTest, DressesAgainOnlyWhenTheNewEffectLeavesTheFaceGroup)
{
    struct Change {
        int current;
        int next;
        bool redress;
    };
    // The rule depends on direction. From 1 to 16 the pictures stay, since 1 is in the group that
    // 16 accepts; from 16 to 1 they are set again, since 16 itself is not a member. The same holds
    // for 0: going to it never dresses again, but leaving it for 1 does.
    const std::vector<Change> cases = {// Never: 0, 2, 3, 4.
                                       {-1, 0, false},
                                       {5, 0, false},
                                       {0, 2, false},
                                       {9, 3, false},
                                       {16, 4, false},
                                       // Groups of one: 5, 6, 9.
                                       {5, 5, false},
                                       {4, 5, true},
                                       {6, 5, true},
                                       {6, 6, false},
                                       {5, 6, true},
                                       {9, 9, false},
                                       {10, 9, true},
                                       // Pairs: 7 and 10, 8 and 15, 12 and 13.
                                       {7, 10, false},
                                       {10, 7, false},
                                       {10, 10, false},
                                       {9, 10, true},
                                       {8, 15, false},
                                       {15, 8, false},
                                       {7, 8, true},
                                       {12, 13, false},
                                       {13, 12, false},
                                       {11, 12, true},
                                       {14, 13, true},
                                       // 1, 11, 14 and 16 share the faces of 1, 11 and 14.
                                       {1, 16, false},
                                       {11, 1, false},
                                       {14, 11, false},
                                       {1, 14, false},
                                       {16, 16, true},
                                       {16, 1, true},
                                       {0, 1, true},
                                       {-1, 11, true},
                                       // Outside 0 .. 16: always.
                                       {-1, -1, true},
                                       {17, 17, true},
                                       {16, 17, true},
                                       {0, -5, true}};
    for (const Change& c : cases) {
        EXPECT_EQ(SpeakCharactorLayer::isChangeFace(c.current, c.next), c.redress)
            << "from " << c.current << " to " << c.next;
    }
}

TEST(SpeakCharactorPathTest, PadsTheFaceToThreeDigitsAfterTheCharacter)
{
    // Only the face is padded, the character is written as it is: 12 and 5 give 12005, while 7 and
    // 123 give 7123. The body picture uses the character's number alone.
    EXPECT_EQ(SpeakCharactorLayer::facePathOf(12, 5), "phtml/sp/image/char/face/12005.png");
    EXPECT_EQ(SpeakCharactorLayer::facePathOf(100, 3), "phtml/sp/image/char/face/100003.png");
    EXPECT_EQ(SpeakCharactorLayer::facePathOf(7, 123), "phtml/sp/image/char/face/7123.png");
    EXPECT_EQ(SpeakCharactorLayer::bodyPathOf(101), "phtml/sp/image/char/flash/101.png");
}

TEST_F(SpeakCharactorLayerTest, PassesEachEffectsEndToTheNearestDelegateAndForgetsItsManagerOnLeaving)
{
    // The recorder stands two levels above the slot, with a plain node between them, so the end of
    // an effect has to be passed up through a parent that does not take it.
    engine::RefPtr<CompletionRecorder> player(CompletionRecorder::create());
    engine::RefPtr<engine::Node> anchor(engine::Node::create());
    // The slot leaves the stage here and returns with its new parents when the recorder is added
    // to the scene. The fixture's RefPtr keeps it alive in between.
    _layer->removeFromParent();
    player->addChild(anchor.get());
    anchor->addChild(_layer.get());
    _scene->addChild(player.get());

    // Moved from one parent to another, the slot is the delegate again once it is back on the stage.
    engine::AnimationManager* manager = _layer->getAnimationManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getDelegate(), _layer.get());
    _layer->setupWithData({100, 1, 9, -1});
    // Steps until the effect's end is heard, within a limit, so a timeline that never ends fails
    // the test instead of hanging it. The entry carries the timeline's name and the slot it came
    // from.
    ASSERT_TRUE(_driver.stepUntil([&] { return !player->heard.empty(); }, 120));
    ASSERT_EQ(player->heard.size(), 1u);
    EXPECT_EQ(player->heard[0].first, "9");
    EXPECT_EQ(player->heard[0].second, _layer.get());

    // Taking the recorder off the stage takes the slot with it. The manager can still be asked
    // because `_layer` is held, and it must have let go of its delegate, or it could later call a
    // slot that is gone.
    player->removeFromParent();
    EXPECT_EQ(manager->getDelegate(), nullptr);
}

} // namespace
