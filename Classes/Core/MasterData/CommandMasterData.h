#pragma once

#include "Core/MasterData/LocalMasterData.h"

class CharacterCommand;

// The commands' master table. Its file ships with the resources, so it is found through the
// search paths rather than in the app data folder.
class CommandMasterData : public LocalMasterData {
public:
    static constexpr const char* kReplyKey = "M_COMMANDS";
    // The columns of a command's name and of its description text.
    static constexpr const char* KEY_NAME = "5";
    static constexpr const char* KEY_MESSAGE = "11";

    ENGINE_CREATE_FUNC(CommandMasterData)

    // The full path of "save/qox/mst_command.plist" through the search paths (empty when not
    // found).
    std::string getDefaultPath() const override;
    // Column "1", the master id.
    std::string getRecordKey() const override;
    // Columns "1" to "12".
    void setupKeyHolder() override;

    // Applies the reply's "M_COMMANDS" records (and its "MODIFIED" mark) and, with save, writes
    // the table to its default path. A reply that did not parse, or without records there,
    // changes nothing.
    bool updateIndividual(KWJSON* reply, bool save);

    // A command built from a command record: blank for a null record or master id 0, otherwise set
    // up from columns 1 (id), 2 (kind), 3 (type), 4 (attribute), 6 (name), 7 (target), 9 (buf) and
    // 10 (status). Autoreleased.
    static CharacterCommand* convertToCharacterCommand(engine::Dictionary* record);
};
