#pragma once

#include <string>

// How the debug tools play a battle the server prepared (a situation, a recorded failed battle):
// its battle-start reply replaces every battle save, and the normal battle scene plays it without
// spending stamina.
class DebugBattleStart {
public:
    // Every battle save deleted (an interrupted battle cannot be resumed over the new one), then
    // the reply kept as the battle-start document. False, with a log line, when the store refuses
    // it: the battle then finds no document.
    static bool replaceBattleSaves(const std::string& reply);
    // Battle scene 8 in place of the running scene, its battle set up without the stamina request.
    static void startBattleWithoutStamina();
};
