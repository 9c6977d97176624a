#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

// The combo of the battle: consecutive hits count up, raise the units' damage and recovery by a
// tenth of a percent each, and run out once no hit came for 60 seconds of AT time (the alive time
// falls by twice the AT time). Kept inside the stage record's quick save as "combo_data": the text
// "%f,%f,%f,%d,%d,%d" of alive time, gauge maximum, gauge, count, add percentage and last target.
//
// The values are plain numbers rather than the boxed values the save's dictionary holds: every
// reader wants the number, and the save text is the only form that leaves the object.
class SaveValueSink;

class BattleCombo : public engine::Ref {
public:
    static constexpr float kGaugeMax = 100.0f;
    static constexpr float kAliveTimeOfHit = 120.0f;
    static constexpr float kGaugeOfHit = 10.0f;

    ENGINE_CREATE_FUNC(BattleCombo)

    ~BattleCombo() override = default;

    virtual bool init();
    // Alive time 0, gauge maximum 100, gauge, count, add percentage and last target 0.
    void setup();
    // The six values from the dictionary's "combo_data"; no such key or fewer than six values
    // give setup().
    void setupWithData(engine::Dictionary* data);
    // "combo_data" into the dictionary; nothing for null.
    void addSaveData(engine::Dictionary* data) const;
    // "combo_data" ("%f,%f,%f,%d,%d,%d": alive time, gauge maximum, gauge, count, add percentage,
    // last target) into the dictionary open in `out`.
    void addSaveData(SaveValueSink& out) const;
    // The gauge and the alive time fall by 2 × t; once the alive time is below 0 the hits are lost.
    void updateAT(float t);
    // One more hit on the target: the gauge grows, the alive time starts again and the stage's
    // highest hit count follows.
    void countupAttackWithTargetNumber(int target);
    // Alive time, count and gauge back to 0.
    void resetHit();
    // The damage rate in percent: 100 + count × 0.1, and 100 without hits.
    float getDamageRateFromCount() const;

    // The pieces of a save text between its commas.
    static std::vector<std::string> convertSaveDataToList(const std::string& text);

    virtual float getAliveTime() const { return _aliveTime; }
    virtual void setAliveTime(float value) { _aliveTime = value; }
    virtual float getGaugeMax() const { return _gaugeMax; }
    virtual void setGaugeMax(float value) { _gaugeMax = value; }
    virtual float getGauge() const { return _gauge; }
    virtual void setGauge(float value) { _gauge = value; }
    virtual int getCount() const { return _count; }
    virtual void setCount(int value) { _count = value; }
    virtual int getAddPer() const { return _addPer; }
    virtual void setAddPer(int value) { _addPer = value; }
    virtual int getBeforeAttackTarget() const { return _beforeAttackTarget; }
    virtual void setBeforeAttackTarget(int value) { _beforeAttackTarget = value; }

private:
    float _aliveTime = 0.0f;
    float _gaugeMax = kGaugeMax;
    float _gauge = 0.0f;
    int _count = 0;
    int _addPer = 0;
    int _beforeAttackTarget = 0;
};
