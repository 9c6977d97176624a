#include "Battle/BattleData.h"

#include "Core/Json/DataConverter.h"

#include "engine/base/Dictionary.h"

void BattleData::setupWithData(engine::Dictionary* data)
{
    if (data == nullptr) {
        return;
    }
    _battleEndTurn = DataConverter::toInt(data->objectForKey("battle_end_turn"), _battleEndTurn);
    _battleEndWait = DataConverter::toInt(data->objectForKey("battle_end_wait"), _battleEndWait);
    _battleEndWaitSave = DataConverter::toInt(data->objectForKey("battle_end_wait_save"), _battleEndWaitSave);
    _battleEndTime = DataConverter::toFloat(data->objectForKey("battle_end_time"), _battleEndTime);
    _battleEndTimeSave = DataConverter::toFloat(data->objectForKey("battle_end_time_save"), _battleEndTimeSave);
}
