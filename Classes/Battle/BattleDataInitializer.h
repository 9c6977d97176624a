#pragma once

#include "Process/OrderProcessor.h"

namespace engine {
class Dictionary;
}

// Hands what a reader read (the set-up form of a new or a resumed battle) to the data manager,
// one part per step, which builds the battle's records from it.
class BattleDataInitializer : public OrderProcessor {
public:
    ENGINE_CREATE_FUNC(BattleDataInitializer)
    ~BattleDataInitializer() override;

    void execute() override;
    virtual engine::Dictionary* getSetupData() { return _setupData.get(); }
    void setSetupData(engine::Dictionary* data) { _setupData = data; }

private:
    engine::RefPtr<engine::Dictionary> _setupData;
};
