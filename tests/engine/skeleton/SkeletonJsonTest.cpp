/*
 * Tests the reader that turns skeleton JSON, with or without an atlas, into a SkeletonData. The
 * reading tests load the hero files through a helper, or pass a text of their own, then look
 * things up by name and compare the indexes and values found. The refusal tests run one
 * parameterised body over a table of broken texts, each paired with part of the error it has to
 * give. The log is checked as well: reading the hero files must leave it empty, and a refused text
 * must add a single reader line built from getError().
 */
#include "engine/skeleton/SkeletonJson.h"

#include "SkeletonFixture.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::AnimationData;
using engine::Atlas;
using engine::AttachmentData;
using engine::SkeletonData;
using engine::SkeletonJson;

// Holds the two helpers shared by the plain tests and the parameterised ones. The file names used
// here are relative and resolve through the search path that SkeletonTest points at the skeleton
// data folder.
class SkeletonJsonTest : public skeletontest::SkeletonTest {
protected:
    // Loads atlas and skeleton anew on each call, so a test can ask for its own scale. The result
    // is null when either file fails to load, which is why callers assert on it before using it.
    std::shared_ptr<const SkeletonData> readFixture(float scale = 1.0f)
    {
        std::shared_ptr<const Atlas> atlas = Atlas::createFromFile("hero.atlas");
        // The reader also accepts a null atlas and then leaves region names unchecked, so going on
        // after a failed load would hide the failure.
        if (atlas == nullptr) {
            return nullptr;
        }
        SkeletonJson reader(atlas);
        // The data comes back const, so the scale has to be in place before the read.
        reader.setScale(scale);
        return reader.readSkeletonDataFile("hero.json");
    }

    // The lines the reader itself logged (the JSON parser adds its own for text that is not JSON).
    std::vector<std::string> readerLines()
    {
        std::vector<std::string> lines;
        for (const std::string& line : logLines()) {
            // With position 0, rfind can match at the start of the line and nowhere else, so this
            // is a prefix test; a line that mentions the prefix further in is left out.
            if (line.rfind("SkeletonJson: ", 0) == 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }
};

TEST_F(SkeletonJsonTest, ReadsBonesSlotsSkinsEventsAndAnimations)
{
    std::shared_ptr<const SkeletonData> data = readFixture();
    ASSERT_NE(data, nullptr);

    EXPECT_EQ(data->getHash(), "hero-fixture");
    EXPECT_EQ(data->getVersion(), "3.6.53");
    EXPECT_FLOAT_EQ(data->getX(), -20.0f);
    EXPECT_FLOAT_EQ(data->getY(), -3.0f);
    EXPECT_FLOAT_EQ(data->getWidth(), 40.0f);
    EXPECT_FLOAT_EQ(data->getHeight(), 60.0f);

    ASSERT_EQ(data->getBones().size(), 3u);
    const engine::BoneData* arm = data->findBone("arm");
    ASSERT_NE(arm, nullptr);
    // Bones refer to their parent by index into the bone list. The expected index is looked up by
    // name, so adding a bone to the fixture does not break this line.
    EXPECT_EQ(arm->parent, data->findBoneIndex("body"));
    EXPECT_FLOAT_EQ(arm->x, 10.0f);
    EXPECT_FLOAT_EQ(arm->y, 10.0f);
    EXPECT_FLOAT_EQ(arm->rotation, 90.0f);
    EXPECT_FLOAT_EQ(arm->length, 10.0f);
    EXPECT_FLOAT_EQ(arm->scaleX, 1.0f);
    // A bone without a parent holds -1, which cannot be mistaken for index 0.
    EXPECT_EQ(data->findBone("root")->parent, -1);

    ASSERT_EQ(data->getSlots().size(), 5u);
    EXPECT_EQ(data->findSlotIndex("fx-shadow"), 0);
    EXPECT_EQ(data->findSlot("arm")->bone, data->findBoneIndex("arm"));
    EXPECT_EQ(data->findSlot("arm")->attachmentName, "arm");
    // An existing slot can have an empty attachment name, while an unknown slot gives null.
    EXPECT_EQ(data->findSlot("hand")->attachmentName, "");
    EXPECT_EQ(data->findSlot("nothere"), nullptr);

    ASSERT_EQ(data->getSkins().size(), 2u);
    const engine::Skin* skin = data->getDefaultSkin();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->getAttachmentCount(), 5u);
    // Attachments are keyed by slot index and name together. That is why "body" is not found under
    // the arm slot below, although the same skin has a "body" under the body slot.
    const AttachmentData* armBox = skin->getAttachment(data->findSlotIndex("arm"), "arm");
    ASSERT_NE(armBox, nullptr);
    EXPECT_EQ(armBox->type, AttachmentData::Type::Region);
    EXPECT_EQ(armBox->regionName, "arm");
    EXPECT_TRUE(armBox->hasRegion);
    EXPECT_FLOAT_EQ(armBox->x, 5.0f);
    EXPECT_FLOAT_EQ(armBox->width, 10.0f);
    EXPECT_FLOAT_EQ(armBox->height, 4.0f);
    const AttachmentData* hitbox = skin->getAttachment(data->findSlotIndex("hitbox"), "hitbox");
    ASSERT_NE(hitbox, nullptr);
    EXPECT_EQ(hitbox->type, AttachmentData::Type::BoundingBox);
    // A bounding box draws no image, so its region name stays empty, whereas the region attachment
    // above took its own name.
    EXPECT_EQ(hitbox->regionName, "");
    EXPECT_EQ(skin->getAttachment(data->findSlotIndex("arm"), "body"), nullptr);
    // The "path" member names the region in place of the attachment's own name.
    const AttachmentData* redBody = data->findSkin("red")->getAttachment(data->findSlotIndex("body"), "body");
    ASSERT_NE(redBody, nullptr);
    EXPECT_EQ(redBody->regionName, "glow");

    ASSERT_EQ(data->getEvents().size(), 3u);
    EXPECT_EQ(data->findEvent("step")->intValue, 1);
    EXPECT_EQ(data->findEvent("step")->stringValue, "left");
    EXPECT_FLOAT_EQ(data->findEvent("land")->floatValue, 2.5f);

    // Animations keep the file's order; each lasts until its latest keyframe of any timeline, so
    // the slot keys of "idle", the shear and draw-order keys of "spin" count as well.
    std::vector<std::string> names;
    // The vectors are compared with ==, which is exact for floats. That works because the expected
    // durations are whole or half numbers, which a float holds without rounding.
    std::vector<float> durations;
    for (const AnimationData& animation : data->getAnimations()) {
        names.push_back(animation.getName());
        durations.push_back(animation.getDuration());
    }
    // Sorting by name would put "empty" first, so this order also shows that the reader does not
    // sort.
    EXPECT_EQ(names, (std::vector<std::string>{"walk", "jump", "idle", "spin", "empty"}));
    EXPECT_EQ(durations, (std::vector<float>{1.0f, 0.5f, 2.0f, 1.5f, 0.0f}));

    const AnimationData* walk = data->findAnimation("walk");
    ASSERT_NE(walk, nullptr);
    ASSERT_EQ(walk->getBoneTimelines().size(), 1u);
    // Timelines and event keys store indexes rather than names, so the expected numbers come from
    // findBoneIndex and findEventIndex.
    EXPECT_EQ(walk->getBoneTimelines()[0].bone, data->findBoneIndex("body"));
    EXPECT_EQ(walk->getBoneTimelines()[0].kind, AnimationData::TimelineKind::Translate);
    ASSERT_EQ(walk->getBoneTimelines()[0].keys.size(), 2u);
    EXPECT_FLOAT_EQ(walk->getBoneTimelines()[0].keys[1].x, 8.0f);
    ASSERT_EQ(walk->getEventKeys().size(), 2u);
    EXPECT_EQ(walk->getEventKeys()[1].event, data->findEventIndex("step"));
    EXPECT_FLOAT_EQ(walk->getEventKeys()[1].time, 0.5f);
    // A keyframe takes the definition's values where it gives none of its own.
    EXPECT_EQ(walk->getEventKeys()[1].intValue, 1);
    EXPECT_EQ(walk->getEventKeys()[1].stringValue, "left");
    const AnimationData::EventKey& land = data->findAnimation("jump")->getEventKeys()[0];
    EXPECT_EQ(land.intValue, 7);
    EXPECT_FLOAT_EQ(land.floatValue, 2.5f);
    EXPECT_EQ(data->findAnimation("nothere"), nullptr);
    // Looking up unknown names, as done above for a slot and an animation, must be as silent as
    // the read itself: both give null without a log line.
    EXPECT_EQ(logCount(), 0u);
}

TEST_F(SkeletonJsonTest, TheScaleMultipliesLengthsButNotAnglesOrFactors)
{
    std::shared_ptr<const SkeletonData> data = readFixture(2.0f);
    ASSERT_NE(data, nullptr);
    // The first test reads the same file at scale 1, where the width is 40 and x is -20; both
    // double here.
    EXPECT_FLOAT_EQ(data->getWidth(), 80.0f);
    EXPECT_FLOAT_EQ(data->getX(), -40.0f);
    EXPECT_FLOAT_EQ(data->findBone("body")->y, 40.0f);
    EXPECT_FLOAT_EQ(data->findBone("body")->length, 60.0f);
    // The arm's rotation is 90 at scale 1 too. Doubling it would turn the bone to 180.
    EXPECT_FLOAT_EQ(data->findBone("arm")->rotation, 90.0f);
    const AttachmentData* body = data->getDefaultSkin()->getAttachment(data->findSlotIndex("body"), "body");
    EXPECT_FLOAT_EQ(body->y, 20.0f);
    EXPECT_FLOAT_EQ(body->width, 40.0f);
    EXPECT_FLOAT_EQ(body->height, 80.0f);
    // This is the translate key that holds 8 at scale 1, so it becomes 16. The spin and idle keys
    // after it are a factor and an angle, which the scale must leave alone.
    EXPECT_FLOAT_EQ(data->findAnimation("walk")->getBoneTimelines()[0].keys[1].x, 16.0f);
    EXPECT_FLOAT_EQ(data->findAnimation("spin")->getBoneTimelines()[0].keys[1].x, 2.0f);
    EXPECT_FLOAT_EQ(data->findAnimation("idle")->getBoneTimelines()[0].keys[1].x, 90.0f);
}

TEST_F(SkeletonJsonTest, ReadsTheNewerLayoutFromText)
{
    // Skins as a list, rotate keys holding "value", keyframe times left out for 0.
    const std::string text = R"({
        "bones": [ { "name": "root" } ],
        "slots": [ { "name": "s", "bone": "root", "attachment": "a" } ],
        "skins": [ { "name": "default", "attachments": { "s": { "a": { "width": 2, "height": 2 } } } },
                   { "name": "empty" } ],
        "animations": { "turn": { "bones": { "root": { "rotate": [ { "value": 10 }, { "time": 0.75, "value": 40 } ] } } } }
    })";
    // The reader is a temporary that is gone after this statement, while the data lives on through
    // its own shared_ptr.
    std::shared_ptr<const SkeletonData> data = SkeletonJson().readSkeletonData(text);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->getSkins().size(), 2u);
    // This skin has no "attachments" member and still counts as a skin.
    EXPECT_EQ(data->getSkins()[1].getName(), "empty");
    const AttachmentData* a = data->getDefaultSkin()->getAttachment(0, "a");
    ASSERT_NE(a, nullptr);
    // Without an atlas the region name is kept unchecked.
    EXPECT_EQ(a->regionName, "a");
    EXPECT_FALSE(a->hasRegion);
    const AnimationData* turn = data->findAnimation("turn");
    ASSERT_NE(turn, nullptr);
    EXPECT_FLOAT_EQ(turn->getDuration(), 0.75f);
    // A rotate key keeps its angle in x, the member that holds the horizontal offset in a
    // translate key: the value 10 lands in keys[0].x and 40 in keys[1].x.
    const std::vector<AnimationData::Key>& keys = turn->getBoneTimelines()[0].keys;
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_FLOAT_EQ(keys[0].time, 0.0f);
    EXPECT_FLOAT_EQ(keys[0].x, 10.0f);
    EXPECT_FLOAT_EQ(keys[1].x, 40.0f);
}

TEST_F(SkeletonJsonTest, AMissingFileIsReported)
{
    SkeletonJson reader;
    EXPECT_EQ(reader.readSkeletonDataFile("nothere.json"), nullptr);
    // getError() holds the bare reason; the log line puts the reader's name and the file name in
    // front of it.
    EXPECT_EQ(reader.getError(), "file not found");
    EXPECT_TRUE(logged("SkeletonJson: nothere.json: file not found"));
}

TEST_F(SkeletonJsonTest, ANonFiniteScaleIsRefused)
{
    SkeletonJson reader;
    reader.setScale(2.0f);
    // The division gives infinity. The reader must drop it and keep the earlier 2, because an
    // infinite factor would turn lengths into infinity, or into NaN where the length is 0.
    reader.setScale(1.0f / 0.0f);
    EXPECT_FLOAT_EQ(reader.getScale(), 2.0f);
    // One line in total: the accepted 2 logs nothing and the refused value logs once.
    EXPECT_EQ(logCount(), 1u);
}

// One row of the refusal table: a text the reader must reject and the reason it must give.
struct BadSkeleton {
    // Becomes the last part of the test's name, so GoogleTest needs it to be unique and free of
    // spaces and punctuation.
    const char* name;
    std::string text;
    // Searched for inside getError(), so a row can give just the telling part of a longer message.
    const char* reason;
    // Set where region names must be checked. Without an atlas the reader would accept the unknown
    // region and the text would load.
    bool withAtlas = false;
};

// Joins the fixture's helpers with GoogleTest's parameter access, so one TEST_P body can use both
// readerLines() and GetParam().
class BadSkeletonTest : public SkeletonJsonTest, public ::testing::WithParamInterface<BadSkeleton> {};

TEST_P(BadSkeletonTest, IsRefusedWithOneLineGivingTheReason)
{
    const BadSkeleton& bad = GetParam();
    std::shared_ptr<const Atlas> atlas;
    if (bad.withAtlas) {
        atlas = Atlas::createFromFile("hero.atlas");
        ASSERT_NE(atlas, nullptr);
    }
    SkeletonJson reader(atlas);
    EXPECT_EQ(reader.readSkeletonData(bad.text), nullptr);
    EXPECT_NE(reader.getError().find(bad.reason), std::string::npos) << reader.getError();
    // The reader's own lines are counted instead of the whole log, since the NotJson row can make
    // the JSON parser write as well.
    std::vector<std::string> lines = readerLines();
    // This has to stop the test on a mismatch, because lines[0] does not exist when nothing was
    // logged.
    ASSERT_EQ(lines.size(), 1u);
    // A text has no file name, so "skeleton text" stands where the missing-file test has
    // "nothere.json".
    EXPECT_EQ(lines[0], "SkeletonJson: skeleton text: " + reader.getError());
}

// Bare members without outer braces, so rows can join several with commas before doc() closes the
// object. They are C strings, which is why rows wrap the first one in std::string before using +.
const char* const kBone = R"("bones": [ { "name": "root" } ])";
// Names the bone "root", so it has to follow kBone; alone it would be refused for its unknown
// bone.
const char* const kSlot = R"("slots": [ { "name": "s", "bone": "root" } ])";

// Turns a member list into a whole document: "skins": 3 becomes { "skins": 3 }.
std::string doc(const std::string& members)
{
    return "{ " + members + " }";
}

// Apart from NotJson the rows are well-formed JSON with one thing wrong. NumberBeyondFloat uses
// 1e39, which fits a double but exceeds the largest float, about 3.4e38. ParentAfterChild lists
// "b" before its parent "a", though parents must come first. KeysOutOfOrder puts time 1 before
// 0.5. AnimationTwice repeats a key within one JSON object, so both copies have to reach the
// reader for it to notice. The lambda at the end supplies the test names, which therefore end in
// "/NotJson" and so on.
INSTANTIATE_TEST_SUITE_P(
    SkeletonJson, BadSkeletonTest,
    ::testing::Values(
        BadSkeleton{"NotJson", "{ \"bones\": [ }", "not valid JSON"},
        BadSkeleton{"NotAnObject", "[]", "the document is not an object"},
        BadSkeleton{"BonesOfTheWrongKind", doc(R"("bones": {})"), "\"bones\" is an object, not an array"},
        BadSkeleton{"BoneWithoutName", doc(R"("bones": [ { "x": 1 } ])"), "bone 0 has no name"},
        BadSkeleton{"BoneTwice", doc(R"("bones": [ { "name": "a" }, { "name": "a" } ])"),
                    "bone \"a\" is defined twice"},
        BadSkeleton{"UnknownParent", doc(R"("bones": [ { "name": "a", "parent": "b" } ])"),
                    "the parent \"b\" is not a bone listed before it"},
        BadSkeleton{"ParentAfterChild", doc(R"("bones": [ { "name": "b", "parent": "a" }, { "name": "a" } ])"),
                    "the parent \"a\" is not a bone listed before it"},
        BadSkeleton{"NumberAsText", doc(R"("bones": [ { "name": "a", "x": "1" } ])"),
                    "bone \"a\": \"x\" is a string, not a number"},
        BadSkeleton{"NumberBeyondFloat", doc(R"("bones": [ { "name": "a", "y": 1e39 } ])"),
                    "\"y\" is not a finite number"},
        BadSkeleton{"SlotOnUnknownBone", doc(std::string(kBone) + R"(, "slots": [ { "name": "s", "bone": "b" } ])"),
                    "slot \"s\": the bone \"b\" does not exist"},
        BadSkeleton{"SkinOfUnknownSlot", doc(std::string(kBone) + R"(, "skins": { "default": { "t": {} } })"),
                    "skin \"default\": the slot \"t\" does not exist"},
        BadSkeleton{"SkinsOfTheWrongKind", doc(R"("skins": 3)"), "\"skins\" is a number, not an object or an array"},
        BadSkeleton{"UnknownAttachmentType",
                    doc(std::string(kBone) + ", " + kSlot +
                        R"(, "skins": { "default": { "s": { "a": { "type": "sprite" } } } })"),
                    "attachment \"a\": unknown type \"sprite\""},
        BadSkeleton{"RegionMissingFromTheAtlas",
                    doc(std::string(kBone) + ", " + kSlot +
                        R"(, "skins": { "default": { "s": { "a": { "path": "nope" } } } })"),
                    "the atlas has no region \"nope\"", true},
        BadSkeleton{"EventOfTheWrongKind", doc(R"("events": { "e": { "int": "1" } })"),
                    "event \"e\": \"int\" is a string, not a number"},
        BadSkeleton{"TimelineOfUnknownBone",
                    doc(std::string(kBone) + R"(, "animations": { "a": { "bones": { "x": {} } } })"),
                    "animation \"a\", bone \"x\": no such bone"},
        BadSkeleton{"TimelineOfUnknownSlot",
                    doc(std::string(kBone) + R"(, "animations": { "a": { "slots": { "x": {} } } })"),
                    "animation \"a\", slot \"x\": no such slot"},
        BadSkeleton{
            "KeysOutOfOrder",
            doc(std::string(kBone) +
                R"(, "animations": { "a": { "bones": { "root": { "rotate": [ { "time": 1 }, { "time": 0.5 } ] } } } })"),
            "animation \"a\", bone \"root\", rotate: keyframes are not in time order"},
        BadSkeleton{"NegativeTime",
                    doc(std::string(kBone) +
                        R"(, "animations": { "a": { "bones": { "root": { "scale": [ { "time": -1 } ] } } } })"),
                    "a keyframe time is negative"},
        BadSkeleton{
            "TimelineNotAnArray",
            doc(std::string(kBone) + R"(, "animations": { "a": { "bones": { "root": { "translate": {} } } } })"),
            "translate is not an array"},
        BadSkeleton{"UndefinedEvent", doc(R"("animations": { "a": { "events": [ { "time": 0, "name": "boom" } ] } })"),
                    "the event \"boom\" is not defined"},
        BadSkeleton{"AnimationTwice", doc(R"("animations": { "a": {}, "a": {} })"),
                    "animation \"a\" is defined twice"}),
    [](const ::testing::TestParamInfo<BadSkeleton>& info) { return std::string(info.param.name); });

} // namespace
