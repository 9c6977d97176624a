#pragma once

#include "Battle/SaveDataSource.h"
#include "engine/base/Ref.h"

class KWJSON;
class SaveValueSink;

// The quest-retry and stamina state the server sends with a battle: may the quest be retried, is
// retry on, may a recovery item be used, and the stamina numbers. The stage record embeds its
// saved dictionaries; the battle result sends the two use flags.
class BattleQuestRetryData : public engine::Ref, public SaveDataSource {
public:
    // Labels only: the stage record embeds the dictionaries under "quest_retry_array".
    static constexpr const char* kSaveName = "sv_quest_retry.plist";
    static constexpr const char* kSaveNameFast = "sv_quest_retry_fast.plist";

    ENGINE_CREATE_FUNC(BattleQuestRetryData)

    // Null while the open retry flag is below 1 (a quest without retry saves nothing); else
    // "retry_can", "retry_on", "retry_recovery_on" and "act_use" as texts, and the stamina
    // figures "act", "act_max" and "act_recovery_num" the stamina request brought.
    SaveData* saveData() override;
    // Null under the same condition; else "retry_can", "retry_on", "retry_recovery_on" and the
    // stamina figures.
    SaveData* saveDataFast() override;
    // Whether either save gives a record, and the values of the full or the quick one into the
    // dictionary open in `out`.
    bool hasSaveValues() const { return _openRetryFlag >= 1; }
    void writeSaveValues(SaveValueSink& out, bool fast) const;
    // A new set-up dictionary with the four keys of the full save as integers (0 when absent or
    // for a null dictionary), and the stamina figures the save holds.
    engine::Dictionary* restoredLoadData(engine::Dictionary* saved) override;
    // The three keys of the quick save, as integers, and the stamina figures it holds, written
    // into the set-up dictionary (a new one when it is null), which is returned; a null quick
    // dictionary changes nothing.
    engine::Dictionary* restoredLoadDataFast(engine::Dictionary* savedFast, engine::Dictionary* setup) override;

    virtual bool init();
    virtual int getOpenRetryFlg() const { return _openRetryFlag; }
    virtual void setOpenRetryFlg(int flag) { _openRetryFlag = flag; }
    virtual int getUseRetryFlg() const { return _useRetryFlag; }
    virtual void setUseRetryFlg(int flag) { _useRetryFlag = flag; }
    virtual int getUseRecoveryItemFlg() const { return _useRecoveryItemFlag; }
    virtual void setUseRecoveryItemFlg(int flag) { _useRecoveryItemFlag = flag; }
    virtual int getUseAct() const { return _useAct; }
    virtual void setUseAct(int act) { _useAct = act; }
    virtual int getAct() const { return _act; }
    virtual void setAct(int act) { _act = act; }
    virtual int getMaxAct() const { return _maxAct; }
    virtual void setMaxAct(int act) { _maxAct = act; }
    virtual int getRecoveryItemNum() const { return _recoveryItemNum; }
    virtual void setRecoveryItemNum(int count) { _recoveryItemNum = count; }
    // 1 when the next quest needs a recovery item ("need_recovery").
    virtual int getNeedRecovery() const { return _needRecovery; }
    virtual void setNeedRecovery(int need) { _needRecovery = need; }

    // All eight fields from the result document's quest-retry object (0 when absent); nothing for
    // a null document.
    void setupWithJson(KWJSON* json);
    // The first four fields from a set-up dictionary (0 when absent) and the stamina figures it
    // holds (a battle read back from its save has spent its stamina already); nothing for null.
    void setupWithData(engine::Dictionary* data);
    void setupForDebug() {}

private:
    // One field: its key and its member.
    struct Field {
        const char* key;
        int BattleQuestRetryData::*member;
    };
    // The fields in the order of their keys; the set-up dictionary and the full save use the
    // first four, the quick save the first three; both saves add the three stamina figures.
    static const Field kFields[8];
    static constexpr int kSetupFieldCount = 4;
    static constexpr int kFastFieldCount = 3;
    static constexpr int kStaminaFieldFirst = 4;
    static constexpr int kStaminaFieldEnd = 7;

    // The full or quick save's fields and the stamina figures as texts under the name; null
    // while retry is not open.
    SaveData* savedFields(const char* name, bool fast);

    int _openRetryFlag = 0;
    int _useRetryFlag = 0;
    int _useRecoveryItemFlag = 0;
    int _useAct = 0;
    int _act = 0;
    int _maxAct = 0;
    int _recoveryItemNum = 0;
    int _needRecovery = 0;
};
