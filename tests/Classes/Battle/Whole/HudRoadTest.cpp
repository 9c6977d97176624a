#include "BattleRoadFixture.h"

#include "Battle/AT/BattleATIcon.h"
#include "Battle/AT/BattleATLayer.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Core/File/KWFileUtils.h"
#include "support/AudioRecording.h"

#include "engine/audio/NullAudioBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using wholebattle::BattleRoadTest;
using wholebattle::DumpTree;
using wholebattle::RoadFrame;

constexpr const char* kWaveMusic = "sounds/bgm/hud_wave.mp3";
constexpr const char* kLastWaveMusic = "sounds/bgm/hud_last_wave.mp3";

// What the heads-up layers showed over a whole battle, frame after frame.
struct HudSeen {
    // The most places in a row, each further right, at which one figure was seen while the AT ran.
    int longestWalk = 0;
    // Frames in which the dump's figures and the gauge's own figures disagreed.
    std::vector<std::string> mismatches;
    // Actions begun, and those whose executor's figure the dump showed at the action end.
    int actions = 0;
    int actorsAtActionEnd = 0;
    // Shown figures counted in the first wave's AT frames, fewest and most.
    int fewestFigures = 1000;
    int mostFigures = 0;
    // The stage texts shown, by wave.
    std::vector<std::vector<std::string>> stageTexts = {{}, {}};
};

// battle_hud.json: battle_whole.json (seven units, five on the field, against one enemy per wave)
// with the first wave's own music (40) and the stage number as the last wave's start (type 1),
// which then starts the last wave's default music (33) three seconds in. The music goes to a
// recording back end through a sound mapping in the writable folder.
class HudRoad : public BattleRoadTest {
protected:
    void SetUp() override
    {
        BattleRoadTest::SetUp();
        ASSERT_TRUE(testsupport::writeSoundMapping(KWFileUtils::writablePathForApp(),
                                                   {{"40", kWaveMusic}, {"33", kLastWaveMusic}}, true));
        _audio = testsupport::recordAudio();
    }

    void TearDown() override
    {
        BattleRoadTest::TearDown();
        testsupport::stopRecordingAudio();
    }

    BattleATLayer* gauge() const
    {
        BattleLayerManager* layers = system()->getLayerManager();
        return layers ? layers->getATLayer() : nullptr;
    }

    void see(const RoadFrame& frame)
    {
        const DumpTree tree(frame.dump);
        std::vector<float> shownX;
        for (int index : tree.ofKind("BattleATIcon")) {
            if (tree.shown(index)) {
                shownX.push_back(tree.nodes()[static_cast<std::size_t>(index)].x());
            }
        }
        const auto shownAt = [&](float x) {
            return std::any_of(shownX.begin(), shownX.end(), [x](float seen) { return std::fabs(seen - x) < 0.5f; });
        };
        const int wave = system()->getDataManager()->getRunningBattleDataIndex();
        seeStageTexts(tree, wave);

        const bool inAction = frame.phase != BattleActionDirector::PHASE_NONE && frame.executor != 0;
        if (inAction && !_inAction) {
            ++_seen.actions;
            _seen.actorsAtActionEnd += shownAt(615.0f) ? 1 : 0;
            BattleATIcon* actor = gauge()->getATIconByCharacterNumber(static_cast<unsigned>(frame.executor));
            if (!actor || actor->getPositionX() != 615.0f) {
                _seen.mismatches.push_back("actor away from the action end in frame " + std::to_string(frame.frame));
            }
        }
        _inAction = inAction;
        if (frame.step != BStepID::BATTLE_PROGRESS_AT) {
            return;
        }
        if (wave == 0) {
            _seen.fewestFigures = std::min(_seen.fewestFigures, static_cast<int>(shownX.size()));
            _seen.mostFigures = std::max(_seen.mostFigures, static_cast<int>(shownX.size()));
        }
        for (unsigned number : {1u, 2u, 3u, 4u, 5u, 11u}) {
            BattleATIcon* figure = gauge()->getATIconByCharacterNumber(number);
            if (!figure || !figure->isVisible()) {
                continue;
            }
            if (!shownAt(figure->getPositionX())) {
                _seen.mismatches.push_back("figure " + std::to_string(number) + " not in the dump in frame " +
                                           std::to_string(frame.frame));
                continue;
            }
            Walk& walk = _walks[number];
            const float x = figure->getPositionX();
            if (x < walk.last) {
                walk.steps = 0;
            } else if (x > walk.last) {
                ++walk.steps;
            }
            walk.last = x;
            _seen.longestWalk = std::max(_seen.longestWalk, walk.steps);
        }
    }

    // One figure's run of places further right.
    struct Walk {
        float last = -1000.0f;
        int steps = 0;
    };

    void seeStageTexts(const DumpTree& tree, int wave)
    {
        if (wave < 0 || wave > 1) {
            return;
        }
        for (const std::string& text : tree.shownTexts()) {
            // The wave's own text, "STAGE n/m"; the clear direction's "STAGE CLEAR" is not the
            // stage information's.
            if (text.rfind("STAGE ", 0) != 0 || text.find('/') == std::string::npos) {
                continue;
            }
            std::vector<std::string>& texts = _seen.stageTexts[static_cast<std::size_t>(wave)];
            if (std::find(texts.begin(), texts.end(), text) == texts.end()) {
                texts.push_back(text);
            }
        }
    }

    // The music started, each from its "sounds/" folder on.
    std::vector<std::string> music() const
    {
        std::vector<std::string> played;
        for (const std::string& path : testsupport::audioCalls(_audio, "playBackgroundMusic")) {
            const std::size_t at = path.rfind("sounds/");
            played.push_back(at == std::string::npos ? path : path.substr(at));
        }
        return played;
    }

    engine::NullAudioBackend* _audio = nullptr;
    HudSeen _seen;
    bool _inAction = false;
    std::map<unsigned, Walk> _walks;
};

TEST_F(HudRoad, TheGaugeTheStageTextsAndTheMusicFollowTheBattle)
{
    ASSERT_TRUE(
        playRoad(wholebattle::fixtureText("battle_hud.json"), {}, [this](const RoadFrame& frame) { see(frame); }));

    // The five units on the field and the wave's enemy walk on the gauge; the empty slots and
    // the bench stay hidden.
    EXPECT_EQ(_seen.mostFigures, 6);
    EXPECT_GE(_seen.fewestFigures, 5);
    // The figures walk toward the action end as their waits run down...
    EXPECT_GE(_seen.longestWalk, 5);
    // ...and every acting figure stands past it while its action plays.
    EXPECT_GT(_seen.actions, 2);
    EXPECT_EQ(_seen.actorsAtActionEnd, _seen.actions);
    EXPECT_TRUE(_seen.mismatches.empty()) << _seen.mismatches.front();

    EXPECT_EQ(_seen.stageTexts[0], std::vector<std::string>{"STAGE 1/2"});
    EXPECT_EQ(_seen.stageTexts[1], std::vector<std::string>{"STAGE 2/2"});
    const std::vector<std::string> played = music();
    const auto wave = std::find(played.begin(), played.end(), kWaveMusic);
    const auto last = std::find(played.begin(), played.end(), kLastWaveMusic);
    EXPECT_NE(wave, played.end());
    EXPECT_NE(last, played.end());
    EXPECT_LT(wave, last);
}

} // namespace
