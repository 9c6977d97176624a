#pragma once

#include "Battle/Step/BStepID.h"

#include "engine/base/Ref.h"

// One step of the battle's state machine. Its progressor initialises it once, gives its first
// frame to updateFirst and every later frame to updateRunning, and moves on in the same frame
// when the step has named its successor; terminate runs just before the step is replaced.
class BattleStep : public engine::Ref {
public:
    ~BattleStep() override = default;

    virtual void initialize() = 0;
    virtual void updateFirst(float dt) = 0;
    virtual void updateRunning(float dt) = 0;
    virtual void terminate() = 0;

    // The successor the step chose; BStepID::INVALID while it stays.
    BStepID nextLogic() const { return _nextStep; }
    bool isFirstUpdated() const { return _firstUpdated; }
    void setFirstUpdated(bool updated) { _firstUpdated = updated; }

protected:
    void setNextStep(BStepID next) { _nextStep = next; }

private:
    BStepID _nextStep = BStepID::INVALID;
    bool _firstUpdated = false;
};
