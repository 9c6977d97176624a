/*
 * Reads JSON text into EquipRefineData and checks each getter, once with every key present and
 * once with none. setUpFrom builds the record for both tests.
 */
#include "Core/Json/KWJSON.h"
#include "EquipMenu/Refine/Direction/EquipRefineData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

engine::RefPtr<EquipRefineData> setUpFrom(const char* text)
{
    // The RefPtr keeps the record alive for the caller, and a null text reaches setup as a null
    // KWJSON.
    engine::RefPtr<EquipRefineData> data(EquipRefineData::create());
    data->setup(text != nullptr ? KWJSON::createWithJSONString(text) : nullptr);
    return data;
}

TEST(EquipRefineDataTest, EveryKeyReachesItsGetter)
{
    const auto data = setUpFrom(R"({"RESULT_URL": "/eq/refine/done", "IS_SUCCESS": 1, "M_EQ_ID": 7001,
        "M_EQ_NAME": "Dusk Blade", "LV_MAX": 10, "B_LV": 3, "B_HP": 120, "B_ATK": 40, "B_DEF": 50, "B_RE": 7,
        "B_SPD": 9, "A_LV": 4, "A_HP": 150, "A_ATK": 44, "A_DEF": 51, "A_RE": 8, "A_SPD": 12, "NUM": 2})");
    EXPECT_EQ(data->getResultUrl(), "/eq/refine/done");
    EXPECT_EQ(data->getIsSuccess(), 1);
    EXPECT_EQ(data->getEquipId(), 7001);
    EXPECT_EQ(data->getName(), "Dusk Blade");
    EXPECT_EQ(data->getMaxLv(), 10);
    // The key LV_MAX fills getMaxLv; getLvMax is a separate value and stays 0 even though the key
    // is present.
    EXPECT_EQ(data->getLvMax(), 0);
    const int before[] = {data->getBeforeLv(), data->getBeforeHp(), data->getBeforeAtk(),
                          data->getBeforeDef(), data->getBeforeRecover(), data->getBeforeSpd()};
    const int after[] = {data->getAfterLv(), data->getAfterHp(), data->getAfterAtk(),
                         data->getAfterDef(), data->getAfterRecover(), data->getAfterSpd()};
    // In order: level, HP, attack, defence, recovery, speed. The numbers all differ, so a value
    // read from a wrong key shows up.
    const int wantBefore[] = {3, 120, 40, 50, 7, 9};
    const int wantAfter[] = {4, 150, 44, 51, 8, 12};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(before[i], wantBefore[i]) << i;
        EXPECT_EQ(after[i], wantAfter[i]) << i;
    }
    EXPECT_EQ(data->getNum(), 2);
}

TEST(EquipRefineDataTest, AbsentKeysAndNoDocumentGiveTheDefaults)
{
    for (const char* text : {static_cast<const char*>(nullptr), "{}"}) {
        const auto data = setUpFrom(text);
        // Names the input in a failure message; a null char pointer must not be streamed, hence
        // the word.
        EXPECT_EQ(data->getResultUrl(), "") << (text != nullptr ? text : "null");
        EXPECT_EQ(data->getIsSuccess(), 0);
        EXPECT_EQ(data->getEquipId(), 0);
        EXPECT_EQ(data->getName(), "");
        EXPECT_EQ(data->getMaxLv(), 0);
        EXPECT_EQ(data->getBeforeHp(), 0);
        EXPECT_EQ(data->getAfterSpd(), 0);
        EXPECT_EQ(data->getNum(), 0);
    }
}

} // namespace
