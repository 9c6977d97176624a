#pragma once

#include "Battle/BattleAbnormalEffect.h"
#include "Battle/BattleBuffEffect.h"
#include "Battle/BattleResultDropItemData.h"
#include "engine/base/Ref.h"

#include <map>
#include <vector>

// What one command of an action did to one target: the damage and recovery dealt (to the target
// and back to the executor), the death and critical flags, the status effects added or removed
// and the items dropped. The battle screen marks a result executed once it has shown it.
class BattleActionResultData : public engine::Ref {
public:
    enum DamageType : int {
        TYPE_DAMAGE = 1,
        TYPE_RECOVERY = 2,
        TYPE_DAMAGE_MP = 3,
        TYPE_RECOVERY_MP = 4,
    };
    enum TargetType : int {
        TARGET_TYPE_TARGET = 1,
        TARGET_TYPE_EXECUTOR = 2,
    };
    enum DamageCutState : int {
        DAMAGE_CUT_STATE_DISABLE = 0,
        DAMAGE_CUT_STATE_ENABLE = 1,
        DAMAGE_CUT_STATE_BREAK = 2,
    };

    // What a damage-cut effect (the wall) did to one damage.
    struct DamageCut {
        // The damage the wall took.
        int cutAmount = 0;
        int state = DAMAGE_CUT_STATE_DISABLE;
        int passedAmount = 0;
        // The share of the damage that passed the wall.
        float passedRate = 0.0f;

        bool operator==(const DamageCut&) const = default;
    };

    struct DamageData {
        int type = 0;
        int value = 0;
        int targetType = 0;
        DamageCut damageCut;

        bool operator==(const DamageData&) const = default;
    };

    template <typename Effect> using EffectMap = std::map<int, engine::RefPtr<Effect>>;

    ENGINE_CREATE_FUNC(BattleActionResultData)

    ~BattleActionResultData() override;

    virtual bool init();
    virtual int getTargetNumber() const { return _targetNumber; }
    virtual void setTargetNumber(int number) { _targetNumber = number; }
    virtual int getTargetCountInCommand() const { return _targetCountInCommand; }
    virtual void setTargetCountInCommand(int count) { _targetCountInCommand = count; }
    // The party wall's cut for this target, worked out for the whole command before its rules fill
    // the result; disabled by default.
    const DamageCut& getDamageCut() const { return _damageCut; }
    void setDamageCut(const DamageCut& cut) { _damageCut = cut; }
    virtual BattleResultDropItemData* getDropItemForHp() const { return _dropItemForHp.get(); }
    virtual BattleResultDropItemData* getDropItemForMp() const { return _dropItemForMp.get(); }
    virtual float getWaitBack() const { return _waitBack; }
    virtual void setWaitBack(float wait) { _waitBack = wait; }
    virtual std::vector<DamageData> getDamages() const { return _damages; }

    void setDead(bool dead) { _dead = dead; }
    bool isDead() const { return _dead; }
    void setCritical(bool critical) { _critical = critical; }
    bool isCritical() const { return _critical; }
    void setExecutedAnimation(bool executed) { _executedAnimation = executed; }
    bool isExecutedAnimation() const { return _executedAnimation; }

    // Each replaces the drop held before; null clears it.
    void setDropItemForHp(BattleResultDropItemData* drop) { _dropItemForHp = drop; }
    void setDropItemForMp(BattleResultDropItemData* drop) { _dropItemForMp = drop; }
    bool isDropData() const { return _dropItemForHp || _dropItemForMp; }

    // Each stores the effect under its kind's id, replacing an earlier effect of the same id; null
    // is ignored.
    void addBuffEffect(BattleBuffEffect* effect);
    void addRemovalBuffEffect(BattleBuffEffect* effect);
    void addAbnormalEffect(BattleAbnormalEffect* effect);
    void addRemovalAbnormalEffect(BattleAbnormalEffect* effect);
    EffectMap<BattleBuffEffect> getAddedBuffs() const { return _addedBuffs; }
    EffectMap<BattleBuffEffect> getAddedRemovalBuffs() const { return _removedBuffs; }
    EffectMap<BattleAbnormalEffect> getAddedAbnormals() const { return _addedAbnormals; }
    EffectMap<BattleAbnormalEffect> getAddedRemovalAbnormals() const { return _removedAbnormals; }
    void releaseBuffEffects() { _addedBuffs.clear(); }
    void releaseRemovalBuffEffects() { _removedBuffs.clear(); }
    void releaseAddedAbnormals() { _addedAbnormals.clear(); }
    void releaseRemovalAbnormals() { _removedAbnormals.clear(); }

    void addDamage(const DamageData& damage) { _damages.push_back(damage); }
    void addDamageToTarget(int value, int type, const DamageCut& cut);
    void addDamageToTarget(int value, int type);
    void addDamageToExecutor(int value, int type);
    void resetDamages() { _damages.clear(); }

    // The sum of the values of the entries of that type and target type, saturated to the int
    // range; -1 when no entry matches (so a real total of 0 differs from no such damage at all).
    int getTotalDamageValueByType(int type, int targetType) const;
    int getTotalDamageOfTarget() const { return getTotalDamageValueByType(TYPE_DAMAGE, TARGET_TYPE_TARGET); }
    int getTotalRecoveryOfTarget() const { return getTotalDamageValueByType(TYPE_RECOVERY, TARGET_TYPE_TARGET); }
    int getTotalMPDamageOfTarget() const { return getTotalDamageValueByType(TYPE_DAMAGE_MP, TARGET_TYPE_TARGET); }
    int getTotalMPRecoveryOfTarget() const { return getTotalDamageValueByType(TYPE_RECOVERY_MP, TARGET_TYPE_TARGET); }
    int getTotalDamageOfExecutor() const { return getTotalDamageValueByType(TYPE_DAMAGE, TARGET_TYPE_EXECUTOR); }
    int getTotalRecoveryOfExecutor() const { return getTotalDamageValueByType(TYPE_RECOVERY, TARGET_TYPE_EXECUTOR); }
    int getTotalMPDamageOfExecutor() const { return getTotalDamageValueByType(TYPE_DAMAGE_MP, TARGET_TYPE_EXECUTOR); }
    int getTotalMPRecoveryOfExecutor() const
    {
        return getTotalDamageValueByType(TYPE_RECOVERY_MP, TARGET_TYPE_EXECUTOR);
    }

    // The number the screen shows for the target (target type 1) or the executor (any other
    // value): the first total that exists, in the order damage, recovery, MP damage, MP recovery,
    // with that target type and a zero cut; type 0 and value 0 when there is none.
    DamageData createTotalDamageDataByType(int targetType) const;

private:
    bool _dead = false;
    bool _critical = false;
    EffectMap<BattleBuffEffect> _addedBuffs;
    EffectMap<BattleBuffEffect> _removedBuffs;
    EffectMap<BattleAbnormalEffect> _addedAbnormals;
    EffectMap<BattleAbnormalEffect> _removedAbnormals;
    bool _executedAnimation = false;
    int _targetNumber = 0;
    int _targetCountInCommand = 0;
    DamageCut _damageCut;
    engine::RefPtr<BattleResultDropItemData> _dropItemForHp;
    engine::RefPtr<BattleResultDropItemData> _dropItemForMp;
    float _waitBack = 0.0f;
    std::vector<DamageData> _damages;
};
