/*
 * Makes a dummy character whose master record is blank except for four values of the config.
 * create passes the config to initWithConfig, which starts the dummy, restores a blank record,
 * overrides it and runs the normal set-up.
 */
#include "Battle/BattleCharacterForMotion.h"

#include "Battle/Character.h"
#include "Core/Save/SaveData.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

BattleCharacterForMotion* BattleCharacterForMotion::create(Config config)
{
    return engine::finishCreate(new (std::nothrow) BattleCharacterForMotion(),
                                [config](BattleCharacterForMotion* made) { return made->initWithConfig(config); });
}

bool BattleCharacterForMotion::initWithConfig(Config config)
{
    if (!initDummyWithCharacterNumber(config.characterNumber)) {
        return false;
    }
    // An empty record through its own save and restore gives every key in its set-up form.
    Character* empty = Character::create();
    // A record or a save that cannot be made fails the whole initialisation, before any set-up has
    // run.
    SaveData* saved = empty ? empty->saveData() : nullptr;
    if (!saved) {
        return false;
    }
    engine::Dictionary* master = empty->restoredLoadData(saved->getDataDictionary());
    // These go in after the restore, so they replace the blank values under the same keys.
    master->setObject(engine::Integer::create(config.masterId), "m_card_id");
    master->setObject(engine::Integer::create(config.attackType), "atk_type");
    master->setObject(engine::Integer::create(config.move), "move");
    master->setObject(engine::Integer::create(config.attribute), "attribute");
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(master, "character_data");
    setupWithData(data);
    return true;
}
