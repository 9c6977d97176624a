/*
 * Checks how the mission data is read from JSON: with some keys present and others absent, with no
 * JSON at all, and with mission numbers outside one to nine.
 */
#include "BiginnerMission/Direction/BeginnerMissionData.h"

#include "Core/Json/KWJSON.h"

#include <gtest/gtest.h>

namespace {

TEST(BeginnerMissionDataTest, ReadsEveryKeyAndDefaultsWhatIsMissing)
{
    BeginnerMissionData* data = BeginnerMissionData::create();
    data->setup(KWJSON::createWithJSONString(
        R"({"RESULT_URL": "/bm/index", "CLEAR_NO": 4, "ALL_CLEAR": true, "STATE2": true, "STATE4": true, "STATE9": true})"));
    EXPECT_EQ(data->getResultUrl(), "/bm/index");
    EXPECT_EQ(data->getClearNo(), 4);
    EXPECT_TRUE(data->getAllClear());
    // The named getters and the indexed lookup are held to the same answers, so both must treat
    // the absent states 1, 3 and 5 to 8 as not cleared.
    const bool states[] = {data->getState1(), data->getState2(), data->getState3(), data->getState4(), data->getState5(),
                           data->getState6(), data->getState7(), data->getState8(), data->getState9()};
    for (int i = 1; i <= 9; ++i) {
        const bool cleared = i == 2 || i == 4 || i == 9;
        EXPECT_EQ(states[i - 1], cleared) << i;
        EXPECT_EQ(data->isClearStateWithIndex(i), cleared) << i;
    }

    BeginnerMissionData* empty = BeginnerMissionData::create();
    empty->setup(nullptr);
    EXPECT_EQ(empty->getResultUrl(), "");
    EXPECT_EQ(empty->getClearNo(), 0);
    EXPECT_FALSE(empty->getAllClear());
}

TEST(BeginnerMissionDataTest, NumbersOutsideTheNineAreNeverCleared)
{
    BeginnerMissionData* data = BeginnerMissionData::create();
    // STATE0, STATE10 and STATE-1 are really present and true, so a lookup that built its key from
    // the number without a range check would fail here.
    data->setup(KWJSON::createWithJSONString(
        R"({"STATE0": true, "STATE1": true, "STATE9": true, "STATE10": true, "STATE-1": true})"));
    for (int i : {-1, 0, 10, 100}) {
        EXPECT_FALSE(data->isClearStateWithIndex(i)) << i;
    }
    EXPECT_TRUE(data->isClearStateWithIndex(1));
    EXPECT_TRUE(data->isClearStateWithIndex(9));
}

} // namespace
