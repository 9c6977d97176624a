/*
 * Builds a dummy character in two steps: create runs init, which gives it its number, and
 * setupEndWait, a separate later call, fills it from a dummy dictionary with a few values
 * replaced.
 */
#include "Battle/BattleCharacterForMonitoring.h"

#include "Battle/AT/ATManager.h"
#include "Core/Json/DataConverter.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

BattleCharacterForMonitoring* BattleCharacterForMonitoring::create()
{
    return engine::createWithInit<BattleCharacterForMonitoring>();
}

bool BattleCharacterForMonitoring::init()
{
    return initDummyWithCharacterNumber(kCharacterNumber);
}

void BattleCharacterForMonitoring::setupEndWait()
{
    engine::Dictionary* data = createDummyData();
    // The master values must be replaced before setupWithData, which is the call that reads them.
    auto* master = DataConverter::toDictionaryObject(data->objectForKey("character_data"));
    master->setObject(engine::String::create("30533"), "m_card_id");
    master->setObject(engine::String::create("33"), "atk_type");
    master->setObject(engine::String::create("2"), "move");
    master->setObject(DataConverter::toStringObject(ATManager::AGILITY_SYSTEM), "spd");
    setupWithData(data);
}
