#pragma once

#include "engine/base/Ref.h"

#include <string>

class KWJSON;

// The result document of a refine: whether it succeeded, the equipment, its level cap, its level
// and five stats before and after, and how many tries are shown.
class EquipRefineData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(EquipRefineData)

    ~EquipRefineData() override;

    bool init() { return true; }
    // Reads the whole document; a null document reads as one without any key.
    virtual void setup(KWJSON* json);

    virtual std::string getResultUrl() const { return _resultUrl; }
    // Nothing fills or reads it.
    virtual int getLvMax() const { return 0; }
    // 1 when the refining succeeded.
    virtual int getIsSuccess() const { return _isSuccess; }
    virtual int getEquipId() const { return _equipId; }
    virtual std::string getName() const { return _name; }
    virtual int getMaxLv() const { return _maxLv; }
    virtual int getBeforeLv() const { return _beforeLv; }
    virtual int getBeforeHp() const { return _beforeHp; }
    virtual int getBeforeAtk() const { return _beforeAtk; }
    virtual int getBeforeDef() const { return _beforeDef; }
    virtual int getBeforeRecover() const { return _beforeRecover; }
    virtual int getBeforeSpd() const { return _beforeSpd; }
    virtual int getAfterLv() const { return _afterLv; }
    virtual int getAfterHp() const { return _afterHp; }
    virtual int getAfterAtk() const { return _afterAtk; }
    virtual int getAfterDef() const { return _afterDef; }
    virtual int getAfterRecover() const { return _afterRecover; }
    virtual int getAfterSpd() const { return _afterSpd; }
    // The number of tries shown.
    virtual int getNum() const { return _num; }

private:
    std::string _resultUrl;
    int _isSuccess = 0;
    int _equipId = 0;
    std::string _name;
    int _maxLv = 0;
    int _beforeLv = 0;
    int _beforeHp = 0;
    int _beforeAtk = 0;
    int _beforeDef = 0;
    int _beforeRecover = 0;
    int _beforeSpd = 0;
    int _afterLv = 0;
    int _afterHp = 0;
    int _afterAtk = 0;
    int _afterDef = 0;
    int _afterRecover = 0;
    int _afterSpd = 0;
    int _num = 0;
};
