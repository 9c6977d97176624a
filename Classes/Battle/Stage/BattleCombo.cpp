/*
 * Holds the running hit combo: each hit raises the count and renews the alive time, updateAT lets
 * it run down, and the damage rate follows from the count. The six values travel through the save
 * as one comma-separated text, so addSaveData and setupWithData must keep the same order.
 */
#include "Battle/Stage/BattleCombo.h"

#include "Battle/BattleStageData.h"
#include "Battle/Step/BattleStepContext.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/LeadingInteger.h"
#include "Core/Save/SaveDictionarySink.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace {

constexpr std::size_t kSaveValues = 6;

} // namespace

bool BattleCombo::init()
{
    setup();
    return true;
}

void BattleCombo::setup()
{
    _aliveTime = 0.0f;
    _gaugeMax = kGaugeMax;
    _gauge = 0.0f;
    _count = 0;
    _addPer = 0;
    _beforeAttackTarget = 0;
}

std::vector<std::string> BattleCombo::convertSaveDataToList(const std::string& text)
{
    std::vector<std::string> values;
    DataConverter::splitString(values, text, ",");
    return values;
}

void BattleCombo::setupWithData(engine::Dictionary* data)
{
    engine::Ref* saved = data != nullptr ? data->objectForKey("combo_data") : nullptr;
    const std::vector<std::string> values =
        saved != nullptr ? convertSaveDataToList(DataConverter::toString(saved, "")) : std::vector<std::string>();
    // Missing data gives an empty list and ends here as well, so the combo is either read whole or
    // reset whole. Values past the sixth are ignored.
    if (values.size() < kSaveValues) {
        setup();
        return;
    }
    _aliveTime = std::strtof(values[0].c_str(), nullptr);
    _gaugeMax = std::strtof(values[1].c_str(), nullptr);
    _gauge = std::strtof(values[2].c_str(), nullptr);
    _count = leadingInteger<int>(values[3]);
    _addPer = leadingInteger<int>(values[4]);
    _beforeAttackTarget = leadingInteger<int>(values[5]);
}

void BattleCombo::addSaveData(engine::Dictionary* data) const
{
    if (data == nullptr) {
        return;
    }
    SaveDictionarySink out(data);
    addSaveData(out);
}

void BattleCombo::addSaveData(SaveValueSink& out) const
{
    std::string text;
    // After a first hit on target 3 the finished text is "120.000000,100.000000,10.000000,1,0,3".
    for (float value : {_aliveTime, _gaugeMax, _gauge}) {
        text += DataConverter::numberChars(static_cast<double>(value), std::chars_format::fixed, 6).view();
        text += ',';
    }
    for (int value : {_count, _addPer, _beforeAttackTarget}) {
        text += DataConverter::numberChars(value).view();
        text += ',';
    }
    // Both loops end each value with a comma, so the last character is a surplus one.
    text.pop_back();
    out.text("combo_data", text);
}

void BattleCombo::updateAT(float t)
{
    _gauge -= 2.0f * t;
    _aliveTime -= 2.0f * t;
    // A hit gives 120, so after a total t of 60 the alive time is exactly 0 and the count still
    // stands; the next step below 0 clears it.
    if (_aliveTime < 0.0f) {
        _count = 0;
    }
}

void BattleCombo::countupAttackWithTargetNumber(int target)
{
    ++_count;
    _gauge += kGaugeOfHit;
    // Set rather than added: quick hits do not pile up alive time.
    _aliveTime = kAliveTimeOfHit;
    _beforeAttackTarget = target;
    if (BattleStageData* stage = BattleStepContext::stageData()) {
        stage->setHitCountMax(_count);
    }
}

// Unlike setup, this leaves the gauge maximum, the add percentage and the last target as they are.
void BattleCombo::resetHit()
{
    _aliveTime = 0.0f;
    _count = 0;
    _gauge = 0.0f;
}

float BattleCombo::getDamageRateFromCount() const
{
    // 25 hits give 102.5.
    return _count > 0 ? 100.0f + static_cast<float>(_count) * 0.1f : 100.0f;
}
