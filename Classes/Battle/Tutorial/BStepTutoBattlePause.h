#pragma once

#include "Battle/Step/BStepBattlePause.h"

// The tutorial's pause: the battle waits while the overlay explains, without the pause menu.
class BStepTutoBattlePause : public BStepBattlePause {
public:
    // The end monitor and the play-time watch stop; no pause menu shows.
    void updateFirst(float dt) override;
    // Ends the explanation once the player has chosen the expected commands (steps 12, 16, 21, 24
    // and 35), or goes on to the next tutorial step once the boss attack has played (step 60).
    void updateRunning(float dt) override;
};
