/*
 * Checks how a story script in JSON becomes numbered message records, and what the getters answer
 * for indexes inside and outside them. The tests build a SpeakData from text through read() or
 * readFixture(), then compare whole parts as tuples made by the fields overloads. Keys count
 * messages from 1 while getters count from 0, so BODY1 answers index 0. Two shared checkers keep
 * two kinds of default apart: a record that exists without keys, and an index with no record. The
 * parameterised suites splice a JSON fragment from a table row into a small document and check the
 * resulting record.
 */
#include "Speak/Direction/SpeakData.h"
#include "Core/Json/KWJSON.h"

#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>

namespace {

using Data = SpeakData;

// Both steps are needed: create() alone leaves an object without records, and setup() fills them
// from the parsed text. Callers keep the returned RefPtr for as long as they query the data.
engine::RefPtr<SpeakData> read(const std::string& json)
{
    engine::RefPtr<SpeakData> data(SpeakData::create());
    data->setup(KWJSON::createWithJSONString(json.c_str()));
    return data;
}

engine::RefPtr<SpeakData> readFixture()
{
    // DH_TEST_DATA_DIR has to be a string literal, because it is joined to the path by literal
    // concatenation.
    const std::string text =
        engine::FileUtils::getInstance()->getStringFromFile(DH_TEST_DATA_DIR "/Speak/story_script.json");
    // An ASSERT cannot be used here, since it returns without a value and this function returns
    // one. With an empty text the test therefore goes on and fails again at the values it expects.
    EXPECT_FALSE(text.empty());
    return read(text);
}

// Parts as tuples, so that a failure prints every field.
auto fields(const Data::backgroundData& p)
{
    // The expected tuples list their values by position: number, left, centre, right. All four
    // compare as plain numbers, so changing the order here would still compile and would quietly
    // change what the expectations mean.
    return std::make_tuple(p.backgroundNo, p.zOrderLeft, p.zOrderCenter, p.zOrderRight);
}
auto fields(const Data::effectData& p)
{
    return std::make_tuple(p.effectNo, p.jumpFlg);
}
auto fields(const Data::characterData& p)
{
    return std::make_tuple(p.characterNo, p.facing, p.effectNo, p.faceNo);
}
auto fields(const Data::nameData& p)
{
    // make_tuple copies the string, so the tuple stays valid when the part it came from was a
    // temporary, as with the textData{} compared further down.
    return std::make_tuple(p.name, p.side);
}
auto fields(const Data::textData& p)
{
    // Order of the eight values in the expected tuples: text, font size, window type, close-first,
    // opening, window position, position changed, jump. The two booleans in the middle and the two
    // at the end are easy to mix up.
    return std::make_tuple(p.text, p.fontSize, p.windowType, p.closeFirstFlg, p.openingFlg, p.windowPosition,
                           p.positionChangedFlg, p.jumpFlg);
}
auto fields(const Data::soundData& p)
{
    return std::make_tuple(p.bgmNo, p.seNo);
}

// A message with none of its keys, as the script reads it.
void expectEmptyMessage(const SpeakData& data, int i)
{
    // The caller runs this for thirty indexes, so a failing line alone would not tell which
    // message was wrong.
    SCOPED_TRACE("message index " + std::to_string(i));
    // With no side given, nobody's anchor is raised, so all three orders stay 0.
    EXPECT_EQ(fields(data.getBackgroundDataWithIndex(i)), std::make_tuple(-1, 0, 0, 0));
    EXPECT_EQ(fields(data.getEffectDataWithIndex(i)), std::make_tuple(0, false));
    // Facing belongs to the slot and not to a character: the left slot answers 1 and the right
    // slot 0 even with nobody there. An absent face reads as -1, while an absent character or
    // effect reads as 0.
    EXPECT_EQ(fields(data.getCharacterDataWithIndex(i, 1)), std::make_tuple(0, 1, 0, -1));
    EXPECT_EQ(fields(data.getCharacterDataWithIndex(i, 2)), std::make_tuple(0, 0, 0, -1));
    // Nobody in either centre entry: the centre-left one is shown.
    EXPECT_EQ(fields(data.getCharacterDataWithIndex(i, 3)), std::make_tuple(0, 1, 0, -1));
    EXPECT_EQ(fields(data.getNameDataWithIndex(i)), std::make_tuple(std::string(), 0));
    // A record that was read differs from a default textData: font size and window position are 0
    // here but -1 there. Both sizes count as keeping the window's own.
    EXPECT_EQ(fields(data.getTextDataWithIndex(i)),
              std::make_tuple(std::string(), 0, -1, false, false, 0, false, false));
    EXPECT_TRUE(data.getTextDataWithIndex(i).keepsFontSize());
    EXPECT_EQ(fields(data.getSoundDataWithIndex(i)), std::make_tuple(0, 0));
}

// What the getters answer outside the records: nobody on stage, no text and no window.
void expectOutsideRecords(const SpeakData& data, int i)
{
    SCOPED_TRACE("index outside the records " + std::to_string(i));
    EXPECT_EQ(fields(data.getBackgroundDataWithIndex(i)), std::make_tuple(-1, 0, 0, 0));
    EXPECT_EQ(fields(data.getEffectDataWithIndex(i)), std::make_tuple(0, false));
    // Positions 1 to 3 are the real slots; 0 and 4 test one step past either end. Only the
    // character and face are compared, so the facing stays open outside the records.
    for (int position = 0; position <= 4; ++position) {
        EXPECT_EQ(data.getCharacterDataWithIndex(i, position).characterNo, 0) << position;
        EXPECT_EQ(data.getCharacterDataWithIndex(i, position).faceNo, -1) << position;
    }
    EXPECT_EQ(fields(data.getNameDataWithIndex(i)), std::make_tuple(std::string(), 0));
    EXPECT_EQ(fields(data.getTextDataWithIndex(i)), fields(Data::textData{}));
    EXPECT_EQ(fields(data.getSoundDataWithIndex(i)), std::make_tuple(0, 0));
    // For a negative index this passes whatever isTalkEnd answers; only indexes from 0 up must
    // report the end.
    EXPECT_TRUE(data.isTalkEnd(i) || i < 0);
}

TEST(SpeakDataTest, AConstructedObjectHoldsNothing)
{
    const engine::RefPtr<SpeakData> data(SpeakData::create());
    EXPECT_EQ(data->getTitleText(), "");
    // The result URL is empty only until setup() runs; after that a script without the key gives
    // "/mypage/index".
    EXPECT_EQ(data->getResultUrl(), "");
    EXPECT_EQ(data->getPrevUrl(), "");
    EXPECT_EQ(data->getNextUrl(), "");
    EXPECT_FALSE(data->hasRecords());
    EXPECT_TRUE(data->isTalkEnd(0));
    expectOutsideRecords(*data, 0);
    // A default text record: no message, no window, nothing flagged.
    EXPECT_EQ(fields(Data::textData{}), std::make_tuple(std::string(), -1, -1, false, false, -1, false, false));
    EXPECT_TRUE(Data::textData{}.keepsFontSize());
}

TEST(SpeakDataTest, AnEmptyDocumentGivesEveryDefault)
{
    // The array, the string and null are valid JSON but hold no keys, so they must give the same
    // result as the empty object. An absent MESSAGE_NUM means 30 messages, unlike one that is
    // present but unreadable, which gives 0.
    for (const char* document : {"{}", "[1, 2]", "\"story\"", "null"}) {
        SCOPED_TRACE(document);
        const engine::RefPtr<SpeakData> data = read(document);
        EXPECT_EQ(data->getResultUrl(), "/mypage/index");
        EXPECT_EQ(data->getPrevUrl(), "");
        EXPECT_EQ(data->getNextUrl(), "");
        EXPECT_EQ(data->getTitleText(), "");
        EXPECT_EQ(data->getSpeakNum(), 30);
        EXPECT_FALSE(data->getDispEndFlg());
        // Stops the test here on a wrong count, because the loop below relies on indexes 0 to 29
        // being records.
        ASSERT_EQ(data->getRecordCount(), 30);
        EXPECT_TRUE(data->hasRecords());
        for (int i = 0; i < 30; ++i) {
            expectEmptyMessage(*data, i);
        }
        // The skip index is the last record: 30 - 1 = 29.
        EXPECT_EQ(data->getSkipIndex(), 29);
    }
    // A missing document reads as one without any key.
    const engine::RefPtr<SpeakData> data(SpeakData::create());
    data->setup(nullptr);
    EXPECT_EQ(data->getResultUrl(), "/mypage/index");
    EXPECT_EQ(data->getRecordCount(), 30);
}

TEST(SpeakDataTest, TheScriptIsReadMessageByMessage)
{
    const engine::RefPtr<SpeakData> data = readFixture();
    EXPECT_EQ(data->getTitleText(), "Chapter 1: The Hollow Gate");
    EXPECT_EQ(data->getResultUrl(), "/story/clear/101");
    EXPECT_EQ(data->getPrevUrl(), "/story/play/100");
    EXPECT_EQ(data->getNextUrl(), "/story/play/102");
    EXPECT_TRUE(data->getDispEndFlg());
    EXPECT_EQ(data->getSpeakNum(), 4);
    // The document still holds a fifth message's keys: the count wins.
    ASSERT_EQ(data->getRecordCount(), 4);
    // The end is the first index past the last message, so with four messages index 3 is still
    // part of the talk and index 4 is not.
    EXPECT_FALSE(data->isTalkEnd(3));
    EXPECT_TRUE(data->isTalkEnd(4));
    EXPECT_EQ(data->getSkipIndex(), 3);

    // Message 1: the left speaker, no order given, so the left anchor comes to the front.
    EXPECT_EQ(fields(data->getBackgroundDataWithIndex(0)), std::make_tuple(3, 1, 0, 0));
    EXPECT_EQ(fields(data->getEffectDataWithIndex(0)), std::make_tuple(2, false));
    EXPECT_EQ(fields(data->getCharacterDataWithIndex(0, 1)), std::make_tuple(1001, 1, 1, 2));
    EXPECT_EQ(fields(data->getCharacterDataWithIndex(0, 2)), std::make_tuple(1002, 0, 0, -1));
    EXPECT_EQ(fields(data->getCharacterDataWithIndex(0, 3)), std::make_tuple(0, 1, 0, -1));
    EXPECT_EQ(fields(data->getNameDataWithIndex(0)), std::make_tuple(std::string("Mira"), 1));
    EXPECT_EQ(
        fields(data->getTextDataWithIndex(0)),
        std::make_tuple(std::string("The gate is open.\nWe go in at dusk."), 24, 1, false, false, 1, false, false));
    EXPECT_FALSE(data->getTextDataWithIndex(0).keepsFontSize());
    EXPECT_EQ(fields(data->getSoundDataWithIndex(0)), std::make_tuple(12, 3));

    // Message 2: the right speaker; the centre-left entry alone fills the centre, as drawn.
    EXPECT_EQ(fields(data->getBackgroundDataWithIndex(1)), std::make_tuple(-1, 0, 0, 1));
    EXPECT_EQ(fields(data->getCharacterDataWithIndex(1, 1)), std::make_tuple(1001, 1, 0, -1));
    EXPECT_EQ(fields(data->getCharacterDataWithIndex(1, 2)), std::make_tuple(1002, 0, 5, 4));
    EXPECT_EQ(fields(data->getCharacterDataWithIndex(1, 3)), std::make_tuple(1003, 1, 0, 3));
    EXPECT_EQ(fields(data->getNameDataWithIndex(1)), std::make_tuple(std::string("Oren"), 2));
    EXPECT_EQ(fields(data->getTextDataWithIndex(1)),
              std::make_tuple(std::string("At dusk?\nThe hollow wakes then."), 0, 2, false, false, 2, false, false));
    EXPECT_EQ(fields(data->getSoundDataWithIndex(1)), std::make_tuple(0, 0));

    // Message 3: the centre-right entry wins the centre, mirrored; the script's own order stays,
    // and a negative size keeps the window's.
    EXPECT_EQ(fields(data->getBackgroundDataWithIndex(2)), std::make_tuple(-1, 2, 0, 1));
    EXPECT_EQ(fields(data->getCharacterDataWithIndex(2, 3)), std::make_tuple(1004, 0, 6, 1));
    EXPECT_EQ(fields(data->getNameDataWithIndex(2)), std::make_tuple(std::string("Warden"), 3));
    EXPECT_EQ(fields(data->getTextDataWithIndex(2)),
              std::make_tuple(std::string("Who walks\nthe hollow?"), 0, 3, false, false, 3, false, false));
    EXPECT_TRUE(data->getTextDataWithIndex(2).keepsFontSize());

    // Message 4: nobody speaks, the music stops.
    EXPECT_EQ(fields(data->getBackgroundDataWithIndex(3)), std::make_tuple(4, 0, 0, 0));
    EXPECT_EQ(fields(data->getEffectDataWithIndex(3)), std::make_tuple(7, false));
    EXPECT_EQ(data->getTextDataWithIndex(3).text, "...");
    EXPECT_EQ(fields(data->getSoundDataWithIndex(3)), std::make_tuple(-1, 9));
    EXPECT_EQ(data->getCharacterDataWithIndex(3, 1).characterNo, 0);

    // Index 4 is the fifth message, whose keys are in the document. It must still answer as if
    // they were not there.
    expectOutsideRecords(*data, 4);
}

TEST(SpeakDataTest, ACountBelowTheKeysPresentIgnoresTheMessagesPastIt)
{
    // Three bodies are written but only two are counted, so index 2 must answer the defaults for
    // both the text and the left character, although BODY3 and CHAR_ID_L3 hold values.
    const engine::RefPtr<SpeakData> data =
        read(R"({"MESSAGE_NUM": 2, "BODY1": "one", "BODY2": "two", "BODY3": "three", "CHAR_ID_L3": 7})");
    ASSERT_EQ(data->getRecordCount(), 2);
    EXPECT_EQ(data->getTextDataWithIndex(1).text, "two");
    EXPECT_EQ(data->getTextDataWithIndex(2).text, "");
    EXPECT_EQ(data->getCharacterDataWithIndex(2, 1).characterNo, 0);
    EXPECT_FALSE(data->isTalkEnd(1));
    EXPECT_TRUE(data->isTalkEnd(2));
    EXPECT_EQ(data->getSkipIndex(), 1);
}

struct BodyCase {
    // Becomes the last part of the test's name, so it must be unique within the table and use only
    // letters, digits and underscores. The raw pointers in a row are fine because they point to
    // string literals, which live as long as the program.
    const char* name;
    const char* json; // BODY1 as written in the document
    const char* shown;
};

class SpeakDataBodyTest : public ::testing::TestWithParam<BodyCase> {};

TEST_P(SpeakDataBodyTest, TheEscapeTextsBecomeLineFeedsInTheirOrder)
{
    // The fragment is pasted in as it stands, so it must be a complete JSON value with its own
    // quotes. In a raw literal, "a\\nb" reaches the parser with two backslashes; the parser leaves
    // a backslash and the letter n, and it is this two-character text that becomes a line feed.
    const engine::RefPtr<SpeakData> data = read(std::string(R"({"MESSAGE_NUM": 1, "BODY1": )") + GetParam().json + "}");
    EXPECT_EQ(data->getTextDataWithIndex(0).text, GetParam().shown);
}

// The pair \r\n has to be matched before its single halves, or "a\\r\\nb" would give two line
// feeds instead of one. The reversed pair \n\r is no unit and does give two. Real control
// characters, written with one backslash, are decoded by the parser and left alone, as are other
// escape texts and a lone backslash at the end.
INSTANTIATE_TEST_SUITE_P(Forms, SpeakDataBodyTest,
                         ::testing::Values(BodyCase{"NewLine", R"("a\\nb")", "a\nb"},
                                           BodyCase{"CarriageReturnNewLineIsOneLineFeed", R"("a\\r\\nb")", "a\nb"},
                                           BodyCase{"CarriageReturn", R"("a\\rb")", "a\nb"},
                                           BodyCase{"NewLineThenCarriageReturnIsTwo", R"("a\\n\\rb")", "a\n\nb"},
                                           BodyCase{"EveryForm", R"("a\\r\\nb\\nc\\rd")", "a\nb\nc\nd"},
                                           BodyCase{"RealLineFeedStays", R"("a\nb")", "a\nb"},
                                           BodyCase{"RealCarriageReturnStays", R"("a\r\nb")", "a\r\nb"},
                                           BodyCase{"OtherEscapesStay", R"("a\\tb\\")", "a\\tb\\"},
                                           BodyCase{"NumberReadsAsText", "12", "12"},
                                           BodyCase{"ObjectReadsAsEmpty", R"({"text": "a"})", ""},
                                           BodyCase{"ArrayReadsAsEmpty", R"(["a"])", ""},
                                           BodyCase{"NullReadsAsEmpty", "null", ""}),
                         [](const ::testing::TestParamInfo<BodyCase>& info) { return std::string(info.param.name); });

struct CentreCase {
    const char* name;
    const char* keys; // message 5's centre entries
    // This and the two fields below are the values expected from position 3, the centre.
    int characterNo;
    int facing;
    int faceNo;
};

class SpeakDataCentreTest : public ::testing::TestWithParam<CentreCase> {};

TEST_P(SpeakDataCentreTest, TheCentreShowsCentreRightWhenItHoldsACharacter)
{
    // Five messages are declared so that the keys ending in 5 land in an existing record, read at
    // index 4.
    const engine::RefPtr<SpeakData> data = read(std::string(R"({"MESSAGE_NUM": 5, )") + GetParam().keys + "}");
    // The effect is fixed at 0 because no row gives a centre effect.
    EXPECT_EQ(fields(data->getCharacterDataWithIndex(4, 3)),
              std::make_tuple(GetParam().characterNo, GetParam().facing, 0, GetParam().faceNo));
}

// The choice depends on the centre-right number being other than 0, not on its being positive: -4
// still wins over 100. The face comes from the same entry as the character, so with nobody in
// either entry the result is the centre-left face 5 and not 6.
INSTANTIATE_TEST_SUITE_P(
    Slots, SpeakDataCentreTest,
    ::testing::Values(CentreCase{"CentreLeftAloneAsDrawn",
                                 R"("CHAR_ID_C_L5": 100, "CHAR_ID_C_R5": 0, "CHAR_FACE_C_L5": 2)", 100, 1, 2},
                      CentreCase{"CentreRightMirrored",
                                 R"("CHAR_ID_C_L5": 100, "CHAR_ID_C_R5": 200, "CHAR_FACE_C_R5": 3)", 200, 0, 3},
                      CentreCase{"CentreRightAlone", R"("CHAR_ID_C_R5": 200)", 200, 0, -1},
                      CentreCase{"NegativeCentreRightIsACharacter", R"("CHAR_ID_C_L5": 100, "CHAR_ID_C_R5": -4)", -4, 0,
                                 -1},
                      CentreCase{"NobodyShowsCentreLeft", R"("CHAR_FACE_C_L5": 5, "CHAR_FACE_C_R5": 6)", 0, 1, 5}),
    [](const ::testing::TestParamInfo<CentreCase>& info) { return std::string(info.param.name); });

TEST(SpeakDataTest, TheSideSlotsShowTheirOwnEntriesAndOtherPositionsNobody)
{
    // Four different numbers make a mixed-up slot visible: position 2 must give 4, the right
    // entry, and not 2, the centre-left one. The effect 8 is set on the left only, so it must not
    // turn up on the right.
    const engine::RefPtr<SpeakData> data = read(
        R"({"MESSAGE_NUM": 1, "CHAR_ID_L1": 1, "CHAR_ID_C_L1": 2, "CHAR_ID_C_R1": 3, "CHAR_ID_R1": 4, "CHAR_EFFECT_L1": 8})");
    EXPECT_EQ(fields(data->getCharacterDataWithIndex(0, 1)), std::make_tuple(1, 1, 8, -1));
    EXPECT_EQ(fields(data->getCharacterDataWithIndex(0, 2)), std::make_tuple(4, 0, 0, -1));
    EXPECT_EQ(data->getCharacterDataWithIndex(0, 3).characterNo, 3);
    // Positions other than 1 to 3 answer nobody, facing as the left slot does, even though this
    // record has a character in every slot.
    for (int position : {0, -1, 4, INT_MAX}) {
        EXPECT_EQ(fields(data->getCharacterDataWithIndex(0, position)), std::make_tuple(0, 1, 0, -1)) << position;
    }
}

struct SpeakerCase {
    const char* name;
    const char* keys; // message 1's side and anchor orders
    // Expected orders of the three anchors, in the same order as in backgroundData.
    int left;
    int centre;
    int right;
};

class SpeakDataSpeakerTest : public ::testing::TestWithParam<SpeakerCase> {};

TEST_P(SpeakDataSpeakerTest, WithoutAnOrderTheSpeakersAnchorComesToTheFront)
{
    // One message is enough, since the rule looks only at the side and the orders of the same
    // record.
    const engine::RefPtr<SpeakData> data = read(std::string(R"({"MESSAGE_NUM": 1, )") + GetParam().keys + "}");
    const Data::backgroundData background = data->getBackgroundDataWithIndex(0);
    EXPECT_EQ(std::make_tuple(background.zOrderLeft, background.zOrderCenter, background.zOrderRight),
              std::make_tuple(GetParam().left, GetParam().centre, GetParam().right));
}

// The speaker's anchor is raised to 1 only while all three orders are 0, whether absent or written
// as 0. One order other than 0 switches this off: with side 1 and a centre order of 2 the result
// is 0, 2, 0, so the left anchor is not raised. A side outside 1 to 3 raises nothing.
INSTANTIATE_TEST_SUITE_P(
    Sides, SpeakDataSpeakerTest,
    ::testing::Values(
        SpeakerCase{"Left", R"("CHAR_ON1": 1)", 1, 0, 0}, SpeakerCase{"Right", R"("CHAR_ON1": 2)", 0, 0, 1},
        SpeakerCase{"Centre", R"("CHAR_ON1": 3)", 0, 1, 0}, SpeakerCase{"Nobody", R"("CHAR_ON1": 0)", 0, 0, 0},
        SpeakerCase{"OtherSide", R"("CHAR_ON1": 4)", 0, 0, 0},
        SpeakerCase{"NegativeSide", R"("CHAR_ON1": -1)", 0, 0, 0},
        SpeakerCase{"ZeroOrdersGivenAreNoOrder",
                    R"("CHAR_ON1": 2, "CHAR_ZORDER_L1": 0, "CHAR_ZORDER_C1": 0, "CHAR_ZORDER_R1": 0)", 0, 0, 1},
        SpeakerCase{"TheScriptsOrderStays", R"("CHAR_ON1": 1, "CHAR_ZORDER_C1": 2)", 0, 2, 0},
        SpeakerCase{"ANegativeOrderIsAnOrder", R"("CHAR_ON1": 1, "CHAR_ZORDER_R1": -1)", 0, 0, -1}),
    [](const ::testing::TestParamInfo<SpeakerCase>& info) { return std::string(info.param.name); });

TEST(SpeakDataTest, ATalkEndsAtTheCountOrTheRecordsWhicheverComesFirst)
{
    // No message has any key here; the count alone creates the three records.
    const engine::RefPtr<SpeakData> data = read(R"({"MESSAGE_NUM": 3})");
    EXPECT_FALSE(data->isTalkEnd(0));
    EXPECT_FALSE(data->isTalkEnd(2));
    EXPECT_TRUE(data->isTalkEnd(3));
    EXPECT_TRUE(data->isTalkEnd(INT_MAX));
    // A count set past the records still ends at the records; one set below them ends there.
    data->setSpeakNum(10);
    EXPECT_TRUE(data->isTalkEnd(3));
    // The smaller of the two limits counts: 3 records against a set count of 10 gives 3 - 1 = 2.
    EXPECT_EQ(data->getSkipIndex(), 2);
    data->setSpeakNum(2);
    EXPECT_TRUE(data->isTalkEnd(2));
    EXPECT_FALSE(data->isTalkEnd(1));
    EXPECT_EQ(data->getSkipIndex(), 1);
    // A negative count ends the talk at once, and the skip index stops at 0 instead of going down
    // to -8.
    data->setSpeakNum(-7);
    EXPECT_TRUE(data->isTalkEnd(0));
    EXPECT_EQ(data->getSkipIndex(), 0);
    data->setDispEndFlg(true);
    EXPECT_TRUE(data->getDispEndFlg());
}

struct BodySizeCase {
    const char* name;
    // Begins with its own comma, because it is pasted directly after the MESSAGE_NUM value.
    const char* keys;
    int size;
    bool keeps;
};

class SpeakDataBodySizeTest : public ::testing::TestWithParam<BodySizeCase> {};

TEST_P(SpeakDataBodySizeTest, ASizeOfZeroOrLessKeepsTheWindowsSize)
{
    // The stored size and the answer of keepsFontSize() are checked together, since the second has
    // to follow from the first.
    const engine::RefPtr<SpeakData> data = read(std::string(R"({"MESSAGE_NUM": 1)") + GetParam().keys + "}");
    EXPECT_EQ(data->getTextDataWithIndex(0).fontSize, GetParam().size);
    EXPECT_EQ(data->getTextDataWithIndex(0).keepsFontSize(), GetParam().keeps);
}

// Negative sizes are stored as 0, not as written: -12 and the far out-of-range -1e300 both end at
// 0. The smallest size that replaces the window's is 1. A number given as text is read, while an
// object counts as no size.
INSTANTIATE_TEST_SUITE_P(Sizes, SpeakDataBodySizeTest,
                         ::testing::Values(BodySizeCase{"Absent", "", 0, true},
                                           BodySizeCase{"Given", R"(, "BODY_SIZE1": 24)", 24, false},
                                           BodySizeCase{"One", R"(, "BODY_SIZE1": 1)", 1, false},
                                           BodySizeCase{"Zero", R"(, "BODY_SIZE1": 0)", 0, true},
                                           BodySizeCase{"Negative", R"(, "BODY_SIZE1": -12)", 0, true},
                                           BodySizeCase{"MostNegative", R"(, "BODY_SIZE1": -1e300)", 0, true},
                                           BodySizeCase{"AsText", R"(, "BODY_SIZE1": "18")", 18, false},
                                           BodySizeCase{"Object", R"(, "BODY_SIZE1": {"size": 18})", 0, true}),
                         [](const ::testing::TestParamInfo<BodySizeCase>& info) {
                             return std::string(info.param.name);
                         });

struct CountCase {
    const char* name;
    const char* count; // MESSAGE_NUM as written
    // The number of records expected after bounding, which getSpeakNum() must report as well.
    int records;
};

class SpeakDataCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(SpeakDataCountTest, HostileCountsAreBoundedAndNeverReadPastTheRecords)
{
    // BODY1 makes record 0 recognisable: its text must show when at least one record exists and
    // must be empty when the count comes out as 0.
    const engine::RefPtr<SpeakData> data =
        read(std::string(R"({"BODY1": "first", "MESSAGE_NUM": )") + GetParam().count + "}");
    const int records = GetParam().records;
    EXPECT_EQ(data->getRecordCount(), records);
    EXPECT_EQ(data->getSpeakNum(), records);
    EXPECT_EQ(data->hasRecords(), records > 0);
    // Without records the skip index is 0 and not -1, so it names no record in that case.
    EXPECT_EQ(data->getSkipIndex(), records > 0 ? records - 1 : 0);
    EXPECT_TRUE(data->isTalkEnd(records));
    EXPECT_EQ(data->isTalkEnd(0), records == 0);
    EXPECT_EQ(data->getTextDataWithIndex(0).text, records > 0 ? "first" : "");
    // The first index past the end, the one after it, -1 and both int extremes must all get the
    // defaults.
    for (int i : {-1, records, records + 1, INT_MAX, INT_MIN}) {
        expectOutsideRecords(*data, i);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, SpeakDataCountTest,
                         ::testing::Values(CountCase{"Huge", "2147483647", SpeakData::kMaxRecordCount},
                                           CountCase{"PastTheIntRange", "1e300", SpeakData::kMaxRecordCount},
                                           CountCase{"HugeText", R"("99999999999")", SpeakData::kMaxRecordCount},
                                           CountCase{"JustOverTheBound", "1001", SpeakData::kMaxRecordCount},
                                           CountCase{"AtTheBound", "1000", 1000}, CountCase{"Zero", "0", 0},
                                           CountCase{"Negative", "-5", 0}, CountCase{"MostNegative", "-2147483648", 0},
                                           CountCase{"NegativeText", R"("-3")", 0},
                                           CountCase{"NumberAsText", R"("3")", 3}, CountCase{"Fraction", "2.9", 2},
                                           CountCase{"TextWithoutNumber", R"("many")", 0},
                                           CountCase{"Object", R"({"n": 3})", 0}, CountCase{"Array", "[3]", 0},
                                           CountCase{"True", "true", 1}, CountCase{"Null", "null", 0}),
                         [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST(SpeakDataTest, WrongTypesReadAsTheirLenientValuesOrTheDefault)
{
    // Texts holding numbers are read as numbers, and numbers are read as text. Objects and arrays
    // have no such reading.
    const engine::RefPtr<SpeakData> data = read(R"({
        "MESSAGE_NUM": "1", "DISP_END_FLG": "true", "TITLE_TEXT": {"text": "x"}, "RESULT_URL": ["/x"],
        "PREV_URL": 12, "NEXT_URL": null,
        "BACKGROUND_NO1": "7", "EFFECT_NO1": "x", "CHAR_ID_L1": {"id": 3}, "CHAR_FACE_L1": [1],
        "NAME_PLATE1": {"name": "Mira"}, "CHAR_ON1": "2", "BODY1": ["a"], "WIN_TYPE1": true,
        "BGM_NO1": "-1", "SE_NO1": false})");
    EXPECT_TRUE(data->getDispEndFlg());
    EXPECT_EQ(data->getTitleText(), "");
    // An array cannot be a URL, so this falls back to the default for an absent key, whereas the
    // previous URL takes the number 12 as text.
    EXPECT_EQ(data->getResultUrl(), "/mypage/index");
    EXPECT_EQ(data->getPrevUrl(), "12");
    EXPECT_EQ(data->getNextUrl(), "");
    ASSERT_EQ(data->getRecordCount(), 1);
    EXPECT_EQ(fields(data->getBackgroundDataWithIndex(0)), std::make_tuple(7, 0, 0, 1));
    EXPECT_EQ(data->getEffectDataWithIndex(0).effectNo, 0);
    // The face is 0, not -1: the -1 stands for an absent key, and here the key exists with an
    // array as its value.
    EXPECT_EQ(fields(data->getCharacterDataWithIndex(0, 1)), std::make_tuple(0, 1, 0, 0));
    EXPECT_EQ(fields(data->getNameDataWithIndex(0)), std::make_tuple(std::string(), 2));
    // Window type 1 comes from true. The window position 2 matches CHAR_ON1, the only key here
    // with that value, which also raised the right anchor above.
    EXPECT_EQ(fields(data->getTextDataWithIndex(0)),
              std::make_tuple(std::string(), 0, 1, false, false, 2, false, false));
    EXPECT_EQ(fields(data->getSoundDataWithIndex(0)), std::make_tuple(-1, 0));
    // Only "true" and "1" are true texts.
    EXPECT_FALSE(read(R"({"DISP_END_FLG": "yes"})")->getDispEndFlg());
    EXPECT_TRUE(read(R"({"DISP_END_FLG": 1})")->getDispEndFlg());
}

TEST(SpeakDataTest, AScriptWithoutMessagesSaysSoAndAnswersDefaults)
{
    const engine::RefPtr<SpeakData> data =
        read(R"({"MESSAGE_NUM": 0, "BODY1": "never read", "RESULT_URL": "/story/list"})");
    // Callers can tell an empty script by hasRecords(), while the keys outside the messages, such
    // as the result URL, are still read.
    EXPECT_FALSE(data->hasRecords());
    EXPECT_EQ(data->getResultUrl(), "/story/list");
    EXPECT_TRUE(data->isTalkEnd(0));
    EXPECT_EQ(data->getSkipIndex(), 0);
    expectOutsideRecords(*data, 0);
    // The skip index 0 is itself outside the records here, so jumping to it must show the defaults
    // and not the ignored BODY1.
    expectOutsideRecords(*data, data->getSkipIndex());
}

TEST(SpeakDataTest, ItemKeysAreTheBaseAndTheNumberWithoutASeparator)
{
    // The number is appended without padding, so message 12 gives CHAR_ID_L12. The caller passes
    // the message number, which is the record index plus 1.
    EXPECT_EQ(SpeakData::itemKey("BODY", 1), "BODY1");
    EXPECT_EQ(SpeakData::itemKey("CHAR_ID_L", 12), "CHAR_ID_L12");
    // A null base counts as an empty one, leaving just the number.
    EXPECT_EQ(SpeakData::itemKey(nullptr, 3), "3");
    // Negative counts become 0, counts above the bound become the bound, and those between, such
    // as 30, pass unchanged.
    EXPECT_EQ(SpeakData::boundedRecordCount(INT_MIN), 0);
    EXPECT_EQ(SpeakData::boundedRecordCount(INT_MAX), SpeakData::kMaxRecordCount);
    EXPECT_EQ(SpeakData::boundedRecordCount(30), 30);
}

} // namespace
