#pragma once

class StopWatch;

// What the end-of-battle steps share beyond what every step reaches (BattleStepContext): the
// play-time clock, the end jingle, the result written before the battle counts as over, the
// keep-screen lock and the end notification.
class BattleEndStepSupport {
public:
    // The AT manager's play-time stop watch.
    static StopWatch* playTimeWatch();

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
