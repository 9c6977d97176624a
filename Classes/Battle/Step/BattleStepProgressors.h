#pragma once

#include "Battle/Step/BStepID.h"

#include "engine/base/Ref.h"

#include <string>

class BattleStep;
class BattleStepCreator;

// Runs one battle step at a time: once a frame it gives the current step its update and, when the
// step has named its successor, replaces it by that step in the same frame. The battle system
// keeps two of them so that a pause or an end step can run while the interrupted step is kept.
class BattleStepProgressors : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(BattleStepProgressors)

    ~BattleStepProgressors() override;

    // A normal step creator and an initialised INIT step that has not been updated yet.
    virtual bool init();
    virtual BStepID getCurrentStepID() const { return _currentStepID; }
    BattleStep* getCurrentStep() const { return _currentStep; }

    // Takes the creator over (retains it) and releases the previous one; null is refused.
    void setStepCreator(BattleStepCreator* creator);
    BattleStepCreator* getStepCreator() const { return _stepCreator; }

    // The current id becomes `id`. When the creator makes a step for it, the previous step is
    // released and the new one initialised, not yet updated; otherwise the previous step object
    // stays current.
    void setStep(BStepID id);
    // Terminates the current step, then setStep(id).
    void toStep(BStepID id);
    // One frame of the current step; then the move to its successor, if it chose one.
    void update(float dt);

    // "BStepID::" and the id's name; "UNKNOWN" outside the table.
    static std::string getStepString(int id);

private:
    BattleStepCreator* _stepCreator = nullptr;
    BattleStep* _currentStep = nullptr;
    BStepID _currentStepID = BStepID::INVALID;
};
