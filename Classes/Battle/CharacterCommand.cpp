#include "Battle/CharacterCommand.h"

#include "Core/Json/DataConverter.h"
#include "engine/base/Dictionary.h"

CharacterCommand* CharacterCommand::createBlank()
{
    CharacterCommand* command = create();
    if (command) {
        command->initBlank();
    }
    return command;
}

bool CharacterCommand::init()
{
    return true;
}

void CharacterCommand::initBlank()
{
    _name = "Blank";
    _id = -10;
    _effectFileId = -10;
    _idling = "idling-attack";
}

void CharacterCommand::setupWithData(engine::Dictionary* data)
{
    engine::Dictionary* empty = data ? nullptr : engine::Dictionary::create();
    engine::Dictionary* record = data ? data : empty;
    auto text = [record](const char* key) { return DataConverter::toString(record->objectForKey(key), ""); };
    auto integer = [record](const char* key) { return DataConverter::toInt(record->objectForKey(key), 0); };
    auto real = [record](const char* key) { return DataConverter::toFloat(record->objectForKey(key), 0.0f); };

    _type = integer("type");
    _target = integer("target");
    _attribute = integer("attribute");
    _buf = text("buf");
    _turn = text("turn");
    _per = text("per");
    _status = text("status");
    _id = integer("id");
    _effectFileId = integer("effect_file_id");
    _kind = integer("kind");
    _level = integer("lv");
    _name = text("name");
    _wait = real("wait");
    _waitBack = real("wait_back");
    _exeCount = integer("num");
    _attack = integer("atk_sum");
    _attackOfOne = integer("atk");
    _specialFlag = integer("is_special");
    _cost = integer("cost");
    _idling = text("idling");
    _fixedDamage = integer("damage");
    _notUseFlag = integer("not_use_flg");
    _message = text("message");
    // Commands without a presentation of their own use the one named after them.
    if (_effectFileId < 1) {
        _effectFileId = _id;
    }
}
