#pragma once

#include "Process/OrderProcessor.h"

namespace engine {
class Dictionary;
}

class BattleDataManager;

// Hands what a reader read (the set-up form of a new or a resumed battle) to the data manager,
// one part per step, which builds the battle's records from it. Without set-up data every step
// does nothing.
class BattleDataInitializer : public OrderProcessor {
public:
    ENGINE_CREATE_FUNC(BattleDataInitializer)
    ~BattleDataInitializer() override;

    // Unknown keys are finished without doing anything.
    void execute() override;
    virtual void setupStage();
    virtual void setupCommands();
    virtual void setupUnits();
    virtual void setupBattles();
    virtual void setupCombo();
    virtual void setupDropItems();
    // Only when the set-up data holds a party dictionary.
    virtual void setupPartyData();
    virtual engine::Dictionary* getSetupData() { return _setupData.get(); }
    void setSetupData(engine::Dictionary* data) { _setupData = data; }

private:
    // The data manager, or null when there is no set-up data to hand it.
    BattleDataManager* managerWithSetup();
    // The set-up's "stage_data_dic" dictionary, or null.
    engine::Dictionary* stageOfSetup();

    engine::RefPtr<engine::Dictionary> _setupData;
};
