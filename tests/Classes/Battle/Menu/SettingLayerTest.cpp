/*
 * Checks the settings panel of the battle menu: its volume buttons and meters, its layout, its
 * default choices and what its option buttons store. A press on a volume button acts on the audio
 * engine, the UserDefault store and the lit bars, so the tests read these back together. The panel
 * is built from the store when it enters the scene, so stored values must be written before
 * openSettings. Where a value must have reached the file, the test destroys the store's instance
 * and the next access reads the file again.
 */
#include "BattleMenuFixture.h"

#include "Battle/Menu/SettingLayer.h"
#include "Battle/Menu/SoundVolumeMeter.h"
#include "Battle/PartyStatus/CommandSelectInfo.h"
#include "support/AudioRecording.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <ostream>

namespace {

// The restart after silence must come back to this path.
constexpr const char* kMusic = "sounds/bgm/battle.mp3";

class SettingLayerTest : public BattleMenuFixture {
protected:
    // The settings panel on the battle scene, entered (which builds it from the store).
    Battle::SettingLayer* openSettings()
    {
        // A null layer is handed on instead of being added to the scene, so the caller's ASSERT
        // reports it.
        Battle::SettingLayer* layer = Battle::SettingLayer::createFromCcbi();
        if (layer != nullptr) {
            battleScene()->addChild(layer, 500);
        }
        return layer;
    }
    // Bypasses touch and scrolling, so rows outside the view can be pressed too. A missing button
    // is reported by its member name, but the ASSERT ends only this helper and not the test.
    static void press(Battle::SettingLayer* layer, const char* member)
    {
        engine::ControlButton* button = layer->getButton(member);
        ASSERT_NE(button, nullptr) << member;
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    // The path has to be set first, since playSetBgm takes none and plays the one that was set.
    void playMusic()
    {
        KWAudioEngine::sharedInstance()->setBgmChangeFilePath(kMusic);
        KWAudioEngine::sharedInstance()->playSetBgm();
    }
    // A running total of the recorded calls, so tests note it once the panel is open and compare
    // against that number.
    int musicStarts() const { return static_cast<int>(testsupport::audioCalls(_audio, "playBackgroundMusic").size()); }
    // A member without a button reads as false, the same as a button that is not highlighted.
    static bool highlighted(Battle::SettingLayer* layer, const char* member)
    {
        engine::ControlButton* button = layer->getButton(member);
        return button != nullptr && button->isHighlighted();
    }
};

// Volumes are compared on the tenths they are stepped on.
int tenths(float volume)
{
    // Repeated steps of 0.2 leave float error, so 0.59999 must count as 6; a plain cast would cut
    // it to 5.
    return static_cast<int>(std::lround(volume * 10.0f));
}

TEST_F(SettingLayerTest, MusicStepsDownToSilenceStopsTheMusicAndStepsUpToRestartIt)
{
    playMusic();
    Battle::SettingLayer* layer = openSettings();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getBgmMeter(), nullptr);
    EXPECT_EQ(layer->getBgmMeter()->getLitCount(), 5) << "nothing stored: full volume";
    const int starts = musicStarts();

    // In tenths: five presses of 0.2 lead from 10 down to 0. The lit count starts at 4 because the
    // first press already puts out one of the five bars.
    const int expected[] = {8, 6, 4, 2, 0};
    int lit = 4;
    for (int volume : expected) {
        press(layer, "bgmDownButton");
        EXPECT_EQ(tenths(KWAudioEngine::sharedInstance()->getBgmVolume()), volume);
        // The fallback of -1 lies outside the range, so a key that was never written reads as -10
        // and cannot pass for a volume.
        EXPECT_EQ(tenths(store()->getFloatForKey("bgmVolume", -1.0f)), volume);
        EXPECT_EQ(layer->getBgmMeter()->getLitCount(), lit--);
        // The music plays on down to 0.2 and stops with the press that reaches 0.
        EXPECT_EQ(KWAudioEngine::sharedInstance()->isBgmPlaying(), volume > 0) << volume;
    }
    EXPECT_EQ(_audio->musicState(), engine::NullAudioBackend::State::Stopped);
    // A sixth press at 0 must neither go negative nor start the music.
    press(layer, "bgmDownButton");
    EXPECT_EQ(tenths(KWAudioEngine::sharedInstance()->getBgmVolume()), 0) << "silence stays silence";
    EXPECT_EQ(musicStarts(), starts) << "nothing restarts the music while it is silent";

    // The step from 0 to 0.2 restarts the music, with exactly one start more than before.
    press(layer, "bgmUpButton");
    EXPECT_EQ(tenths(KWAudioEngine::sharedInstance()->getBgmVolume()), 2);
    EXPECT_EQ(layer->getBgmMeter()->getLitCount(), 1);
    EXPECT_TRUE(KWAudioEngine::sharedInstance()->isBgmPlaying());
    EXPECT_EQ(musicStarts(), starts + 1);
    EXPECT_EQ(_audio->musicPath(), kMusic) << "the music set before plays again";
    // Only music buttons were pressed, yet the effect volume has been written too, at its full
    // 1.0.
    EXPECT_EQ(tenths(store()->getFloatForKey("seVolume", -1.0f)), 10) << "both volumes are stored";
}

// The music plays throughout; neither the upper limit nor silent effects may stop or restart it.
TEST_F(SettingLayerTest, EffectVolumeStaysWithinItsRangeAndLeavesTheMusicAlone)
{
    playMusic();
    Battle::SettingLayer* layer = openSettings();
    ASSERT_NE(layer, nullptr);
    const int starts = musicStarts();
    press(layer, "seUpButton");
    EXPECT_EQ(tenths(KWAudioEngine::sharedInstance()->getEffectVolume()), 10) << "full stays full";
    // Five presses reach 0; the sixth shows that the volume stops there.
    for (int i = 0; i < 6; ++i) {
        press(layer, "seDownButton");
    }
    EXPECT_EQ(tenths(KWAudioEngine::sharedInstance()->getEffectVolume()), 0);
    EXPECT_EQ(tenths(store()->getFloatForKey("seVolume", -1.0f)), 0);
    EXPECT_EQ(layer->getSeMeter()->getLitCount(), 0);
    EXPECT_TRUE(KWAudioEngine::sharedInstance()->isBgmPlaying());
    EXPECT_EQ(musicStarts(), starts);
}

// A stored volume and the bars it lights, one for each full 0.2: 0.5 lights two and leaves the
// half-reached third dark. A value below zero lights none.
struct MeterCase {
    const char* name;
    float stored;
    int lit;
};

void PrintTo(const MeterCase& c, std::ostream* out)
{
    *out << c.name;
}

class SettingMeterTest : public SettingLayerTest, public ::testing::WithParamInterface<MeterCase> {};

TEST_P(SettingMeterTest, AStoredVolumeLightsItsBars)
{
    const MeterCase& c = GetParam();
    // Both keys get the same value, so one loop can check both meters against the same count.
    store()->setFloatForKey("bgmVolume", c.stored);
    store()->setFloatForKey("seVolume", c.stored);
    Battle::SettingLayer* layer = openSettings();
    ASSERT_NE(layer, nullptr);
    for (Battle::SoundVolumeMeter* meter : {layer->getBgmMeter(), layer->getSeMeter()}) {
        ASSERT_NE(meter, nullptr);
        EXPECT_EQ(meter->getLitCount(), c.lit);
        int index = 0;
        // Checks the bars' colours and not only their number: for 0.5, bars 0 and 1 take the
        // highlight colour and 2 to 4 the disabled one. The cast relies on the bars being
        // LayerColor objects.
        for (engine::Ref* bar : *meter->getBars()) {
            const engine::Color3B colour = static_cast<engine::LayerColor*>(bar)->getColor();
            EXPECT_EQ(colour, index < c.lit ? Battle::SoundVolumeMeter::getColorHighLight()
                                            : Battle::SoundVolumeMeter::getColorDisable())
                << "bar " << index;
            ++index;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Volumes, SettingMeterTest,
                         ::testing::Values(MeterCase{"Half", 0.5f, 2}, MeterCase{"OneStep", 0.2f, 1},
                                           MeterCase{"Full", 1.0f, 5}, MeterCase{"ThreeSteps", 0.6f, 3},
                                           MeterCase{"Silent", 0.0f, 0}, MeterCase{"BelowZero", -0.3f, 0}),
                         [](const ::testing::TestParamInfo<MeterCase>& info) { return std::string(info.param.name); });

TEST_F(SettingLayerTest, TheMetersStandInTheSoundRowWithRisingBars)
{
    Battle::SettingLayer* layer = openSettings();
    ASSERT_NE(layer, nullptr);
    Battle::SoundVolumeMeter* music = layer->getBgmMeter();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->getParent(), layer->getMemberNode("soundNode"));
    EXPECT_EQ(music->getPosition(), engine::Vec2(140.0f, 220.0f));
    EXPECT_EQ(layer->getSeMeter()->getPosition(), engine::Vec2(140.0f, 90.0f));
    EXPECT_EQ(music->getContentSize(), engine::Size(90.0f, 64.0f));
    EXPECT_EQ(music->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    ASSERT_EQ(music->getBarCount(), 5);
    // The meter is 90 wide, so each of the five bars has 18: centres at 9, 27, 45, 63 and 81, with
    // 14.4 of the 18 filled. Heights grow by 12.8, a fifth of 64, so the last bar fills the meter.
    // The anchor at the bottom centre lets a bar grow upwards.
    for (int i = 1; i <= 5; ++i) {
        // The sums count bars from 1, the array from 0.
        auto* bar = static_cast<engine::Node*>(music->getBars()->getObjectAtIndex(static_cast<std::size_t>(i - 1)));
        EXPECT_NEAR(bar->getPositionX(), 18.0f * static_cast<float>(i) - 9.0f, 1e-4f) << i;
        EXPECT_NEAR(bar->getContentSize().width, 14.4f, 1e-4f);
        EXPECT_NEAR(bar->getContentSize().height, 12.8f * static_cast<float>(i), 1e-4f) << i;
        EXPECT_EQ(bar->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    }
}

TEST_F(SettingLayerTest, TheListOpensAtItsTopAndItsHiddenRowsShow)
{
    Battle::SettingLayer* layer = openSettings();
    ASSERT_NE(layer, nullptr);
    auto* view = dynamic_cast<engine::ScrollView*>(layer->getMemberNode("scrollView"));
    engine::Node* container = layer->getMemberNode("scrollContainer");
    ASSERT_TRUE(view && container);
    EXPECT_EQ(view->getContainer(), container);
    EXPECT_FALSE(view->isBounceable());
    // With the origin at the bottom, offset 0 would show the end of the list. A list 900 high in a
    // view of 600 opens at -300, which puts its top edge at the top of the view.
    const float top = -(container->getContentSize().height - view->getViewSize().height);
    ASSERT_LT(top, 0.0f) << "the sample list is taller than its view";
    EXPECT_EQ(view->getContentOffset(), engine::Vec2(0.0f, top));
    EXPECT_TRUE(layer->getMemberNode("commandSelectionNode")->isVisible());
    EXPECT_TRUE(layer->getMemberNode("endNoticeNode")->isVisible());
    engine::ControlButton* up = layer->getButton("bgmUpButton");
    EXPECT_TRUE(up->getZoomOnTouchDown());
    auto* title = dynamic_cast<engine::Label*>(up->getTitleLabel());
    // The cast gives null unless the title is a Label, and the shadow checks below need one.
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isShadowEnabled());
    EXPECT_EQ(title->getShadowOffset(), engine::Size(3.0f, -3.0f));
    EXPECT_EQ(title->getShadowBlurRadius(), 4);
}

TEST_F(SettingLayerTest, WithNothingStoredTheDefaultsAreHighlighted)
{
    Battle::SettingLayer* layer = openSettings();
    ASSERT_NE(layer, nullptr);
    // Six pairs of buttons: the first list holds the highlighted one of each pair, the second its
    // partner. The test stores nothing, so these are the choices the panel falls back on.
    for (const char* on : {"hpPlayerType1Button", "hpEnemyONButton", "commandSelectionTypeKeep", "endNoticeTypeOFF",
                           "effectUnitControllerON", "effectBattleStageON"}) {
        EXPECT_TRUE(highlighted(layer, on)) << on;
    }
    for (const char* off : {"hpPlayerType2Button", "hpEnemyOFFButton", "commandSelectionTypeReset", "endNoticeTypeON",
                            "effectUnitControllerOFF", "effectBattleStageOFF"}) {
        EXPECT_FALSE(highlighted(layer, off)) << off;
    }
}

TEST_F(SettingLayerTest, EveryOpeningTurnsBothEffectModesOffWhateverWasStored)
{
    // Both modes are stored as true, so a false afterwards must come from opening the panel.
    store()->setBoolForKey("effectModeUnitController", true);
    store()->setBoolForKey("effectModeBattleStage", true);
    Battle::SettingLayer* layer = openSettings();
    ASSERT_NE(layer, nullptr);
    // Read back from the file: the opening flushed the store.
    engine::UserDefault::destroyInstance();
    // The fallback is true, so reading false proves that the key is in the file.
    EXPECT_FALSE(store()->getBoolForKey("effectModeUnitController", true));
    EXPECT_FALSE(store()->getBoolForKey("effectModeBattleStage", true));
    EXPECT_TRUE(highlighted(layer, "effectUnitControllerON"));
    EXPECT_TRUE(highlighted(layer, "effectBattleStageON"));
    EXPECT_EQ(layer->getButton("effectUnitControllerON")->getHandlerCount(engine::Control::EventType::TOUCH_UP_INSIDE),
              0u)
        << "the effect-mode rows take no input";
}

struct ButtonCase {
    const char* name;
    const char* member;
    int tag;
    // The key written and what it reads back as (an integer, or 0 and 1 for a boolean).
    const char* key;
    // Selects the typed accessors for both the preset and the read-back, so it must match the type
    // the panel stores under the key.
    bool boolean;
    int value;
    // The button highlighted afterwards, and its partner, no longer highlighted.
    const char* partner;
};

void PrintTo(const ButtonCase& c, std::ostream* out)
{
    *out << c.name;
}

class SettingButtonTest : public SettingLayerTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SettingButtonTest, AButtonStoresItsChoiceAtOnce)
{
    const ButtonCase& c = GetParam();
    // The stored choice is the opposite, so every button changes something.
    if (c.boolean) {
        store()->setBoolForKey(c.key, c.value == 0);
    } else {
        // The integer choices are 1 and 2, so each one is preset with the other.
        store()->setIntegerForKey(c.key, c.value == 1 ? 2 : 1);
    }
    Battle::SettingLayer* layer = openSettings();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getButton(c.member)->getTag(), c.tag);
    EXPECT_FALSE(highlighted(layer, c.member));
    // A real tap: the list is scrolled to show the row first.
    auto* view = dynamic_cast<engine::ScrollView*>(layer->getMemberNode("scrollView"));
    engine::ControlButton* button = layer->getButton(c.member);
    // The button's position is relative to its parent, so it passes through world space into the
    // view's own space before it can be measured against the view's height.
    const engine::Vec2 onView =
        view->convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition()));
    // Shifts the list by the distance between the button and the middle of the view. With a view
    // 600 high and the button at 700, the offset changes by -400 and the button comes to 300.
    view->setContentOffset(view->getContentOffset() + engine::Vec2(0.0f, view->getViewSize().height * 0.5f - onView.y));
    // Counted just before the tap, so that audio calls made earlier do not pass for the decide
    // sound.
    const int effects = static_cast<int>(_audio->calls().size());
    tapButton(button);
    ASSERT_GT(static_cast<int>(_audio->calls().size()), effects) << "the decide sound plays";

    // Dropping the instance forces a fresh read from the file, so a choice kept only in memory
    // would fail.
    engine::UserDefault::destroyInstance();
    if (c.boolean) {
        // The fallback is the opposite choice, so a missing key cannot pass. For integers 0 does
        // the same, being neither 1 nor 2.
        EXPECT_EQ(store()->getBoolForKey(c.key, c.value == 0), c.value == 1);
    } else {
        EXPECT_EQ(store()->getIntegerForKey(c.key, 0), c.value);
    }
    EXPECT_TRUE(highlighted(layer, c.member));
    EXPECT_FALSE(highlighted(layer, c.partner));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, SettingButtonTest,
    ::testing::Values(
        ButtonCase{"UnitHpOnTheStage", "hpPlayerType1Button", 5, "hpDisplayPlayer", false, 1, "hpPlayerType2Button"},
        ButtonCase{"UnitHpInThePanel", "hpPlayerType2Button", 6, "hpDisplayPlayer", false, 2, "hpPlayerType1Button"},
        ButtonCase{"EnemyHpShown", "hpEnemyONButton", 7, "hpDisplayEnemy", true, 1, "hpEnemyOFFButton"},
        ButtonCase{"EnemyHpHidden", "hpEnemyOFFButton", 8, "hpDisplayEnemy", true, 0, "hpEnemyONButton"},
        ButtonCase{"CommandsReset", "commandSelectionTypeReset", 13, CommandSelectInfo::kSelectionTypeKey, false, 1,
                   "commandSelectionTypeKeep"},
        ButtonCase{"CommandsKept", "commandSelectionTypeKeep", 14, CommandSelectInfo::kSelectionTypeKey, false, 2,
                   "commandSelectionTypeReset"},
        ButtonCase{"EndNoticeOn", "endNoticeTypeON", 15, "battleEndNotification", true, 1, "endNoticeTypeOFF"},
        ButtonCase{"EndNoticeOff", "endNoticeTypeOFF", 16, "battleEndNotification", true, 0, "endNoticeTypeON"}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST_F(SettingLayerTest, ReopeningWiresEachButtonOnce)
{
    Battle::SettingLayer* layer = openSettings();
    ASSERT_NE(layer, nullptr);
    // Removing the panel drops its parent's reference; this one keeps it alive to be added a
    // second time.
    engine::RefPtr<Battle::SettingLayer> kept(layer);
    layer->removeFromParent();
    battleScene()->addChild(layer);
    // Entering again must not add a second handler, or one press would take two steps and leave
    // the volume at 6 tenths instead of 8.
    EXPECT_EQ(layer->getButton("bgmUpButton")->getHandlerCount(engine::Control::EventType::TOUCH_UP_INSIDE), 1u);
    press(layer, "bgmDownButton");
    EXPECT_EQ(tenths(KWAudioEngine::sharedInstance()->getBgmVolume()), 8) << "one press, one step";
    // Two more meters built on the second entry would raise this count to ten.
    EXPECT_EQ(layer->getMemberNode("soundNode")->getChildrenCount(), 8u) << "six buttons and labels, two meters";
}

} // namespace
