/*
 * Checks that the story and event replies in the repository's route fixtures can be read by the
 * game's own data classes and stay within the resources available. replyOn loads the route set,
 * finds the POST route and decodes its Base64 body into JSON. The story test runs once per entry
 * of kStories and walks every record, while the event test checks a single summary.
 */
#include "Core/Json/KWJSON.h"
#include "Speak/Direction/EventSummaryData.h"
#include "Speak/Direction/SpeakData.h"
#include "server/FixtureSet.h"

#include "engine/base/Base64.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace {

using server::FixtureSet;

const std::string kRepositorySet = std::string(DH_SOURCE_DIR) + "/server/fixtures/routes.txt";

// The reply the repository's set sends on a POST of `path`, as the scene reads it.
KWJSON* replyOn(const std::string& path)
{
    std::string error;
    std::optional<FixtureSet> set = FixtureSet::load(kRepositorySet, error);
    EXPECT_TRUE(set.has_value()) << error;
    // The expectation above doesn't stop the function, and a fatal assertion can't be used where a
    // value is returned, so the empty set is handled here.
    if (!set) {
        return nullptr;
    }
    for (const FixtureSet::Route& route : set->routes()) {
        // Path, method and content type must all agree, and the first such route decides the
        // result.
        if (route.path == path && route.method == "POST" && route.contentType == FixtureSet::kApiContentType) {
            auto bytes = engine::Base64::decode(route.body);
            // The size is passed along because decoded bytes carry no terminating zero. A body
            // that isn't Base64 gives null without a failure of its own, so callers assert on the
            // result.
            return bytes ? KWJSON::createWithJSONString(reinterpret_cast<const char*>(bytes->data()), bytes->size())
                         : nullptr;
        }
    }
    ADD_FAILURE() << "no route for " << path;
    return nullptr;
}

// The road's stories use only what the pack holds pictures and timelines for: backgrounds 1 to 3,
// characters 100 to 102 with faces 0 to 6, the character effects of the character layout, window
// types 1 to 3 (0 keeps the type) on the sides of the window layout.
struct StoryCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* path;
    const char* title;
    // The exact number of records the story must have.
    int messages;
    const char* resultUrl;
};

const StoryCase kStories[] = {
    {"Chapter1", "speakj/index/2", "Chapter 1: The Hollow at Dusk", 6, "/quest/index"},
    {"Prologue", "speakj/index/1", "Prologue", 3, "/mypage/index"},
};

class StoryFixturesTest : public ::testing::TestWithParam<StoryCase> {};

TEST_P(StoryFixturesTest, TheStoryNamesOnlyWhatThePackHolds)
{
    const StoryCase& c = GetParam();
    KWJSON* json = replyOn(c.path);
    ASSERT_NE(json, nullptr);
    // The default of -1 makes a reply without the code fail instead of passing unnoticed.
    EXPECT_EQ(json->getIntegerByKey("error_cd", -1), 100000);
    engine::RefPtr<SpeakData> data(SpeakData::create());
    data->setup(json);
    EXPECT_EQ(data->getTitleText(), c.title);
    EXPECT_EQ(data->getRecordCount(), c.messages);
    EXPECT_EQ(data->getResultUrl(), c.resultUrl);
    EXPECT_FALSE(data->getDispEndFlg());
    EXPECT_EQ(data->getSoundDataWithIndex(0).bgmNo, 7);
    // The first record must name a background itself; the loop below also accepts -1 for the
    // others.
    EXPECT_EQ(data->getBackgroundDataWithIndex(0).backgroundNo, 1);
    for (int i = 0; i < data->getRecordCount(); ++i) {
        // Adds the record's index to every failure message from this pass.
        SCOPED_TRACE(i);
        const int background = data->getBackgroundDataWithIndex(i).backgroundNo;
        EXPECT_TRUE(background == -1 || (background >= 1 && background <= 3));
        // Positions count from 1, unlike the record index. Number 0 is accepted in place of a
        // character at any of them.
        for (int position : {1, 2, 3}) {
            const SpeakData::characterData character = data->getCharacterDataWithIndex(i, position);
            EXPECT_TRUE(character.characterNo == 0 || (character.characterNo >= 100 && character.characterNo <= 102));
            EXPECT_LE(character.faceNo, 6);
            EXPECT_TRUE((std::set<int>{0, 1, 5, 7, 9}).count(character.effectNo)) << character.effectNo;
        }
        const SpeakData::textData text = data->getTextDataWithIndex(i);
        EXPECT_GE(text.windowType, 0);
        EXPECT_LE(text.windowType, 3);
        EXPECT_GE(text.windowPosition, 0);
        EXPECT_LE(text.windowPosition, 3);
        EXPECT_FALSE(text.text.empty());
        EXPECT_TRUE(data->getEffectDataWithIndex(i).effectNo == 0 || data->getEffectDataWithIndex(i).effectNo == 1);
    }
}

// The lambda names each run after its case, giving for example
// Road/StoryFixturesTest.TheStoryNamesOnlyWhatThePackHolds/Prologue.
INSTANTIATE_TEST_SUITE_P(Road, StoryFixturesTest, ::testing::ValuesIn(kStories),
                         [](const ::testing::TestParamInfo<StoryCase>& info) { return std::string(info.param.name); });

TEST(StoryFixturesEventTest, TheEventOpeningIsEventOneWithTheEventThemeLeadingToMyPage)
{
    KWJSON* json = replyOn("eventopj/index/1");
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(json->getIntegerByKey("error_cd", -1), 100000);
    engine::RefPtr<EventSummaryData> data(EventSummaryData::create());
    data->setup(json);
    EXPECT_EQ(data->getEventId(), 1);
    // The same number that the stories must have in their first record.
    EXPECT_EQ(data->getBgmNo(), 7);
    EXPECT_EQ(data->getResultUrl(), "/mypage/index");
    EXPECT_TRUE(data->hasRecords());
}

} // namespace
