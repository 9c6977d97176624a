#pragma once

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/Loading/BattleDataSettingLayer.h"
#include "Battle/Loading/BattleDataSettingLayerBase.h"
#include "Battle/Step/BStepID.h"
#include "Battle/Step/BattleStepProgressors.h"
#include "support/BattleDataSetUp.h"
#include "support/EngineTestFixture.h"
#include "support/FrameDriver.h"
#include "support/TextEdit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

class BattleDataManager;
class BattleStageData;

namespace Battle {
class System;
}

namespace steptest {

constexpr float kFrame = testsupport::FrameDriver::kDefaultStep;

// The battle-start fixture document, as the server sends it.
std::string battleStartText();
using testsupport::replaced;
// The fixture as a PvP battle, as a battle whose waves start with the units staying where they
// stand, and as a party of seven units (two of them on the bench).
std::string pvpBattleText();
std::string stayBattleText();
std::string benchBattleText();

// A loading screen whose start and finish animations each last `seconds` on the clock.
class TimedLoadingScreen : public BattleDataSettingLayerBase {
public:
    static constexpr double kSeconds = 0.25;

    ENGINE_CREATE_FUNC(TimedLoadingScreen)

    void playStartAction() override;
    void playFinishAction() override;
    bool isFinishedAction(int actionId) override;
    void updateLayer(float seconds) override;

    int starts = 0;
    int finishes = 0;
    int updates = 0;

private:
    double _startedAt = -1.0;
    double _finishStartedAt = -1.0;
};

// The loading host holding one timed loading screen.
class TimedLoadingHost : public BattleDataSettingLayer {
public:
    ENGINE_CREATE_FUNC(TimedLoadingHost)

    bool init() override;
    BattleDataSettingLayerBase* getBaseLayer() override { return _screen.get(); }
    TimedLoadingScreen* screen() const { return _screen.get(); }

private:
    engine::RefPtr<TimedLoadingScreen> _screen;
};

// The battle layer, showing a timed loading screen as the battle layer shows its loading screen,
// and counting its battle-start set-ups.
class LoadingBattleLayer : public BattleLayer {
public:
    ENGINE_CREATE_FUNC(LoadingBattleLayer)

    void displayDataSettingLayer() override;
    BattleDataSettingLayer* getDataSettingLayer() override { return _loading.get(); }
    void setupForBattleStart() override;

    TimedLoadingScreen* loadingScreen() const { return _loading ? _loading->screen() : nullptr; }
    int battleStarts = 0;
    int loadingShown = 0;

private:
    engine::RefPtr<TimedLoadingHost> _loading;
};

// A fresh battle system in a fresh writable folder for each case; the battle is driven one
// 1/60 s frame at a time through the system's frame.
class BattleStepTest : public testsupport::EngineTestFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    std::vector<std::string> searchPaths() const override { return {}; }
    // The battle, the save writers, the resources, the settings and the audio.
    void resetMore() override;

    Battle::System* system() const { return _system; }
    BattleDataManager* data() const;
    BattleStageData* stage() const;

    // Keeps the document as the battle-start document and runs the data set-up to its end, as the
    // first step does; false when the set-up did not finish.
    bool setUpBattle(const std::string& text);
    // A running battle layer with its sub-layers, registered with the battle's layer manager.
    BattleLayer* showBattleLayer();

    // One frame: the battle layer's frame when a battle layer is shown, else the system's.
    void frame(int count = 1);
    // Reserves the step (unless the battle is at it) and runs frames until the battle is at
    // another step (at most `limit` frames); the frames it took.
    int framesToLeave(BStepID step, int limit = 600);
    // Of the frames the last framesToLeave() ran, those after which the battle layer's action
    // items (the walk-ins and other directions of the steps) still played. A step that waits for
    // its direction takes that many frames more than the same step on a screen that plays none.
    int directingFrames() const { return _directingFrames; }

    Battle::System* _system = nullptr;
    engine::RefPtr<BattleLayer> _layer;
    int _directingFrames = 0;
};

} // namespace steptest
