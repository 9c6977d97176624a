#pragma once

#include "Battle/SaveDataSource.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}

// The quest-retry state the server sends with the battle: may the quest be retried, is retry on,
// may a recovery item be used, and the stamina used. The stage record embeds its dictionaries
// under "quest_retry_array". This form holds what the stage record sets up, saves and restores.
class BattleQuestRetryData : public engine::Ref, public SaveDataSource {
public:
    ENGINE_CREATE_FUNC(BattleQuestRetryData)

    ~BattleQuestRetryData() override = default;

    // None when retry is not open (below 1); else "retry_can", "retry_on", "retry_recovery_on" and
    // "act_use" as texts.
    SaveData* saveData() override;
    // None under the same condition; else "retry_can", "retry_on" and "retry_recovery_on".
    SaveData* saveDataFast() override;
    // The four keys of the full save as integers (autoreleased).
    engine::Dictionary* restoredLoadData(engine::Dictionary* saved) override;
    // The three keys of the quick save as integers over the set-up dictionary, which is returned.
    engine::Dictionary* restoredLoadDataFast(engine::Dictionary* savedFast, engine::Dictionary* setup) override;
    virtual bool init();

    virtual int getOpenRetryFlg() const { return _openRetryFlg; }
    virtual int getUseRetryFlg() const { return _useRetryFlg; }
    virtual int getUseRecoveryItemFlg() const { return _useRecoveryItemFlg; }
    virtual int getUseAct() const { return _useAct; }

    // "retry_can", "retry_on", "retry_recovery_on" and "act_use" (default 0); null changes nothing.
    void setupWithData(engine::Dictionary* data);

private:
    int _openRetryFlg = 0;
    int _useRetryFlg = 0;
    int _useRecoveryItemFlg = 0;
    int _useAct = 0;
};
