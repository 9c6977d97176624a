#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}

// One wave of a stage. This form holds the conditions that end the wave early (a turn count, a
// wait budget, a time limit) and the values of them saved with a running battle; the wave's
// enemies, talks, music and start waits come with the battle data.
class BattleData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(BattleData)

    ~BattleData() override = default;

    virtual bool init() { return true; }
    virtual int getBattleEndTurn() const { return _battleEndTurn; }
    virtual int getBattleEndWait() const { return _battleEndWait; }
    // Negative when no wait was saved.
    virtual int getBattleEndWaitSave() const { return _battleEndWaitSave; }
    virtual float getBattleEndTime() const { return _battleEndTime; }
    // -999 when no time was saved.
    virtual float getBattleEndTimeSave() const { return _battleEndTimeSave; }

    // "battle_end_turn", "battle_end_wait", "battle_end_wait_save", "battle_end_time" and
    // "battle_end_time_save"; a missing key keeps its default, null changes nothing.
    void setupWithData(engine::Dictionary* data);

private:
    int _battleEndTurn = -1;
    int _battleEndWait = -1;
    int _battleEndWaitSave = -1;
    float _battleEndTime = -999.0f;
    float _battleEndTimeSave = -999.0f;
};
