#pragma once

class BattleATLayer;
class BattleLayer;
class BattleLayerManager;
class BattlePartyStatusLayer;
class BattleStageData;
class BattleStageLayer;
class StopWatch;

namespace Battle {
class StageInfoLayer;
}

// What the end-of-battle steps reach of the battle screen and its clocks, each none while it does
// not exist (no battle screen yet, or a system that could not make it), so a step does only the
// part of its work that has something to act on.
class BattleEndStepSupport {
public:
    static BattleLayerManager* layerManager();
    static BattleLayer* battleLayer();
    static BattleStageLayer* stageLayer();
    static BattlePartyStatusLayer* partyStatusLayer();
    static BattleATLayer* atLayer();
    static Battle::StageInfoLayer* stageInfoLayer();
    // The stage layer's frame, for the steps that wait on the screen.
    static void updateStageLayer(float dt);
    // The AT manager's play-time stop watch.
    static StopWatch* playTimeWatch();

    // The running battle's stage record.
    static BattleStageData* stageData();

    // Unless the battle's time limit has run out (the clear and game-over directions then leave
    // the music alone): all sound stops and the jingle of that mapping number plays, `fallback`
    // when it is 0. False when the time had run out.
    static bool playEndJingle(int number, int fallback);
    // The battle's result fields are written with that result (1 clear, 2 draw, 9 lose), then the
    // data manager marks the battle ended: the result is on file before the battle counts as over.
    static void writeResult(int result);
    // The platform's keep-screen-on lock, remembered across a restart.
    static void keepScreen(bool on);

    // The stored "battleEndNotification" (default off) asks for a 500 ms vibration.
    static void notifyBattleEnd();
};
