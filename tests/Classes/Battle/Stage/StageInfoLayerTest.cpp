/*
 * Checks what the start of a wave shows and plays: banner animation, warning sound, music and the
 * count towards the battle's end. A case describes its waves, setUpWaves builds battle, stage,
 * gauge and information layer from them, goToWave picks the running wave, and stepSeconds then
 * moves frames and sounds on together. Sounds are read back from the recording back end and the
 * banner from a tagged child of the layer. Table-driven cases rebuild the whole fixture for each
 * row, so that a row starts with its own battle and sound record.
 */
#include "Battle/Stage/StageInfoLayer.h"

#include "Battle/AT/BattleATLayer.h"
#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/Stage/BattleEndCountLayer.h"
#include "Core/Audio/AudioManager.h"
#include "support/BattleStageFixture.h"

#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kWarning = "sounds/se/warning.mp3";
constexpr const char* kBossMusic = "sounds/bgm/boss.mp3";
constexpr const char* kWaveMusic = "sounds/bgm/wave.mp3";

// A wave's start effect and music.
struct Wave {
    // 0 leaves the choice to the wave's place in the battle; other values pick a banner, or a
    // wave's own animation file by its number.
    int startEffect = 0;
    int bgm = 0;
};

// The stage information of a battle of three waves (or as many as a case gives) on the stage the
// battle builds, with the AT gauge registered beside it; the sounds go to a recording back end
// through a mapping of the warning (1221), the last wave's default music (33) and a wave's own
// music (40). A wave's own animation "ccbi/battlewave/7.ccbi" exists, 8 does not.
class StageInfoLayerTest : public testsupport::BattleStageFixture {
protected:
    void SetUp() override
    {
        BattleStageFixture::SetUp();
        const std::string pack = _dir.file("pack/");
        std::filesystem::create_directories(pack + "ccbi/battlewave");
        ASSERT_TRUE(
            testsupport::writeSoundMapping(pack, {{"1221", kWarning}, {"33", kBossMusic}, {"40", kWaveMusic}}, true));
        std::ofstream(pack + "ccbi/battlewave/7.ccbi")
            << R"({"root": {"class": "Layer"}, "timelines": [{"name": "Default Timeline", "duration": 1, "autoPlay": true}]})";
        engine::FileUtils::getInstance()->addSearchPath(pack, true);
        _audio = recordAudio();
    }

    void TearDown() override
    {
        // The layers made by setUpWaves are let go before the base fixture takes the stage down.
        // In a test that has not called it yet both pointers are null and the resets do nothing.
        _info.reset();
        _gauge.reset();
        BattleStageFixture::TearDown();
    }

    void setUpWaves(const std::vector<Wave>& waves, const Texts& stage = {})
    {
        std::vector<Texts> texts;
        _texts.clear();
        for (const Wave& wave : waves) {
            _texts.push_back(std::to_string(wave.startEffect));
            _texts.push_back(std::to_string(wave.bgm));
        }
        // A second loop, because the pointers from c_str() hold only while _texts stays as it is:
        // a later push_back could move the strings. Wave i owns the entries 2i and 2i + 1, so wave
        // 1 reads its start effect from _texts[2] and its music from _texts[3].
        for (std::size_t i = 0; i < waves.size(); ++i) {
            texts.push_back({{"start_effect_id", _texts[2 * i].c_str()}, {"bgm", _texts[2 * i + 1].c_str()}});
        }
        setUpBattle(3, std::vector<int>(waves.size(), 1), stage, {}, texts);
        buildStage();
        _gauge = BattleATLayer::create();
        _layer->setATLayer(_gauge.get());
        _layer->addChild(_gauge.get());
        _info = Battle::StageInfoLayer::create();
        _info->setup();
        _layer->addChild(_info.get());
    }

    // Counts waves from 0 and only moves forward; a wave already reached or passed leaves the
    // battle where it is.
    void goToWave(int index)
    {
        while (_data->getRunningBattleDataIndex() < index) {
            _data->getStageData()->addNextStageIndex();
        }
    }

    // The audio manager's queue runs with the battle's frames.
    void stepSeconds(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame instead of cutting off: 2.9 s gives 174 frames,
        // and 1/60 s gives 1 even if the product falls just short of it.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            _driver.stepFrames(1);
            AudioManager::sharedManager()->update(_driver.step());
        }
    }

    // The files played, from their "sounds/" folder on.
    std::vector<std::string> calls(const std::string& name) const
    {
        std::vector<std::string> files = audioCalls(_audio, name);
        for (std::string& file : files) {
            // The last "sounds/" is looked for, so a folder of that name higher up the path does
            // not matter, and a name without it is kept whole.
            const std::size_t at = file.rfind("sounds/");
            file = at == std::string::npos ? file : file.substr(at);
        }
        return files;
    }
    bool warned() const
    {
        const std::vector<std::string> effects = calls("playEffect");
        return std::find(effects.begin(), effects.end(), kWarning) != effects.end();
    }
    engine::Node* shown() const { return _info->getChildByTag(Battle::StageInfoLayer::kStageStartTag); }

    // The texts the wave dictionaries are made from; kept until the battle is set up.
    std::vector<std::string> _texts;
    engine::NullAudioBackend* _audio = nullptr;
    engine::RefPtr<BattleATLayer> _gauge;
    engine::RefPtr<Battle::StageInfoLayer> _info;
};

TEST_F(StageInfoLayerTest, TheStartTypeChoosesTheAnimationAndTheWarning)
{
    struct Case {
        const char* name;
        int wave;
        int startEffect;
        const char* text;
        bool warning;
    };
    // Banners count waves from 1, so index 2 of three waves reads 3/3. With start effect 0 the
    // last wave turns into the emergency banner, while 1 keeps the stage number even there. A null
    // text means the row's own file holds no label to compare.
    const Case cases[] = {
        {"by configuration, first wave", 0, 0, "STAGE 1/3", false},
        {"by configuration, last wave", 2, 0, "EMERGENCY", true},
        {"stage number", 2, 1, "STAGE 3/3", false},
        {"emergency", 0, 11, "EMERGENCY", true},
        {"danger", 1, 12, "DANGER", true},
        {"a wave's own file", 0, 7, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Wave> waves(3);
        waves[static_cast<std::size_t>(c.wave)].startEffect = c.startEffect;
        // The framework has already run SetUp once and will run TearDown once at the end, so this
        // order keeps the calls paired while giving the row a new battle and an empty sound
        // record.
        TearDown();
        SetUp();
        setUpWaves(waves);
        goToWave(c.wave);
        _info->moveStageStart();
        stepSeconds(1.0 / 60.0);

        ASSERT_NE(shown(), nullptr);
        EXPECT_TRUE(_info->isPlayingCCB());
        EXPECT_EQ(warned(), c.warning);
        if (c.text) {
            std::string text;
            for (engine::Node* child : shown()->getChildren()) {
                if (auto* label = dynamic_cast<engine::Label*>(child)) {
                    text = label->getString();
                }
            }
            EXPECT_EQ(text, c.text);
        }
    }
}

TEST_F(StageInfoLayerTest, APvPBattleShowsItsStartBannerWithoutTheLastWavesMusic)
{
    // A single wave is both first and last, so a normal battle would show the emergency banner
    // with its warning and start the boss music after about 3 s. Running 3.5 s goes past that
    // point.
    setUpWaves({{}}, {{"battle_type", "1"}});
    _info->moveStageStart();
    stepSeconds(3.5);

    ASSERT_NE(shown(), nullptr);
    EXPECT_NE(std::find_if(shown()->getChildren().begin(), shown()->getChildren().end(),
                           [](engine::Node* child) {
                               auto* label = dynamic_cast<engine::Label*>(child);
                               return label && label->getString() == "BATTLE START";
                           }),
              shown()->getChildren().end());
    EXPECT_FALSE(warned());
    EXPECT_TRUE(calls("playBackgroundMusic").empty());
}

TEST_F(StageInfoLayerTest, AWavesOwnFileThatIsMissingPlaysNothing)
{
    setUpWaves({{8, 0}, {}, {}});
    _info->moveStageStart();

    EXPECT_EQ(shown(), nullptr);
    EXPECT_FALSE(_info->isPlayingCCB());
}

TEST_F(StageInfoLayerTest, TheAnimationEndsAfterTheDelayOrTheLastActionsEntry)
{
    setUpWaves({{}, {}, {}});
    _info->moveStageStart();
    _info->setMoveStageEnd(4.0f);
    // 3.9 s and then 0.2 s more bracket the delay of 4 s without depending on the exact frame.
    stepSeconds(3.9);
    EXPECT_TRUE(_info->isPlayingCCB());
    stepSeconds(0.2);
    EXPECT_FALSE(_info->isPlayingCCB());
    EXPECT_EQ(shown(), nullptr);

    auto* actions = engine::Dictionary::create();
    actions->setObject(engine::String::create("0.1"), "start");
    actions->setObject(engine::String::create("0.5"), "end");
    // 0.3 is set last though 0.5 is larger. The animation still plays at 0.25 s and has stopped at
    // 0.35 s, so the entry of 0.3 decides.
    actions->setObject(engine::String::create("0.3"), "enemy_mini");
    auto* data = engine::Dictionary::create();
    data->setObject(actions, "actions");
    _info->moveStageStart();
    _info->setMoveStageEnd(data);
    stepSeconds(0.25);
    EXPECT_TRUE(_info->isPlayingCCB());
    stepSeconds(0.1);
    EXPECT_FALSE(_info->isPlayingCCB());
}

TEST_F(StageInfoLayerTest, TheTutorialAloneMarksItsOwnStart)
{
    setUpWaves({{}, {}, {}});
    _info->moveStageStartForTutorial();
    EXPECT_FALSE(_info->isPlayingCCB());
}

TEST_F(StageInfoLayerTest, AWavesMusicStartsAtOnceAndTheLastWavesDefaultAfterTheWarning)
{
    struct Case {
        const char* name;
        int wave;
        int bgm;
        std::vector<std::string> atOnce;
        std::vector<std::string> later;
    };
    // The first list is what has played by 2.9 s, the second by 3.1 s. Both are cumulative, so the
    // same single entry in each means the wave's own music started and no default came after it.
    const Case cases[] = {
        {"own music", 0, 40, {kWaveMusic}, {kWaveMusic}},
        {"own music on the last wave", 2, 40, {kWaveMusic}, {kWaveMusic}},
        {"no music on a middle wave", 1, 0, {}, {}},
        {"no music on the last wave", 2, 0, {}, {kBossMusic}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Wave> waves(3);
        waves[static_cast<std::size_t>(c.wave)].bgm = c.bgm;
        TearDown();
        SetUp();
        setUpWaves(waves);
        goToWave(c.wave);
        // Music played while the battle was built does not count.
        _audio->clearCalls();
        _info->moveStageStart();
        stepSeconds(2.9);
        EXPECT_EQ(calls("playBackgroundMusic"), c.atOnce);
        stepSeconds(0.2);
        EXPECT_EQ(calls("playBackgroundMusic"), c.later);
    }
}

TEST_F(StageInfoLayerTest, TheEndCountShowsTheWaitsLeftOverTheTimeLeft)
{
    struct Case {
        const char* name;
        bool waitLimit;
        bool timeLimit;
        bool counted;
        const char* shown;
    };
    // With both limits on, the waits (004) take the place of the clock (090). Without a time limit
    // there is no count layer at all, and the row ends early.
    const Case cases[] = {
        {"no limit", false, false, false, ""},
        {"wait limit alone: the figure counts, no clock", true, false, false, ""},
        {"time limit", false, true, true, "090"},
        {"both limits: the waits", true, true, true, "004"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        setUpWaves({{}, {}, {}});
        BattleEndMonitor* monitor = _system->getEndMonitor();
        if (c.waitLimit) {
            monitor->startMonitorOfWait(50.0f, 1000.0f, 350.0f);
        }
        if (c.timeLimit) {
            monitor->startMonitorOfTimer(90.0f, -999.0f);
        }
        _gauge->updateSetupStage(0);
        _info->setupStageStart();
        stepSeconds(1.0 / 60.0);
        // Held, since the next wave lets it go.
        engine::RefPtr<Battle::BattleEndCountLayer> count = _info->getBattleEndCountLayer();
        ASSERT_EQ(count != nullptr, c.counted);
        if (!count) {
            continue;
        }
        EXPECT_EQ(count->getParent(), _gauge->getBattleEndCountNode());
        ASSERT_NE(count->getCountLabel(), nullptr);
        EXPECT_EQ(count->getCountLabel()->getString(), c.shown);

        // Moving to the next wave must both forget the count and take it off the gauge, or the old
        // figure would stay on screen.
        _info->setupNextStage();
        EXPECT_EQ(_info->getBattleEndCountLayer(), nullptr);
        EXPECT_EQ(count->getParent(), nullptr);
    }
}

TEST_F(StageInfoLayerTest, TheCountFormats)
{
    using Battle::BattleEndCountLayer;
    // Figures are padded with zeros to three digits, and a time below zero reads as 000.
    EXPECT_EQ(BattleEndCountLayer::formatRemainingWait(7), "007");
    EXPECT_EQ(BattleEndCountLayer::formatRemainingWait(10), "010");
    EXPECT_EQ(BattleEndCountLayer::formatRemainingWait(0), "000");
    EXPECT_EQ(BattleEndCountLayer::formatRemainingTime(125.0f), "125");
    EXPECT_EQ(BattleEndCountLayer::formatRemainingTime(0.0f), "000");
    // A time limit that ran out, and none at all (-999).
    EXPECT_EQ(BattleEndCountLayer::formatRemainingTime(-3.0f), "000");
    EXPECT_EQ(BattleEndCountLayer::formatRemainingTime(-999.0f), "000");
}

} // namespace
