#pragma once

#include "Battle/CharacterCommand.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/ValueObjects.h"

#include <string>

// One direction of an action for one executor and one target at one moment: the motions of the
// two characters, the effects, damage numbers, item drops and background actions shown, and
// whether the executor transforms.
class DirectionData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(DirectionData)

    virtual bool init();

    virtual unsigned getExecutorNumber() const { return _executorNumber; }
    virtual void setExecutorNumber(unsigned number) { _executorNumber = number; }
    virtual const std::string& getExecutorMotionID() const { return _executorMotionId; }
    virtual void setExecutorMotionID(const std::string& id) { _executorMotionId = id; }
    virtual unsigned getTargetNumber() const { return _targetNumber; }
    virtual void setTargetNumber(unsigned number) { _targetNumber = number; }
    virtual const std::string& getTargetMotionID() const { return _targetMotionId; }
    virtual void setTargetMotionID(const std::string& id) { _targetMotionId = id; }
    virtual int getAllTargetCount() const { return _allTargetCount; }
    virtual void setAllTargetCount(int count) { _allTargetCount = count; }
    // Whether the direction's motions, effects and background actions are waited for by default.
    virtual bool getWaitFinish() const { return _waitFinish; }
    virtual void setWaitFinish(bool wait) { _waitFinish = wait; }
    // -1 for the damage of an abnormal state.
    virtual int getCommandId() const { return _commandId; }
    virtual void setCommandId(int id) { _commandId = id; }
    virtual CommandType getCommandType() const { return _commandType; }
    virtual void setCommandType(CommandType type) { _commandType = type; }
    virtual CommandTargetType getTargetType() const { return _targetType; }
    virtual void setTargetType(CommandTargetType type) { _targetType = type; }
    // Null when the direction file had no "Spectrum".
    virtual engine::Bool* getSpectrumFlag() const { return _spectrumFlag.get(); }
    // Present (even empty) only when the direction transforms the executor.
    virtual engine::Dictionary* getTransformationData() const { return _transformationData.get(); }

    // Retained; null clears.
    void setSpectrumFlag(engine::Bool* flag) { _spectrumFlag = flag; }
    void setTransformationData(engine::Dictionary* data) { _transformationData = data; }

    // Each add keeps the dictionary (retained); null is ignored.
    void addMotion(engine::Dictionary* motion) { append(_motions.get(), motion); }
    engine::Array* getMotions() const { return _motions.get(); }
    void addDirectionDamage(engine::Dictionary* damage) { append(_damages.get(), damage); }
    engine::Array* getDirectionDamages() const { return _damages.get(); }
    void addDirectionHpDropItem(engine::Dictionary* drop) { append(_hpDropItems.get(), drop); }
    engine::Array* getDirectionHpDropItems() const { return _hpDropItems.get(); }
    void addDirectionMpDropItem(engine::Dictionary* drop) { append(_mpDropItems.get(), drop); }
    engine::Array* getDirectionMpDropItems() const { return _mpDropItems.get(); }
    void addEffect(engine::Dictionary* effect) { append(_effects.get(), effect); }
    engine::Array* getEffects() const { return _effects.get(); }
    void addBGAction(engine::Dictionary* action) { append(_bgActions.get(), action); }
    engine::Array* getBGActions() const { return _bgActions.get(); }

private:
    static void append(engine::Array* list, engine::Dictionary* item);

    unsigned _executorNumber = 0;
    std::string _executorMotionId;
    unsigned _targetNumber = 0;
    std::string _targetMotionId;
    int _allTargetCount = 0;
    bool _waitFinish = true;
    int _commandId = 0;
    CommandType _commandType = COMMAND_TYPE_INVALID;
    CommandTargetType _targetType = COMMAND_TARGET_ALONE;
    engine::RefPtr<engine::Bool> _spectrumFlag;
    engine::RefPtr<engine::Dictionary> _transformationData;
    engine::RefPtr<engine::Array> _motions;
    engine::RefPtr<engine::Array> _damages;
    engine::RefPtr<engine::Array> _hpDropItems;
    engine::RefPtr<engine::Array> _mpDropItems;
    engine::RefPtr<engine::Array> _effects;
    engine::RefPtr<engine::Array> _bgActions;
};
