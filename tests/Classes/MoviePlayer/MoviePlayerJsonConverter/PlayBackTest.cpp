/*
 * Turns movie replies, given as JSON text, into a data source and checks what it then hands out:
 * the scene paths, the exit URL and the dialogs' texts. The parameterized cases go through
 * QOXMoviePlayerDataSource::setup, while the plain tests call PlayBack's readers directly, once
 * with a null document and once with several dialogs. Engine arrays and dictionaries are first
 * copied into standard containers, so that gtest compares and prints them by value.
 */
#include "MoviePlayer/MoviePlayerJsonConverter/PlayBack.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "MoviePlayer/QOXMoviePlayerDataSource.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using MoviePlayerJsonConverter::PlayBack;
using Item = std::map<std::string, std::string>;

// A null array and an empty one both give an empty vector, so a caller that must tell them apart
// checks the pointer first.
std::vector<std::string> texts(const engine::Array* array)
{
    std::vector<std::string> out;
    if (array != nullptr) {
        for (const engine::Ref* object : *array) {
            // The fallback differs from the converter's own "none", so an element toString cannot
            // turn into text is not mistaken for a "none" entry.
            out.push_back(DataConverter::toString(object, "<not text>"));
        }
    }
    return out;
}

// Keys the dictionary lacks get no entry, which keeps a missing key distinct from one the
// converter filled with "none".
Item itemOf(const engine::Dictionary* dictionary)
{
    Item out;
    if (dictionary == nullptr) {
        return out;
    }
    for (const char* key : {"text", "btn_yes", "btn_no"}) {
        if (engine::Ref* value = dictionary->objectForKey(key)) {
            out[key] = DataConverter::toString(value, "<not text>");
        }
    }
    return out;
}

class PlayBackTest : public ::testing::Test {
protected:
    // The tests hold created objects by raw pointer; emptying the pool here ends that test's
    // autoreleased objects before the next one starts.
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }

    static QOXMoviePlayerDataSource* sourceOf(const std::string& reply)
    {
        QOXMoviePlayerDataSource* source = QOXMoviePlayerDataSource::create();
        source->setup(KWJSON::createWithJSONString(reply.c_str()));
        return source;
    }
};

// hasReplay stands apart from replay because an empty Item fits both a null dictionary and one
// without the three texts.
struct ReplyCase {
    const char* label;
    std::string reply;
    std::vector<std::string> paths;
    std::string exitUrl;
    Item replay;
    bool hasReplay;
};

class PlayBackReplyTest : public PlayBackTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(PlayBackReplyTest, TheDataSourceGivesThePathsTheExitAndTheDialogs)
{
    const ReplyCase& c = GetParam();
    QOXMoviePlayerDataSource* source = sourceOf(c.reply);
    ASSERT_NE(source->getFilePaths(), nullptr);
    EXPECT_EQ(texts(source->getFilePaths()), c.paths);
    EXPECT_EQ(source->getURLOfExited(), c.exitUrl);
    engine::Dictionary* replay = source->getDialogItem("replay");
    EXPECT_EQ(replay != nullptr, c.hasReplay);
    EXPECT_EQ(itemOf(replay), c.replay);
    EXPECT_EQ(source->getDialogItem("other"), nullptr);
}

// Values of the wrong kind read as if left out, but an array element keeps its place: [3,"a.ccbi"]
// gives "none" and then "a.ccbi". A replay that is a plain string still yields a dictionary, with
// none of the three keys in it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayBackReplyTest,
    ::testing::Values(ReplyCase{"Complete",
                                R"({"paths":["a.ccbi","none","b.ccbi"],"url_exited":"/mypage/index",
                      "dialogs":{"replay":{"text":"Again?","btn_yes":"Yes","btn_no":"No"}}})",
                                {"a.ccbi", "none", "b.ccbi"},
                                "/mypage/index",
                                Item{{"text", "Again?"}, {"btn_yes", "Yes"}, {"btn_no", "No"}},
                                true},
                      ReplyCase{"NothingGiven", "{}", {}, "none", {}, false},
                      ReplyCase{"PathsNoArray", R"({"paths":{"a":"a.ccbi"},"dialogs":[]})", {}, "none", {}, false},
                      ReplyCase{
                          "AnElementThatIsNoText", R"({"paths":[3,"a.ccbi"]})", {"none", "a.ccbi"}, "none", {}, false},
                      ReplyCase{"AButtonLeftOut",
                                R"({"dialogs":{"replay":{"text":"Again?","btn_yes":"Yes"}}})",
                                {},
                                "none",
                                Item{{"text", "Again?"}, {"btn_yes", "Yes"}, {"btn_no", "none"}},
                                true},
                      ReplyCase{"ADialogThatIsNoObject", R"({"dialogs":{"replay":"Again?"}})", {}, "none", {}, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PlayBackTest, EveryReaderAnswersEmptyForNoDocument)
{
    PlayBack* converter = PlayBack::create();
    ASSERT_NE(converter, nullptr);
    EXPECT_EQ(converter->all(nullptr)->count(), 0u);
    EXPECT_EQ(converter->paths(nullptr)->count(), 0u);
    EXPECT_EQ(converter->dialogs(nullptr)->count(), 0u);
    EXPECT_EQ(converter->dialogItem(nullptr)->count(), 0u);

    // Before setup the source answers a null path array and an empty URL, unlike a source set up
    // from "{}", which gives an empty array and "none".
    QOXMoviePlayerDataSource* empty = QOXMoviePlayerDataSource::create();
    EXPECT_EQ(empty->getFilePaths(), nullptr);
    EXPECT_EQ(empty->getURLOfExited(), "");
    EXPECT_EQ(empty->getDialogItem("exit"), nullptr);
}

TEST_F(PlayBackTest, EveryDialogKeyGetsItsItem)
{
    // The empty object under "x" counts as a dialog too, hence three entries.
    KWJSON* reply = KWJSON::createWithJSONString(R"({"dialogs":{"replay":{"text":"R"},"exit":{"text":"E"},"x":{}}})");
    engine::Dictionary* dialogs = PlayBack::create()->dialogs(reply);
    ASSERT_EQ(dialogs->count(), 3u);
    EXPECT_EQ(itemOf(dynamic_cast<engine::Dictionary*>(dialogs->objectForKey("exit"))),
              (Item{{"text", "E"}, {"btn_yes", "none"}, {"btn_no", "none"}}));
}

} // namespace
