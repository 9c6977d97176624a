/*
 * Feeds small JSON scripts to EventSummaryData and compares what its getters answer with literal
 * values. The tests build their data through read, apart from one null document, and fieldsOf
 * flattens a scene into one tuple so that a whole record is checked in a single comparison.
 * kEmptyScene is the tuple for a scene without content, and it is also what an index outside the
 * records must give. Script keys count scenes from 1, the getters from 0.
 */
#include "Speak/Direction/EventSummaryData.h"
#include "Core/Json/KWJSON.h"
#include "Speak/Direction/SpeakData.h"

#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>

namespace {

using Data = EventSummaryData;

engine::RefPtr<EventSummaryData> read(const std::string& json)
{
    // The RefPtr holds a reference of its own, so callers can keep reading the data after this
    // function has returned.
    engine::RefPtr<EventSummaryData> data(EventSummaryData::create());
    data->setup(KWJSON::createWithJSONString(json.c_str()));
    return data;
}

// Every getter's answer for scene i as one tuple, in the record's field order.
auto fieldsOf(const EventSummaryData& data, int i)
{
    // The literals in the tests depend on this order. navi.position comes before navi.effectNo,
    // which is why scene 0 of the script file is expected as 4, 6, 5, 7 for the navigator.
    const Data::backgroundData back = data.getBackgroundDataWithIndex(i);
    const Data::naviData navi = data.getNaviDataWithIndex(i);
    const Data::posterData sub = data.getPosterDataWithIndex(i);
    const Data::pictureData glance = data.getGlanceDataWithIndex(i);
    const Data::pictureData blowing = data.getBlowingDataWithIndex(i);
    const Data::textData text = data.getTextDataWithIndex(i);
    return std::make_tuple(back.number, back.effectNo, data.getEffectDataWithIndex(i), navi.number, navi.position,
                           navi.effectNo, navi.lookAt, sub.number, sub.secondNumber, sub.effectNo, glance.number,
                           glance.effectNo, blowing.number, blowing.effectNo, text.text, text.size);
}

// The defaults are not uniform: the background's number and effect and the poster, glance and
// blowing numbers are -1, while the navigator's number is 0 like the remaining numeric fields.
const auto kEmptyScene = std::make_tuple(-1, -1, 0, 0, 0, 0, 0, -1, 0, 0, -1, 0, -1, 0, std::string(), 0);

TEST(EventSummaryDataTest, AnEmptyDocumentGivesEveryDefault)
{
    // An empty object, an array and a bare number all have to end in the same defaults, so the
    // document's root type must not matter.
    for (const char* document : {"{}", "[]", "7"}) {
        SCOPED_TRACE(document);
        const engine::RefPtr<EventSummaryData> data = read(document);
        EXPECT_EQ(data->getResultUrl(), "/mypage/index");
        EXPECT_EQ(data->getSpeakNum(), 30);
        EXPECT_EQ(data->getEventId(), EventSummaryData::kNoEvent);
        // Pins the constant to its literal value, so a changed kNoEvent fails here even though the
        // line above would still pass.
        EXPECT_EQ(data->getEventId(), -1);
        EXPECT_EQ(data->getBgmNo(), 7);
        ASSERT_EQ(data->getRecordCount(), 30);
        for (int i = 0; i < 30; ++i) {
            EXPECT_EQ(fieldsOf(*data, i), kEmptyScene) << i;
        }
        // With 30 scenes the last index is 29, so the talk ends at 30 and not one earlier.
        EXPECT_FALSE(data->isTalkEnd(29));
        EXPECT_TRUE(data->isTalkEnd(30));
    }
    const engine::RefPtr<EventSummaryData> data(EventSummaryData::create());
    data->setup(nullptr);
    EXPECT_EQ(data->getRecordCount(), 30);
    EXPECT_EQ(data->getBgmNo(), 7);
}

TEST(EventSummaryDataTest, TheScriptIsReadSceneBySceneUpToItsCount)
{
    const std::string text =
        engine::FileUtils::getInstance()->getStringFromFile(DH_TEST_DATA_DIR "/Speak/event_summary.json");
    // Stops here when the file can't be read; otherwise the failures below would look like wrong
    // parsing.
    ASSERT_FALSE(text.empty());
    const engine::RefPtr<EventSummaryData> data = read(text);
    EXPECT_EQ(data->getResultUrl(), "/event/top/3");
    EXPECT_EQ(data->getEventId(), 3);
    EXPECT_EQ(data->getBgmNo(), 15);
    EXPECT_EQ(data->getSpeakNum(), 2);
    // Scene 3's keys are in the document, past the count.
    ASSERT_EQ(data->getRecordCount(), 2);
    EXPECT_EQ(fieldsOf(*data, 0), std::make_tuple(1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11, 12, 13, 14,
                                                  std::string("The lanterns are lit.\nThe festival begins!"), 28));
    EXPECT_EQ(fieldsOf(*data, 1),
              std::make_tuple(-1, -1, 0, 21, 0, 0, 1, -1, 0, 0, -1, 0, -1, 0, std::string("Follow me."), 0));
    // Index 2 would be scene 3. Its keys are ignored because the count of 2 limits what is read,
    // so the scene answers as an empty one.
    EXPECT_EQ(fieldsOf(*data, 2), kEmptyScene);
    // The navigator has one slot, whatever position is asked for.
    EXPECT_EQ(data->getNaviDataWithIndex(0, 2).number, 4);
    EXPECT_EQ(data->getNaviDataWithIndex(0, -9).position, 6);
    EXPECT_FALSE(data->isTalkEnd(1));
    EXPECT_TRUE(data->isTalkEnd(2));
}

TEST(EventSummaryDataTest, TextsAreCleanedLikeTheStorysAndSizesOfZeroOrLessKeep)
{
    // In the raw string a doubled backslash reaches the text as a backslash and a letter, not as a
    // control character. The written-out \r\n pair becomes one line feed, a lone \n or \r becomes
    // one too, and the real line feed in TEXT2 stays as it is.
    const engine::RefPtr<EventSummaryData> data = read(R"({"SCENE_NUM": 4,
        "TEXT1": "a\\r\\nb\\nc\\rd", "TEXT2": "real\nline feed", "TEXT3": {"text": "x"}, "TEXT4": 5,
        "TEXT_SIZE1": -3, "TEXT_SIZE2": "20", "TEXT_SIZE3": 0})");
    EXPECT_EQ(data->getTextDataWithIndex(0).text, "a\nb\nc\nd");
    EXPECT_EQ(data->getTextDataWithIndex(1).text, "real\nline feed");
    EXPECT_EQ(data->getTextDataWithIndex(2).text, "");
    EXPECT_EQ(data->getTextDataWithIndex(3).text, "5");
    // Sizes -3 and 0 both turn into the constant, while the size written as the text "20" is read
    // as 20.
    EXPECT_EQ(data->getTextDataWithIndex(0).size, SpeakData::kKeepFontSize);
    EXPECT_EQ(data->getTextDataWithIndex(1).size, 20);
    EXPECT_EQ(data->getTextDataWithIndex(2).size, SpeakData::kKeepFontSize);
}

struct CountCase {
    const char* name;
    // Pasted into the document unquoted, so a count given as text has to bring its own quotes.
    const char* count; // SCENE_NUM as written
    int records;
};

class EventSummaryCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(EventSummaryCountTest, HostileCountsAreBoundedAndNeverReadPastTheRecords)
{
    // NAVI_NO1 is a marker: it reads back as 5 when at least one record exists and as 0 when the
    // count leaves none.
    const engine::RefPtr<EventSummaryData> data =
        read(std::string(R"({"NAVI_NO1": 5, "SCENE_NUM": )") + GetParam().count + "}");
    const int records = GetParam().records;
    EXPECT_EQ(data->getRecordCount(), records);
    EXPECT_EQ(data->getSpeakNum(), records);
    EXPECT_EQ(data->hasRecords(), records > 0);
    EXPECT_TRUE(data->isTalkEnd(records));
    EXPECT_EQ(data->isTalkEnd(0), records == 0);
    EXPECT_EQ(data->getNaviDataWithIndex(0).number, records > 0 ? 5 : 0);
    // Tries both sides of the range and the extremes of int. For a count of 2 that is -1, 2, 3,
    // INT_MAX and INT_MIN.
    for (int i : {-1, records, records + 1, INT_MAX, INT_MIN}) {
        EXPECT_EQ(fieldsOf(*data, i), kEmptyScene) << i;
        // Negative indexes are let through, so the test doesn't fix what isTalkEnd says about
        // them.
        EXPECT_TRUE(data->isTalkEnd(i) || i < 0) << i;
    }
}

// The largest int is cut to kMaxRecordCount, but the text "1e12" gives 1 record and not the
// maximum. Negative numbers, an object and null give no records, unlike a missing count, which
// gives 30.
INSTANTIATE_TEST_SUITE_P(Counts, EventSummaryCountTest,
                         ::testing::Values(CountCase{"Huge", "2147483647", SpeakData::kMaxRecordCount},
                                           CountCase{"HugeText", R"("1e12")", 1},
                                           CountCase{"PastTheIntRange", "-1e300", 0}, CountCase{"Zero", "0", 0},
                                           CountCase{"Negative", "-1", 0}, CountCase{"NumberAsText", R"("2")", 2},
                                           CountCase{"Object", R"({"n": 2})", 0}, CountCase{"Null", "null", 0}),
                         [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST(EventSummaryDataTest, WrongTypesReadAsTheirLenientValuesOrTheDefault)
{
    const engine::RefPtr<EventSummaryData> data = read(R"({"SCENE_NUM": 1, "RESULT_URL": {"url": "/x"},
        "EVENT_ID": "12", "BGM_NO": [3], "BACK_NO1": "4", "GLANCE_NO1": {"n": 1}, "BLOWING_EFFECT_NO1": true})");
    // An object in place of the URL falls back to the default page. Numbers differ: a list or an
    // object under a numeric key reads as 0, not as the default 7 for the music or -1 for the
    // glance.
    EXPECT_EQ(data->getResultUrl(), "/mypage/index");
    EXPECT_EQ(data->getEventId(), 12);
    EXPECT_EQ(data->getBgmNo(), 0);
    EXPECT_EQ(data->getBackgroundDataWithIndex(0).number, 4);
    EXPECT_EQ(data->getGlanceDataWithIndex(0).number, 0);
    EXPECT_EQ(data->getBlowingDataWithIndex(0).effectNo, 1);
    data->setEventId(9);
    data->setBgmNo(-1);
    // The end of the talk follows the number set here, so index 0 is past the end although the
    // script had one scene.
    data->setSpeakNum(0);
    EXPECT_EQ(data->getEventId(), 9);
    EXPECT_EQ(data->getBgmNo(), -1);
    EXPECT_TRUE(data->isTalkEnd(0));
}

} // namespace
