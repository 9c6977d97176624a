/*
 * Asks a temporary CommandResourcePicker for a command's picture names and keeps them in a map by
 * sprite index, where they stay until the next setup. Looking a name up before the first setup
 * gives an empty string.
 */
#include "Battle/PartyStatus/CommandButtonResource.h"

#include "Battle/CharacterCommand.h"
#include "Battle/PartyStatus/CommandResourcePicker.h"

void CommandButtonResource::setupWithCommand(const CharacterCommand* command)
{
    _files.clear();
    const bool shown = command != nullptr && command->getID() != CharacterCommand::kBlankID &&
                       command->getID() != CharacterCommand::kNotExecutableID;
    // The picker is needed only during this call. A null picker, whether no command is shown or
    // its creation failed, takes the blank path below, so all five names are set either way.
    engine::RefPtr<CommandResourcePicker> picker = shown ? CommandResourcePicker::create() : nullptr;
    if (!picker) {
        for (SpriteIndex index :
             {SPRITE_INDEX_CAN_USE, SPRITE_INDEX_TYPE, SPRITE_INDEX_TARGET, SPRITE_INDEX_SELECTED}) {
            _files[index] = kBlankFile;
        }
        _files[SPRITE_INDEX_BANNED] = CommandResourcePicker::getFileForBannedOfButton();
        return;
    }
    _files[SPRITE_INDEX_CAN_USE] = picker->getFileForCanUseOfButton(command);
    _files[SPRITE_INDEX_TYPE] = picker->getFileForTypeOfButton(command);
    _files[SPRITE_INDEX_TARGET] = picker->getFileForTargetOfButton(command);
    _files[SPRITE_INDEX_SELECTED] = picker->getFileForSelectedOfButton(command);
    _files[SPRITE_INDEX_BANNED] = CommandResourcePicker::getFileForBannedOfButton();
}

std::string CommandButtonResource::getFileBySpriteIndex(SpriteIndex index) const
{
    auto found = _files.find(index);
    return found != _files.end() ? found->second : std::string();
}
