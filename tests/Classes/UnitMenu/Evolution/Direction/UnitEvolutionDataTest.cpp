/*
 * Turns small JSON replies into evolution data objects and checks what the getters give back. One
 * helper builds and fills the object for each test. The cases go from absent and null keys,
 * through numbers and texts under their own keys, to a table of messages in which escapes that
 * arrive as plain letters have to become real line breaks.
 */
#include "Core/Json/KWJSON.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Hands the object back in a RefPtr, so that it lives through the caller's expression even where
// the result is read at once and not stored.
engine::RefPtr<UnitEvolutionData> read(const std::string& json)
{
    engine::RefPtr<UnitEvolutionData> data(UnitEvolutionData::create());
    data->setup(KWJSON::createWithJSONString(json.c_str()));
    return data;
}

TEST(UnitEvolutionDataTest, EveryKeyHasItsDefault)
{
    const engine::RefPtr<UnitEvolutionData> data = read("{}");
    EXPECT_EQ(data->getResultUrl(), "");
    EXPECT_EQ(data->getIsSuccess(), 0);
    EXPECT_EQ(data->getMaterialNum(), 0);
    // Ten materials have a key; running from -1 to 10 also asks for an index that has none, which
    // has to answer 0 like an absent key.
    for (int i = -1; i <= 10; ++i) {
        EXPECT_EQ(data->getMaterialId(i), 0) << i;
    }
    EXPECT_EQ(data->getUnitBaseId(), 0);
    EXPECT_EQ(data->getUnitEvolutionId(), 0);
    EXPECT_EQ(data->getAfterRare(), 0);
    EXPECT_EQ(data->getName(), "");
    EXPECT_EQ(data->getMessage(), "");
    // Null texts read as empty ones.
    EXPECT_EQ(read(R"({"NAME": null, "MESSAGE": null})")->getMessage(), "");
    EXPECT_EQ(read(R"({"NAME": null, "MESSAGE": null})")->getName(), "");
}

TEST(UnitEvolutionDataTest, EveryKeyIsReadWhereItStands)
{
    const engine::RefPtr<UnitEvolutionData> data =
        read(R"({"RESULT_URL": "/evo/done", "IS_SUCCESS": 1, "MATE_CNT": 4, "MATE_CARD_ID1": 10011,
                 "MATE_CARD_ID4": "10014", "MATE_CARD_ID10": 7, "BASE_CARD_ID": 30011, "EVO_CARD_ID": 30092,
                 "AFTER_RARE": 5, "NAME": "Dusk Knight", "MESSAGE": "Stronger"})");
    EXPECT_EQ(data->getResultUrl(), "/evo/done");
    EXPECT_EQ(data->getIsSuccess(), 1);
    EXPECT_EQ(data->getMaterialNum(), 4);
    EXPECT_EQ(data->getMaterialId1(), 10011);
    // Sent as the string "10014", unlike its neighbours, and still read as a number.
    EXPECT_EQ(data->getMaterialId4(), 10014);
    EXPECT_EQ(data->getMaterialId10(), 7);
    EXPECT_EQ(data->getUnitBaseId(), 30011);
    EXPECT_EQ(data->getUnitEvolutionId(), 30092);
    EXPECT_EQ(data->getAfterRare(), 5);
    EXPECT_EQ(data->getName(), "Dusk Knight");
    EXPECT_EQ(data->getMessage(), "Stronger");
}

struct MessageCase {
    const char* name;
    const char* json; // the MESSAGE member as written in the reply
    const char* shown;
};

class UnitEvolutionMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(UnitEvolutionMessageTest, TheEscapeTextsBecomeLineBreaksInTheirOrder)
{
    EXPECT_EQ(read(std::string(R"({"MESSAGE": )") + GetParam().json + "}")->getMessage(), GetParam().shown);
}

// Inside the raw strings a doubled backslash is JSON for a single one, so the parser leaves a
// backslash and a letter in the text. The pair \r\n gives one break, while \n\r is no such pair
// and gives two.
INSTANTIATE_TEST_SUITE_P(
    Forms, UnitEvolutionMessageTest,
    ::testing::Values(MessageCase{"CarriageReturnNewLine", R"("two\\r\\nlines")", "two\nlines"},
                      MessageCase{"NewLine", R"("two\\nlines")", "two\nlines"},
                      MessageCase{"CarriageReturn", R"("two\\rlines")", "two\nlines"},
                      MessageCase{"NewLineThenCarriageReturn", R"("a\\n\\rb")", "a\n\nb"},
                      MessageCase{"EachForm", R"("a\\r\\nb\\nc\\rd")", "a\nb\nc\nd"},
                      MessageCase{"RealLineBreakStays", R"("a\nb")", "a\nb"},
                      MessageCase{"LoneBackslash", R"("a\\b")", "a\\b"}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

} // namespace
