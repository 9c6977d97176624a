#pragma once

#include <string>

namespace engine {
class Dictionary;
}

namespace testsupport {

// The files a battle leaves in the writable path, written as the battle writes them (scrambled
// save files), for the screens that decide from them: the battle-start document and the saved
// stage with its end and tutorial marks; `fullSet` adds the other files of the full save.
struct KeptBattle {
    bool ended = false;
    bool endSent = false;
    bool tutorial = false;
    bool fullSet = false;
};

// One save file of that name with the content; false when it could not be written.
bool writeBattleFile(const std::string& name, engine::Dictionary* content);
// False when a file could not be written.
bool writeKeptBattle(const KeptBattle& battle);

} // namespace testsupport
