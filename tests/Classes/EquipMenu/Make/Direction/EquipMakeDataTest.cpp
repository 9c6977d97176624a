/*
 * Feeds JSON text to EquipMakeData and reads the values back through its getters. A null document
 * and an empty object must both give the defaults, a full document must land key by key, and the
 * rarity must turn into a row of stars. recordOf builds the record in each test, and stars spells
 * out the label to expect.
 */
#include "Core/Json/KWJSON.h"
#include "EquipMenu/Make/Direction/EquipMakeData.h"

#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A record read from the document, held by the test.
engine::RefPtr<EquipMakeData> recordOf(const char* document)
{
    engine::RefPtr<EquipMakeData> data(EquipMakeData::create());
    // Without text, setup is handed a null KWJSON, so it has to leave the defaults standing by
    // itself.
    data->setup(document != nullptr ? KWJSON::createWithJSONString(document) : nullptr);
    return data;
}

// Built from the class's own star, so stars(0) is the empty string.
std::string stars(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += EquipMakeData::kRareStar;
    }
    return text;
}

TEST(EquipMakeDataTest, EveryKeyHasItsDefault)
{
    // The cast gives both list elements one type; a bare nullptr beside a literal would not
    // compile here.
    for (const char* document : {static_cast<const char*>(nullptr), "{}"}) {
        const engine::RefPtr<EquipMakeData> data = recordOf(document);
        EXPECT_EQ(data->getResultUrl(), "");
        EXPECT_EQ(data->getIsSuccess(), 0);
        EXPECT_EQ(data->getMaterialNum(), 0);
        for (int i = 0; i < EquipMakeData::kMaxMaterials; ++i) {
            EXPECT_EQ(data->getMaterialId(i), 0);
        }
        EXPECT_EQ(data->getEquipId(), 0);
        EXPECT_EQ(data->getName(), "");
        EXPECT_EQ(data->getRare(), 0);
        EXPECT_EQ(data->getText(), "");
        EXPECT_EQ(data->getRareStr(), "");
    }
}

TEST(EquipMakeDataTest, EveryKeyIsReadWhereItStands)
{
    const engine::RefPtr<EquipMakeData> data = recordOf(R"({"RESULT_URL": "/equipmake/after", "IS_SUCCESS": 1, "MATE_CNT": 10,
        "M_MATE_ID1": 5001, "M_MATE_ID2": 5002, "M_MATE_ID3": 5003, "M_MATE_ID4": 5004, "M_MATE_ID5": 5005,
        "M_MATE_ID6": 5006, "M_MATE_ID7": 5007, "M_MATE_ID8": 5008, "M_MATE_ID9": 5009, "M_MATE_ID10": 5010,
        "M_EQ_ID": 7001, "NAME": "Ember Spear", "RARE": 4, "MESSAGE": "Forged."})");
    EXPECT_EQ(data->getResultUrl(), "/equipmake/after");
    EXPECT_EQ(data->getIsSuccess(), 1);
    EXPECT_EQ(data->getMaterialNum(), 10);
    // The named getters count from 1 and getMaterialId counts from 0: getMaterialId1() and
    // getMaterialId(0) must both be 5001.
    const int ids[] = {data->getMaterialId1(), data->getMaterialId2(), data->getMaterialId3(),
                       data->getMaterialId4(), data->getMaterialId5(), data->getMaterialId6(),
                       data->getMaterialId7(), data->getMaterialId8(), data->getMaterialId9(),
                       data->getMaterialId10()};
    for (int i = 0; i < EquipMakeData::kMaxMaterials; ++i) {
        EXPECT_EQ(ids[i], 5001 + i);
        EXPECT_EQ(data->getMaterialId(i), 5001 + i);
    }
    // One step outside the indexes 0 to 9, on either side, answers 0, the same as an absent key.
    EXPECT_EQ(data->getMaterialId(-1), 0);
    EXPECT_EQ(data->getMaterialId(10), 0);
    EXPECT_EQ(data->getEquipId(), 7001);
    EXPECT_EQ(data->getName(), "Ember Spear");
    EXPECT_EQ(data->getRare(), 4);
    EXPECT_EQ(data->getText(), "Forged.");
}

TEST(EquipMakeDataTest, TheRarityIsAStarAStep)
{
    // Zero and negative rarities both give an empty label.
    const struct {
        const char* document;
        int stars;
    } cases[] = {
        {R"({"RARE": 4})", 4}, {R"({"RARE": 1})", 1}, {R"({"RARE": 0})", 0}, {R"({"RARE": -3})", 0},
        // A hostile rarity gives a bounded label.
        {R"({"RARE": 2147483647})", EquipMakeData::kMaxRareStars},
    };
    // Checks the helper against a literal first; otherwise a changed kRareStar would alter both
    // sides of the comparisons below and go unnoticed.
    EXPECT_EQ(stars(4), "\u2605\u2605\u2605\u2605");
    for (const auto& c : cases) {
        EXPECT_EQ(recordOf(c.document)->getRareStr(), stars(c.stars)) << c.document;
    }
}

} // namespace
