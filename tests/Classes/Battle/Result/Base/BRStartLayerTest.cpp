#include "Classes/Battle/Result/ResultSceneTestFixture.h"

#include "Battle/Result/Base/BRLevelUpLayer.h"
#include "Battle/Result/Base/BRStartLayer.h"
#include "Battle/Result/Base/BRUnitAndMateLayer.h"
#include "Battle/Result/Base/BattleResultPageLayer.h"
#include "Core/Timer/TaskComponent.h"
#include "Core/Widget/KWSpriteGaugeOfCocosBuilder.h"

#include "engine/layout/AnimationManager.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kTexts = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>ConnectionError_Retry_Contact</key><string>[contact]</string>
</dict>
</plist>
)";

// Levels of 100 each from 0; 20 before the battle and 30 gained: a fifth of the first level filled,
// three tenths more, 50 still needed.
constexpr const char* kNoLevel = R"({"STAGE_NAME": "Gate", "RESULT_URL": "/quest/index", "FRIEND_FLG": 1,
    "POINT_GET": 120, "MANA_GET": 30, "EXP_GET": 30, "EXP_BEFORE": 20, "EXP_FIRST": 0, "EXP": "100"})";

// 50 before and 200 gained over levels of 100: half a level, one whole level and half of the next,
// with the level-ups to 5 and to 6.
constexpr const char* kTwoLevels = R"({"STAGE_NAME": "Gate", "RESULT_URL": "/quest/index", "FRIEND_FLG": 1,
    "POINT_GET": 10, "MANA_GET": 20, "EXP_GET": 200, "EXP_BEFORE": 50, "EXP_FIRST": 0, "EXP": "100,200,300",
    "LEVEL_UP_NUM": 2, "LEVEL1": 5, "LEVEL2": 6, "LV_ACT": "0,3,4", "LV_COST": "0,1,0", "LV_FRIEND_NUM": "0,0,2"})";

std::string textOf(const engine::Label* label)
{
    return label != nullptr ? label->getString() : "(none)";
}

std::string enabledTaskOf(engine::Node* node)
{
    auto* tasks = node != nullptr ? dynamic_cast<TaskComponent*>(node->getComponent(TaskComponent::kName)) : nullptr;
    return tasks != nullptr ? tasks->getNameOfEnabledTask() : "(no tasks)";
}

class BRStartLayerTest : public ResultSceneTestFixture {
protected:
    BRStartLayerTest() : ResultSceneTestFixture(kTexts) {}

    BRStartLayer* startPage(const std::string& document)
    {
        if (enter(document) == nullptr) {
            return nullptr;
        }
        for (int frame = 0; frame < 120 && layer()->getStartPage() == nullptr; ++frame) {
            _driver.stepFrames(1);
        }
        return layer()->getStartPage();
    }

    // Steps until the page arms "taskEnd", closing each level-up page as the player would once it
    // has armed its own, and notes the level each one showed and the gauge's fill while it showed.
    std::vector<int> fillThrough(BRStartLayer* page, std::vector<float>* fillsAtLevelUp = nullptr)
    {
        std::vector<int> levels;
        // Kept, so that a page made after it cannot take its place in memory.
        engine::RefPtr<BRLevelUpLayer> last;
        for (int frame = 0; frame < 1200 && enabledTaskOf(page) != BattleResultPageLayer::kTaskEnd; ++frame) {
            BRLevelUpLayer* levelUp = page->getLevelUpLayer();
            if (levelUp != nullptr && levelUp != last.get()) {
                levels.push_back(levelUp->getData().level);
                if (fillsAtLevelUp != nullptr) {
                    fillsAtLevelUp->push_back(page->getExpBar()->getGaugePerNow());
                }
                last = levelUp;
            }
            if (levelUp != nullptr && enabledTaskOf(levelUp) == BattleResultPageLayer::kTaskEnd) {
                levelUp->onPressButtonToLevelUp(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
            }
            _driver.stepFrames(1);
        }
        return levels;
    }
};

TEST_F(BRStartLayerTest, WithoutALevelGainedTheGaugeFillsOnceAndTheRestEndsAtWhatIsStillNeeded)
{
    BRStartLayer* page = startPage(kNoLevel);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(textOf(page->getCoinValueLabel()), "120");
    EXPECT_EQ(textOf(page->getManaValueLabel()), "30");
    EXPECT_EQ(textOf(page->getExpValueLabel()), "30");
    // While "start" plays the gauge shows the level before the battle and the whole level's span.
    ASSERT_NE(page->getExpBar(), nullptr);
    EXPECT_FLOAT_EQ(page->getExpBar()->getGaugePerNow(), 0.2f);
    EXPECT_EQ(textOf(page->getRestExpValue()), "100");
    EXPECT_TRUE(page->getRestExpValue()->isOutlineEnabled());
    EXPECT_FLOAT_EQ(page->getRestExpLabel()->getPositionX(),
                    page->getRestExpValue()->getPositionX() - page->getRestExpValue()->getContentSize().width);

    std::vector<float> fills;
    EXPECT_TRUE(fillThrough(page, &fills).empty());
    EXPECT_FLOAT_EQ(page->getExpBar()->getGaugePerNow(), 0.5f);
    EXPECT_EQ(textOf(page->getRestExpValue()), "50");
    EXPECT_EQ(page->getAnimationManager()->getRunningSequenceName(), "wait");
}

TEST_F(BRStartLayerTest, TwoLevelsGainedPauseTheGaugeForTwoLevelUpPagesInOrder)
{
    BRStartLayer* page = startPage(kTwoLevels);
    ASSERT_NE(page, nullptr);
    std::vector<float> fills;
    EXPECT_EQ(fillThrough(page, &fills), (std::vector<int>{5, 6}));
    // Each page came with the gauge full and paused.
    EXPECT_EQ(fills, (std::vector<float>{1.0f, 1.0f}));
    EXPECT_EQ(page->getLevelIndex(), 2);
    EXPECT_EQ(page->getLevelUpLayer(), nullptr);
    EXPECT_FLOAT_EQ(page->getExpBar()->getGaugePerNow(), 0.5f);
    // 300 - (50 + 200).
    EXPECT_EQ(textOf(page->getRestExpValue()), "50");
}

TEST_F(BRStartLayerTest, WhileTheGaugeFillsTheRestCountsDownInTheLevelItFills)
{
    BRStartLayer* page = startPage(kTwoLevels);
    ASSERT_NE(page, nullptr);
    // Past "start" (0.5 s) and some filling at half a second per level: of the 50 still needed in
    // the first level (100 wide, half filled) fewer are left, but not none.
    _driver.stepFrames(36);
    ASSERT_EQ(page->getLevelUpLayer(), nullptr);
    const int rest = std::stoi(page->getRestExpValue()->getString());
    EXPECT_GT(rest, 0);
    EXPECT_LT(rest, 50);
    // Paused at the full level, nothing is left of it.
    for (int frame = 0; frame < 120 && page->getLevelUpLayer() == nullptr; ++frame) {
        _driver.stepFrames(1);
    }
    ASSERT_NE(page->getLevelUpLayer(), nullptr);
    _driver.stepFrames(1);
    EXPECT_EQ(textOf(page->getRestExpValue()), "0");
}

TEST_F(BRStartLayerTest, TheLevelUpPagesShowTheirOwnRecords)
{
    BRStartLayer* page = startPage(kTwoLevels);
    ASSERT_NE(page, nullptr);
    for (int frame = 0; frame < 600 && page->getLevelUpLayer() == nullptr; ++frame) {
        _driver.stepFrames(1);
    }
    BRLevelUpLayer* levelUp = page->getLevelUpLayer();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->getParent(), page);
    EXPECT_EQ(levelUp->getData().act, 3);
    EXPECT_EQ(levelUp->getData().cost, 1);
    EXPECT_EQ(levelUp->getData().friendCount, 0);
    // The page does not go on by itself: the gauge stays paused until the level-up page's "end".
    _driver.stepFrames(120);
    EXPECT_EQ(page->getLevelUpLayer(), levelUp);
    EXPECT_EQ(page->getLevelIndex(), 0);
}

TEST_F(BRStartLayerTest, TheButtonBeforeTheFillIsDoneEndsThePageAtOnceAndOnlyOnce)
{
    BRStartLayer* page = startPage(kTwoLevels);
    ASSERT_NE(page, nullptr);
    engine::RefPtr<BRStartLayer> keep(page);
    page->onPressButtonToExpEnd(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(page->getAnimationManager()->getRunningSequenceName(), "end");
    EXPECT_EQ(enabledTaskOf(page), "");
    // The gauge finishing while "end" plays neither cuts it short nor opens a level-up page.
    page->getExpBar()->finishAnimation();
    EXPECT_EQ(page->getAnimationManager()->getRunningSequenceName(), "end");
    page->onPressButtonToExpEnd(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    // Its "end" over, the result layer took it away.
    for (int frame = 0; frame < 120 && page->getParent() != nullptr; ++frame) {
        _driver.stepFrames(1);
    }
    EXPECT_EQ(page->getParent(), nullptr);
}

TEST_F(BRStartLayerTest, TheAutoCycleClosesTheLevelUpPagesAndFindsTaskEndAfterTheWait)
{
    std::string document = kTwoLevels;
    document.insert(document.size() - 1, R"(, "CARD_NUM": 1, "CARD_ID1": 100004,
        "quest_retry_array": {"retry_can": 1, "retry_on": 1})");
    BRStartLayer* page = startPage(document);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(_scene->isAutoProgressRunning());
    std::vector<int> levels;
    engine::RefPtr<BRLevelUpLayer> last;
    bool waited = false;
    for (int frame = 0; frame < 1200 && layer()->getStartPage() != nullptr; ++frame) {
        if (BRLevelUpLayer* levelUp = page->getLevelUpLayer(); levelUp != nullptr && levelUp != last.get()) {
            levels.push_back(levelUp->getData().level);
            last = levelUp;
        }
        waited = waited || enabledTaskOf(page) == BattleResultPageLayer::kTaskEnd;
        _driver.stepFrames(1);
    }
    EXPECT_EQ(levels, (std::vector<int>{5, 6}));
    EXPECT_TRUE(waited);
    EXPECT_EQ(layer()->getStartPage(), nullptr);
    EXPECT_NE(layer()->getUnitPage(), nullptr);
}

} // namespace
