/*
 * Plays a whole battle up to its first turns, pauses it with the back key and works the pause
 * menu's panels. Both tests start from openPauseMenu, which hands over the pausing layer; its
 * layer stack holds the battle menu at the bottom and the opened panel on top. The help test turns
 * pages while the time scale is zero, and the settings test follows the volume buttons through to
 * the audio back end and the stored value.
 */
#include "Classes/Battle/Menu/BattleMenuFixture.h"
#include "WholeBattleFixture.h"

#include "Battle/Menu/BattleMenuLayer.h"
#include "Battle/Menu/BattlePausingLayer.h"
#include "Battle/Menu/Help/BattleHelpControllerLayer.h"
#include "Battle/Menu/Help/BattleHelpScrollNode.h"
#include "Battle/Menu/SettingLayer.h"
#include "Battle/Step/BStepID.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/director/Scheduler.h"
#include "engine/render/TreeDump.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The pause menu of a whole battle (the fixture's two waves, quest retry open), opened by the back
// key as a player opens it; the battle stands paused while the test uses the menu's panels.
class MenuRoadTest : public BattleMenuFixture {
protected:
    MenuRoadTest()
        : BattleMenuFixture(wholebattle::fixtureText("battle_whole.json"), wholebattle::constantRandomList(0.5f))
    {
    }

    bool playUntilStep(BStepID step, int maxFrames)
    {
        return _driver.stepUntil([&] { return battle()->getStep() == step; }, maxFrames);
    }
    // Returns null when the turns or the pause don't come within their frame limits, or when no
    // pausing layer is shown, so callers must assert the result before using it.
    BattlePausingLayer* openPauseMenu()
    {
        if (!playUntilStep(BStepID::BATTLE_PROGRESS_AT, 3000)) {
            return nullptr;
        }
        pressBack();
        if (!playUntilStep(BStepID::BATTLE_PAUSE, 10)) {
            return nullptr;
        }
        _driver.stepFrames(1);
        return shownModal() != nullptr
                   ? dynamic_cast<BattlePausingLayer*>(shownModal()->getContentNodeByTag(BattleLayer::kTagPause))
                   : nullptr;
    }
    // Index 0 stays the battle menu while a panel lies above it, so this works with a panel open
    // or closed.
    static BattleMenuLayer* battleMenu(BattlePausingLayer* pausing)
    {
        return dynamic_cast<BattleMenuLayer*>(pausing->getLayerStack()->getObjectAtIndex(0));
    }
    // Null when the top of the stack is of another kind, which is how a test notices that a button
    // opened the wrong panel or none.
    template <typename Panel> static Panel* topPanel(BattlePausingLayer* pausing)
    {
        return dynamic_cast<Panel*>(pausing->getLayerStack()->getLastObject());
    }
    std::string dump() const { return engine::dumpTree(director()->getRunningScene()); }
};

TEST_F(MenuRoadTest, TheHelpTurnsItsPagesWhileTheBattleStandsPaused)
{
    BattlePausingLayer* pausing = openPauseMenu();
    ASSERT_NE(pausing, nullptr);
    ASSERT_FLOAT_EQ(director()->getScheduler()->getTimeScale(), 0.0f) << "the paused battle's time stands";
    tapButton(battleMenu(pausing)->getHelpButton());
    auto* help = topPanel<BattleHelpControllerLayer>(pausing);
    ASSERT_NE(help, nullptr);
    EXPECT_NE(dump().find("BattleHelpScrollNode"), std::string::npos);
    BattleHelpScrollNode* carousel = help->getScrollNode();
    ASSERT_NE(carousel, nullptr);
    ASSERT_EQ(carousel->getSwitchMenu()->getChildrenCount(), 3u) << "the icon help and the two retry pages";
    const float width = carousel->getPageWidth();

    // Previous on the first page: through the copy of the last page onto the real last page.
    carousel->slideIncentivePrev();
    // Real pages sit at positions 1 to 3, each at minus its position times the page width. Going
    // back from 1 must therefore settle at 3, with the container at -3 widths.
    _driver.stepSeconds(0.5);
    EXPECT_EQ(carousel->getCurrentPosition(), 3);
    EXPECT_EQ(carousel->getScrollContainer()->getPositionX(), -3.0f * width);
    carousel->slideIncentiveNext();
    _driver.stepSeconds(0.5);
    EXPECT_EQ(carousel->getCurrentPosition(), 1) << "and on past the end to the first page again";
    EXPECT_EQ(battle()->getStep(), BStepID::BATTLE_PAUSE);

    pressBack();
    EXPECT_EQ(pausing->getLayerStack()->count(), 1u);
    EXPECT_TRUE(battleMenu(pausing)->isVisible());
}

TEST_F(MenuRoadTest, TheSettingsSilenceTheBattleMusicAndBringItBack)
{
    BattlePausingLayer* pausing = openPauseMenu();
    ASSERT_NE(pausing, nullptr);
    // The sample pack holds no music files, so the wave's music is set here as the battle sets it.
    const std::string music = "sounds/bgm/wave.mp3";
    KWAudioEngine::sharedInstance()->setBgmChangeFilePath(music);
    KWAudioEngine::sharedInstance()->playSetBgm();
    tapButton(battleMenu(pausing)->getSettingButton());
    auto* settings = topPanel<Battle::SettingLayer>(pausing);
    ASSERT_NE(settings, nullptr);
    // One press up from silence ends as 2 tenths in the last check; at that step five presses down
    // cover the full range from 1.0 to 0.
    for (int press = 0; press < 5; ++press) {
        settings->getButton("bgmDownButton")->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    EXPECT_FALSE(KWAudioEngine::sharedInstance()->isBgmPlaying());
    EXPECT_EQ(_audio->musicState(), engine::NullAudioBackend::State::Stopped);
    settings->getButton("bgmUpButton")->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(_audio->musicState(), engine::NullAudioBackend::State::Playing);
    EXPECT_EQ(_audio->musicPath(), music) << "the wave's own music again";

    // Back to the menu, back to the battle: the choice stays stored.
    pressBack();
    // The first back closes the settings panel, the second the pause menu itself.
    pressBack();
    EXPECT_EQ(shownModal(), nullptr);
    _driver.stepFrames(2);
    EXPECT_NE(battle()->getStep(), BStepID::BATTLE_PAUSE);
    // Dropping the instance makes the next read come from storage, not memory. A missing key would
    // give -1.0, so -10 after scaling, and fail; rounding absorbs float error.
    engine::UserDefault::destroyInstance();
    EXPECT_EQ(std::lround(engine::UserDefault::getInstance()->getFloatForKey("bgmVolume", -1.0f) * 10.0f), 2);
}

} // namespace
