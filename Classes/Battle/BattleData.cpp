#include "Battle/BattleData.h"

#include "Battle/BattleEnemy.h"
#include "Core/Json/DataConverter.h"
#include "Core/Save/SaveData.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

bool BattleData::init()
{
    _enemies = engine::Array::create();
    return _enemies.get() != nullptr;
}

SaveData* BattleData::saveData()
{
    return saveOfEnemies(kSaveName, false);
}

SaveData* BattleData::saveDataFast()
{
    return saveOfEnemies(kSaveNameFast, true);
}

SaveData* BattleData::saveOfEnemies(const char* name, bool fast) const
{
    if (_enemies->count() == 0) {
        return nullptr;
    }
    engine::Array* enemies = engine::Array::create();
    for (engine::Ref* object : *_enemies) {
        auto* enemy = static_cast<BattleEnemy*>(object);
        if (SaveData* save = fast ? enemy->saveDataFast() : enemy->saveData()) {
            enemies->addObject(save->getDataDictionary());
        }
    }
    engine::Dictionary* saved = engine::Dictionary::create();
    saved->setObject(DataConverter::toStringObject(_waveIndex), "wave_index");
    saved->setObject(enemies, "vss");
    SaveData* data = SaveData::create(name);
    if (data != nullptr) {
        data->setData(saved);
    }
    return data;
}

engine::Dictionary* BattleData::restoredLoadData(engine::Dictionary* saved)
{
    engine::Dictionary* setup = engine::Dictionary::create();
    if (saved == nullptr) {
        return setup;
    }
    setup->setObject(engine::Integer::create(DataConverter::toInt(saved->objectForKey("wave_index"), -1)),
                     "wave_index");
    engine::Array* enemies = engine::Array::create();
    if (engine::Array* list = DataConverter::toArrayObject(saved->objectForKey("vss"))) {
        BattleEnemy* converter = BattleEnemy::createWithCharacterNumber(11);
        for (engine::Ref* item : *list) {
            if (auto* enemy = DataConverter::toDictionaryObject(item); enemy != nullptr && converter != nullptr) {
                enemies->addObject(converter->restoredLoadData(enemy));
            }
        }
    }
    setup->setObject(enemies, "vss");
    return setup;
}

engine::Dictionary* BattleData::restoredLoadDataFast(engine::Dictionary* savedFast, engine::Dictionary* setup)
{
    if (setup == nullptr) {
        setup = engine::Dictionary::create();
    }
    engine::Array* fast = savedFast != nullptr ? DataConverter::toArrayObject(savedFast->objectForKey("vss")) : nullptr;
    engine::Array* enemies = DataConverter::toArrayObject(setup->objectForKey("vss"));
    BattleEnemy* converter = BattleEnemy::createWithCharacterNumber(11);
    if (fast == nullptr || enemies == nullptr || converter == nullptr) {
        return setup;
    }
    for (std::size_t i = 0; i < fast->count() && i < enemies->count(); ++i) {
        auto* quick = DataConverter::toDictionaryObject(fast->getObjectAtIndex(i));
        auto* enemy = DataConverter::toDictionaryObject(enemies->getObjectAtIndex(i));
        if (quick != nullptr && enemy != nullptr) {
            converter->restoredLoadDataFast(quick, enemy);
        }
    }
    return setup;
}

void BattleData::setupWithData(engine::Dictionary* data)
{
    if (data == nullptr) {
        return;
    }
    _waveIndex = DataConverter::toInt(data->objectForKey("wave_index"), -1);
    _enemies->removeAllObjects();
    engine::Array* list = DataConverter::toArrayObject(data->objectForKey("vss"));
    if (list == nullptr) {
        return;
    }
    unsigned int number = 11;
    for (engine::Ref* item : *list) {
        auto* enemyData = DataConverter::toDictionaryObject(item);
        if (enemyData == nullptr) {
            continue;
        }
        if (BattleEnemy* enemy = BattleEnemy::createWithCharacterNumber(number++)) {
            enemy->setupWithData(enemyData);
            _enemies->addObject(enemy);
        }
    }
}
