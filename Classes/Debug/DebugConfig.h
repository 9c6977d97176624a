#pragma once

#include "Core/Save/StorableValueMap.h"

#include <string>

// What the debug tools remember between runs (what was typed into them), kept in
// "save/debug_conf.plist" of the app's data folder. Made on the stack where it is needed, loaded,
// used and dropped; nothing keeps it open. The keys in use are PARTY_ID_LIST and ENEMY_ID_LIST, both
// texts.
class DebugConfig : public StorableValueMap {
public:
    static constexpr const char* FILE_NAME = "save/debug_conf.plist";
    static constexpr const char* PARTY_ID_LIST = "BattleSaveMaker::PartyIdList";
    static constexpr const char* ENEMY_ID_LIST = "BattleSaveMaker::EnemyIdList";

    // The map of the file, empty until loaded. Without a writable folder the path is empty and
    // neither load nor save succeeds.
    DebugConfig();

    // As the map's save, after making the "save" folder, which a fresh install lacks; false (with a
    // log line) when the folder cannot be made or the file cannot be written.
    bool save() const;

private:
    explicit DebugConfig(const std::string& path);

    // The folder the file goes in; empty without a path.
    std::string _folder;
};
