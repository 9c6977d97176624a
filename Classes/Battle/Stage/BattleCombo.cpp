#include "Battle/Stage/BattleCombo.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/LeadingInteger.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <cstdlib>
#include <string>
#include <vector>

bool BattleCombo::init()
{
    setup();
    return true;
}

void BattleCombo::setup()
{
    _aliveTime = 0.0f;
    _gaugeMax = 0.0f;
    _gauge = 0.0f;
    _count = 0;
    _addPercentage = 0;
    _lastAttackTarget = 0;
}

void BattleCombo::setupWithData(engine::Dictionary* data)
{
    std::vector<std::string> values;
    if (data != nullptr) {
        DataConverter::splitString(values, DataConverter::toString(data->objectForKey("combo_data"), ""), ",");
    }
    if (values.size() < 6) {
        setup();
        return;
    }
    _aliveTime = std::strtof(values[0].c_str(), nullptr);
    _gaugeMax = std::strtof(values[1].c_str(), nullptr);
    _gauge = std::strtof(values[2].c_str(), nullptr);
    _count = leadingInteger<int>(values[3]);
    _addPercentage = leadingInteger<int>(values[4]);
    _lastAttackTarget = leadingInteger<int>(values[5]);
}

void BattleCombo::addSaveData(engine::Dictionary* data) const
{
    if (data == nullptr) {
        return;
    }
    data->setObject(engine::String::createWithFormat("%f,%f,%f,%d,%d,%d", static_cast<double>(_aliveTime),
                                                     static_cast<double>(_gaugeMax), static_cast<double>(_gauge),
                                                     _count, _addPercentage, _lastAttackTarget),
                    "combo_data");
}

void BattleCombo::updateAT(float dt)
{
    _gauge -= 2.0f * dt;
    _aliveTime -= 2.0f * dt;
    if (_aliveTime < 0.0f) {
        _count = 0;
    }
}

void BattleCombo::resetHit()
{
    _aliveTime = 0.0f;
    _count = 0;
    _gauge = 0.0f;
}
