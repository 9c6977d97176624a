/*
 * Supplies the command table's path, reply key and twelve columns to LocalMasterData, which does
 * the loading, updating and saving. The record key is looked up in the key holder, so the columns
 * must be set up first. A stored record becomes a battle command through
 * convertToCharacterCommand.
 */
#include "Core/MasterData/CommandMasterData.h"

#include "Battle/CharacterCommand.h"
#include "Core/Json/DataConverter.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/FileUtils.h"

std::string CommandMasterData::getDefaultPath() const
{
    return engine::FileUtils::getInstance()->fullPathForFilename("save/qox/mst_command.plist");
}

std::string CommandMasterData::getRecordKey() const
{
    return jsonNameOfColumn("1");
}

bool CommandMasterData::updateIndividual(KWJSON* reply, bool save)
{
    return updateIndividualWithReplyKey(reply, kReplyKey, save);
}

void CommandMasterData::setupKeyHolder()
{
    addNumberedColumns(12);
}

CharacterCommand* CommandMasterData::convertToCharacterCommand(engine::Dictionary* record)
{
    CharacterCommand* command = CharacterCommand::createBlank();
    // A record without column "1" reads as id 0 and so also gives the blank command.
    if (!command || !record || DataConverter::toInt(record->objectForKey("1"), 0) == 0) {
        return command;
    }
    const std::pair<const char*, const char*> columns[] = {
        {"id", "1"}, {"kind", "2"}, {"type", "3"}, {"attribute", "4"},
        {"name", "6"}, {"target", "7"}, {"buf", "9"}, {"status", "10"},
    };
    engine::Dictionary* data = engine::Dictionary::create();
    for (const auto& [field, column] : columns) {
        // A column the record lacks is left out of the data instead of being set as null.
        if (engine::Ref* value = record->objectForKey(column)) {
            data->setObject(value, field);
        }
    }
    command->setupWithData(data);
    return command;
}
