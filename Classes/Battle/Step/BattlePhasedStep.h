#pragma once

#include "Battle/Step/BattleStep.h"

// A step that runs through inner phases of its own over several frames.
class BattlePhasedStep : public BattleStep {
public:
    // The inner phase, 0 when the step starts.
    int getPhase() const { return _phase; }
    void setPhase(int phase) { _phase = phase; }

private:
    int _phase = 0;
};
