#include "Core/Audio/AudioManager.h"

#include "Core/Audio/KWAudioEngine.h"
#include "Core/Audio/SEPreloader.h"
#include "Resource/ResourcesManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Value.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/platform/UserDefault.h"
#include "support/FrameDriver.h"
#include "support/ResourcePack.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::FileUtils;
using engine::NullAudioBackend;

// The 46 numbers the start-up preloads one by one, in their order.
const std::vector<int> kSpreadNumbers = {1232, 580, 572, 1226, 540, 1233, 536, 587, 556, 535, 533, 1229,
                                         539,  517, 537, 529,  595, 554,  1228, 515, 567, 573, 534, 1230,
                                         550,  1227, 586, 1234, 1239, 568, 563, 566, 1238, 528, 530, 531,
                                         511,  1231, 1237, 544, 590, 504,  541,  510, 542, 1241};
const std::vector<int> kBattleStartNumbers = {1220, 1213, 1221, 1211, 1210, 1219, 1225, 1215,
                                              1214, 1236, 1237, 1238, 1239, 1240, 1241};

std::string effectOf(int number)
{
    return "sounds/se/" + std::to_string(number) + ".mp3";
}

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::getInstance()->resetForTests();
        FileUtils::getInstance()->setWritablePath(_dir.path());
        engine::UserDefault::destroyInstance();
        engine::Director::resetForTests();
        auto backend = std::make_unique<NullAudioBackend>();
        _backend = backend.get();
        ASSERT_TRUE(engine::SimpleAudioEngine::getInstance().setBackend(std::move(backend)));
        KWAudioEngine::resetForTests();
        AudioManager::resetForTests();
        ResourcesManager::Destroy();
    }
    void TearDown() override
    {
        AudioManager::resetForTests();
        ResourcesManager::Destroy();
        engine::Director::resetForTests();
        engine::UserDefault::destroyInstance();
        FileUtils::getInstance()->resetForTests();
    }

    // The sample resource pack's mapping files, which the game server delivers.
    AudioManager* managerOverThePack()
    {
        FileUtils::getInstance()->addSearchPath(testsupport::serverResourcesPath());
        return AudioManager::sharedManager();
    }

    // A mapping of its own in the test's folder: every preloaded number as an effect, plus music
    // and a voice file.
    AudioManager* managerOverOwnMapping()
    {
        engine::ValueMap mapping;
        for (const auto* list : {&kSpreadNumbers, &kBattleStartNumbers}) {
            for (int number : *list) {
                mapping[std::to_string(number)] = engine::Value(effectOf(number));
            }
        }
        for (int number : {207, 201, 1202}) {
            mapping[std::to_string(number)] = engine::Value(effectOf(number));
        }
        mapping["1"] = engine::Value("sounds/bgm/bgm_title.mp3");
        mapping["500"] = engine::Value("sounds/voice/v_500.mp3");
        EXPECT_TRUE(FileUtils::getInstance()->createDirectory(_dir.file("sounds")));
        EXPECT_TRUE(engine::PropertyList::writeToFile(mapping, _dir.file("sounds/mapping.plist")));
        FileUtils::getInstance()->addSearchPath(_dir.path());
        return AudioManager::sharedManager();
    }

    std::vector<std::string> callsNamed(const std::string& name) const
    {
        std::vector<std::string> texts;
        for (const auto& call : _backend->calls()) {
            if (call.name == name) {
                texts.push_back(call.text());
            }
        }
        return texts;
    }

    testsupport::TempAppDir _dir;
    NullAudioBackend* _backend = nullptr;
};

TEST_F(AudioManagerTest, NumbersAndWebUrlsMapToFiles)
{
    AudioManager* audio = managerOverThePack();
    EXPECT_EQ(audio->getFilenameWithMappingNo(201), "sounds/se/se_decide.mp3");
    EXPECT_EQ(audio->getFilenameWithMappingNo(2), "sounds/bgm/bgm_home.mp3");
    EXPECT_EQ(audio->getFilenameWithMappingNo(999999), "");
    EXPECT_EQ(audio->getFilenameWithUri("sp/sound/se/cancel.mp3"), "sounds/se/se_cancel.mp3");
    EXPECT_EQ(audio->getFilenameWithUri("sp/sound/se/unknown.mp3"), "");
    EXPECT_TRUE(AudioManager::isEffectFile("sounds/se/se_decide.mp3"));
    EXPECT_TRUE(AudioManager::isBGMFile("sounds/bgm/bgm_home.mp3"));
    EXPECT_FALSE(AudioManager::isEffectFile("sounds/bgm/bgm_home.mp3"));
}

TEST_F(AudioManagerTest, WithoutTheMappingFilesEveryNumberIsEmptyAndNothingPlays)
{
    AudioManager* audio = AudioManager::sharedManager();
    EXPECT_EQ(audio->getFilenameWithMappingNo(201), "");
    EXPECT_EQ(audio->getFilenameWithUri("sp/sound/se/decide.mp3"), "");
    audio->pushWithAudioMappingData({0.0f, 201, false, 0.0f});
    EXPECT_TRUE(callsNamed("playEffect").empty());
    EXPECT_TRUE(callsNamed("playBackgroundMusic").empty());
    EXPECT_EQ(audio->getQueuedCount(), 0u);
}

TEST_F(AudioManagerTest, AnEffectWithoutDelayPlaysDuringThePushAndLeavesNoEntry)
{
    AudioManager* audio = managerOverThePack();
    audio->pushWithAudioMappingData({0.0f, 201, false, 0.0f});
    EXPECT_EQ(callsNamed("playEffect"), std::vector<std::string>{"playEffect(sounds/se/se_decide.mp3, false, 1, 0, 1)"});
    EXPECT_EQ(audio->getQueuedCount(), 0u);
}

TEST_F(AudioManagerTest, ADelayedEffectWithADurationStartsLoopsAndStopsOnTime)
{
    AudioManager* audio = managerOverThePack();
    audio->pushWithAudioMappingData({1.0f, 1226, false, 2.0f});
    EXPECT_TRUE(callsNamed("playEffect").empty());

    // The battle's frames; quarter seconds add up exactly.
    for (int frame = 1; frame <= 3; ++frame) {
        audio->update(0.25f);
    }
    EXPECT_TRUE(callsNamed("playEffect").empty()) << "0.75 s is not yet the delay";
    audio->update(0.25f);
    ASSERT_EQ(callsNamed("playEffect"),
              std::vector<std::string>{"playEffect(sounds/se/se_hit_sword.mp3, true, 1, 0, 1)"});
    const unsigned int id = 1;
    EXPECT_TRUE(_backend->isEffectPlaying(id));

    for (int frame = 5; frame <= 11; ++frame) {
        audio->update(0.25f);
    }
    EXPECT_TRUE(_backend->isEffectPlaying(id)) << "2.75 s: still inside the duration";
    EXPECT_EQ(audio->getQueuedCount(), 1u);
    audio->update(0.25f);
    EXPECT_FALSE(_backend->isEffectPlaying(id));
    EXPECT_EQ(callsNamed("stopEffect"), std::vector<std::string>{"stopEffect(1)"});
    EXPECT_EQ(audio->getQueuedCount(), 0u);
}

TEST_F(AudioManagerTest, AFileThatIsNeitherEffectNorMusicIsQueuedAsLoopingMusic)
{
    AudioManager* audio = managerOverOwnMapping();
    audio->pushWithAudioMappingData({0.0f, 500, false, 0.0f});
    EXPECT_TRUE(callsNamed("playEffect").empty());
    EXPECT_EQ(callsNamed("playBackgroundMusic"),
              std::vector<std::string>{"playBackgroundMusic(sounds/voice/v_500.mp3, true)"});
}

TEST_F(AudioManagerTest, QueuedMusicDoesNotRestartTheMusicAlreadyPlaying)
{
    AudioManager* audio = managerOverThePack();
    audio->pushWithAudioMappingData({0.0f, 2, false, 0.0f});
    audio->pushWithAudioMappingData({0.0f, 2, false, 0.0f});
    EXPECT_EQ(callsNamed("playBackgroundMusic").size(), 1u);
    audio->stopBgm();
    audio->pushWithAudioMappingData({0.0f, 2, false, 0.0f});
    EXPECT_EQ(callsNamed("playBackgroundMusic").size(), 2u);
}

TEST_F(AudioManagerTest, ClearingTheEffectListKeepsQueuedMusic)
{
    AudioManager* audio = managerOverThePack();
    AUDIO_DATA effect;
    effect.delay = 0.5f;
    effect.filePath = "sounds/se/se_decide.mp3";
    audio->pushEffectWithAudioData(effect);
    AUDIO_DATA music;
    music.delay = 0.5f;
    music.filePath = "sounds/bgm/bgm_battle.mp3";
    audio->pushBgmWithAudioData(music);
    ASSERT_EQ(audio->getQueuedCount(), 2u);

    audio->clearEffectList();
    EXPECT_EQ(audio->getQueuedCount(), 1u);
    audio->update(0.0f);
    audio->update(0.5f);
    EXPECT_TRUE(callsNamed("playEffect").empty());
    EXPECT_EQ(callsNamed("playBackgroundMusic"),
              std::vector<std::string>{"playBackgroundMusic(sounds/bgm/bgm_battle.mp3, true)"});
}

TEST_F(AudioManagerTest, LoopingEffectsStartedByTheQueueAreStoppedTogether)
{
    AudioManager* audio = managerOverThePack();
    audio->pushWithAudioMappingData({0.0f, 1226, true, 0.0f});
    audio->pushWithAudioMappingData({0.0f, 1227, true, 0.0f});
    audio->pushWithAudioMappingData({0.0f, 201, false, 0.0f});
    ASSERT_EQ(_backend->liveEffectCount(), 3u);
    audio->stopLoopEffect();
    EXPECT_EQ(callsNamed("stopEffect"), (std::vector<std::string>{"stopEffect(1)", "stopEffect(2)"}));
    EXPECT_TRUE(_backend->isEffectPlaying(3)) << "a one-shot effect is not a looping one";
}

TEST_F(AudioManagerTest, StoredVolumeSetsAreAppliedAndKeptForResume)
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setFloatForKey("bgmVolume", 0.5f);
    store->setFloatForKey("seVolume", 0.25f);
    store->setFloatForKey("bgmVolumeWeb", 0.75f);
    AudioManager* audio = AudioManager::sharedManager();
    KWAudioEngine* engine = KWAudioEngine::sharedInstance();

    audio->setupVolumesInBattle();
    EXPECT_FLOAT_EQ(engine->getBgmVolume(), 0.5f);
    EXPECT_FLOAT_EQ(engine->getEffectVolume(), 0.25f);
    engine->suspend();
    engine->resume();
    EXPECT_FLOAT_EQ(engine->getBgmVolume(), 0.5f) << "the set is saved for the return from the background";
    EXPECT_FLOAT_EQ(engine->getEffectVolume(), 0.25f);

    audio->setupVolumesInWebView();
    EXPECT_FLOAT_EQ(engine->getBgmVolume(), 0.75f);
    EXPECT_FLOAT_EQ(engine->getEffectVolume(), 1.0f) << "an unstored volume is full";
}

TEST_F(AudioManagerTest, StartUpPreloadsThreeAtOnceAndTheRestOnePerIntervalInOrder)
{
    AudioManager* audio = managerOverOwnMapping();
    audio->preloadForGameStartup();
    EXPECT_EQ(callsNamed("preloadEffect"),
              (std::vector<std::string>{"preloadEffect(" + effectOf(207) + ")", "preloadEffect(" + effectOf(201) + ")",
                                        "preloadEffect(" + effectOf(1202) + ")"}));
    SEPreloader* preloader = audio->getPreloader();
    ASSERT_NE(preloader, nullptr);
    EXPECT_FLOAT_EQ(preloader->getInterval(), 0.3f);
    EXPECT_EQ(preloader->getPendingCount(), 46u);

    // With quarter-second frames, 0.3 s has passed every second frame.
    testsupport::FrameDriver frames(0.25f);
    frames.stepFrames(1);
    EXPECT_EQ(callsNamed("preloadEffect").size(), 3u);
    frames.stepFrames(1);
    EXPECT_EQ(callsNamed("preloadEffect").size(), 4u);
    EXPECT_TRUE(_backend->isEffectPreloaded(effectOf(1232)));
    frames.stepFrames(89);
    EXPECT_EQ(preloader->getPendingCount(), 1u);
    EXPECT_TRUE(preloader->isScheduled());
    frames.stepFrames(1);
    EXPECT_EQ(preloader->getPendingCount(), 0u);
    EXPECT_FALSE(preloader->isScheduled()) << "an empty preloader unschedules itself";

    std::vector<std::string> expected = callsNamed("preloadEffect");
    ASSERT_EQ(expected.size(), 49u);
    for (std::size_t i = 0; i < kSpreadNumbers.size(); ++i) {
        EXPECT_EQ(expected[i + 3], "preloadEffect(" + effectOf(kSpreadNumbers[i]) + ")") << i;
    }
}

TEST_F(AudioManagerTest, BattleStartPreloadsItsFifteenEffects)
{
    AudioManager* audio = managerOverOwnMapping();
    audio->preloadForBattleStart();
    std::vector<std::string> preloaded = callsNamed("preloadEffect");
    ASSERT_EQ(preloaded.size(), kBattleStartNumbers.size());
    for (std::size_t i = 0; i < kBattleStartNumbers.size(); ++i) {
        EXPECT_EQ(preloaded[i], "preloadEffect(" + effectOf(kBattleStartNumbers[i]) + ")");
    }
}

} // namespace
