/*
 * Runs the clear-time record of a battle through a table of saves and play times and checks what
 * is put on screen. A case's save is written through BattleClearTimeSource and its time set on the
 * battle system's stop watch before the record is created, since the result depends on both. After
 * startDisplay the test looks among the record's children for the time node and reads its three
 * labels and its running timeline. Cases whose save is absent or not enabled must end with no such
 * node.
 */
#include "Classes/Core/Scene/SceneTestFixture.h"

#include "Battle/AT/ATManager.h"
#include "Battle/BattleClearTimeSource.h"
#include "Battle/Stage/BattleClearTimeRecord.h"
#include "Battle/Stage/BattleTimeNode.h"
#include "Battle/Step/BStepID.h"
#include "Core/Timer/StopWatch.h"
#include "support/ResourcePack.h"

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct RecordCase {
    const char* name;
    // The stage's clear-time save: none at all, or its "best" and "enable" texts.
    std::optional<std::pair<const char*, const char*>> saved;
    float playSeconds;
    bool shown;
    const char* time;
    const char* best;
    const char* last;
    const char* timeline;
};

// Times are shown as minutes and seconds with the fraction dropped, so 95.5 gives 01:35, and 7200
// is held at 59:59. The last label carries the stored best, 80 as 01:20, or the new time when the
// stored best is 0. Of the enable texts tried, 1 switches the record on, while 0 and true leave it
// off.
const RecordCase kRecordCases[] = {
    {"FasterThanTheBest", std::make_pair("80", "1"), 65.0f, true, "01:05", "01:05", "01:20", "update"},
    {"NoBestStored", std::make_pair("0", "1"), 65.0f, true, "01:05", "01:05", "01:05", "new"},
    {"SlowerThanTheBest", std::make_pair("80", "1"), 95.5f, true, "01:35", "01:20", "01:20", "stay"},
    {"TwoHoursCountAsTheLongestTime", std::make_pair("80", "1"), 7200.0f, true, "59:59", "01:20", "01:20", "stay"},
    {"TwoHoursWithoutABest", std::make_pair("0", "1"), 7200.0f, true, "59:59", "59:59", "59:59", "new"},
    {"EnableOff", std::make_pair("80", "0"), 65.0f, false, "", "", "", ""},
    {"EnableNotOne", std::make_pair("80", "true"), 65.0f, false, "", "", "", ""},
    {"NoSave", std::nullopt, 65.0f, false, "", "", "", ""},
};

// The record on a running scene of a battle whose stop watch stands at the case's play time.
class BattleClearTimeRecordTest : public SceneTestFixture, public ::testing::WithParamInterface<RecordCase> {
protected:
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        _scene = runSceneWithServerResources();
    }

    engine::RefPtr<engine::Scene> _scene;
};

TEST_P(BattleClearTimeRecordTest, ComparesWithTheStoredBestAndShowsTheTimes)
{
    const RecordCase& c = GetParam();
    if (c.saved) {
        BattleClearTimeSource source;
        source.set("best", engine::Value(c.saved->first));
        source.set("enable", engine::Value(c.saved->second));
        ASSERT_TRUE(source.save());
    }
    Battle::System* system = Battle::System::sharedSystem();
    system->getATManager()->getStopWatch()->setTimeBySec(c.playSeconds);
    system->changeStep(0);

    BattleClearTimeRecord* record = BattleClearTimeRecord::create(engine::Size(640.0f, 960.0f));
    ASSERT_NE(record, nullptr);
    _scene->addChild(record);
    // Checked ahead of startDisplay and in the hidden cases too: the battle moves on to its next
    // step whether or not a time is displayed.
    EXPECT_EQ(system->getReservedStep(), static_cast<int>(BStepID::CLEAR_DIRECTION)) << "moved on at once";
    EXPECT_EQ(record->getRecord().enable, c.shown);

    record->startDisplay(engine::Vec2(320.0f, 800.0f));
    BattleTimeNode* display = nullptr;
    // Keeps the first BattleTimeNode found; the cast gives null for children of other types, so
    // display stays null if none matches.
    for (engine::Node* child : record->getChildren()) {
        display = display ? display : dynamic_cast<BattleTimeNode*>(child);
    }
    // startDisplay was called in these cases as well, so it must add no time node and leave the
    // display unstarted.
    if (!c.shown) {
        EXPECT_EQ(display, nullptr);
        EXPECT_FALSE(record->isDisplayStarted());
        return;
    }
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->getPosition(), engine::Vec2(320.0f, 800.0f));
    ASSERT_NE(display->getTimeLabel(), nullptr);
    ASSERT_NE(display->getBestLabel(), nullptr);
    ASSERT_NE(display->getLastLabel(), nullptr);
    EXPECT_EQ(display->getTimeLabel()->getString(), c.time);
    EXPECT_EQ(display->getBestLabel()->getString(), c.best);
    EXPECT_EQ(display->getLastLabel()->getString(), c.last);
    ASSERT_NE(display->getCCBAnimationManager(), nullptr);
    EXPECT_EQ(display->getCCBAnimationManager()->getRunningSequenceName(), c.timeline);
}

INSTANTIATE_TEST_SUITE_P(Cases, BattleClearTimeRecordTest, ::testing::ValuesIn(kRecordCases),
                         [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

} // namespace
