#pragma once

#include "Battle/Step/BStepID.h"

#include "engine/base/Ref.h"

class BattleStep;

// Makes the step object of an id. The tutorial installs a creator of its own that swaps in its
// step classes for some ids.
class BattleStepCreator : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(BattleStepCreator)

    ~BattleStepCreator() override = default;

    virtual bool init() { return true; }
    // A new step of the id's class, owned by the caller (not autoreleased); null for BStepID::INVALID and
    // any id outside the step table.
    virtual BattleStep* create(BStepID id);
    bool isValidID(BStepID id) const { return id != BStepID::INVALID; }
};
