/*
 * Checks how an effect reads its two lists of layout paths, one for the front and one for the
 * back. Each setup() call builds both lists anew and stops a list at the first element it cannot
 * use, so the tests compare whole lists.
 */
#include "Garden/Edit/GardenEditEffectData.h"

#include "Classes/Garden/Edit/GardenEditDataStage.h"

#include <gtest/gtest.h>

namespace {

using GardenEditEffectDataTest = GardenEditDataStage;

TEST_F(GardenEditEffectDataTest, EachListStopsAtItsFirstEmptyOrNonTextElement)
{
    auto* fireflies = GardenEditEffectData::create();
    fireflies->setup(element("effects.json", "effects", 0));
    EXPECT_EQ(fireflies->getType(), GardenObjectTypes::Effect);
    EXPECT_EQ(fireflies->getPurchaceCcbiPath(), "ccbi/garden/edit/GardenEditPurchaseEffectDialog.ccbi");
    EXPECT_EQ(fireflies->getForeCcbList(), std::vector<std::string>{"ccbi/garden/effect/Fireflies.ccbi"});
    EXPECT_TRUE(fireflies->getBgCcbList().empty());

    auto* snow = GardenEditEffectData::create();
    snow->setup(element("effects.json", "effects", 1));
    EXPECT_EQ(snow->getForeCcbList(), std::vector<std::string>{"ccbi/garden/effect/Snow.ccbi"});
    EXPECT_EQ(snow->getBgCcbList(), std::vector<std::string>{"ccbi/garden/effect/SnowBack.ccbi"});
}

TEST_F(GardenEditEffectDataTest, ASecondReadingReplacesTheListsAndAMissingListEmptiesIt)
{
    auto* effect = GardenEditEffectData::create();
    effect->setup(element("effects.json", "effects", 1));
    // This reply names only the front list. The front must hold Rain alone, not Snow and Rain, and
    // the back must lose SnowBack.
    effect->setup(jsonOf(R"({"effect_fore": ["ccbi/garden/effect/Rain.ccbi"]})"));
    EXPECT_EQ(effect->getForeCcbList(), std::vector<std::string>{"ccbi/garden/effect/Rain.ccbi"});
    EXPECT_TRUE(effect->getBgCcbList().empty());
}

} // namespace
