/*
 * Drives the shared audio engine through its public calls and checks the results on a backend that
 * keeps requests and playback states in memory. The fixture installs a new backend before a test
 * and keeps a raw pointer to it, so a test acts through _audio and then reads recorded calls,
 * effect states and preloads from _backend. The engine is a singleton that outlives a single test,
 * and it is the new backend that makes ids start at 1 and the call list start empty. Nothing here
 * waits for sound to end: finishMusic and finishEffect stand for that moment.
 */
#include "engine/audio/SimpleAudioEngine.h"

#include "engine/audio/NullAudioBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::AudioCall;
using engine::NullAudioBackend;
using engine::SimpleAudioEngine;
using State = NullAudioBackend::State;

class SimpleAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto backend = std::make_unique<NullAudioBackend>();
        // Taken before the move below, which leaves the local unique_ptr empty. From then on the
        // engine owns the backend, so this pointer is good only until another backend is accepted.
        _backend = backend.get();
        // A fatal failure in SetUp keeps the test body from running, which matters because the
        // bodies dereference _backend.
        ASSERT_TRUE(_audio.setBackend(std::move(backend)));
    }

    // Renders the recorded calls oldest first, so that a whole sequence can be compared at once
    // and a mismatch prints as readable text.
    std::vector<std::string> callTexts() const
    {
        std::vector<std::string> texts;
        for (const AudioCall& call : _backend->calls()) {
            texts.push_back(call.text());
        }
        return texts;
    }

    SimpleAudioEngine& _audio = SimpleAudioEngine::getInstance();
    NullAudioBackend* _backend = nullptr;
};

// The steps form one running story: each acts on the state left by the one before, so moving or
// removing a step changes what later ones expect. For example, "resume app" gives true only
// because the music was playing when the app was suspended.
TEST_F(SimpleAudioEngineTest, MusicIsPlayingFromPlayUntilPauseStopOrSuspend)
{
    struct Step {
        std::string what;
        std::function<void(SimpleAudioEngine&)> act;
        bool playing;
    };
    std::vector<Step> steps = {
        {"nothing started", [](SimpleAudioEngine&) {}, false},
        {"resume before any play", [](SimpleAudioEngine& a) { a.resumeBackgroundMusic(); }, false},
        {"play looping", [](SimpleAudioEngine& a) { a.playBackgroundMusic("sounds/bgm/a.mp3", true); }, true},
        {"pause", [](SimpleAudioEngine& a) { a.pauseBackgroundMusic(); }, false},
        {"resume music", [](SimpleAudioEngine& a) { a.resumeBackgroundMusic(); }, true},
        {"suspend app", [](SimpleAudioEngine& a) { a.suspend(); }, false},
        {"resume app", [](SimpleAudioEngine& a) { a.resume(); }, true},
        {"pause then suspend",
         [](SimpleAudioEngine& a) {
             // A pause requested by the caller must outlive the suspend and resume of the app, so
             // the next step still expects silence.
             a.pauseBackgroundMusic();
             a.suspend();
         },
         false},
        {"resume app keeps it paused", [](SimpleAudioEngine& a) { a.resume(); }, false},
        {"rewind a paused music", [](SimpleAudioEngine& a) { a.rewindBackgroundMusic(); }, true},
        {"stop", [](SimpleAudioEngine& a) { a.stopBackgroundMusic(); }, false},
        {"resume after stop", [](SimpleAudioEngine& a) { a.resumeBackgroundMusic(); }, false},
        {"rewind after stop", [](SimpleAudioEngine& a) { a.rewindBackgroundMusic(); }, false},
        {"play while suspended",
         [](SimpleAudioEngine& a) {
             // A play request during suspension is kept but stays silent; the following resume
             // starts it.
             a.suspend();
             a.playBackgroundMusic("b.mp3");
         },
         false},
        {"resume app", [](SimpleAudioEngine& a) { a.resume(); }, true},
    };
    for (const Step& step : steps) {
        step.act(_audio);
        EXPECT_EQ(_audio.isBackgroundMusicPlaying(), step.playing) << step.what;
    }
    EXPECT_EQ(_backend->musicPath(), "b.mp3");
}

// The same finishMusic call ends music started without looping and leaves looping music playing.
TEST_F(SimpleAudioEngineTest, MusicHasNoLengthUntilATestEndsIt)
{
    _audio.playBackgroundMusic("once.mp3", false);
    EXPECT_TRUE(_audio.isBackgroundMusicPlaying());
    _backend->finishMusic();
    EXPECT_FALSE(_audio.isBackgroundMusicPlaying());

    _audio.playBackgroundMusic("loop.mp3", true);
    _backend->finishMusic();
    EXPECT_TRUE(_audio.isBackgroundMusicPlaying());
}

TEST_F(SimpleAudioEngineTest, RecordsEachRequestWithItsArgumentsButNoQueries)
{
    _audio.preloadBackgroundMusic("sounds/bgm/a.mp3");
    _audio.playBackgroundMusic("sounds/bgm/a.mp3", true);
    _audio.setBackgroundMusicVolume(0.3f);
    // This is the first effect on a new backend, so its id is 1, which is why the stop below is
    // expected as stopEffect(1).
    unsigned id = _audio.playEffect("sounds/se/b.mp3", false, 1.5f, -0.25f, 0.5f);
    // The omitted arguments are recorded too, with their defaults: no loop, pitch 1, pan 0 and
    // gain 1.
    _audio.playEffect("sounds/se/c.mp3");
    _audio.stopEffect(id);
    _audio.stopBackgroundMusic(true);
    // These three queries must leave no trace, so the expected list ends with the stop of the
    // music.
    _audio.isBackgroundMusicPlaying();
    _audio.getEffectsVolume();
    _audio.isOtherAudioPlaying();

    std::vector<std::string> expected = {
        "preloadBackgroundMusic(sounds/bgm/a.mp3)",
        "playBackgroundMusic(sounds/bgm/a.mp3, true)",
        "setBackgroundMusicVolume(0.3)",
        "playEffect(sounds/se/b.mp3, false, 1.5, -0.25, 0.5)",
        "playEffect(sounds/se/c.mp3, false, 1, 0, 1)",
        "stopEffect(1)",
        "stopBackgroundMusic(true)",
    };
    EXPECT_EQ(callTexts(), expected);
    // Index 3 is the first playEffect, after the preload, the play and the volume change.
    // Arguments are held as text, so numbers compare by their printed form.
    EXPECT_EQ(_backend->calls()[3], (AudioCall{"playEffect", {"sounds/se/b.mp3", "false", "1.5", "-0.25", "0.5"}}));
    EXPECT_FALSE(_backend->isMusicPreloaded("sounds/bgm/a.mp3"));

    _backend->clearCalls();
    EXPECT_TRUE(_backend->calls().empty());
}

// A refused request returns 0 and uses up no id: "second" still gets 2 although the empty path
// came between, and "third" gets 3 after four more refusals.
TEST_F(SimpleAudioEngineTest, EffectsGetIncreasingIdsAndBadRequestsGetZero)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::string what;
        std::function<unsigned(SimpleAudioEngine&)> play;
        unsigned id;
    };
    std::vector<Case> cases = {
        {"first", [](SimpleAudioEngine& a) { return a.playEffect("se/a.mp3"); }, 1},
        {"empty path", [](SimpleAudioEngine& a) { return a.playEffect(""); }, 0},
        {"second", [](SimpleAudioEngine& a) { return a.playEffect("se/a.mp3", true); }, 2},
        {"pitch 0", [](SimpleAudioEngine& a) { return a.playEffect("se/a.mp3", false, 0.0f); }, 0},
        {"pitch NaN", [nan](SimpleAudioEngine& a) { return a.playEffect("se/a.mp3", false, nan); }, 0},
        {"pan infinite",
         [](SimpleAudioEngine& a) {
             return a.playEffect("se/a.mp3", false, 1.0f, std::numeric_limits<float>::infinity());
         },
         0},
        {"gain NaN", [nan](SimpleAudioEngine& a) { return a.playEffect("se/a.mp3", false, 1.0f, 0.0f, nan); }, 0},
        {"third", [](SimpleAudioEngine& a) { return a.playEffect("se/b.mp3"); }, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.play(_audio), c.id) << c.what;
    }
    // Five of the eight requests were refused and none of those was recorded. The three accepted
    // effects all stay live because nothing has stopped or finished them.
    EXPECT_EQ(_backend->calls().size(), 3u);
    EXPECT_EQ(_backend->liveEffectCount(), 3u);
}

TEST_F(SimpleAudioEngineTest, EffectsPauseResumeAndStopById)
{
    unsigned first = _audio.playEffect("se/a.mp3", true);
    unsigned second = _audio.playEffect("se/b.mp3");
    _audio.pauseEffect(first);
    EXPECT_EQ(_backend->effectState(first), State::Paused);
    EXPECT_EQ(_backend->effectState(second), State::Playing);

    // Suspending silences the playing effect, and resuming brings back only what the suspension
    // had silenced; the effect paused by its id stays paused.
    _audio.suspend();
    EXPECT_FALSE(_backend->isEffectPlaying(second));
    _audio.resume();
    EXPECT_TRUE(_backend->isEffectPlaying(second));
    EXPECT_EQ(_backend->effectState(first), State::Paused);

    _audio.resumeEffect(first);
    EXPECT_TRUE(_backend->isEffectPlaying(first));
    _audio.stopEffect(first);
    EXPECT_EQ(_backend->effectState(first), State::Stopped);
    // Stopped is final for an id: a resume cannot revive it.
    _audio.resumeEffect(first);
    EXPECT_EQ(_backend->effectState(first), State::Stopped);

    // Ids that were never handed out, and 0, change nothing.
    _audio.pauseEffect(0);
    _audio.stopEffect(99);
    EXPECT_EQ(_backend->effectState(second), State::Playing);

    _audio.playEffect("se/c.mp3");
    _audio.stopAllEffects();
    EXPECT_EQ(_backend->liveEffectCount(), 0u);
}

TEST_F(SimpleAudioEngineTest, FinishingAnEffectEndsOnlyANonLoopingOne)
{
    unsigned once = _audio.playEffect("se/a.mp3");
    unsigned looping = _audio.playEffect("se/a.mp3", true);
    _backend->finishEffect(once);
    _backend->finishEffect(looping);
    EXPECT_EQ(_backend->effectState(once), State::Stopped);
    EXPECT_EQ(_backend->effectState(looping), State::Playing);
}

// Unloading a path drops its preload and also stops the effect still playing from it, while the
// other path keeps both.
TEST_F(SimpleAudioEngineTest, PreloadAndUnloadEffects)
{
    _audio.preloadEffect("se/a.mp3");
    _audio.preloadEffect("se/b.mp3");
    unsigned a = _audio.playEffect("se/a.mp3", true);
    unsigned b = _audio.playEffect("se/b.mp3", true);
    EXPECT_TRUE(_backend->isEffectPreloaded("se/a.mp3"));

    _audio.unloadEffect("se/a.mp3");
    EXPECT_FALSE(_backend->isEffectPreloaded("se/a.mp3"));
    EXPECT_EQ(_backend->effectState(a), State::Stopped);
    EXPECT_EQ(_backend->effectState(b), State::Playing);
    EXPECT_TRUE(_backend->isEffectPreloaded("se/b.mp3"));
}

// The order of the cases matters, since an ignored value leaves the previous one in place: NaN
// keeps the 0 from -0.5, and infinity keeps 0.75 instead of being clamped to 1.
TEST_F(SimpleAudioEngineTest, VolumesAreClampedAndNonNumbersIgnored)
{
    struct Case {
        float given;
        float kept;
    };
    std::vector<Case> cases = {
        {0.25f, 0.25f}, {1.5f, 1.0f},
        {-0.5f, 0.0f},  {std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {0.75f, 0.75f}, {std::numeric_limits<float>::infinity(), 0.75f},
    };
    for (const Case& c : cases) {
        _audio.setBackgroundMusicVolume(c.given);
        _audio.setEffectsVolume(c.given);
        EXPECT_EQ(_audio.getBackgroundMusicVolume(), c.kept) << c.given;
        EXPECT_EQ(_audio.getEffectsVolume(), c.kept) << c.given;
    }
    // Finite effect arguments outside their range are clamped rather than refused: pan -3 becomes
    // -1 and gain 4 becomes 1, while pitch 2 passes unchanged.
    _audio.playEffect("se/a.mp3", false, 2.0f, -3.0f, 4.0f);
    EXPECT_EQ(_backend->calls().back().text(), "playEffect(se/a.mp3, false, 2, -1, 1)");
}

TEST_F(SimpleAudioEngineTest, OtherAudioPlayingIsASetting)
{
    EXPECT_FALSE(_audio.isOtherAudioPlaying());
    _backend->setOtherAudioPlaying(true);
    EXPECT_TRUE(_audio.isOtherAudioPlaying());
}

TEST_F(SimpleAudioEngineTest, LongRunsKeepBoundedState)
{
    // The <= starts one effect more than the limit, so the oldest, id 1, has to give way and id 2
    // becomes the oldest live one.
    for (std::size_t i = 0; i <= NullAudioBackend::kMaxLiveEffects; ++i) {
        _audio.playEffect("se/a.mp3", true);
    }
    EXPECT_EQ(_backend->liveEffectCount(), NullAudioBackend::kMaxLiveEffects);
    EXPECT_EQ(_backend->effectState(1), State::Stopped);
    EXPECT_EQ(_backend->effectState(2), State::Playing);

    _backend->clearCalls();
    // Again one more than the limit: stopEffect(0) is recorded first and then pushed out, leaving
    // stopEffect(1) at the front. Calls with ids that match no live effect are recorded as well.
    for (std::size_t i = 0; i <= NullAudioBackend::kMaxRecordedCalls; ++i) {
        _audio.stopEffect(static_cast<unsigned>(i));
    }
    EXPECT_EQ(_backend->calls().size(), NullAudioBackend::kMaxRecordedCalls);
    EXPECT_EQ(_backend->calls().front().text(), "stopEffect(1)");
}

// A refused null leaves the earlier backend installed, so _backend is still valid and receives the
// next play.
TEST_F(SimpleAudioEngineTest, NullBackendIsRefused)
{
    EXPECT_FALSE(_audio.setBackend(nullptr));
    _audio.playBackgroundMusic("a.mp3");
    EXPECT_EQ(_backend->musicPath(), "a.mp3");
}

TEST_F(SimpleAudioEngineTest, EmptyPathsAreRefusedBeforeTheBackend)
{
    _audio.preloadBackgroundMusic("");
    _audio.playBackgroundMusic("", true);
    _audio.preloadEffect("");
    _audio.unloadEffect("");
    EXPECT_TRUE(_backend->calls().empty());
    EXPECT_FALSE(_audio.isBackgroundMusicPlaying());
}

} // namespace
