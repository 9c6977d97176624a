#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <string>

class CharacterCommand;

// The five picture names of one command button, chosen once per command by the resource picker
// (file names under "images/battle").
class CommandButtonResource : public engine::Ref {
public:
    enum SpriteIndex : int {
        SPRITE_INDEX_CAN_USE = 0,
        SPRITE_INDEX_TYPE = 1,
        SPRITE_INDEX_TARGET = 2,
        SPRITE_INDEX_SELECTED = 3,
        SPRITE_INDEX_BANNED = 4,
    };

    // The frame every part of a blank button shows.
    static constexpr const char* kBlankFile = "battle-btn_.png";

    ENGINE_CREATE_FUNC(CommandButtonResource)

    virtual bool init() { return true; }

    // Forgets the names, then fills all five: from the picker for a command that can be shown, the
    // blank frame (and the chain) for no command, a blank one or one that cannot be executed.
    void setupWithCommand(const CharacterCommand* command);

    // The stored name; empty when none is stored.
    std::string getFileBySpriteIndex(SpriteIndex index) const;
    std::string getFileForCanUse() const { return getFileBySpriteIndex(SPRITE_INDEX_CAN_USE); }
    std::string getFileForType() const { return getFileBySpriteIndex(SPRITE_INDEX_TYPE); }
    std::string getFileForTarget() const { return getFileBySpriteIndex(SPRITE_INDEX_TARGET); }
    std::string getFileForSelected() const { return getFileBySpriteIndex(SPRITE_INDEX_SELECTED); }
    std::string getFileForBanned() const { return getFileBySpriteIndex(SPRITE_INDEX_BANNED); }

private:
    std::map<SpriteIndex, std::string> _files;
};
