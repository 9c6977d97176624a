#include "Core/Audio/KWAudioEngine.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SimpleAudioEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::NullAudioBackend;

class KWAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto backend = std::make_unique<NullAudioBackend>();
        _backend = backend.get();
        ASSERT_TRUE(engine::SimpleAudioEngine::getInstance().setBackend(std::move(backend)));
        KWAudioEngine::resetForTests();
        _audio = KWAudioEngine::sharedInstance();
    }

    int count(const std::string& name) const
    {
        int n = 0;
        for (const auto& call : _backend->calls()) {
            n += call.name == name ? 1 : 0;
        }
        return n;
    }

    NullAudioBackend* _backend = nullptr;
    KWAudioEngine* _audio = nullptr;
};

TEST_F(KWAudioEngineTest, TheSameMusicIsNotRestartedUntilItWasStopped)
{
    _audio->setBgmChangeFilePath("sounds/bgm/bgm_home.mp3");
    _audio->playSetBgm();
    _audio->playSetBgm(false);
    EXPECT_EQ(count("playBackgroundMusic"), 1);
    EXPECT_EQ(_backend->musicPath(), "sounds/bgm/bgm_home.mp3");
    EXPECT_TRUE(_backend->isMusicLooping()) << "music always loops, whatever the flag";
    EXPECT_TRUE(_backend->isMusicPreloaded("sounds/bgm/bgm_home.mp3"));

    _audio->stopBgm();
    EXPECT_EQ(_backend->musicState(), NullAudioBackend::State::Stopped);
    EXPECT_EQ(_audio->getBgmFilePath(), "sounds/bgm/bgm_home.mp3");
    _audio->playSetBgm();
    EXPECT_EQ(count("playBackgroundMusic"), 2);

    // Another file changes the music at once.
    _audio->setBgmChangeFilePath("sounds/bgm/bgm_battle.mp3");
    _audio->playSetBgm();
    EXPECT_EQ(count("playBackgroundMusic"), 3);
    EXPECT_EQ(_backend->musicPath(), "sounds/bgm/bgm_battle.mp3");
}

TEST_F(KWAudioEngineTest, AnEmptyPendingPathChangesNothingWhileMusicPlays)
{
    _audio->setBgmChangeFilePath("sounds/bgm/bgm_home.mp3");
    _audio->playSetBgm();
    _audio->setBgmChangeFilePath("");
    _backend->clearCalls();
    _audio->playSetBgm();
    EXPECT_TRUE(_backend->calls().empty());
    EXPECT_EQ(_backend->musicState(), NullAudioBackend::State::Playing);
}

TEST_F(KWAudioEngineTest, MusicByNameAndRestart)
{
    _audio->setBgmChangeNo("bgm_01");
    EXPECT_EQ(_audio->getBgmChangeFilePath(), "sounds/bgm_01.mp3");

    // Nothing to restart before any music was started.
    _audio->restartSetBgm();
    EXPECT_EQ(count("playBackgroundMusic"), 0);

    _audio->playSetBgm();
    _audio->restartSetBgm();
    EXPECT_EQ(count("playBackgroundMusic"), 2) << "a restart starts the music again while it plays";
}

TEST_F(KWAudioEngineTest, ResumeRestoresTheSavedVolumesNotTheLastOnes)
{
    _audio->setBgmVolume(0.3f, false);
    _audio->suspend();
    EXPECT_EQ(_audio->getBgmVolume(), 0.0f);
    EXPECT_EQ(_audio->getEffectVolume(), 0.0f);
    _audio->resume();
    EXPECT_EQ(_audio->getBgmVolume(), 1.0f);
    EXPECT_EQ(_audio->getEffectVolume(), 1.0f);

    _audio->setBgmVolume(0.4f, true);
    _audio->setEffectVolume(0.6f, true);
    _audio->setBgmVolume(0.2f, false);
    _audio->setEffectVolume(0.1f, false);
    _audio->suspend();
    _audio->resume();
    EXPECT_FLOAT_EQ(_audio->getBgmVolume(), 0.4f);
    EXPECT_FLOAT_EQ(_audio->getEffectVolume(), 0.6f);
}

TEST_F(KWAudioEngineTest, SuspendPausesTheMusicAndStopsEffects)
{
    _audio->setBgmChangeFilePath("sounds/bgm/bgm_home.mp3");
    _audio->playSetBgm();
    unsigned int loop = _audio->playEffect("sounds/se/se_hit_sword.mp3", true);
    ASSERT_NE(loop, 0u);
    _audio->suspend();
    EXPECT_EQ(_backend->musicState(), NullAudioBackend::State::Paused);
    EXPECT_FALSE(_backend->isEffectPlaying(loop));
    _audio->resume();
    EXPECT_EQ(_backend->musicState(), NullAudioBackend::State::Playing);
}

TEST_F(KWAudioEngineTest, EffectsPlayWithNeutralPitchPanAndGainUnlessGiven)
{
    unsigned int first = _audio->playEffect("sounds/se/se_decide.mp3");
    unsigned int second = _audio->playEffect("sounds/se/se_page.mp3", true, 1.5f, -0.5f, 0.25f);
    ASSERT_EQ(_backend->calls().size(), 2u);
    EXPECT_EQ(_backend->calls()[0].text(), "playEffect(sounds/se/se_decide.mp3, false, 1, 0, 1)");
    EXPECT_EQ(_backend->calls()[1].text(), "playEffect(sounds/se/se_page.mp3, true, 1.5, -0.5, 0.25)");

    _audio->stopEffectWithSoundId(first);
    _audio->stopEffectWithSoundIdWithFadeout(second);
    EXPECT_EQ(_backend->liveEffectCount(), 0u);
}

} // namespace
